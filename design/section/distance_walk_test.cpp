#include "design/section/distance_walk.h"

#include <gtest/gtest.h>

#include <vector>

namespace mur5::section {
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

}  // namespace
}  // namespace mur5::section
