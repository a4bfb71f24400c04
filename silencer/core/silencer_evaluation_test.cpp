/*
 * Checks the evaluation against linear tables whose results can be worked out by hand. Calculate
 * fixes one geometry and lets a Candidate vary the air flow, limits and options, so that pairs of
 * cases sit just on and just past a limit. EvaluationTest instead runs the steps on a whole state
 * and compares what they store there.
 */
#include "silencer/core/silencer_evaluation.h"

#include <gtest/gtest.h>

#include "silencer/core/casing_mass.h"
#include "silencer/core/table_fixture.h"
#include "silencer/core/wording.h"

namespace rq {
namespace silencer_evaluation_test {
namespace {

// The linear tables (table_fixture.h): De = r + L/100 for band row r, dp = 5·v, LwA = 40 dB
// before the face-area correction; B = 1200, H = 600 give 0.72 m² and −1.68 dB.
constexpr float kLwA = 40 - 1.68f;

// The defaults set no limit and give an accepted velocity, so a rejection comes from the fields a
// case changes.
struct Candidate {
  float V = 12960;  // m³/h; v = V / 1296 with n = 6, s = 100, H = 600: 10 m/s
  int rails = 0;
  float vsmax = 0, dpmax = 0;
  Octaves De{};
  float maxSoundPower = 0;
  int foil = 0;
};

int Calculate(const Candidate& c, float* lwa = nullptr) {
  static const ProductTables tables = testing::LinearTables();
  SilencerInput in;
  in.Silencer_MaxSoundPower = c.maxSoundPower;
  in.Option_Foil = c.foil;
  // The tables cannot yield this negative noise here, so -1 still standing afterwards shows that
  // the call returned before the noise was written.
  float flowNoise = -1;
  const int result = SilencerCalculate(tables, in, flowNoise, 6, c.rails, 100, 1200, 600, 2600, 100,
                                       c.V, c.vsmax, c.dpmax, c.De);
  if (lwa) *lwa = flowNoise;
  return result;
}

// Each limit of the search's test at its edge; 0 means no limit.
TEST(SilencerCalculate, AcceptsAtTheEdgesOfItsLimits) {
  auto with = [](auto change) {
    Candidate c;
    change(c);
    return c;
  };
  struct Case {
    // Keeps the row's source line for SCOPED_TRACE, so that a failure names the row and not just
    // the loop.
    int line;
    Candidate c;
    int expected;
  };
  const Case cases[] = {
      {__LINE__, with([](Candidate& c) { c.V = 5184; }), 0},      // 4 m/s
      {__LINE__, with([](Candidate& c) { c.V = 5054.4f; }), 1},   // 3.9 m/s
      {__LINE__, with([](Candidate& c) { c.V = 25920; }), 0},     // 20 m/s
      {__LINE__, with([](Candidate& c) { c.V = 26049.6f; }), 1},  // 20.1 m/s
      {__LINE__, with([](Candidate& c) { c.vsmax = 10; }), 0},
      {__LINE__, with([](Candidate& c) { c.vsmax = 9.9f; }), 1},
      {__LINE__, with([](Candidate& c) { c.dpmax = 50; }), 0},  // dp = 5 · 10 Pa
      {__LINE__, with([](Candidate& c) { c.dpmax = 49.9f; }), 1},
      {__LINE__, with([](Candidate& c) {
         // Without rails 50 Pa would exceed this limit; with them 0.8 · 50 = 40 Pa equals it, and
         // equality passes.
         c.dpmax = 40;
         c.rails = 1;
       }),
       0},  // rails: 0.8 · dp
      {__LINE__, with([](Candidate& c) { c.maxSoundPower = 38.4f; }), 0},
      {__LINE__, with([](Candidate& c) { c.maxSoundPower = 38.3f; }), 1},
      // At L = 2600: 1000 Hz reaches 30 dB, with the foil 0.64 · 30 = 19.2 dB.
      {__LINE__, with([](Candidate& c) { c.De[4] = 30; }), 0},
      {__LINE__, with([](Candidate& c) {
         c.De[4] = 20;
         c.foil = 1;
       }),
       1},
      {__LINE__, with([](Candidate& c) {
         // The reduced attenuation is rounded to float and so equals 19.2f. Left in double it
         // would be 19.2, slightly below 19.2f, and the case would be rejected.
         c.De[4] = 19.2f;
         c.foil = 1;
       }),
       0},
      // 250 Hz: 28 dB, the foil changes nothing there.
      {__LINE__, with([](Candidate& c) {
         c.De[2] = 28;
         c.foil = 1;
       }),
       0},
      {__LINE__, with([](Candidate& c) { c.De[2] = 28.01f; }), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Calculate(c.c), c.expected);
  }
}

TEST(SilencerCalculate, WritesTheFlowNoiseOnlyOnceItGetsThere) {
  float lwa = 0;
  Candidate c;
  // At 10 m/s the noise is 38.32 dB, above 30, so the rejection comes after the value is written.
  c.maxSoundPower = 30;
  EXPECT_EQ(Calculate(c, &lwa), 1);
  EXPECT_FLOAT_EQ(lwa, kLwA);
  // 1000 / 1296 is about 0.77 m/s, below the lowest accepted 4 m/s.
  c.V = 1000;
  EXPECT_EQ(Calculate(c, &lwa), 1);
  EXPECT_EQ(lwa, -1);  // rejected for its velocity before
}

class EvaluationTest : public ::testing::Test {
 protected:
  SilencerState m_state = testing::ThinSilencer(1500);
};

TEST_F(EvaluationTest, StepsWriteTheirResults) {
  m_state.Input.Option_GuideRails = 1;
  m_state.Input.Option_Foil = 1;
  EvaluateSilencer(m_state, EvaluationSteps{.pressureDrop = true,
                                            .mass = true,
                                            .flowNoiseLwA = true,
                                            .flowNoise = true,
                                            .attenuation = true,
                                            .foil = true});
  const SilencerResult& r = m_state.Result;
  // The rails lower 50 Pa by the factor 0.8.
  EXPECT_FLOAT_EQ(r.Result_PressureDrop, 40);
  EXPECT_FLOAT_EQ(r.Result_FlowNoiseLwA, kLwA);
  const float foil[kBandCount] = {1, 1, 1, 0.86f, 0.64f, 0.5f, 0.5f, 0.5f};
  for (int i = 0; i < kBandCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(r.Result_FlowNoise[i], 41.0f + float(i) - 1.68f);
    // At L = 1500 the table gives i + 15 dB: band 4 has 19 dB, and 0.64 · 19 = 12.16 dB with the
    // foil.
    EXPECT_NEAR(r.Result_Attenuation[i], (i + 15.0) * foil[i], 1e-5);
  }
  CasingPieces pieces;
  float mass = 0;
  // These literals must match the fixture's geometry and the options set above, foil and guide
  // rails 1, or the masses differ.
  tm_project(pieces, mass, 6, 100, 1200, 600, 1500, 100, 0, 0, 1, 0, 1);
  EXPECT_EQ(r.Result_Mass, mass);

  // The attenuation alone, without the foil step, keeps the table values.
  EvaluateSilencer(m_state, EvaluationSteps{.attenuation = true});
  // 7 + 15 = 22 dB; the full run above had left 11 here, so the lookup overwrites the reduced
  // value rather than building on it.
  EXPECT_FLOAT_EQ(m_state.Result.Result_Attenuation[7], 22);
}

TEST_F(EvaluationTest, PressureDropWarningOnlyAboveAGivenLimit) {
  // The wording is set for the whole program, so the previous one is kept and put back at the end.
  const platform::ProgramWording previous = platform::SetProgramWording(Wording());
  m_state.Input.Silencer_MaxPressureDrop = 50;
  // Prints as 50, the same as the limit, yet warns: the comparison uses the unrounded value.
  m_state.Result.Result_PressureDrop = 50.4f;
  const auto warning = PressureDropWarning(m_state.Input, m_state.Result, true);
  ASSERT_TRUE(warning);
  EXPECT_EQ(warning->text,
            "Error: Pressure drop exceeds input data limit !\n"
            "Pressure drop across the silencer is 50 Pa .");
  EXPECT_EQ(warning->caption, "Calculation");
  EXPECT_EQ(warning->icon, platform::MsgIcon::Warning);
  EXPECT_FALSE(PressureDropWarning(m_state.Input, m_state.Result, false));
  m_state.Result.Result_PressureDrop = 50;
  EXPECT_FALSE(PressureDropWarning(m_state.Input, m_state.Result, true));
  platform::SetProgramWording(previous);
}

}  // namespace
}  // namespace silencer_evaluation_test
}  // namespace rq
