// The results texts, the attenuated fan noise and the message of the graph windows.
#include "silencer/output/graph_results.h"

#include <gtest/gtest.h>

#include "platform/core/recording_canvas.h"
#include "platform/testing/reference_check.h"

namespace rq {
namespace graph_results_test {
namespace {

using platform::CallKind;

SilencerState Calculated() {
  SilencerState s;
  s.Result.Result_Velocity = 7.26f;
  s.Result.Result_PressureDrop = 38.5f;
  s.Result.Result_Attenuation = {5, 9, 17.4f, 26, 31, 28, 19, 13};
  s.Result.Result_FlowNoise = {55, 52, 50, 47, 44, 40, 35, 30};
  s.Result.Result_FlowNoiseLwA = 49.25f;
  return s;
}

TEST(GraphResults, AttenuationTextListsTheBandsAndTheRequests) {
  SilencerState s = Calculated();
  s.Input.Option_Foil = 1;
  s.Input.Option_Screen = 1;
  EXPECT_EQ(AttenuationResultsText(s),
            "Silencer type : RQ-2"
            "\nAir velocity through the silencer : 7.3 m/s"
            "\nPressure drop across the silencer : 38 Pa"
            "\n\nAttenuation at the central octave frequencies :"
            "\nDe 63Hz = 5 dB\nDe 125Hz = 9 dB\nDe 250Hz = 17 dB\nDe 500Hz = 26 dB"
            "\nDe 1000Hz = 31 dB\nDe 2000Hz = 28 dB\nDe 4000Hz = 19 dB\nDe 8000Hz = 13 dB"
            "\n\nAdditional requests :"
            "\nInstallation of polyethylene foil and protection screen");
  s.Input.Silencer_Series = 1;
  s.Input.Option_Foil = 0;
  s.Input.Option_Screen = 1;
  const std::string text = AttenuationResultsText(s);
  EXPECT_TRUE(text.starts_with("Silencer type : RQ-3\n"));
  EXPECT_EQ(text.find("Additional"), std::string::npos);
}

// The fan noise 60 .. 74 dB less the attenuation; at 1000 Hz the attenuation is larger than the
// fan level and the band shows 0 dB. At 63 Hz the fan noise left equals the air-flow noise.
TEST(GraphResults, FlowNoiseTextAddsTheAttenuatedFanNoiseWhenTheFanIsComplete) {
  SilencerState s = Calculated();
  s.Input.Silencer_FanSoundPower = {60, 70, 72, 74, 20, 70, 60, 50};
  s.Input.Option_PerforatedSheet = 1;
  s.Input.Option_GuideRails = 1;
  EXPECT_EQ(AttenuatedFanNoise(s), (Octaves{55, 61, 54.6f, 48, 0, 42, 41, 37}));
  EXPECT_EQ(FlowNoiseResultsText(s),
            "Silencer type : RQ-2"
            "\nA-weighted sound power level : 49.2 dB(A)"
            "\n\nAir flow noise of the silencer :"
            "\nLw 63Hz = 55 dB\nLw 125Hz = 52 dB\nLw 250Hz = 50 dB\nLw 500Hz = 47 dB"
            "\nLw 1000Hz = 44 dB\nLw 2000Hz = 40 dB\nLw 4000Hz = 35 dB\nLw 8000Hz = 30 dB"
            "\n\nAttenuated fan noise :"
            "\nLw 63Hz = 55 dB\nLw 125Hz = 61 dB\nLw 250Hz = 55 dB\nLw 500Hz = 48 dB"
            "\nLw 1000Hz = 0 dB\nLw 2000Hz = 42 dB\nLw 4000Hz = 41 dB\nLw 8000Hz = 37 dB"
            "\n\nAdditional requests :"
            "\nInstallation of perforated galvanised sheet"
            "\nInstallation of splitter guide rails at inlet and outlet");
  // 1000 Hz: 20 − 31 < 44, a band short.
  EXPECT_EQ(FlowNoiseResultsMessage(s),
            "Results for the air flow noise of the silencer :\n"
            "\nThe A-weighted sound power level LwA is 49.2 dB(A) .\n"
            "\nError: Air flow noise is greater than attenuated fan noise !");
  s.Input.Silencer_MaxSoundPower = 45;
  EXPECT_EQ(FlowNoiseResultsMessage(s),
            "Results for the air flow noise of the silencer :\n"
            "\nThe A-weighted sound power level LwA is 49.2 dB(A) .\n"
            "\nError: The A-weighted sound power level exceeds input data limit !"
            "\nError: Air flow noise is greater than attenuated fan noise !");
}

TEST(GraphResults, MessageCasesFollowTheLimitAndTheFanNoise) {
  struct Case {
    int line;
    float limit;
    float fan1000;  // the fan level at 1000 Hz; the other bands leave enough
    bool complete;
    const char* message;  // nullptr: none
  };
  const char* kFanLimit =
      "Results for the air flow noise of the silencer :\n"
      "\nThe A-weighted sound power level LwA is 49.2 dB(A) .\n"
      "\nError: The A-weighted sound power level exceeds input data limit !";
  const char* kLimitOnly =
      "Air flow noise of the silencer :\n"
      "\nA-weighted sound power level is 49.2 dB(A) .\n"
      "\nError: The A-weighted sound power level exceeds input data limit !";
  const Case cases[] = {
      {__LINE__, 0, 75, true, nullptr},          // no limit, the fan noise left equals Lw at 1000
      {__LINE__, 49.25f, 80, true, nullptr},     // a limit equal to LwA is kept
      {__LINE__, 49.2f, 80, true, kFanLimit},    // just below LwA
      {__LINE__, 49.2f, 80, false, kLimitOnly},  // one fan band not given
      {__LINE__, 0, 20, false, nullptr},         // without the fan noise no band is short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SilencerState s = Calculated();
    s.Input.Silencer_MaxSoundPower = c.limit;
    s.Input.Silencer_FanSoundPower = {60, 70, 72, 74, c.fan1000, 70, 60, 50};
    if (!c.complete) s.Input.Silencer_FanSoundPower[7] = 0;
    const auto message = FlowNoiseResultsMessage(s);
    if (c.message == nullptr) {
      EXPECT_FALSE(message.has_value());
    } else {
      EXPECT_EQ(message, c.message);
    }
    EXPECT_EQ(FlowNoiseResultsText(s).find("Attenuated fan noise") != std::string::npos,
              c.complete);
    EXPECT_EQ(FlowNoiseResultsText(s).find("exceeds input data limit") != std::string::npos,
              c.message != nullptr);
  }
}

// "Nr Graph": the air-flow noise in red from the plot's left, the attenuated fan noise in green
// from its middle (43.98 + 329.85), only with all eight fan levels given.
TEST(GraphResults, FlowNoiseChartDrawsTheFanCurveOnlyWhenTheFanIsComplete) {
  const platform::Rect picture{0, 0, 733, 496};
  SilencerState s = Calculated();
  s.Input.Silencer_FanSoundPower = {60, 70, 72, 74, 20, 70, 60, 50};
  platform::RecordingCanvas canvas(733, 496);
  DrawFlowNoiseGraph(canvas, picture, s);
  auto curves = canvas.CallsOf(CallKind::Polyline);
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_EQ(curves[1].pen.color, (platform::Color{0, 255, 0}));
  EXPECT_EQ(curves[1].points[4].y, 471);  // the 1000 Hz band at 0 dB
  EXPECT_EQ(canvas.FindText("attenuated fan noise")->points[0].x, 483);
  EXPECT_TRUE(air_testing::MatchesReference(canvas.Dump(),
                                            "silencer/output/testdata/flow_noise_graph.ref"));

  s.Input.Silencer_FanSoundPower[3] = 0;
  canvas.Clear();
  DrawFlowNoiseGraph(canvas, picture, s);
  curves = canvas.CallsOf(CallKind::Polyline);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(canvas.FindText("attenuated fan noise"), nullptr);

  canvas.Clear();
  DrawAttenuationGraph(canvas, picture, s);
  ASSERT_NE(canvas.FindText("attenuation"), nullptr);
  EXPECT_EQ(canvas.CallsOf(CallKind::Polyline).at(0).pen.color, (platform::Color{255, 0, 0}));
}

}  // namespace
}  // namespace graph_results_test
}  // namespace rq
