// The cold jet of nozzles in one wall: the decision into its flags, the outline of each case on
// the recording canvas of the window's picture (890 × 506), the separation text, the
// outlet-velocity check and the jet velocities by the event the axis meets.
#include "design/nozzle/wall/wall_nozzle_cooling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "design/nozzle/wall/wall_nozzle_test_support.h"

namespace mur5::wall_nozzle {
namespace wall_nozzle_cooling_test {
namespace {

using testing::Design;
using testing::Jet;

// One design of each case.
constexpr Jet kStrikes{12, 3.5f, 15, 60, -8};
constexpr Jet kAttachedOverApex{6, 2.5f, 30, 20, -8};
constexpr Jet kAttachedLevel{6, 3.5f, 0, 60, 0};
constexpr Jet kFarWall{6, 1, 15, 20, 0};
constexpr Jet kDiesOut{12, 2.5f, 0, 20, 0};
constexpr Jet kUnderCeiling{12, 3.8f, 0, 120, -8, true};  // 0.16 > 0.2 − 0.08
constexpr Jet kLowerPart{6, 1, -10, 60, 0};
constexpr Jet kFalls{6, 1, 0, 20, -8};

using testing::DrawnSection;
using testing::WallFlags;

DrawnSection Draw(const ProjectState& s) {
  return testing::DrawWallSection(s, nozzle::NozzleDrawing::OneWallCooling, Calculate_Cooling);
}

// Each design sets exactly its flag; flag 4 (the opposite-wall drawing's) keeps its value.
// Case 1 shows its message and draws no jet.
TEST(WallNozzleCooling, EachDesignSetsExactlyItsFlag) {
  struct Case {
    int line;
    Jet jet;
    std::vector<int> flags;
  } cases[] = {
      {__LINE__, kStrikes, {1, 0, 0, 1, 0, 0, 0, 0}},
      {__LINE__, kAttachedOverApex, {0, 1, 0, 1, 0, 0, 0, 0}},
      {__LINE__, kAttachedLevel, {0, 1, 0, 1, 0, 0, 0, 0}},
      {__LINE__, kFarWall, {0, 0, 1, 1, 0, 0, 0, 0}},
      {__LINE__, kDiesOut, {0, 0, 0, 1, 1, 0, 0, 0}},
      {__LINE__, kUnderCeiling, {0, 0, 0, 1, 0, 1, 0, 0}},
      // Under the ceiling whatever the angle.
      {__LINE__, {12, 3.8f, 30, 120, -8, true}, {0, 0, 0, 1, 0, 1, 0, 0}},
      {__LINE__, {12, 3.8f, -10, 120, -8, true}, {0, 0, 0, 1, 0, 1, 0, 0}},
      {__LINE__, kLowerPart, {0, 0, 0, 1, 0, 0, 1, 0}},
      {__LINE__, kFalls, {0, 0, 0, 1, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const DrawnSection d = Draw(Design(c.jet));
    EXPECT_EQ(WallFlags(d.flags), c.flags);
    const bool strikes = c.flags[0] == 1;
    EXPECT_EQ(d.message.has_value(), strikes);
    if (strikes) {
      EXPECT_EQ(d.message->text, "Не достигается настилание струй ( эффект Коанда ) на потолок !");
      EXPECT_EQ(d.message->caption, "Информация ");
    }
    EXPECT_EQ(d.jet.empty(), strikes);
    // The print reads the same case back from the flags.
    EXPECT_EQ(WallCoolingCaseOf(d.flags), DecideCooling(nozzle::WallNozzleJetOf(Design(c.jet))));
  }
}

// The outlet velocity is checked against 3 and 30 m/s, both allowed. A refused design keeps its
// frame, draws no jet and clears the cooling flags, so that neither the results nor the print
// show the previous design's case; flag 4 is not the one-wall drawing's.
TEST(WallNozzleCooling, ARefusedOutletVelocityClearsTheFlags) {
  struct Case {
    int line;
    float flow;  // l/s through 0.0050265 m²
    const char* message;
  } cases[] = {
      {__LINE__, 15.07950f, nullptr},  // 3.0 m/s
      {__LINE__, 15.02924f, "Скорость воздуха в живом сечении сопла меньше, чем 3м/с !"},
      {__LINE__, 150.795f, nullptr},  // 30.0 m/s
      {__LINE__, 150.85f, "Скорость воздуха в живом сечении сопла превышает 30м/с !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Jet jet = kDiesOut;
    jet.flow = c.flow;
    const DrawnSection d = Draw(Design(jet));
    ASSERT_EQ(d.message.has_value(), c.message != nullptr);
    if (!c.message) {
      EXPECT_FALSE(d.jet.empty());
      continue;
    }
    EXPECT_EQ(d.message->text, c.message);
    EXPECT_TRUE(d.jet.empty());
    EXPECT_EQ(WallFlags(d.flags), (std::vector<int>{0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(d.texts.empty());  // the frame's
  }
}

// The key points of each outline, in pixels of the frame: every outline starts with the upward
// outlet stroke and stays inside the room; the attached jet ends on the ceiling, the jets that
// reach the opposite wall touch it, the jet that dies out closes at the outlet, the falling jets
// end on the floor.
TEST(WallNozzleCooling, OutlinesReachTheirSurfaces) {
  struct Case {
    int line;
    Jet jet;
    bool ceiling, farWall, floor, closes;
  } cases[] = {
      {__LINE__, kAttachedOverApex, true, true, false, false},
      {__LINE__, kAttachedLevel, true, true, false, false},
      {__LINE__, kFarWall, false, true, false, false},
      {__LINE__, kDiesOut, false, false, false, true},
      {__LINE__, kUnderCeiling, true, true, false, false},  // along the ceiling to the wall
      {__LINE__, {50, 3.8f, 0, 120, -8, true}, true, false, false, false},  // and dying there
      {__LINE__, kLowerPart, true, true, true, false},  // its upper part runs up the wall
      {__LINE__, kFalls, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = Design(c.jet);
    const DrawnSection d = Draw(s);
    const testing::OutlineReach r = testing::ReachOf(d, s, platform::colors::Blue);
    EXPECT_EQ(r.ceiling, c.ceiling);
    EXPECT_EQ(r.farWall, c.farWall);
    EXPECT_EQ(r.floor, c.floor);
    EXPECT_EQ(r.closes, c.closes);
    // The outlines that reach one surface only end on it.
    const int end = d.jet.back().points[1].y;
    if (c.ceiling && !c.farWall) {
      EXPECT_EQ(end, static_cast<int>(d.frame.top));
    }
    if (c.floor && !c.farWall) {
      EXPECT_EQ(end, static_cast<int>(d.frame.Floor()));
    }
  }
}

// The separation distance √2 · 1.6 · 1.13 · 4.1 · veff · A / A^0.75 / √|dT| of the layer under
// the ceiling: about 8.3 m for 5.97 m/s through 0.0201 m² at 8 K. It is written in maroon over
// the flow label when it lies inside the room; equal temperatures and a shorter room write none.
TEST(WallNozzleCooling, SeparationTextOverTheFlowLabel) {
  struct Case {
    int line;
    float L, dT;
    const char* text;
  } cases[] = {
      {__LINE__, 12, -8, "Расстояние отрыва струи от потолка по расчету составляет 8.3м !"},
      {__LINE__, 8, -8, nullptr},
      {__LINE__, 12, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Jet jet = kUnderCeiling;
    jet.L = c.L;
    jet.dT = c.dT;
    const DrawnSection d = Draw(Design(jet));
    const auto& last = d.texts.back();
    if (!c.text) {
      EXPECT_EQ(last.text.rfind("Vol = ", 0), 0u);
      continue;
    }
    EXPECT_EQ(last.text, c.text);
    EXPECT_EQ(last.font.color, platform::colors::Maroon);
    const auto label = std::find_if(d.texts.begin(), d.texts.end(),
                                    [](const auto& t) { return t.text.rfind("Vol = ", 0) == 0; });
    ASSERT_NE(label, d.texts.end());
    EXPECT_EQ(last.points[0], label->points[0]);
  }
}

double UnderCeilingLayer(double t);

// The buoyancy term of the layer under the ceiling has no value where 2.83 · √(t · K / √A) < 1
// (t below about 0.118 m for 0.0201 m² and K = 0.15): the layer has none there, rather than a
// number from a negative root; beyond it the term adds to the layer's velocity.
TEST(WallNozzleCooling, TheCeilingLayerHasNoValueBeforeItsBuoyancyTerm) {
  const WallNozzleJet j = nozzle::WallNozzleJetOf(Design(kUnderCeiling));
  const JetArrival a = CeilingArrival(j);
  const section::WallJet layer = LayerOf(a, section::WallBranch::Onward, j.allowedVelocity);
  EXPECT_EQ(CeilingLayerSpeed(j, layer, a, 0.11), 0);
  EXPECT_GT(CeilingLayerSpeed(j, layer, a, 0.13), 0);
  EXPECT_NEAR(CeilingLayerSpeed(j, layer, a, 4), UnderCeilingLayer(4), 2e-4);
}

// The exponent of the attached jet falls from 0.15 by 0.01 while the lower edge ends above the
// ceiling. Without an apex it stays 0.15, and where lowering it never brings the edge down (an
// isothermal jet, whose axis the exponent cannot bend) the search ends at its bound.
TEST(WallNozzleCooling, ExponentSearchEnds) {
  const WallNozzleJet cold = nozzle::WallNozzleJetOf(Design(kAttachedOverApex));
  const Apex apex = FindApex(cold);
  ASSERT_TRUE(apex.found);
  EXPECT_FLOAT_EQ(AttachedExponent(cold, apex), 0.15f);
  const WallNozzleJet steep = nozzle::WallNozzleJetOf(Design({6, 3.6f, 30, 100, 0}));
  EXPECT_FALSE(FindApex(steep).found);
  EXPECT_FLOAT_EQ(AttachedExponent(steep, {}), 0.15f);
  const float c = AttachedExponent(steep, {true, 0.1f, 0.05f});
  EXPECT_GE(c, kLowestExponent);
  EXPECT_LT(c, kLowestExponent + 0.011f);
}

// The velocities by the event the axis meets first. Hand values for the layer of a nozzle under
// the ceiling: vw = 1.35 · 5.970149 · 0.16 / (0.15 · 12) = 0.716418 m/s, J = 0.9 ·
// √(0.5 ln 7.16418), W = 1.6 J, P = 0.425 J and the buoyancy term of Ar = −0.00105638 and
// D = 0.75 · 0.16 / 1.8 at t = RH − occ and t = RH.
double UnderCeilingLayer(double t) {
  const double vw = 1.35 * 5.970149 * 0.16 / (0.15 * 12);
  const double J = 0.9 * std::sqrt(0.5 * std::log(10 * vw));
  const double W = 1.6 * J, P = 0.34 * J / 0.8;
  const double u = vw * std::sqrt(W / t) / std::sqrt(0.22 * J / P * (t / W - 1) + 1);
  const double term = 0.25 * vw *
                      std::sqrt(0.00105638 * (0.75 * 0.16 / 1.8) / 0.15 *
                                (2.83 * std::sqrt(t * 0.15 / std::sqrt(0.0201)) - 1));
  return u + term;
}

TEST(WallNozzleCooling, VelocitiesByEvent) {
  struct Case {
    int line;
    Jet jet;
    float occ;
    int result;
    double vH1, vH2;  // < 0: positive, at most the outlet velocity
  } cases[] = {
      {__LINE__, kStrikes, 1.8f, 1, 0, 0},              // the axis meets the ceiling
      {__LINE__, kAttachedLevel, 1.8f, 0, -1, -1},      // the wall, touching the ceiling
      {__LINE__, kFarWall, 1.8f, 0, -1, -1},            // the wall, a free jet
      {__LINE__, kFalls, 1.8f, 0, 0, -1},               // the floor, the nozzle below the zone
      {__LINE__, {25, 2.5f, 0, 20, 0}, 1.8f, 0, 0, 0},  // nothing: the jet dies out
      {__LINE__, kUnderCeiling, 1.8f, 0, UnderCeilingLayer(2.2), UnderCeilingLayer(4)},
      // A zone up to the ceiling or above it: the layer has no value there.
      {__LINE__, kUnderCeiling, 4, 0, 0, UnderCeilingLayer(4)},
      {__LINE__, kUnderCeiling, 4.5f, 0, 0, UnderCeilingLayer(4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Design(c.jet);
    s.Room_OccupiedZoneHeight = c.occ;
    float vH1 = -1, vH2 = -1;
    EXPECT_EQ(Calculate_Cooling_vel(s, vH1, vH2), c.result);
    const float veff = 0.001f * s.Nozzle_FlowPerNozzle / s.Nozzle_OutletArea;
    for (const auto& [got, want] : {std::pair{vH1, c.vH1}, std::pair{vH2, c.vH2}}) {
      if (want < 0) {
        EXPECT_GT(got, 0);
        EXPECT_LE(got, veff);
      } else {
        EXPECT_NEAR(got, want, 2e-4);
      }
    }
    // The layer down the opposite wall slows towards the floor.
    if (c.vH1 < 0) {
      EXPECT_GT(vH1, vH2);
    }
  }
}

}  // namespace
}  // namespace wall_nozzle_cooling_test
}  // namespace mur5::wall_nozzle
