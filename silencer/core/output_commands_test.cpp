#include "silencer/core/output_commands.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "silencer/core/table_fixture.h"

namespace rq {
namespace output_commands_test {
namespace {

// The results over the linear tables (table_fixture.h) at L = 1700 mm, 10 m/s: De = r + 17 in
// band row r, then the foil factors 0.86, 0.64, 0.5 from 500 Hz up; dp = 50 Pa.
TEST(OutputResults, AttenuationWithTheFoilAndTheNoiseOnlyWhenAsked) {
  SilencerState state = testing::ThinSilencer(1700);
  state.Input.Option_Foil = 1;
  state.Result.Result_FlowNoise.fill(-1);
  state.Result.Result_Mass = -1;
  ComputeOutputResults(state, OutputResults::Attenuation);
  const Octaves expected = {17, 18, 19, 20 * 0.86f, 21 * 0.64f, 11, 11.5f, 12};
  for (int i = 0; i < kBandCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(state.Result.Result_Attenuation[i], expected[i]);
  }
  EXPECT_FLOAT_EQ(state.Result.Result_PressureDrop, 50);
  EXPECT_EQ(state.Result.Result_FlowNoise[0], -1);
  EXPECT_EQ(state.Result.Result_Mass, -1);  // no mass for the output windows

  ComputeOutputResults(state, OutputResults::AllResults);
  EXPECT_NEAR(state.Result.Result_FlowNoiseLwA, 38.32, 0.005);
  EXPECT_NEAR(state.Result.Result_FlowNoise[7], 48 - 1.68, 0.005);
  EXPECT_FLOAT_EQ(state.Result.Result_Attenuation[5], 11);  // the factor once, not twice
}

// Air-flow noise LwA 38.3 dB(A); per band 40 + c − 1.68 dB; De = r + 15 dB at 1500 mm.
TEST(FlowNoiseQuestion, LevelLimitAndFanNoise) {
  const std::string head =
      "Air flow noise of the silencer :\n\nThe A-weighted sound power level LwA is 38.3 dB(A) .\n";
  const std::string level = "\nError: The A-weighted sound power level exceeds input data limit !";
  const std::string fan = "\nError: Air flow noise is greater than attenuated fan noise !";
  // Fan levels that leave a little more than the air-flow noise after the silencer.
  Octaves even{};
  SilencerState base = testing::ThinSilencer(1500);
  ComputeOutputResults(base, OutputResults::AllResults);
  for (int i = 0; i < kBandCount; ++i) {
    even[i] = base.Result.Result_FlowNoise[i] + base.Result.Result_Attenuation[i] + 0.01f;
  }
  Octaves oneShort = even;
  oneShort[3] -= 0.02f;
  Octaves oneZero = oneShort;
  oneZero[0] = 0;
  struct Case {
    int line;
    float limit;
    Octaves fan;
    std::optional<std::string> question;
  };
  const float lwa = base.Result.Result_FlowNoiseLwA;
  const Case cases[] = {
      {__LINE__, 0, {}, std::nullopt},
      {__LINE__, lwa, {}, std::nullopt},  // equal: no level error
      {__LINE__, lwa - 0.1f, {}, head + level},
      {__LINE__, 0, even, std::nullopt},
      {__LINE__, 0, oneShort, head + fan},
      {__LINE__, 0, oneZero, std::nullopt},  // a fan level of 0: no fan test
      {__LINE__, 30, oneShort, head + level + fan},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SilencerState state = base;
    state.Input.Silencer_MaxSoundPower = c.limit;
    state.Input.Silencer_FanSoundPower = c.fan;
    EXPECT_EQ(FlowNoiseQuestion(state), c.question);
  }
}

}  // namespace
}  // namespace output_commands_test
}  // namespace rq
