// Velocities and temperature ratios of the ceiling jets. The worked examples: dl = 3 m, one row
// (db = 0), room 3 m high with a 1.8 m occupied zone (H1 = 1.2 m), room 22 °C, supply 289 K;
// RA-5 300 at 60 l/s, RE-1 and DA-1 /4 at 100 l/s; the walls 1.5 m from the outer diffusers.
// Expected values are those formulas worked out by hand in double precision.
#include "design/ceiling/ceiling_fits.h"

#include <gtest/gtest.h>

#include "design/ceiling/ceiling_result_text.h"
#include "design/ceiling/ceiling_status.h"

namespace mur5::ceiling {
namespace ceiling_fits_test {
namespace {

constexpr float kUnwritten = -1;

ProjectState WorkedExample(CeilingSeries series) {
  ProjectState s;
  s.Diffuser_SizeIndex = series == CeilingSeries::RA5 ? 0 : 3;
  s.Diffuser_FlowPerDiffuser = series == CeilingSeries::RA5 ? 60 : 100;
  s.Diffuser_dl = 3;
  s.Diffuser_db = 0;
  s.Room_Height = 3;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 289;
  return s;
}

TEST(CeilingFitsTest, WorkedExamples) {
  struct Case {
    int line;
    CeilingSeries series;
    float vH1;
    float vLEdge;   // L = 2.7 m, y = 1.2 m: the wall at the top of the occupied zone
    float vLFloor;  // L = 4.5 m, y = 3 m: at the floor
    float tau;      // at 1.5 m
  } cases[] = {
      // RA-5: r = 0.07843, u = 0.18868, τ = 0.11141.
      {__LINE__, CeilingSeries::RA5, 0.19670746f, 0.23220463f, 0.14154623f, 0.11140545f},
      // RE-1: v_out = 2.6247 m/s, w = 0.21787 m/s.
      {__LINE__, CeilingSeries::RE1, 0.09203442f, 0.12894578f, 0.08421843f, 0.24450460f},
      // DA-1: v_out = 2.2727 m/s, w = 0.42072 m/s; the ratios are those of the RE-1.
      {__LINE__, CeilingSeries::DA1, 0.21794749f, 0.26509921f, 0.18365505f, 0.24450460f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = WorkedExample(c.series);
    float vH1 = kUnwritten, edge = kUnwritten, floor = kUnwritten, tau = kUnwritten;
    ASSERT_EQ(Diffuser_Cooling_vH1(s, c.series, vH1), kCeilingValueFound);
    ASSERT_EQ(Diffuser_Cooling_vL(s, c.series, edge, 2.7f, 1.2f), kCeilingValueFound);
    ASSERT_EQ(Diffuser_Cooling_vL(s, c.series, floor, 4.5f, 3), kCeilingValueFound);
    ASSERT_EQ(Diffuser_tq(s, c.series, tau, 1.5f), kCeilingValueFound);
    EXPECT_NEAR(vH1, c.vH1, 1e-6);
    EXPECT_NEAR(edge, c.vLEdge, 1e-6);
    EXPECT_NEAR(floor, c.vLFloor, 1e-6);
    EXPECT_NEAR(tau, c.tau, 1e-7);
  }
}

// At a small flow the fits give more than the air leaving the diffuser (the register curves
// hold their 0.2 m/s value below it): DA-1 /4 of the worked example at 4 l/s leaves at
// 0.091 m/s, where the fit gives vH1 = 0.117 m/s; vH1 is held at the outlet's, and the wall jet
// stays below it.
TEST(CeilingFitsTest, NoVelocityAboveTheOutletsAtASmallFlow) {
  ProjectState s = WorkedExample(CeilingSeries::DA1);
  s.Diffuser_FlowPerDiffuser = 4;
  const float vOut = static_cast<float>(2.2727273 * 0.04);
  float vH1 = kUnwritten, edge = kUnwritten, floor = kUnwritten;
  ASSERT_EQ(Diffuser_Cooling_vH1(s, CeilingSeries::DA1, vH1), kCeilingValueFound);
  ASSERT_EQ(Diffuser_Cooling_vL(s, CeilingSeries::DA1, edge, 2.7f, 1.2f), kCeilingValueFound);
  ASSERT_EQ(Diffuser_Cooling_vL(s, CeilingSeries::DA1, floor, 4.5f, 3), kCeilingValueFound);
  EXPECT_NEAR(vH1, vOut, 1e-6);
  EXPECT_LE(edge, vOut);
  EXPECT_LE(floor, vOut);
}

// Near its origin radius the wall jet's formula grows without bound; it is held at the face
// velocity the results show (flow over Aeff), which for some sizes lies below the flow over the
// fits' own outlet area (RA-5 /5: 1.29 times below). Over a grid of paths and depths every
// velocity keeps to it, and all but those of the RA-5 /1 reach it.
TEST(CeilingFitsTest, NoVelocityAboveTheFaceVelocityShown) {
  struct Case {
    int line;
    CeilingSeries series;
    int size;
    bool reaches;  // some velocity of the grid is held
  } cases[] = {
      {__LINE__, CeilingSeries::RA5, 4, true},
      {__LINE__, CeilingSeries::RA5, 0, false},
      {__LINE__, CeilingSeries::RE1, 3, true},
      {__LINE__, CeilingSeries::DA1, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = WorkedExample(c.series);
    s.Diffuser_SizeIndex = c.size;
    const auto shown =
        static_cast<float>(0.001 * s.Diffuser_FlowPerDiffuser / CeilingFreeArea(c.series, c.size));
    int held = 0;
    for (int i = 1; i <= 300; ++i) {
      for (const float y : {0.05f, 0.1f, 0.3f, 1.0f}) {
        float vL = kUnwritten;
        if (Diffuser_Cooling_vL(s, c.series, vL, y + 0.01f * static_cast<float>(i), y) != 0)
          continue;
        EXPECT_LE(vL, shown);
        held += vL == shown;
      }
    }
    EXPECT_EQ(held > 0, c.reaches);
  }
}

// The RE-1 and DA-1 depth decay reads its curves by the jet velocity w between the diffusers,
// 0.2 … 1.2 m/s. Past the last curve it gave that curve's velocity for every faster jet, the
// same vH1 whatever the flow; there vH1 is outside the product data, with w in its place
// (0.21787 m/s at the worked example's 100 l/s, in proportion to the flow).
TEST(CeilingFitsTest, VelocityBetweenDiffusersFollowsTheFlowOrLeavesTheData) {
  for (const CeilingSeries series : {CeilingSeries::RE1, CeilingSeries::DA1}) {
    ProjectState s = WorkedExample(series);
    const float w100 = series == CeilingSeries::RE1 ? 0.21787f : 0.42072f;
    float last = 0;
    int outside = 0;
    for (const float flow : {100.0f, 200.0f, 250.0f, 600.0f, 900.0f}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(series) << " " << flow);
      s.Diffuser_FlowPerDiffuser = flow;
      float vH1 = kUnwritten;
      const int status = Diffuser_Cooling_vH1(s, series, vH1);
      if (status == kCeilingDecayOutside) {
        ++outside;
        EXPECT_NEAR(vH1, w100 * flow / 100, 1e-4);
        EXPECT_GT(vH1, 1.2f);
        continue;
      }
      ASSERT_EQ(status, kCeilingValueFound);
      EXPECT_EQ(outside, 0);
      EXPECT_GT(vH1, last);
      last = vH1;
    }
    EXPECT_GT(outside, 0);
  }
}

// Where a formula has no value the routine says so and writes nothing: a flow outside the
// RA-5's fit, a jet evaluated at or inside its origin radius, a depth too small for the
// buoyant term, no flow, a size the series lacks.
TEST(CeilingFitsTest, StatusesInsteadOfValuesOutsideTheModel) {
  struct Case {
    int line;
    CeilingSeries series;
    void (*change)(ProjectState&);
    int vH1Status;
    int vLStatus;  // L = 2.7 m, y = 1.2 m
  } cases[] = {
      {__LINE__, CeilingSeries::RA5, [](ProjectState& s) { s.Diffuser_FlowPerDiffuser = 39.9f; },
       kCeilingOutOfRange, kCeilingValueFound},
      {__LINE__, CeilingSeries::RA5, [](ProjectState& s) { s.Diffuser_FlowPerDiffuser = 110.1f; },
       kCeilingOutOfRange, kCeilingValueFound},
      {__LINE__, CeilingSeries::RA5, [](ProjectState& s) { s.Diffuser_FlowPerDiffuser = 0; },
       kCeilingOutOfRange, kCeilingNoJet},
      {__LINE__, CeilingSeries::RE1, [](ProjectState& s) { s.Diffuser_FlowPerDiffuser = 0; },
       kCeilingNoJet, kCeilingNoJet},
      // dl / 2 inside r0 of the RA-5 300 (0.127 m) and of the DA-1 /4 (0.149 m).
      {__LINE__, CeilingSeries::RA5, [](ProjectState& s) { s.Diffuser_dl = 0.25f; }, kCeilingNoJet,
       kCeilingValueFound},
      {__LINE__, CeilingSeries::DA1, [](ProjectState& s) { s.Diffuser_dl = 0.29f; }, kCeilingNoJet,
       kCeilingValueFound},
      {__LINE__, CeilingSeries::RE1, [](ProjectState& s) { s.Diffuser_dl = 0; }, kCeilingNoJet,
       kCeilingValueFound},
      // H1 = 0.03 m: 2.83 · sqrt(H1 · K / 0.1) < 1 for both K.
      {__LINE__, CeilingSeries::RA5, [](ProjectState& s) { s.Room_OccupiedZoneHeight = 2.97f; },
       kCeilingNoJet, kCeilingValueFound},
      {__LINE__, CeilingSeries::DA1, [](ProjectState& s) { s.Room_OccupiedZoneHeight = 2.97f; },
       kCeilingNoJet, kCeilingValueFound},
      {__LINE__, CeilingSeries::RE1, [](ProjectState& s) { s.Room_OccupiedZoneHeight = 3.5f; },
       kCeilingNoJet, kCeilingValueFound},
      {__LINE__, CeilingSeries::RA5, [](ProjectState& s) { s.Diffuser_SizeIndex = 5; },
       kCeilingUnknownProduct, kCeilingUnknownProduct},
      {__LINE__, CeilingSeries::DA1, [](ProjectState& s) { s.Diffuser_SizeIndex = 8; },
       kCeilingUnknownProduct, kCeilingUnknownProduct},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = WorkedExample(c.series);
    c.change(s);
    float vH1 = kUnwritten, vL = kUnwritten;
    EXPECT_EQ(Diffuser_Cooling_vH1(s, c.series, vH1), c.vH1Status);
    EXPECT_EQ(Diffuser_Cooling_vL(s, c.series, vL, 2.7f, 1.2f), c.vLStatus);
    if (c.vH1Status != kCeilingValueFound) {
      EXPECT_EQ(vH1, kUnwritten);
    }
    if (c.vLStatus != kCeilingValueFound) {
      EXPECT_EQ(vL, kUnwritten);
    }
  }
}

TEST(CeilingFitsTest, WallJetStatusesByPathAndDrop) {
  struct Case {
    int line;
    CeilingSeries series;
    float L, y;
    int status;
  } cases[] = {
      {__LINE__, CeilingSeries::RA5, 1.327f, 1.2f, kCeilingNoJet},  // X = r0 = 0.127 m
      {__LINE__, CeilingSeries::RA5, 1.33f, 1.2f, kCeilingValueFound},
      {__LINE__, CeilingSeries::RA5, 1.0f, 1.2f, kCeilingNoJet},  // X < 0
      // The RA-5 wall jet needs y ≥ 0.0892 m (K 0.35, Lr 0.25 m), the RE-1 y ≥ 0.0417 m.
      {__LINE__, CeilingSeries::RA5, 1.585f, 0.085f, kCeilingNoJet},
      {__LINE__, CeilingSeries::RA5, 1.59f, 0.09f, kCeilingValueFound},
      {__LINE__, CeilingSeries::RE1, 1.54f, 0.04f, kCeilingNoJet},
      {__LINE__, CeilingSeries::RE1, 1.545f, 0.045f, kCeilingValueFound},
      {__LINE__, CeilingSeries::RE1, 1.4f, -0.1f, kCeilingNoJet},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = WorkedExample(c.series);
    float vL = kUnwritten;
    EXPECT_EQ(Diffuser_Cooling_vL(s, c.series, vL, c.L, c.y), c.status);
    if (c.status == kCeilingValueFound) {
      EXPECT_GT(vL, 0);
    } else {
      EXPECT_EQ(vL, kUnwritten);
    }
  }
}

TEST(CeilingFitsTest, TemperatureRatioLimits) {
  struct Case {
    int line;
    CeilingSeries series;
    int size;
    float x;
    int status;
    float ratio;
  } cases[] = {
      {__LINE__, CeilingSeries::RA5, 0, 0.1f, kCeilingValueFound, 0.34876676f},
      {__LINE__, CeilingSeries::RA5, 0, 0.099f, kCeilingOutOfRange, 0},
      {__LINE__, CeilingSeries::RA5, 0, -1, kCeilingOutOfRange, 0},
      {__LINE__, CeilingSeries::RE1, 3, 0.05f, kCeilingValueFound, 0.95249458f},  // no limit
      {__LINE__, CeilingSeries::DA1, 3, 0.05f, kCeilingValueFound, 0.95249458f},
      {__LINE__, CeilingSeries::RA5, 5, 1, kCeilingUnknownProduct, 0},
      {__LINE__, CeilingSeries::RE1, 8, 1, kCeilingUnknownProduct, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s;
    s.Diffuser_SizeIndex = c.size;
    float ratio = kUnwritten;
    EXPECT_EQ(Diffuser_tq(s, c.series, ratio, c.x), c.status);
    if (c.status == kCeilingValueFound) {
      EXPECT_NEAR(ratio, c.ratio, 1e-7);
    } else {
      EXPECT_EQ(ratio, kUnwritten);
    }
  }
}

TEST(CeilingFitsTest, RegisterDepthDecayBetweenAndBeyondItsCurves) {
  struct Case {
    int line;
    CeilingSeries series;
    float w;
    float u;  // at 1.2 m
  } cases[] = {
      {__LINE__, CeilingSeries::RE1, 0.2f, 0.07297330f},
      {__LINE__, CeilingSeries::RE1, 0.19999f, 0.07297330f},  // below 0.2: the 0.2 curve
      {__LINE__, CeilingSeries::RE1, 0.25f, 0.09600261f},
      {__LINE__, CeilingSeries::RE1, 1.2f, 0.62554182f},
      {__LINE__, CeilingSeries::RE1, 3.0f, 0.62554182f},  // from 1.2 on: the 1.2 curve
      {__LINE__, CeilingSeries::DA1, 0.1f, 0.08057673f},
      {__LINE__, CeilingSeries::DA1, 1.2f, 0.67449214f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_NEAR(RegisterDepthDecay(c.series, c.w, 1.2), c.u, 1e-6);
  }
}

// Between two curves u(j) + (u(j+1) − u(j)) · (w − w(j)) · 10, the step as the factor 10: RE-1
// at w 1.175569 m/s and H1 = 2.87 − 1.9 m gives 0.758474886 m/s, where dividing by
// 1.2 − 1.1 (not quite 0.1 in double) would give the next 32-bit value, 0.758474946.
TEST(CeilingFitsTest, RegisterDepthDecayAppliesItsStepAsAFactor) {
  const double h1 = static_cast<double>(2.87f) - 1.9f;
  EXPECT_EQ(RegisterDepthDecay(CeilingSeries::RE1, 1.175569f, h1), 0.758474886f);
}

// The 625 is the 600 in every fit.
TEST(CeilingFitsTest, Ra5Size625IsSize600) {
  for (float flow : {100.0f, 180.0f, 300.0f, 320.0f}) {
    SCOPED_TRACE(flow);
    ProjectState s600 = WorkedExample(CeilingSeries::RA5);
    s600.Diffuser_SizeIndex = 3;
    s600.Diffuser_FlowPerDiffuser = flow;
    ProjectState s625 = s600;
    s625.Diffuser_SizeIndex = 4;
    float a = kUnwritten, b = kUnwritten;
    EXPECT_EQ(Diffuser_Cooling_vH1(s600, CeilingSeries::RA5, a),
              Diffuser_Cooling_vH1(s625, CeilingSeries::RA5, b));
    EXPECT_EQ(a, b);
    EXPECT_EQ(Diffuser_Cooling_vL(s600, CeilingSeries::RA5, a, 3.3f, 1.8f), kCeilingValueFound);
    EXPECT_EQ(Diffuser_Cooling_vL(s625, CeilingSeries::RA5, b, 3.3f, 1.8f), kCeilingValueFound);
    EXPECT_EQ(a, b);
    EXPECT_EQ(Diffuser_tq(s600, CeilingSeries::RA5, a, 2.5f), kCeilingValueFound);
    EXPECT_EQ(Diffuser_tq(s625, CeilingSeries::RA5, b, 2.5f), kCeilingValueFound);
    EXPECT_EQ(a, b);
  }
}

}  // namespace
}  // namespace ceiling_fits_test
}  // namespace mur5::ceiling
