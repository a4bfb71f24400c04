#include "design/criteria/thermal_comfort.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "platform/core/text.h"

namespace mur5::criteria {
namespace thermal_comfort_test {
namespace {

// Comfort index at ta = tr against the published example values of the PMV model (ISO 7730
// tables of worked cases), to two decimals.
TEST(ComfortPmv, MatchesPublishedExamples) {
  struct Case {
    int line;
    float ta, clo, met, wme, var, rh;
    double expected;
  };
  const Case cases[] = {
      {__LINE__, 22, 0.5f, 1.2f, 0, 0.1f, 60, -0.75},
      {__LINE__, 27, 0.5f, 1.2f, 0, 0.1f, 60, 0.77},
      {__LINE__, 27, 0.5f, 1.2f, 0, 0.3f, 60, 0.43},
      {__LINE__, 19, 1.0f, 1.2f, 0, 0.1f, 40, -0.60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float pmv = 99;
    const ComfortInputs in{c.clo, c.met, c.wme, c.var, c.rh};
    ASSERT_EQ(Comfort_Pmv(c.ta, in, pmv), kComfortFound);
    EXPECT_NEAR(pmv, c.expected, 0.005);
  }
}

// At zero relative velocity the forced-convection coefficient is 0 and the free-convection
// value governs every pass: the result is the one of any velocity too small to win a pass.
TEST(ComfortPmv, ZeroVelocityUsesFreeConvection) {
  const ComfortInputs still{1.0f, 1.2f, 0, 0, 50};
  const ComfortInputs creeping{1.0f, 1.2f, 0, 1e-6f, 50};
  float atZero = 99, atCreep = 98;
  ASSERT_EQ(Comfort_Pmv(22, still, atZero), kComfortFound);
  ASSERT_EQ(Comfort_Pmv(22, creeping, atCreep), kComfortFound);
  EXPECT_EQ(atZero, atCreep);
}

// The iteration limit, at its edge. Physical inputs settle within a few dozen passes; these
// (negative clothing, which has no range test) were found by counting passes: the first settles
// on pass 150 and is a result, the second only on pass 151, which is a failure.
TEST(ComfortPmv, IterationLimitOf150Passes) {
  float pmv = 99;
  EXPECT_EQ(Comfort_Pmv(22, ComfortInputs{-1.95f, 0.1f, 0, 0.3f, 50}, pmv), kComfortFound);
  EXPECT_NEAR(pmv, 23.398, 0.001);
  pmv = 99;
  EXPECT_EQ(Comfort_Pmv(20, ComfortInputs{-1.90f, 0.5f, 0, 0.3f, 50}, pmv), kComfortNotSettled);
  EXPECT_EQ(pmv, 99);
}

// Inputs that would divide by zero or take the root of a negative velocity fail with a status
// and leave the output alone (the test main traps on such operations).
TEST(ComfortPmv, RefusesInputsOutsideTheModel) {
  struct Case {
    int line;
    float ta;
    ComfortInputs in;
  };
  const Case cases[] = {
      {__LINE__, -235, {1.0f, 1.2f, 0, 0.1f, 50}},      // vapour pressure divisor is zero
      {__LINE__, 22, {1.0f, 1.2f, 0, -0.1f, 50}},       // negative relative velocity
      {__LINE__, 22, {1.0f, 1.2f, 0, 0.1f, INFINITY}},  // not a finite input
      {__LINE__, 22, {1.0f, 3e38f, 0, 0.1f, 50}},       // metabolic rate beyond float range
      {__LINE__, 22, {1.0f, 1.2f, 0, 0.1f, 1e38f}},     // vapour pressure beyond float range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float pmv = 42;
    EXPECT_EQ(Comfort_Pmv(c.ta, c.in, pmv), kComfortOutOfDomain);
    EXPECT_EQ(pmv, 42);
  }
}

TEST(ComfortCategory, LimitsPerCategoryAndRefusesOthers) {
  struct Case {
    int line;
    int category;
    int status;
    float limit;
  };
  const Case cases[] = {
      {__LINE__, 0, kComfortFound, 0.2f},           {__LINE__, 1, kComfortFound, 0.5f},
      {__LINE__, 2, kComfortFound, 0.7f},           {__LINE__, -1, kComfortBadCategory, -7},
      {__LINE__, 3, kComfortBadCategory, -7},       {__LINE__, INT_MIN, kComfortBadCategory, -7},
      {__LINE__, INT_MAX, kComfortBadCategory, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float limit = -7;
    EXPECT_EQ(ComfortCategoryLimit(c.category, limit), c.status);
    EXPECT_EQ(limit, c.limit);
  }
}

// The page's computation end to end, with the texts the page shows for optimum and band.
// Runs and optima were worked out with the float rules; the bands show the float remainders:
// 22.4f − 20.7f = 1.6999989 (shown 0.8), 24.7f − 18.4f = 6.300001 (shown 3.2, not 3.1).
TEST(ComfortCompute, FindsRunOptimumAndBand) {
  struct Case {
    int line;
    ComfortInputs in;
    float limit;
    float lower, upper;
    const char* optimum;
    const char* band;
  };
  const Case cases[] = {
      {__LINE__, {1.0f, 1.2f, 0, 0.1f, 50}, 0.2f, 20.7f, 22.4f, "21.6", "0.8"},
      {__LINE__, {1.0f, 1.2f, 0, 0.1f, 50}, 0.7f, 18.4f, 24.7f, "21.6", "3.2"},
      // Run still open at the top of the range: it ends at 30.0.
      {__LINE__, {0.3f, 0.8f, 0, 0.1f, 50}, 0.5f, 28.3f, 30.0f, "29.1", "0.9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ComfortResult r;
    ASSERT_EQ(ComputeComfort(c.in, c.limit, r), kComfortFound);
    EXPECT_EQ(r.lower, c.lower);
    EXPECT_EQ(r.upper, c.upper);
    EXPECT_EQ(platform::Format("%1.1f", r.optimum), c.optimum);
    EXPECT_EQ(platform::Format("%1.1f", r.band), c.band);
  }
}

// No admissible temperature: a status and the caller's result untouched, never a made-up value.
TEST(ComfortCompute, NoAdmissibleTemperatureLeavesResult) {
  struct Case {
    int line;
    ComfortInputs in;
    float limit;
  };
  const Case cases[] = {
      {__LINE__, {2.0f, 4.0f, 0, 0.1f, 50}, 0.7f},   // too warm over the whole range
      {__LINE__, {1.0f, 1.2f, 0, 0.1f, 50}, 0.0f},   // limit never set from a category
      {__LINE__, {1.0f, 1.2f, 0, -1.0f, 50}, 0.7f},  // every evaluation fails
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ComfortResult r{1, 2, 3, 4};
    EXPECT_EQ(ComputeComfort(c.in, c.limit, r), kComfortNoAdmissible);
    EXPECT_EQ(r.optimum, 1);
    EXPECT_EQ(r.band, 2);
    EXPECT_EQ(r.lower, 3);
    EXPECT_EQ(r.upper, 4);
  }
}

// The run rules, with a scripted index per scan step: a value per step, NAN marking a failed
// evaluation. Limit 0.5 throughout.
class ComfortScan : public ::testing::Test {
 protected:
  // Steps i of the scan (ta = 10 + 0.1 · i) default to an inadmissible 2.0.
  std::vector<float> pmv = std::vector<float>(kComfortScanSteps, 2.0f);
  std::vector<float> seen;

  int Scan(ComfortResult& r) {
    return ScanComfortTemperatures(
        [this](float ta, float& out) {
          seen.push_back(ta);
          const float value = pmv[seen.size() - 1];
          if (std::isnan(value)) return kComfortNotSettled;
          out = value;
          return kComfortFound;
        },
        0.5f, r);
  }
  void Set(int from, int to, float value) {
    for (int i = from; i <= to; ++i) pmv[i] = value;
  }
};

TEST_F(ComfortScan, VisitsEveryTemperatureOfTheRange) {
  ComfortResult r;
  EXPECT_EQ(Scan(r), kComfortNoAdmissible);
  ASSERT_EQ(seen.size(), 201u);
  EXPECT_EQ(seen.front(), 10.0f);
  EXPECT_EQ(seen[107], 20.7f);
  EXPECT_EQ(seen.back(), 30.0f);
}

TEST_F(ComfortScan, OnlyTheFirstRunCountsAndTiesKeepTheLower) {
  Set(20, 40, 0.3f);  // 12.0 ... 14.0
  pmv[25] = -0.1f;    // 12.5, tied in |PMV| with 13.5
  pmv[35] = 0.1f;
  pmv[30] = 0.5f;       // |PMV| equal to the limit is not admissible: closes the run at 12.9
  Set(100, 120, 0.0f);  // a later, better run is ignored
  ComfortResult r;
  ASSERT_EQ(Scan(r), kComfortFound);
  EXPECT_EQ(r.lower, 12.0f);
  EXPECT_EQ(r.upper, 12.9f);
  EXPECT_EQ(r.optimum, 12.5f);
  EXPECT_EQ(r.band, static_cast<float>((12.9f - 12.0f) / 2.0));
}

TEST_F(ComfortScan, FailedEvaluationsNeitherOpenNorCloseTheRun) {
  Set(0, 49, NAN);    // 10.0 ... 14.9 fail
  Set(50, 60, 0.4f);  // 15.0 ... 16.0
  Set(53, 55, NAN);   // gap of failures inside the run
  pmv[58] = -0.2f;
  ComfortResult r;
  ASSERT_EQ(Scan(r), kComfortFound);
  EXPECT_EQ(r.lower, 15.0f);
  EXPECT_EQ(r.upper, 16.0f);
  EXPECT_EQ(r.optimum, 15.8f);
}

TEST_F(ComfortScan, EveryEvaluationFailing) {
  Set(0, 200, NAN);
  ComfortResult r{1, 2, 3, 4};
  EXPECT_EQ(Scan(r), kComfortNoAdmissible);
  EXPECT_EQ(r.optimum, 1);
}

}  // namespace
}  // namespace thermal_comfort_test
}  // namespace mur5::criteria
