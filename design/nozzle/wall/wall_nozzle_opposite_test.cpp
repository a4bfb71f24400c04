// The jets of nozzles in two opposite walls, cold and warm: the decision into their flags with
// the message, the outlines of each case on the recording canvas of the window's picture
// (890 × 506), and the velocities with their statuses.
#include "design/nozzle/wall/wall_nozzle_opposite_cooling.h"
#include "design/nozzle/wall/wall_nozzle_opposite_heating.h"
#include "design/nozzle/wall/wall_nozzle_opposite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "design/nozzle/wall/wall_nozzle_test_support.h"

namespace mur5::wall_nozzle {
namespace wall_nozzle_opposite_test {
namespace {

using testing::Design;
using testing::Jet;

// Cold pairs, one of each case, and a pair that touches the ceiling but never reaches mid-room
// above the floor.
constexpr Jet kMeet{6, 2.5f, -10, 20, -2};
constexpr Jet kColdCeiling{6, 2.5f, 30, 20, -2};
constexpr Jet kSeparate{24, 2.5f, 10, 20, -2};  // dies out at va, reaches mid-room at 0.1
constexpr Jet kFalls{6, 1, -30, 20, -2};
constexpr Jet kFallsPastCeiling{24, 3.5f, 30, 20, -10};
// Warm pairs: below the floor only, below the floor and at the ceiling, meeting, at the ceiling.
constexpr Jet kWarmFloor{6, 1, -30, 20, 2};
constexpr Jet kWarmFloorCeiling{24, 1, -30, 20, 10};
constexpr Jet kWarmMeet{6, 2.5f, -10, 20, 2};
constexpr Jet kWarmMeetSlowed{6, 2.5f, -10, 20, 10};
constexpr Jet kWarmCeiling{6, 2.5f, 30, 20, 2};        // strikes it at about 33°: shallow
constexpr Jet kWarmSteepCeiling{6, 2.5f, 45, 20, 10};  // at about 50°: the layer is drawn

using testing::DrawnSection;
using testing::WallFlags;

DrawnSection DrawCold(const ProjectState& s) {
  return testing::DrawWallSection(s, nozzle::NozzleDrawing::OppositeWallsCooling,
                                  Calculate_Cooling_OppJets);
}
DrawnSection DrawWarm(const ProjectState& s) {
  return testing::DrawWallSection(s, nozzle::NozzleDrawing::OppositeWallsHeating,
                                  Calculate_Heating_OppJets);
}

constexpr const char* kCeilingText =
    "Не достигается настилание струй ( эффект Коанда ) на потолок !";
constexpr const char* kFloorText = "Не достигается настилание струй ( эффект Коанда ) на пол !";

// The outline in pixels: the right-hand jet's lines mirror the left-hand jet's about mid-room
// (to a pixel), and every point lies in the room.
void ExpectMirroredPair(const DrawnSection& d) {
  ASSERT_FALSE(d.jet.empty());
  ASSERT_EQ(d.jet.size() % 2, 0u);
  const size_t n = d.jet.size() / 2;
  const int left = static_cast<int>(d.frame.X(0)), right = static_cast<int>(d.frame.Right());
  for (size_t i = 0; i < n; ++i) {
    for (int k = 0; k < 2; ++k) {
      const platform::Point a = d.jet[i].points[k], b = d.jet[n + i].points[k];
      EXPECT_NEAR(b.x, left + right - a.x, 1) << i;
      EXPECT_EQ(b.y, a.y) << i;
    }
  }
  for (const auto& line : d.jet) {
    for (const platform::Point& p : line.points) {
      EXPECT_GE(p.x, left - 1);
      EXPECT_LE(p.x, right + 1);
      EXPECT_GE(p.y, static_cast<int>(d.frame.top) - 1);
      EXPECT_LE(p.y, static_cast<int>(d.frame.Floor()) + 1);
    }
  }
}

// The left-hand jet's lines (the first half) and whether any of their points lies on mid-room,
// the floor or the ceiling, or beyond mid-room.
struct HalfReach {
  bool middle = false, beyondMiddle = false, floor = false, ceiling = false;
};
HalfReach LeftReach(const DrawnSection& d, float L) {
  HalfReach r;
  const int mid = static_cast<int>(d.frame.X(L / 2.0));
  for (size_t i = 0; i < d.jet.size() / 2; ++i) {
    for (const platform::Point& p : d.jet[i].points) {
      r.middle |= std::abs(p.x - mid) <= 1;
      r.beyondMiddle |= p.x > mid + 1;
      r.floor |= p.y == static_cast<int>(d.frame.Floor());
      r.ceiling |= p.y == static_cast<int>(d.frame.top);
    }
  }
  return r;
}

// Each cold pair sets exactly one of its four flags and leaves the others (1, 2, 6, 7) as they
// were; the ceiling case shows its message and draws no jet. The others draw both jets in the
// cold pen, mirrored: the meeting pair down to mid-room, the falling pair to the floor, the
// separate jets short of mid-room and closed at their outlets.
TEST(OppositeNozzleCooling, EachPairSetsItsFlagAndDrawsItsOutline) {
  struct Case {
    int line;
    Jet jet;
    std::vector<int> flags;
    bool middle, floor;
  } cases[] = {
      {__LINE__, kMeet, {1, 1, 1, 0, 0, 1, 1, 0}, true, false},
      {__LINE__, kColdCeiling, {1, 1, 0, 1, 0, 1, 1, 0}, false, false},
      {__LINE__, kSeparate, {1, 1, 0, 0, 1, 1, 1, 0}, false, false},
      {__LINE__, kFalls, {1, 1, 0, 0, 0, 1, 1, 1}, false, true},
      {__LINE__, kFallsPastCeiling, {1, 1, 0, 0, 0, 1, 1, 1}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = Design(c.jet);
    const DrawnSection d = DrawCold(s);
    EXPECT_EQ(WallFlags(d.flags), c.flags);
    if (c.flags[3] == 1) {
      ASSERT_TRUE(d.message.has_value());
      EXPECT_EQ(d.message->text, kCeilingText);
      EXPECT_TRUE(d.jet.empty());
      continue;
    }
    EXPECT_FALSE(d.message.has_value());
    ExpectMirroredPair(d);
    for (const auto& line : d.jet) EXPECT_EQ(line.pen.color, platform::colors::Blue);
    const HalfReach r = LeftReach(d, s.Room_Length);
    EXPECT_EQ(r.middle, c.middle);
    EXPECT_FALSE(r.beyondMiddle);
    EXPECT_EQ(r.floor, c.floor);
  }
  // The separate jet's outline ends at its outlet.
  const ProjectState s = Design(kSeparate);
  const DrawnSection d = DrawCold(s);
  const platform::Point outlet{static_cast<int>(d.frame.X(0)),
                               static_cast<int>(d.frame.Y(s.Nozzle_MountHeight))};
  EXPECT_EQ(d.jet[d.jet.size() / 2 - 1].points[1], outlet);
}

// Each warm pair: flag 1 with the message for a jet below the floor, flag 4 for one at the
// ceiling (both may be set: the ceiling is still drawn), flag 3 only when neither; flags 2 and
// 5 … 8 keep their values.
TEST(OppositeNozzleHeating, EachPairSetsItsFlagsAndDrawsItsOutline) {
  struct Case {
    int line;
    Jet jet;
    std::vector<int> flags;
    bool message, drawn;
  } cases[] = {
      {__LINE__, kWarmFloor, {1, 1, 0, 0, 1, 1, 1, 1}, true, false},
      {__LINE__, kWarmFloorCeiling, {1, 1, 0, 1, 1, 1, 1, 1}, true, true},
      {__LINE__, kWarmMeet, {0, 1, 1, 0, 1, 1, 1, 1}, false, true},
      {__LINE__, kWarmCeiling, {0, 1, 0, 1, 1, 1, 1, 1}, false, true},
      {__LINE__, kWarmSteepCeiling, {0, 1, 0, 1, 1, 1, 1, 1}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = Design(c.jet);
    const DrawnSection d = DrawWarm(s);
    EXPECT_EQ(WallFlags(d.flags), c.flags);
    EXPECT_EQ(d.message.has_value(), c.message);
    if (d.message) {
      EXPECT_EQ(d.message->text, kFloorText);
    }
    EXPECT_EQ(!d.jet.empty(), c.drawn);
    if (!c.drawn) continue;
    ExpectMirroredPair(d);
    for (const auto& line : d.jet) EXPECT_EQ(line.pen.color, platform::colors::Red);
    const HalfReach r = LeftReach(d, s.Room_Length);
    const bool ceiling = c.flags[3] == 1;
    EXPECT_EQ(r.ceiling, ceiling);
    if (!ceiling) {  // only the ceiling layer may run past mid-room
      EXPECT_TRUE(r.middle);
      EXPECT_FALSE(r.beyondMiddle);
    }
  }
}

// A room without length draws no frame: the drawing returns the frame's message with its flags
// cleared.
TEST(OppositeNozzleJets, RoomWithoutLengthClearsTheFlags) {
  Jet j = kMeet;
  j.L = 0;
  const DrawnSection cold = DrawCold(Design(j));
  EXPECT_TRUE(cold.message.has_value());
  EXPECT_EQ(WallFlags(cold.flags), (std::vector<int>{1, 1, 0, 0, 0, 1, 1, 0}));
  j.dT = 2;
  const DrawnSection warm = DrawWarm(Design(j));
  EXPECT_TRUE(warm.message.has_value());
  EXPECT_EQ(WallFlags(warm.flags), (std::vector<int>{0, 1, 0, 0, 1, 1, 1, 1}));
}

// A pair whose jets are nowhere as fast as va draws only the outlet strokes: no edge reaches
// mid-room from a remembered point that never arose.
TEST(OppositeNozzleJets, NoEdgeStepDrawsOnlyTheOutletStrokes) {
  for (const Jet& jet : {kMeet, kWarmMeet}) {
    ProjectState s = Design(jet);
    s.Room_AllowedVelocity = 50;
    const DrawnSection d = jet.dT < 0 ? DrawCold(s) : DrawWarm(s);
    ASSERT_FALSE(d.jet.empty());
    const int left = static_cast<int>(d.frame.X(0)), right = static_cast<int>(d.frame.Right());
    for (const auto& line : d.jet) {
      for (const platform::Point& p : line.points) {
        EXPECT_TRUE(std::abs(p.x - left) <= 1 || std::abs(p.x - right) <= 1) << p.x;
      }
    }
  }
}

// The statuses: the cold pair gives none only at the ceiling before mid-room (a pair past the
// ceiling that never reaches mid-room gives its trace's); the warm pair gives none below the
// floor and at the ceiling. Without a status neither value is written.
TEST(OppositeNozzleJets, VelocityStatuses) {
  struct Case {
    int line;
    Jet jet;
    int status;
  } cases[] = {
      {__LINE__, kMeet, 0},
      {__LINE__, kColdCeiling, 1},
      {__LINE__, kSeparate, 0},
      {__LINE__, kFalls, 0},
      {__LINE__, kFallsPastCeiling, 0},
      {__LINE__, kWarmFloor, 1},
      {__LINE__, kWarmFloorCeiling, 1},
      {__LINE__, kWarmMeet, 0},
      {__LINE__, kWarmCeiling, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = Design(c.jet);
    float vH1 = -7, vH2 = -7;
    const int r = c.jet.dT < 0 ? Calculate_Cooling_OppJets_vel(s, vH1, vH2)
                               : Calculate_Heating_OppJets_vel(s, vH1, vH2);
    EXPECT_EQ(r, c.status);
    if (r == 1) {
      EXPECT_EQ(vH1, -7);
      EXPECT_EQ(vH2, -7);
    } else {  // a nozzle below the zone may leave vH1 at 0
      EXPECT_GE(vH1, 0);
      EXPECT_GT(vH2, 0);
    }
  }
}

// The falling stream at the floor: buoyancy speeds a cold stream and slows a warm one, which
// may come out negative.
TEST(OppositeNozzleJets, BuoyancyTurnsTheFallingStream) {
  struct Case {
    int line;
    Jet jet;
    bool faster;
  } cases[] = {
      {__LINE__, kMeet, true},
      {__LINE__, kWarmMeet, false},
      {__LINE__, kWarmMeetSlowed, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = Design(c.jet);
    const section::MeetingValues mt = MeetingOf(nozzle::WallNozzleJetOf(s));
    ASSERT_GT(mt.hM, s.Room_OccupiedZoneHeight);
    float vH1 = 0, vH2 = 0;
    ASSERT_EQ(c.faster ? Calculate_Cooling_OppJets_vel(s, vH1, vH2)
                       : Calculate_Heating_OppJets_vel(s, vH1, vH2),
              0);
    const float profile = section::FallVelocity(mt.vM, mt.hM);
    if (c.faster) {
      EXPECT_GT(vH2, profile);
    } else {
      EXPECT_LT(vH2, profile);
    }
  }
  float vH1 = 0, vH2 = 0;
  Calculate_Heating_OppJets_vel(Design(kWarmMeetSlowed), vH1, vH2);
  // The warm stream's buoyancy stops it above the floor: no velocity there, not a negative one.
  EXPECT_EQ(vH2, 0);
}

}  // namespace
}  // namespace wall_nozzle_opposite_test
}  // namespace mur5::wall_nozzle
