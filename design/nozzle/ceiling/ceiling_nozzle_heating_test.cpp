// The warm jet of nozzles in the ceiling: its vertical throw and velocities, the reach test into
// the two flags, the outlet-velocity check and the turning and landing outlines on the recording
// canvas of the window's picture (890 × 506).
#include "design/nozzle/ceiling/ceiling_nozzle_heating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "design/nozzle/ceiling/ceiling_nozzle_cooling.h"
#include "design/nozzle/ceiling/ceiling_nozzle_test_support.h"
#include "design/nozzle/ceiling/ceiling_nozzle_turning.h"
#include "design/nozzle/nozzle_section_frame.h"
#include "design/section/distance_walk.h"
#include "platform/testing/counting_canvas.h"
#include "platform/testing/cpu_clock.h"
#include "platform/testing/extreme_values.h"

namespace mur5::ceiling_nozzle {
namespace ceiling_nozzle_heating_test {
namespace {

using testing::CeilingDesign;
using testing::CeilingJet;
using testing::DrawnSection;

// The worked design: a ZU-4 of 80 mm (0.00478 m²) blowing 30 l/s (6.28 m/s) at 305 K into a
// room at 22 °C, 8 m high and 8 m long, from 4 m.
constexpr CeilingJet kWorked{.H = 8, .Ts = 305, .d = 0.08f, .area = 0.00478f};

DrawnSection Draw(const ProjectState& s) {
  return testing::DrawCeilingSection(s, nozzle::NozzleDrawing::CeilingHeating, Calculate_Heating);
}

// The worked design's lowest centre point lies 3.40 m below the ceiling, 3.41 m along the jet,
// where the jet still has 0.63 m/s; its throw to va and to 0.1 m/s adds the cross profile's
// depths straight below it. A jet at ±20° turns back higher; at 297 K it throws past the floor
// of this room (the results then print the room height), and in a room 3 m high it reaches the
// floor: no throw, and its centre line's velocities.
TEST(CeilingNozzleHeating, ThrowAndVelocitiesOfTheWorkedDesign) {
  struct Case {
    int line;
    CeilingJet jet;
    int thrown;  // the throw's status
    float h1, h1max, vH1, vH2;
  } cases[] = {
      {__LINE__, kWorked, 0, 3.79f, 3.89f, 0, 0},
      {__LINE__,
       {.H = 8, .alpha = 20, .Ts = 305, .d = 0.08f, .area = 0.00478f},
       0,
       3.61f,
       3.73f,
       0,
       0},
      {__LINE__,
       {.H = 8, .alpha = -20, .Ts = 305, .d = 0.08f, .area = 0.00478f},
       0,
       3.61f,
       3.73f,
       0,
       0},
      {__LINE__, {.H = 8, .Ts = 297, .d = 0.08f, .area = 0.00478f}, 0, 8.15f, 8.54f, 0.38f, 0.23f},
      // Reaches the floor; the trace's first point already lies below the zone's edge: vH1 is
      // its velocity there.
      {__LINE__, {.H = 3, .Ts = 305, .d = 0.08f, .area = 0.00478f}, 1, -1, -1, 0.96f, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = CeilingDesign(c.jet);
    float h1 = -1, h1max = -1, vH1 = -1, vH2 = -1;
    EXPECT_EQ(Calculate_Heating_maxthrow(s, h1, h1max), c.thrown);
    EXPECT_NEAR(h1, c.h1, 0.005);  // not written when the jet reaches the floor
    EXPECT_NEAR(h1max, c.h1max, 0.005);
    EXPECT_EQ(Calculate_Heating_vel(s, vH1, vH2), 0);
    EXPECT_NEAR(vH1, c.vH1, 0.005);
    EXPECT_NEAR(vH2, c.vH2, c.thrown ? 0.05 : 0.005);
  }
  const CeilingNozzleJet j = CeilingNozzleJetOf(CeilingDesign(kWorked), Supply::Heating);
  const auto lowest = TraceWarmJet(j, Inclined(1, 0.1f), j.allowedVelocity).lowest;
  ASSERT_TRUE(lowest.has_value());
  EXPECT_NEAR(lowest->y, -3.40, 0.005);
  EXPECT_NEAR(lowest->s, 3.41, 0.005);
  EXPECT_NEAR(CentreVelocity(j, lowest->s).value_or(0), 0.63, 0.005);
}

// Values that never arose give none, never a number from an undefined one: a lowest point so
// near the outlet that ln(2 K s / d) + 1 < 0 there (a 220 mm outlet at 30° with strong
// buoyancy) has no centre velocity, so neither a velocity below it nor a throw beyond its own
// depth; a jet whose first point already lies above the ceiling, or an outlet slower than va,
// has no lowest point: velocities 0 and no throw below the ceiling.
TEST(CeilingNozzleHeating, ValuesThatNeverAroseGiveNone) {
  struct Case {
    int line;
    CeilingJet jet;
    bool lowest;
    float h1;
  } cases[] = {
      {__LINE__, {.alpha = 30, .flow = 8.3f, .Ts = 310, .d = 0.22f, .area = 0.038f}, true, 0.14f},
      {__LINE__, {.H = 8, .alpha = 0.5f, .Ts = 305, .d = 0.08f, .area = 0.00478f}, false, 0},
      {__LINE__, {.H = 8, .flow = 0.5f, .Ts = 305, .d = 0.08f, .area = 0.00478f}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = CeilingDesign(c.jet);
    const CeilingNozzleJet j = CeilingNozzleJetOf(s, Supply::Heating);
    const float a = c.jet.alpha == 0 ? 1 : c.jet.alpha;
    const auto lowest = TraceWarmJet(j, Inclined(a, 0.1f), j.allowedVelocity).lowest;
    ASSERT_EQ(lowest.has_value(), c.lowest);
    if (lowest) {
      EXPECT_FALSE(CentreVelocity(j, lowest->s).has_value());
    }
    float h1 = -1, h1max = -1, vH1 = -1, vH2 = -1;
    EXPECT_EQ(Calculate_Heating_maxthrow(s, h1, h1max), 0);
    EXPECT_NEAR(h1, c.h1, 0.005);
    EXPECT_EQ(h1max, h1);
    EXPECT_EQ(Calculate_Heating_vel(s, vH1, vH2), 0);
    EXPECT_EQ(vH1, 0);
    EXPECT_EQ(vH2, 0);
  }
}

// The reach test sets exactly one flag: a centre point less than |δ| below floor level
// (0.1 m within 1° of the vertical) does not count as reaching the floor. The worked jet's
// lowest point lies 3.40 m below the ceiling: a room 3.35 m high sees it turn, one of 3.28 m
// sees it land; the throw agrees.
TEST(CeilingNozzleHeating, ReachTestSetsExactlyOneFlag) {
  struct Case {
    int line;
    float H;
    bool lands;
  } cases[] = {
      {__LINE__, 8, false},
      {__LINE__, 3.35f, false},
      {__LINE__, 3.28f, true},
      {__LINE__, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    CeilingJet j = kWorked;
    j.H = c.H;
    const ProjectState s = CeilingDesign(j);
    const DrawnSection d = Draw(s);
    EXPECT_FALSE(d.message.has_value());
    EXPECT_EQ(d.flags.Nozzle_CeilingJetCase1, c.lands ? 0 : 1);
    EXPECT_EQ(d.flags.Nozzle_CeilingJetCase2, c.lands ? 1 : 0);
    ASSERT_FALSE(d.jet.empty());
    for (const auto& line : d.jet) EXPECT_EQ(line.pen.color, platform::colors::Red);
    float h1 = 0, h1max = 0;
    EXPECT_EQ(Calculate_Heating_maxthrow(s, h1, h1max), c.lands ? 1 : 0);
  }
  // A refused outlet velocity (35.01 m/s) draws no jet and clears both flags.
  CeilingJet fast = kWorked;
  fast.flow = 167.35f;
  const DrawnSection d = Draw(CeilingDesign(fast));
  ASSERT_TRUE(d.message.has_value());
  EXPECT_EQ(d.message->text, "Скорость воздуха в живом сечении сопла превышает 35м/с !");
  EXPECT_TRUE(d.jet.empty());
  EXPECT_EQ(d.flags.Nozzle_CeilingJetCase1, 0);
  EXPECT_EQ(d.flags.Nozzle_CeilingJetCase2, 0);
}

// What a turning outline's lines show: how many outlines start at the axis, how far they reach
// either side of it (m) and whether any part is dotted.
struct TurningPicture {
  int outlines = 0;
  double left = 0, right = 0;  // the farthest points left and right of the axis, m
  bool dotted = false;
  platform::Point axis;
};

TurningPicture PictureOf(const DrawnSection& d) {
  TurningPicture p;
  p.axis = d.jet.front().points[0];
  const double metre = d.frame.w / d.frame.length;
  for (const auto& line : d.jet) {
    p.outlines += line.points[0] == p.axis;
    p.dotted |= line.pen.style == platform::PenStyle::Dot;
    const double x = (line.points[1].x - p.axis.x) / metre;
    p.left = std::max(p.left, -x);
    p.right = std::max(p.right, x);
  }
  return p;
}

// The turning jet by its angle: within 1° two outer outlines, mirror images traced at ±1° (the
// pictures of these angles differ only through the angle factor, the same for ±α); up to 3° one
// outline reaching out towards the lean, dotted beyond the lowest point; beyond 3° the inner
// and the outer outline, dotted only below 20°.
TEST(CeilingNozzleHeating, TurningOutlinesByAngle) {
  struct Case {
    int line;
    float alpha;
    int outlines;
    int lean;  // which way the picture reaches farther: 1 right, −1 left, 0 as far both ways
    bool dotted;
  } cases[] = {
      {__LINE__, 0, 2, 0, true},       {__LINE__, 1, 2, 0, true},   {__LINE__, 1.01f, 1, 1, true},
      {__LINE__, -1.01f, 1, -1, true}, {__LINE__, 3, 1, 1, true},   {__LINE__, 3.01f, 2, 1, true},
      {__LINE__, 19.9f, 2, 1, true},   {__LINE__, 20, 2, 1, false}, {__LINE__, -30, 2, -1, false},
  };
  CeilingJet j = kWorked;
  j.L = 20;
  j.X1 = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    j.alpha = c.alpha;
    const DrawnSection d = Draw(CeilingDesign(j));
    ASSERT_EQ(d.flags.Nozzle_CeilingJetCase1, 1);
    const TurningPicture p = PictureOf(d);
    const double pixel = d.frame.length / d.frame.w;
    EXPECT_EQ(p.outlines, c.outlines);
    EXPECT_EQ(p.right - p.left > 2 * pixel ? 1 : p.left - p.right > 2 * pixel ? -1 : 0, c.lean);
    EXPECT_EQ(p.dotted, c.dotted);
    if (std::fabs(c.alpha) <= 1) {
      j.alpha = -c.alpha;
      const DrawnSection mirror = Draw(CeilingDesign(j));
      ASSERT_EQ(d.jet.size(), mirror.jet.size());
      for (size_t i = 0; i < d.jet.size(); ++i) {
        EXPECT_EQ(d.jet[i].points, mirror.jet[i].points);
      }
    }
  }
}

// The dotted run of a turning outline is one stroke, so its pattern runs on along the outline
// instead of starting again on every short step; the solid part stays plain lines.
TEST(CeilingNozzleHeating, DottedRunIsOneStroke) {
  CeilingJet j = kWorked;
  j.L = 20;
  j.X1 = 10;
  j.alpha = 3;
  const DrawnSection d = Draw(CeilingDesign(j));
  ASSERT_EQ(d.runs.size(), 1u);
  EXPECT_EQ(d.runs[0].pen.style, platform::PenStyle::Dot);
  EXPECT_GT(d.runs[0].points.size(), 10u);
  size_t dottedSteps = 0;
  for (const auto& line : d.jet) dottedSteps += line.pen.style == platform::PenStyle::Dot;
  EXPECT_EQ(dottedSteps, d.runs[0].points.size() - 1);  // no dotted step drawn on its own
}

// The steep jet's inner outline is left out where the inner envelopes of its falling and rising
// branches merge, a stretch of the centre line around the lowest point; leaning the other way
// mirrors it.
TEST(CeilingNozzleHeating, TheInnerOutlineLeavesOutTheMergeZone) {
  for (const float alpha : {10.0f, -10.0f}) {
    SCOPED_TRACE(alpha);
    CeilingJet c = kWorked;
    c.alpha = alpha;
    const CeilingNozzleJet j = CeilingNozzleJetOf(CeilingDesign(c), Supply::Heating);
    const float lean = alpha > 0 ? 1 : -1;
    const auto lowest = TraceWarmJet(j, Inclined(alpha, lean * 0.1f), 0.1).lowest;
    ASSERT_TRUE(lowest.has_value());
    const auto merge = FindInnerMerge(j, lowest);
    ASSERT_TRUE(merge.has_value());
    EXPECT_LT(lean * merge->xA, lean * lowest->x);
    EXPECT_GT(lean * merge->xB, lean * lowest->x);
    EXPECT_NEAR(lean * merge->xA, 0.49, 0.01);
    EXPECT_NEAR(lean * merge->xB, 1.24, 0.01);
  }
  EXPECT_FALSE(
      FindInnerMerge(CeilingNozzleJetOf(CeilingDesign(kWorked), Supply::Heating), std::nullopt)
          .has_value());
}

// The outline tests the wall it draws on the lean side, L − X1 to the right, whatever X2 says
// (the tab does not keep X1 + X2 = L for ceiling nozzles): it ends on that wall, neither
// short of it (X2 less than L − X1) nor beyond it (X2 more).
TEST(CeilingNozzleHeating, TheTurningJetStopsAtTheDrawnWall) {
  CeilingJet j = kWorked;
  j.alpha = 30;
  j.L = 20;
  j.X1 = 17;  // the outline would reach 3.8 m to the right
  const auto draw = [&j](float X2) {
    j.X2 = X2;
    return Draw(CeilingDesign(j));
  };
  const DrawnSection shortX2 = draw(1), longX2 = draw(6);
  ASSERT_EQ(shortX2.jet.size(), longX2.jet.size());
  for (size_t i = 0; i < shortX2.jet.size(); ++i) {
    EXPECT_EQ(shortX2.jet[i].points, longX2.jet[i].points);
  }
  const int wall = static_cast<int>(shortX2.frame.Right());
  int onWall = 0;
  for (const auto& line : shortX2.jet) {
    EXPECT_LE(line.points[1].x, wall);
    onWall += line.points[1].x == wall;
  }
  EXPECT_GE(onWall, 2);  // the closing lines along the wall
  EXPECT_GT(PictureOf(shortX2).right, 2.5);
}

// A damaged file can bring an allowed velocity of 0 or less (and a room far below absolute zero)
// past the tab's check: a march that has ended keeps v = 0, which such a limit never falls
// below, and the turning outline went on drawing its last point for ever. It now ends with its
// march or with the drawing's points, warm or cold, however the jet leans.
TEST(CeilingNozzleHeating, OutlinesEndWhateverTheAllowedVelocity) {
  air_testing::QuietFloatingPoint quiet;
  for (const float va : {0.0f, -1.0f}) {
    for (const float tr : {22.0f, -1e6f}) {
      for (const float H : {8.0f, 3.05f}) {
        for (const float alpha : {0.0f, 2.0f, 10.0f, -30.0f}) {
          SCOPED_TRACE(::testing::Message()
                       << "va " << va << ", tr " << tr << ", H " << H << ", alpha " << alpha);
          CeilingJet j = kWorked;
          j.va = va;
          j.tr = tr;
          j.H = H;
          j.alpha = alpha;
          j.L = 20;
          j.X1 = 10;
          const ProjectState s = CeilingDesign(j);
          for (const auto drawing :
               {nozzle::NozzleDrawing::CeilingHeating, nozzle::NozzleDrawing::CeilingCooling}) {
            air_testing::CountingCanvas canvas(890, 506);
            section::SectionTarget target{
                canvas, nozzle::ScreenNozzleSectionStyle(890, 506, drawing), {}};
            nozzle::NozzleJetCases cases;
            const auto start = air_testing::ThreadCpuClock::now();
            if (drawing == nozzle::NozzleDrawing::CeilingHeating) {
              (void)Calculate_Heating(target, s, cases);
            } else {
              (void)Calculate_Cooling(target, s, cases);
            }
            EXPECT_LT(air_testing::ThreadCpuClock::now() - start, std::chrono::seconds(1));
            EXPECT_LT(canvas.Drawn(), 4 * section::kMostDrawingPoints);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace ceiling_nozzle_heating_test
}  // namespace mur5::ceiling_nozzle
