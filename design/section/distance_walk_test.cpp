#include "design/section/distance_walk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace mur5::section {
namespace distance_walk_test {
namespace {

// Below 2^18 m the walk gives exactly the distances of the plain float walk, forward and back.
TEST(DistanceWalk, GivesThePlainFloatDistances) {
  struct Case {
    float from;
    double step;
    float until;
  } cases[] = {{0.05f, 0.01, 12.5f}, {7.3f, -0.01, -0.5f}, {131000, 0.01, 131010}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    std::vector<float> plain, walked;
    const bool up = c.step > 0;
    for (float t = c.from; up ? t <= c.until : t > c.until;
         t = static_cast<float>(static_cast<double>(t) + c.step)) {
      plain.push_back(t);
    }
    for (DistanceWalk w(c.from, c.step); w.On() && (up ? w.t <= c.until : w.t > c.until);
         w.Next()) {
      walked.push_back(w.t);
    }
    EXPECT_GT(plain.size(), 100u);
    EXPECT_EQ(walked, plain);
  }
}

// Past 2^18 m a step of 0.01 m no longer moves a float: the walk ends there, where the plain
// walk would stand still, whether it ends on its distance or never.
TEST(DistanceWalk, EndsWhereTheDistanceStandsStill) {
  int steps = 0;
  DistanceWalk w(262143.9f, 0.01);
  for (; w.On() && w.t <= 300000; w.Next()) ++steps;
  EXPECT_LT(steps, 20);
  EXPECT_EQ(w.t, 262144.0f);
}

// Given the most distances it may visit, the walk visits that many and no more (none for 0).
TEST(DistanceWalk, EndsAfterItsMostDistances) {
  for (const int most : {0, 1, 250}) {
    int visited = 0;
    for (DistanceWalk w(0, 0.01, most); w.On() && w.t <= 1000; w.Next()) ++visited;
    EXPECT_EQ(visited, most);
  }
}

// While its drawing has points left a walk on the budget takes every fine step: the grid walk
// the distances k · step of a counted loop, the distance walk those of the plain float walk.
TEST(WalkBudget, AnUnspentBudgetWalksEveryFineStep) {
  WalkBudget budget(SectionFrame{0, 0, 800, 400, 10, 3});
  std::vector<double> counted, walked;
  for (long long k = 7; static_cast<double>(k) * 0.05 <= 9; ++k) {
    counted.push_back(static_cast<double>(k) * 0.05);
  }
  for (GridWalk w(7, 0.05, budget); w.On() && w.At() <= 9; w.Next()) walked.push_back(w.At());
  EXPECT_EQ(walked, counted);
  std::vector<float> plain, summed;
  for (float t = 0.3f; t <= 3; t = static_cast<float>(static_cast<double>(t) + 0.01)) {
    plain.push_back(t);
  }
  for (DistanceWalk w(0.3f, 0.01, budget); w.On() && w.t <= 3; w.Next()) summed.push_back(w.t);
  EXPECT_EQ(summed, plain);
  EXPECT_FALSE(budget.Spent());
}

// The budget is the drawing's: once one walk has spent it, the next walks cover their reach in
// coarse steps on their own grid, and a walk with no end of its own (a velocity that never falls)
// ends after a few hundred doublings past the reach.
TEST(WalkBudget, ASpentBudgetLeavesEveryWalkShort) {
  const double reach = 2 * (1e7 + 3);
  WalkBudget budget(SectionFrame{0, 0, 800, 400, 1e7f, 3}, 1000);
  int first = 0;
  for (GridWalk w(0, 0.01, budget); w.On() && w.At() <= 1e7; w.Next()) ++first;
  EXPECT_TRUE(budget.Spent());
  EXPECT_LT(first, 1000 + kCoarseWalkPoints + 10);
  struct Count {
    long long inside = 0, beyond = 0;
  } grid, distance;
  for (GridWalk w(3, 0.05, budget); w.On(); w.Next()) {
    EXPECT_NEAR(std::remainder(w.At(), 0.05), 0, 1e-6 * w.At());
    ++(w.At() - 0.15 <= reach ? grid.inside : grid.beyond);
  }
  for (DistanceWalk w(0, 0.01, budget); w.On(); w.Next()) {
    ++(w.t <= reach ? distance.inside : distance.beyond);
  }
  for (const Count& c : {grid, distance}) {
    EXPECT_LE(c.inside, kCoarseWalkPoints + 2);
    EXPECT_LT(c.beyond, 1100);
  }
}

}  // namespace
}  // namespace distance_walk_test
}  // namespace mur5::section
