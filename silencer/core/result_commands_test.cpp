/*
 * Checks the length search, the 250 Hz command and their messages against linear tables whose
 * results can be worked out by hand. The fixture gives each test a fresh state and installs the
 * program wording for the length of the test. The search is driven by a table of cases, the
 * messages by results set directly in the state, and the 250 Hz command by one geometry judged
 * against two requests.
 */
#include "silencer/core/result_commands.h"

#include <gtest/gtest.h>

#include "silencer/core/table_fixture.h"
#include "silencer/core/wording.h"

namespace rq {
namespace result_commands_test {
namespace {

// The linear tables (table_fixture.h): De = r + L/100 for band row r (1000 Hz: 4 + L/100),
// dp = 5·v, LwA = 40 − 1.68 dB for B = 1200, H = 600.
class ResultCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetProgramWording hands back the wording it replaces; TearDown puts that back, so the change
    // does not reach other tests.
    m_previous = platform::SetProgramWording(Wording());
    Reset();
  }
  // Also called for each case of the search test, because a search leaves its results in the state
  // and a case changes inputs.
  void Reset() {
    m_state = testing::ThinSilencer(1000);
    m_state.Search = {500, 3000, 250};
  }
  void TearDown() override { platform::SetProgramWording(m_previous); }

  SilencerState m_state;
  platform::ProgramWording m_previous;
};

TEST_F(ResultCommandsTest, MinimalLengthIsTheFirstLengthThatReachesEveryRequest) {
  struct Case {
    int line;
    LengthSearch settings;
    int band;         // requested band index, -1 for none
    float requested;  // dB
    int foil;
    LengthSearchStatus status;
    // 0 marks a case in which no length is tried at all.
    float length;  // found, or the last length tried
  };
  // Band 4 has 4 + L/100 dB, so 20 dB needs 1600 mm. Steps of 50 hit that exactly; steps of 250
  // pass from 1500 (19 dB) to 1750 (21.5 dB). With foil, 2500 gives 0.64 · 29 = 18.56 and 2750
  // gives 20.16. Band 7 ends at 7 + 30 = 37 dB, so 40 is out of reach. A minimum of 3500 lies
  // above the 3000 mm limit, so the loop never starts.
  const Case cases[] = {
      {__LINE__, {500, 3000, 250}, -1, 0, 0, LengthSearchStatus::Found, 500},
      {__LINE__, {500, 3000, 250}, 4, 20, 0, LengthSearchStatus::Found, 1750},     // 21.5 dB
      {__LINE__, {500, 3000, 250}, 4, 21.5f, 0, LengthSearchStatus::Found, 1750},  // equal
      {__LINE__, {500, 3000, 50}, 4, 20, 0, LengthSearchStatus::Found, 1600},
      {__LINE__, {500, 3000, 250}, 4, 20, 1, LengthSearchStatus::Found, 2750},     // 0.64 · 31.5
      {__LINE__, {500, 3000, 250}, 7, 40, 0, LengthSearchStatus::NotFound, 3000},  // at most 37
      {__LINE__, {1000, 900, 250}, -1, 0, 0, LengthSearchStatus::NotFound, 0},     // max < min
      // Settings beyond the tables stay within 500..3000 mm.
      {__LINE__, {0, 3000, 250}, 4, 20, 0, LengthSearchStatus::Found, 1750},
      {__LINE__, {100, 3000, 250}, -1, 0, 0, LengthSearchStatus::Found, 500},
      {__LINE__, {500, 99999, 250}, 7, 40, 0, LengthSearchStatus::NotFound, 3000},
      {__LINE__, {3500, 4000, 250}, -1, 0, 0, LengthSearchStatus::NotFound, 0},
      // A step that would never end the search.
      {__LINE__, {500, 3000, 0}, -1, 0, 0, LengthSearchStatus::StepRefused, 0},
      {__LINE__, {500, 3000, -250}, -1, 0, 0, LengthSearchStatus::StepRefused, 0},
      {__LINE__, {500, 3000, 0.0001f}, -1, 0, 0, LengthSearchStatus::StepRefused, 0},
      {__LINE__, {2999.99f, 3000, 0.001f}, 7, 40, 0, LengthSearchStatus::NotFound, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Reset();
    m_state.Search = c.settings;
    m_state.Input.Option_Foil = c.foil;
    if (c.band >= 0) m_state.Input.Silencer_RequiredAttenuation[c.band] = c.requested;
    // A value no trial produces, so that it shows afterwards whether any length was tried.
    m_state.Result.Result_PressureDrop = -1;
    float length = -1;
    EXPECT_EQ(MinimalLengthSearch(m_state, length), c.status);
    const SilencerResult& r = m_state.Result;
    if (c.status == LengthSearchStatus::Found) {
      EXPECT_EQ(length, c.length);
      // Holds for the foil case as well: at 2750 mm the stored value is 29.5 dB, although band 4
      // was judged with its factor.
      EXPECT_FLOAT_EQ(r.Result_Attenuation[2], 2 + c.length / 100);  // no foil factor
      // Checked for found lengths only, since the search computes the noise after a length has
      // passed.
      EXPECT_FLOAT_EQ(r.Result_FlowNoiseLwA, 40 - 1.68f);
    } else {
      // The caller's `length` is written only on success.
      EXPECT_EQ(length, -1);
    }
    if (c.length != 0) {
      EXPECT_EQ(r.Result_PressureDrop, 50);  // the last length tried was within the tables
      // Band 7 is requested only in the cases that run up to 3000 mm, so this shows that the
      // values of the last trial, 37 dB, stay in the state.
      if (c.band == 7) {
        EXPECT_FLOAT_EQ(r.Result_Attenuation[7], 7 + c.length / 100);
      }
    } else {
      EXPECT_EQ(r.Result_PressureDrop, -1);  // nothing tried
    }
  }
}

// The inputs are chosen to show the rounding: 49.6 becomes 50, 38.32 becomes 38.3, 10.04 becomes
// 10.0 and 19.5 becomes 20. No calculation runs, so the values need not fit one geometry.
TEST_F(ResultCommandsTest, MinimalLengthMessages) {
  m_state.Input.Silencer_Series = 1;
  m_state.Result.Result_PressureDrop = 49.6f;
  m_state.Result.Result_FlowNoiseLwA = 38.32f;
  m_state.Result.Result_Attenuation[2] = 19.5f;
  m_state.Result.Result_Velocity = 10.04f;
  EXPECT_EQ(MinimalLengthMessage(m_state, 1750),
            "Results of the minimal length of the silencer:\n"
            "\nSilencer type is RQ-3 ."
            "\nAir velocity through the silencer is 10.0 m/s ."
            "\nPressure drop across the silencer is 50 Pa ."
            "\nThe A-weighted sound power level LwA is 38.3 dB(A) ."
            "\nAttenuation at the frequency of 250Hz is 20 dB ."
            "\nMinimal length of the silencer is 1750 mm .");
  const platform::FailedCheck none = NoLengthFound();
  EXPECT_EQ(none.text,
            "Error: Program can not find any solution within the allowed length "
            "range !\n500 mm <= L <= 3000 mm");
  EXPECT_EQ(none.caption, "Calculation");
  EXPECT_EQ(none.icon, platform::MsgIcon::Information);
  // The refused step is a warning, whereas a search without a result is only information.
  EXPECT_EQ(LengthStepRefused().icon, platform::MsgIcon::Warning);
}

TEST_F(ResultCommandsTest, De250ChecksThe250HzBandOnly) {
  m_state.Input.Option_GuideRails = 1;
  m_state.Input.Option_Foil = 1;
  m_state.Input.Silencer_RequiredAttenuation[2] = 12;  // reached exactly: 2 + 1000/100
  m_state.Input.Silencer_RequiredAttenuation[7] = 90;  // not looked at
  De250Results(m_state);
  // The guide rails lower the drop from the 50 Pa of the search test to 40 Pa.
  EXPECT_FLOAT_EQ(m_state.Result.Result_PressureDrop, 40);
  // Still 12 dB with Option_Foil set, which shows that the foil factor is left out.
  EXPECT_FLOAT_EQ(m_state.Result.Result_Attenuation[2], 12);
  EXPECT_TRUE(De250Reached(m_state));
  EXPECT_EQ(De250Message(m_state),
            "Attenuation at the frequency of 250 Hz :\n"
            "\nSilencer type is RQ-2 ."
            "\nAir velocity through the silencer is 10.0 m/s ."
            "\nPressure drop across the silencer is 40 Pa ."
            "\nThe A-weighted sound power level LwA is 38.3 dB(A) ."
            "\nAttenuation at the frequency of 250 Hz is 12 dB .");

  // Only the request changes: De250Reached compares it with the stored 12 dB, so De250Results need
  // not run again.
  m_state.Input.Silencer_RequiredAttenuation[2] = 12.5f;
  EXPECT_FALSE(De250Reached(m_state));
  EXPECT_EQ(De250ShortfallMessage(m_state),
            "Error: Attenuation at f=250Hz does not achieve the input requirement !"
            "\nAttenuation at the frequency of 250 Hz is 12 dB .");
}

}  // namespace
}  // namespace result_commands_test
}  // namespace rq
