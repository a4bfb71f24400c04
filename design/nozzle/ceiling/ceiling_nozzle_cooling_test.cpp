// The cold jet of nozzles in the ceiling: its velocities, the landing test into its flag with
// its message, the outlet-velocity check, the point of impact and the drawn outlines and floor
// layers on the recording canvas of the window's picture (890 × 506).
#include "design/nozzle/ceiling/ceiling_nozzle_cooling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "design/nozzle/ceiling/ceiling_nozzle_landing.h"
#include "design/nozzle/ceiling/ceiling_nozzle_test_support.h"

namespace mur5::ceiling_nozzle {
namespace ceiling_nozzle_cooling_test {
namespace {

using testing::CeilingDesign;
using testing::CeilingJet;
using testing::DrawnSection;

// The worked design: a ZU-4 of 50 mm blowing 30 l/s (15.28 m/s) at 287 K into a room at 22 °C,
// 3.05 m high, 8 m long, from 4 m.
constexpr CeilingJet kWorked{};

DrawnSection Draw(const ProjectState& s) {
  return testing::DrawCeilingSection(s, nozzle::NozzleDrawing::CeilingCooling, Calculate_Cooling);
}

// The centre velocities of the worked design, to the two decimals the results print: 4.28 m/s
// 1.2 m below the ceiling and 1.73 m/s 3.0 m below it; an inclined jet of either side is
// slower at both heights by the same amount.
TEST(CeilingNozzleCooling, VelocitiesOfTheWorkedDesign) {
  struct Case {
    int line;
    float alpha;
    float vH1, vH2;
  } cases[] = {
      {__LINE__, 0, 4.28f, 1.73f},
      {__LINE__, 20, 3.90f, 1.62f},
      {__LINE__, -20, 3.90f, 1.62f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    CeilingJet j = kWorked;
    j.alpha = c.alpha;
    float vH1 = -1, vH2 = -1;
    EXPECT_EQ(Calculate_Cooling_vel(CeilingDesign(j), vH1, vH2), 0);
    EXPECT_NEAR(vH1, c.vH1, 0.005);
    EXPECT_NEAR(vH2, c.vH2, 0.005);
  }
}

// Near the nozzle the decay law veff · d / (K · s) and the cold jet's buoyancy give more than
// the air leaves with (51 m/s 0.1 m from the worked nozzle's 15.3 m/s at 280 K): every centre
// point of the march, here the vertical one from 0.1 m, and the velocity at any path length
// are held at veff, for the worked flow and a slow one.
TEST(CeilingNozzleCooling, NoCentreVelocityAboveTheOutlets) {
  for (float flow : {30.0f, 5.0f}) {
    SCOPED_TRACE(flow);
    CeilingJet design = kWorked;
    design.flow = flow;
    design.Ts = 280;
    const CeilingNozzleJet jet = CeilingNozzleJetOf(CeilingDesign(design), Supply::Cooling);
    float fastest = 0;
    CeilingJetMarch march(jet, Vertical(0.1f));
    for (int step = 0; step < 400 && !march.Ended(); ++step) {
      march.Next();
      fastest = std::max(fastest, march.v);
    }
    EXPECT_FLOAT_EQ(fastest, jet.q.veff);
    for (double at : {0.01, 0.05, 0.2}) {
      EXPECT_LE(CentreVelocity(jet, at).value_or(0), jet.q.veff);
    }
  }
}

// The landing test: the jet lands when its centre line and both envelope points at va pass
// below the floor inside the room; otherwise the message and no jet. The flag says which.
TEST(CeilingNozzleCooling, LandingTestSetsTheFlag) {
  struct Case {
    int line;
    CeilingJet jet;
    bool c1, c2, c3;
  } cases[] = {
      {__LINE__, kWorked, true, true, true},
      // 30° towards the right wall: from 5 m the right envelope still lands short of it, from
      // 6 m it never does.
      {__LINE__, {.X1 = 5, .alpha = 30}, true, true, true},
      {__LINE__, {.X1 = 6, .alpha = 30}, true, false, true},
      // Isothermal, 6 l/s (3.06 m/s): in a room 10 m high the centre line reaches the floor
      // above 0.1 m/s but the allowed-velocity zone ends some 5 m below the ceiling; at 10.5 m
      // the centre line slows to 0.1 m/s above the floor as well.
      {__LINE__, {.H = 10, .flow = 6, .Ts = 295}, true, false, false},
      {__LINE__, {.H = 10.5f, .flow = 6, .Ts = 295}, false, false, false},
      // An allowed velocity above the outlet velocity: the jet never has an envelope, so no
      // envelope point can land.
      {__LINE__, {.va = 16}, true, false, false},
      // An RO-5 125 at 0.22623° towards the left wall, 63.05 l/s, 294.94 K into 23.91 °C, in a
      // room 10.97 m high: its last left envelope point below the floor lies 0.12 mm beyond the
      // left wall, 2.0708 m from the nozzle, with the jet's angle in radians held as a 32-bit
      // value (kept in double it would lie 0.02 mm inside the room and the jet would land).
      {__LINE__,
       {.L = 17.04f,
        .H = 10.97f,
        .X1 = 2.0708f,
        .alpha = -0.22623f,
        .flow = 63.05f,
        .Ts = 294.94f,
        .va = 0.191f,
        .d = 0.064f,
        .area = 0.003217f,
        .tr = 23.91f,
        .type = 1},
       true,
       true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = CeilingDesign(c.jet);
    const LandingMarks k = LandingMarksOf(CeilingNozzleJetOf(s, Supply::Cooling));
    EXPECT_EQ(k.c1, c.c1);
    EXPECT_EQ(k.c2, c.c2);
    EXPECT_EQ(k.c3, c.c3);
    const DrawnSection d = Draw(s);
    const bool lands = c.c1 && c.c2 && c.c3;
    EXPECT_EQ(d.flags.Nozzle_CeilingJetCase2, lands ? 1 : 0);
    EXPECT_EQ(d.flags.Nozzle_CeilingJetCase1, 1);  // the heating drawing's
    EXPECT_EQ(d.jet.empty(), !lands);
    ASSERT_EQ(d.message.has_value(), !lands);
    if (!lands) {
      EXPECT_EQ(d.message->text,
                "Настилание струи на противоположную стену не включено для охлаждения !");
      EXPECT_EQ(d.message->caption, "Информация ");
    }
  }
}

// The outlet velocity is checked against 3 and 35 m/s, both allowed. A refused design keeps its
// frame, draws no jet and clears Nozzle_CeilingJetCase2, so that the results and the print show
// no earlier design's case; Nozzle_CeilingJetCase1 is not the cooling drawing's.
TEST(CeilingNozzleCooling, ARefusedOutletVelocityClearsTheFlag) {
  struct Case {
    int line;
    float flow;  // l/s through 0.0019635 m²
    const char* message;
  } cases[] = {
      {__LINE__, 5.8907f, nullptr},  // 3.0001 m/s
      {__LINE__, 5.8709f, "Скорость воздуха в живом сечении сопла меньше, чем 3м/с !"},
      {__LINE__, 68.7205f, nullptr},  // 34.999 m/s
      {__LINE__, 68.7422f, "Скорость воздуха в живом сечении сопла превышает 35м/с !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    CeilingJet j = kWorked;
    j.flow = c.flow;
    j.H = 8;
    const DrawnSection d = Draw(CeilingDesign(j));
    ASSERT_EQ(d.message.has_value(), c.message != nullptr);
    if (!c.message) continue;
    EXPECT_EQ(d.message->text, c.message);
    EXPECT_TRUE(d.jet.empty());
    EXPECT_FALSE(d.texts.empty());  // the frame's
    EXPECT_EQ(d.flags.Nozzle_CeilingJetCase2, 0);
    EXPECT_EQ(d.flags.Nozzle_CeilingJetCase1, 1);
  }
}

// A drawn point in room metres (from the left wall, above the floor).
struct RoomPoint {
  double x, z;
};
RoomPoint InRoom(const section::SectionFrame& f, platform::Point p) {
  return {(p.x - static_cast<double>(f.left)) * f.length / f.w,
          (static_cast<double>(f.top) + f.h - p.y) * f.height / f.h};
}

// The worked jet lands on the axis with 1.73 m/s and half of its 0.1 m/s half-width 0.27 m. On
// each side the last outline point lies 0.44 m from the axis and 0.25 m above the floor; the
// floor layer starts there about 0.23 m high, runs to the wall and comes back along the floor
// (its bottom 0 there) to the point of impact.
TEST(CeilingNozzleCooling, TheWorkedJetLandsWithItsFloorLayer) {
  const ProjectState s = CeilingDesign(kWorked);
  const auto impact = FloorImpactOf(CeilingNozzleJetOf(s, Supply::Cooling));
  ASSERT_TRUE(impact.has_value());
  EXPECT_NEAR(impact->vF, 1.73, 0.005);
  EXPECT_NEAR(impact->bF, 0.27, 0.005);
  EXPECT_EQ(impact->xF, 0);
  EXPECT_EQ(impact->betaF, 0);

  const DrawnSection d = Draw(s);
  ASSERT_FALSE(d.message.has_value());
  ASSERT_EQ(d.jet.size() % 2, 0u);
  const size_t half = d.jet.size() / 2;
  const double px = d.frame.length / d.frame.w;  // m per pixel
  for (const auto& [from, sign] : {std::pair{size_t{0}, 1.0}, std::pair{half, -1.0}}) {
    SCOPED_TRACE(sign);
    std::vector<RoomPoint> side;
    for (size_t i = from; i < from + half; ++i) {
      EXPECT_EQ(d.jet[i].pen.color, platform::colors::Blue);
      side.push_back(InRoom(d.frame, d.jet[i].points[1]));
    }
    // The outline comes down to the layer: its last point above 0.25 m.
    const auto layerStart =
        std::find_if(side.begin(), side.end(), [](const RoomPoint& p) { return p.z < 0.245; });
    ASSERT_NE(layerStart, side.begin());
    ASSERT_NE(layerStart, side.end());
    const RoomPoint last = *(layerStart - 1);
    EXPECT_NEAR(sign * (last.x - 4), 0.44, 2 * px);
    EXPECT_NEAR(last.z, 0.25, 2 * px);
    EXPECT_NEAR(layerStart->z, 0.23, 2 * px);
    // Out to the wall and back along the floor to the point of impact.
    const auto wall = std::max_element(
        side.begin(), side.end(), [sign](auto& a, auto& b) { return sign * a.x < sign * b.x; });
    EXPECT_NEAR(wall->x, sign > 0 ? 8 : 0, 2 * px);
    for (auto p = wall + 1; p != side.end(); ++p) EXPECT_NEAR(p->z, 0, px);
    EXPECT_NEAR(side.back().x, 4, 2 * px);
  }
}

// The lines of a drawing's two sides: each begins with its stroke from the axis on the ceiling.
std::pair<std::vector<platform::RecordedCall>, std::vector<platform::RecordedCall>> SidesOf(
    const DrawnSection& d) {
  const platform::Point axis = d.jet.front().points[0];
  const auto second = std::find_if(d.jet.begin() + 1, d.jet.end(),
                                   [axis](const auto& l) { return l.points[0] == axis; });
  return {{d.jet.begin(), second}, {second, d.jet.end()}};
}

// Jets of +α and −α draw mirror images about the nozzle axis: the side towards which each leans
// swaps, and the vertical jet's two sides mirror each other. The two directions in radians are
// 32-bit values, (270 ± α)·π/180 rounded each its own way, so a floor layer of one side may run
// one 0.01 m step further than its mirror before both return to the point of impact.
TEST(CeilingNozzleCooling, OppositeAnglesDrawMirrorImages) {
  const auto mirrored = [](const std::vector<platform::RecordedCall>& a,
                           const std::vector<platform::RecordedCall>& b, int axis) {
    ASSERT_NEAR(static_cast<double>(a.size()), static_cast<double>(b.size()), 1.0);
    const auto same = [axis](const platform::RecordedCall& p, const platform::RecordedCall& q) {
      EXPECT_NEAR(p.points[1].x - axis, axis - q.points[1].x, 1.0);
      EXPECT_NEAR(p.points[1].y, q.points[1].y, 1.0);
    };
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i + 1 < common; ++i) {
      SCOPED_TRACE(i);
      same(a[i], b[i]);
    }
    same(a.back(), b.back());
  };
  for (const float alpha : {0.0f, 15.0f, 25.0f}) {
    SCOPED_TRACE(alpha);
    CeilingJet j = kWorked;
    j.alpha = alpha;
    const DrawnSection right = Draw(CeilingDesign(j));
    j.alpha = -alpha;
    const DrawnSection left = Draw(CeilingDesign(j));
    ASSERT_FALSE(right.jet.empty());
    const int axis = right.jet.front().points[0].x;
    const auto [r1, r2] = SidesOf(right);
    const auto [l1, l2] = SidesOf(left);
    mirrored(r1, l2, axis);
    mirrored(r2, l1, axis);
  }
}

// A jet so nearly vertical that its first inclined point already lies below the floor has no
// point of impact: its outlines go down to the floor and stop there, with no layer, no line to
// a point of impact and no value that never arose.
TEST(CeilingNozzleCooling, AJetWithoutImpactDrawsNoFloorPieces) {
  CeilingJet j = kWorked;
  j.alpha = 0.5f;
  const ProjectState s = CeilingDesign(j);
  EXPECT_FALSE(FloorImpactOf(CeilingNozzleJetOf(s, Supply::Cooling)).has_value());
  platform::RecordingCanvas canvas(testing::kW, testing::kH);
  section::SectionTarget target{
      canvas,
      nozzle::ScreenNozzleSectionStyle(testing::kW, testing::kH,
                                       nozzle::NozzleDrawing::CeilingCooling),
      {}};
  nozzle::NozzleJetCases flags;
  EXPECT_FALSE(Calculate_Cooling(target, s, flags).has_value());
  EXPECT_EQ(canvas.RefusedCalls(), 0);
  const DrawnSection d = Draw(s);
  ASSERT_FALSE(d.jet.empty());
  // Each side: the stroke along the ceiling, then, its first envelope point lying below the
  // floor already, straight down to the floor and no further.
  ASSERT_EQ(d.jet.size(), 4u);
  for (const size_t i : {1u, 3u}) {
    EXPECT_EQ(d.jet[i].points[1].y, static_cast<int>(d.frame.Floor()));
  }
}

}  // namespace
}  // namespace ceiling_nozzle_cooling_test
}  // namespace mur5::ceiling_nozzle
