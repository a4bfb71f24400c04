// The warm jet of nozzles in one wall: the decision into its flags, the outline of each case on
// the recording canvas of the window's picture (890 × 506), the outlet-velocity check and the
// jet velocities by situation.
#include "design/nozzle/wall/wall_nozzle_heating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "design/nozzle/wall/wall_nozzle_outline.h"
#include "design/nozzle/wall/wall_nozzle_test_support.h"
#include "design/section/distance_walk.h"

namespace mur5::wall_nozzle {
namespace wall_nozzle_heating_test {
namespace {

using testing::Design;
using testing::Jet;

// One design of each case.
constexpr Jet kStrikesFloor{6, 1, -30, 20, 2};
constexpr Jet kFloorToWall{6, 1, -10, 60, 8};
constexpr Jet kFloorInRoom{12, 1, -10, 20, 2};
constexpr Jet kFarWall{6, 1, 0, 60, 2};
constexpr Jet kDiesOut{12, 2.5f, -10, 20, 2};
constexpr Jet kAlongCeiling{6, 2.5f, -30, 20, 15};
constexpr Jet kSteepOnCeiling{6, 2.5f, 0, 20, 15};
constexpr Jet kShallowOnCeiling{6, 2.5f, 10, 20, 8};

using testing::DrawnSection;
using testing::WallFlags;

DrawnSection Draw(const ProjectState& s) {
  return testing::DrawWallSection(s, nozzle::NozzleDrawing::OneWallHeating, Calculate_Heating);
}

// Each design sets exactly its flag; flags 4 and 6 (the other drawings') keep their values.
// Case 1 shows its message and draws no jet.
TEST(WallNozzleHeating, EachDesignSetsExactlyItsFlag) {
  struct Case {
    int line;
    Jet jet;
    std::vector<int> flags;
  } cases[] = {
      {__LINE__, kStrikesFloor, {1, 0, 0, 1, 0, 1, 0, 0}},
      {__LINE__, kFloorToWall, {0, 1, 0, 1, 0, 1, 0, 0}},
      {__LINE__, kFloorInRoom, {0, 1, 0, 1, 0, 1, 0, 0}},
      {__LINE__, kFarWall, {0, 0, 1, 1, 0, 1, 0, 0}},
      {__LINE__, kDiesOut, {0, 0, 0, 1, 1, 1, 0, 0}},
      {__LINE__, kAlongCeiling, {0, 0, 0, 1, 0, 1, 1, 0}},
      {__LINE__, kSteepOnCeiling, {0, 0, 0, 1, 0, 1, 0, 1}},
      {__LINE__, kShallowOnCeiling, {0, 0, 0, 1, 0, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const DrawnSection d = Draw(Design(c.jet));
    EXPECT_EQ(WallFlags(d.flags), c.flags);
    const bool strikes = c.flags[0] == 1;
    EXPECT_EQ(d.message.has_value(), strikes);
    if (strikes) {
      EXPECT_EQ(d.message->text, "Не достигается настилание струй ( эффект Коанда ) на пол !");
      EXPECT_EQ(d.message->caption, "Информация ");
    }
    EXPECT_EQ(d.jet.empty(), strikes);
    EXPECT_EQ(WallHeatingCaseOf(d.flags), DecideHeating(nozzle::WallNozzleJetOf(Design(c.jet))));
  }
}

// A refused outlet velocity keeps the frame, draws no jet and clears the heating flags.
TEST(WallNozzleHeating, ARefusedOutletVelocityClearsTheFlags) {
  for (const float flow : {15.02924f, 150.85f}) {
    SCOPED_TRACE(flow);
    Jet jet = kDiesOut;
    jet.flow = flow;
    const DrawnSection d = Draw(Design(jet));
    ASSERT_TRUE(d.message.has_value());
    EXPECT_TRUE(d.jet.empty());
    EXPECT_EQ(WallFlags(d.flags), (std::vector<int>{0, 0, 0, 1, 0, 1, 0, 0}));
  }
}

// The key points of each outline in red: every outline starts at the outlet with a stroke and
// stays inside the room; the floor-attached jet closes on the floor, the jets at the opposite
// wall touch it, the jets at the ceiling reach it, the jet that dies out closes at the outlet.
TEST(WallNozzleHeating, OutlinesReachTheirSurfaces) {
  struct Case {
    int line;
    Jet jet;
    bool ceiling, farWall, floor, closes;
  } cases[] = {
      {__LINE__, kFloorToWall, true, true, true, false},  // its layer up the wall
      {__LINE__, kFloorInRoom, false, false, true, false},
      {__LINE__, kFarWall, false, true, true, false},  // its layer down the wall
      {__LINE__, kDiesOut, false, false, false, true},
      {__LINE__, kAlongCeiling, true, true, false, false},
      {__LINE__, kSteepOnCeiling, true, false, false, false},
      {__LINE__, kShallowOnCeiling, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = Design(c.jet);
    const DrawnSection d = Draw(s);
    const testing::OutlineReach r = testing::ReachOf(d, s, platform::colors::Red);
    EXPECT_EQ(r.ceiling, c.ceiling);
    EXPECT_EQ(r.farWall, c.farWall);
    EXPECT_EQ(r.floor, c.floor);
    EXPECT_EQ(r.closes, c.closes);
  }
}

// The layer down the opposite wall (P = S − T) has no value where P is not positive (a jet
// meeting the wall steeper than about 60.7°) and, beyond about 25°, close to the impingement
// where its root turns negative; it is 0 there, never a number from a negative root.
TEST(WallNozzleHeating, TheLayerDownTheWallHasNoValueWhereItsFormulasFail) {
  struct Case {
    int line;
    float phi;  // radians
    float t;
    bool value;
  } cases[] = {
      {__LINE__, 0.2f, 0.05f, true},
      {__LINE__, 0.6f, 0.05f, false},  // 34°: a negative root near the impingement
      {__LINE__, 0.6f, 2.0f, true},
      {__LINE__, 1.2f, 0.05f, false},  // 69°: P < 0
      {__LINE__, 1.2f, 2.0f, false},
      {__LINE__, 0.2f, 0, false},  // t ≤ 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const section::WallJet down = LayerOf({1, 0.3f, 2, c.phi}, section::WallBranch::Back, 0.2f);
    const float u = LayerSpeed(down, c.t);
    EXPECT_EQ(u > 0, c.value);
    EXPECT_GE(u, 0);
  }
}

// The layer on the opposite wall of a room 3,500 m high (past the checks, as a file may hold it)
// walked in 0.01 m steps took 700,000 velocities and lines: on the outline's budget it takes a
// bounded number, and still runs up to the wall's top and back down.
TEST(WallNozzleHeating, TheWallLayerOfAHugeRoomStaysAShortDrawing) {
  for (const float height : {3500.0f, 97510.0f}) {
    SCOPED_TRACE(height);
    ProjectState s = Design(kFloorToWall);
    s.Room_Height = height;
    const WallNozzleJet jet = nozzle::WallNozzleJetOf(s);
    section::SectionFrame frame;
    frame.w = testing::kW;
    frame.h = testing::kH;
    frame.length = s.Room_Length;
    frame.height = height;
    platform::RecordingCanvas canvas(testing::kW, testing::kH);
    section::SectionTarget target{
        canvas,
        nozzle::ScreenNozzleSectionStyle(testing::kW, testing::kH,
                                         nozzle::NozzleDrawing::OneWallHeating),
        {}};
    WallOutline outline(target, frame, jet);
    const section::WallJet up = LayerOf({1, 0.3f, 2, 0.2f}, section::WallBranch::Onward, 0.2f);
    long long speeds = 0;
    float highest = 0, lowest = height;
    outline.WallLayer(
        up,
        [&](float t) {
          ++speeds;
          highest = std::max(highest, t);
          lowest = std::min(lowest, t);
          return 1.0f;
        },
        0.01f, height, 0.01f, 0, +1);
    EXPECT_LE(speeds, section::kMostDrawingPoints + 3 * section::kCoarseWalkPoints);
    EXPECT_GT(highest, height - 100);
    EXPECT_LT(lowest, 1);
  }
}

// The exponent of the floor-attached jet falls from 0.15 while the upper 0.2 m/s edge ends below
// the floor; without a lowest point it stays 0.15, and where lowering it cannot lift the edge
// (no buoyancy to scale) the search ends at its bound.
TEST(WallNozzleHeating, ExponentSearchEnds) {
  const WallNozzleJet attached = nozzle::WallNozzleJetOf(Design(kFloorToWall));
  const Apex lowest = FindApex(attached, BendSurface::Floor);
  ASSERT_TRUE(lowest.found);
  EXPECT_FLOAT_EQ(AttachedExponent(attached, lowest, BendSurface::Floor), 0.15f);
  const WallNozzleJet steep = nozzle::WallNozzleJetOf(Design({6, 0.5f, -30, 60, 0}));
  EXPECT_FALSE(FindApex(steep, BendSurface::Floor).found);
  EXPECT_FLOAT_EQ(AttachedExponent(steep, {}, BendSurface::Floor), 0.15f);
  const float c = AttachedExponent(steep, {true, -0.1f, 0.05f}, BendSurface::Floor);
  EXPECT_GE(c, kLowestExponent);
  EXPECT_LT(c, kLowestExponent + 0.011f);
}

// The velocities by the situation the axis meets; none depends on the allowed velocity.
TEST(WallNozzleHeating, VelocitiesBySituation) {
  enum Want { Zero, Positive, AtMostTenth };
  struct Case {
    int line;
    Jet jet;
    int result;
    Want vH1, vH2;
  } cases[] = {
      {__LINE__, kStrikesFloor, 1, Zero, Zero},                    // the axis reaches the floor
      {__LINE__, kFloorToWall, 0, Zero, Positive},                 // A, the nozzle below the zone
      {__LINE__, {6, 3.5f, -30, 60, 15}, 0, Positive, Positive},   // A from above the zone
      {__LINE__, kFarWall, 0, Positive, Positive},                 // B, striking the wall below occ
      {__LINE__, {6, 1, 10, 60, 2}, 0, Positive, Positive},        // B, striking it above occ
      {__LINE__, kShallowOnCeiling, 0, AtMostTenth, AtMostTenth},  // C, blown upward
      {__LINE__, kAlongCeiling, 0, Positive, AtMostTenth},         // C, from its lowest point
      {__LINE__, {40, 2, 0, 16, 0.2f}, 0, Zero, Zero},             // nothing: the jet dies out
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Design(c.jet);
    const float veff = 0.001f * s.Nozzle_FlowPerNozzle / s.Nozzle_OutletArea;
    float vH1 = -1, vH2 = -1;
    EXPECT_EQ(Calculate_Heating_vel(s, vH1, vH2), c.result);
    for (const auto& [got, want] : {std::pair{vH1, c.vH1}, std::pair{vH2, c.vH2}}) {
      switch (want) {
        case Zero:
          EXPECT_EQ(got, 0);
          break;
        case Positive:
          EXPECT_GT(got, 0);
          EXPECT_LE(got, veff);
          break;
        case AtMostTenth:
          EXPECT_GE(got, 0);
          EXPECT_LE(got, 0.1f);
          break;
      }
    }
    s.Room_AllowedVelocity = 0.5f;
    float other1 = -1, other2 = -1;
    EXPECT_EQ(Calculate_Heating_vel(s, other1, other2), c.result);
    EXPECT_EQ(other1, vH1);
    EXPECT_EQ(other2, vH2);
  }
}

}  // namespace
}  // namespace wall_nozzle_heating_test
}  // namespace mur5::wall_nozzle
