/*
 * Drives the check block through its single entry function and compares the messages, flags and
 * stored values it leaves behind. A fixture writes a small set of product tables to a temporary
 * folder and plants marker values in the state, so that a test can tell a step that wrote from one
 * that did not run. The tests start from a set of edit texts that passes, change one or a few of
 * them, run a variant and look at both the returned outcome and the state. The state lives as long
 * as one test, so a second run sees what the first one stored unless the markers are planted
 * again.
 */
#include "silencer/core/input_check_block.h"

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "platform/testing/fixture_files.h"
#include "silencer/core/table_fixture.h"
#include "silencer/core/wording.h"

namespace rq {
namespace input_check_block_test {
namespace {

using platform::MsgIcon;

// d = 100, B = 1200, H = 600, L = 1500, n = 6, s = 100, V = 5000: v = 3.858 m/s.
SilencerControls Valid() {
  SilencerControls c;
  // The texts stand in the order Edit1 to Edit11: d, B, H, L, n, s, V, velocity limit,
  // pressure-drop limit, an unused text, De250. The geometry agrees because 6 · (100 + 100) =
  // 1200.
  c.edits = {"100", "1200", "600", "1500", "6", "100", "5000", "", "", "", "12"};
  return c;
}

// d = 200, B = 1200, n = 4, s = 100, H = 600: v = V / 864 m/s.
SilencerControls Thick(const char* airFlow) {
  // Count and thickness must change together, or the discordance check would stop the run: 4 ·
  // (200 + 100) = 1200 still matches B. With s = 100 and H = 600 the divisor is 4 · 100 · 600 ·
  // 3.6 / 1000 = 864.
  SilencerControls c = Valid();
  c.edits[0] = "200";
  c.edits[4] = "4";
  c.edits[6] = airFlow;
  return c;
}

class CheckBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The setter hands back the wording it replaces; TearDown puts that back so that tests outside
    // this fixture do not inherit this one.
    m_previous = platform::SetProgramWording(Wording());
    testing::WriteTableFiles(m_folder.Path(), testing::LinearTables());
    Reset();
  }
  // Values the block must overwrite, or leave as they are.
  void Reset() {
    m_state = SilencerState{};
    // Each marker differs from what a run over Valid() would store, for example 80 against the
    // default of 50 Pa and 2 against L = 1500, so an unchanged marker proves that its step was
    // left out.
    m_state.Input.Silencer_MaxVelocity = 7;
    m_state.Input.Silencer_MaxPressureDrop = 80;
    m_state.Input.Silencer_AirFlow = 1;
    m_state.Input.Silencer_Length = 2;
    m_state.Input.Silencer_RequiredAttenuation[2] = 3;
    m_state.Result.Result_Velocity = 99;
  }
  void TearDown() override { platform::SetProgramWording(m_previous); }

  InputCheckOutcome Run(const SilencerControls& controls,
                        CheckVariant variant = CheckVariant::Full) {
    return CheckSilencerInputs(m_state, controls, variant, m_folder.Path());
  }
  // The fixture tables hold 5 in this cell and a freshly built state does not, so one cell is
  // enough to tell whether the files were read.
  bool TablesRead() const { return m_state.Tables.AttenuationTable[0][0][0] == 5; }

  air_testing::TempFolder m_folder;
  SilencerState m_state;
  platform::ProgramWording m_previous;
};

TEST_F(CheckBlockTest, FullVariantReadsEveryInput) {
  SilencerControls controls = Valid();
  // The perforated-sheet box is ticked on purpose: the velocity rule runs last and must override
  // it.
  controls.foil = controls.guideRails = controls.perforatedSheet = true;
  const InputCheckOutcome out = Run(controls);
  ASSERT_TRUE(out.passed);
  EXPECT_FALSE(out.failed || out.warning);
  const SilencerInput& in = m_state.Input;
  EXPECT_EQ(in.Splitter_Thickness, 100);
  EXPECT_EQ(in.Silencer_Width, 1200);
  EXPECT_EQ(in.Silencer_Height, 600);
  EXPECT_EQ(in.Silencer_Length, 1500);
  EXPECT_EQ(in.Splitter_Count, 6);
  EXPECT_EQ(in.Splitter_Distance, 100);
  EXPECT_EQ(in.Silencer_AirFlow, 5000);
  // The foil box sets both foil and screen, so two ticked boxes give a sum of 3.
  EXPECT_EQ(in.Option_Foil + in.Option_Screen + in.Option_GuideRails, 3);
  EXPECT_EQ(in.Option_PerforatedSheet, 0);  // 3.9 m/s needs no perforated sheet
  EXPECT_EQ(in.Silencer_RequiredAttenuation[2], 12);
  // The divisor is n·s·H·3.6 / 1000 = 6 · 100 · 600 · 3.6 / 1000 = 1296.
  EXPECT_FLOAT_EQ(m_state.Result.Result_Velocity, 5000.0f / 1296.0f);
  // No velocity limit: the stored one stays. No pressure-drop limit: 50 Pa, shown, not checked.
  EXPECT_FALSE(out.velocityLimitGiven);
  EXPECT_EQ(in.Silencer_MaxVelocity, 7);
  EXPECT_FALSE(out.pressureDropLimitGiven);
  EXPECT_EQ(in.Silencer_MaxPressureDrop, 50);
  EXPECT_EQ(out.pressureDropText, "50.00");
  EXPECT_TRUE(TablesRead());

  // The next run reads the 50 from the edit: a limit.
  controls.edits[8] = "50.00";
  EXPECT_TRUE(Run(controls).pressureDropLimitGiven);
}

// The first failed check stops the block: its message, the edit to focus and whether the edit
// is emptied; the later steps (the air flow, the velocity) do not run.
TEST_F(CheckBlockTest, FirstFailedCheckStops) {
  // Shared by two rows: an empty width reads 0, so it gets the same range refusal as 1600.5
  // instead of an "Enter ..." message.
  const std::string width =
      "Error: Width of the silencer is out of the dimension range !\n130 mm <= B <= 1600 mm";
  struct Case {
    int line;
    std::function<void(SilencerControls&)> change;
    std::string text;
    const char* focus;
    // False for an edit that was blank where text is required, and for the discordance, which
    // belongs to no single edit; true when a value was read and refused.
    bool cleared;
  };
  const Case cases[] = {
      {__LINE__, [](SilencerControls& c) { c.edits[0] = ""; },
       "Error: Enter the thickness of the splitter !\nd=100  d=200", "Edit1", false},
      {__LINE__, [](SilencerControls& c) { c.edits[0] = "150"; },
       "Error: Thickness of the splitter !\nd=100  d=200", "Edit1", true},
      {__LINE__, [](SilencerControls& c) { c.edits[1] = ""; }, width, "Edit2", true},
      {__LINE__, [](SilencerControls& c) { c.edits[1] = "1600.5"; }, width, "Edit2", true},
      {__LINE__, [](SilencerControls& c) { c.edits[2] = "299"; },
       "Error: Height of the silencer is out of the dimension range !\n300 mm <= H <= 1200 mm",
       "Edit3", true},
      {__LINE__, [](SilencerControls& c) { c.edits[3] = ""; },
       "Error: Enter the length of the silencer !\n500 mm <= L <= 3000 mm", "Edit4", false},
      {__LINE__, [](SilencerControls& c) { c.edits[3] = "3001"; },
       "Error: Length of the silencer is out of the dimension range !\n500 mm <= L <= 3000 mm",
       "Edit4", true},
      {__LINE__, [](SilencerControls& c) { c.edits[5] = ""; },
       "Error: Enter the distance between the splitters !\n30mm <= s <= 100mm", "Edit6", false},
      {__LINE__, [](SilencerControls& c) { c.edits[5] = "101"; },
       "Error: Distance between the splitters is out of the dimension range !\n"
       "30 mm <= s <= 100 mm",
       "Edit6", true},
      {__LINE__, [](SilencerControls& c) { c.edits[6] = ""; },
       "Error: Enter the air flow rate through the silencer !\n400 m3/h <= V <= 12000 m3/h",
       "Edit7", false},
      {__LINE__,
       [](SilencerControls& c) {
         // The air-flow range depends on d: 800 m3/h would pass for d = 100, which allows 400 to
         // 12000, but lies below the 1000 that d = 200 requires.
         c.edits[0] = "200";
         c.edits[1] = "1200";
         c.edits[4] = "4";
         c.edits[6] = "800";
       },
       "Error: Air flow rate through the silencer is out of range !\n"
       "1000 m3/h <= V <= 100000 m3/h",
       "Edit7", true},
      // n·(d + s) = 1199.4 rounds to 1199, not to B = 1200; an empty count reads 0.
      {__LINE__, [](SilencerControls& c) { c.edits[5] = "99.9"; },
       "Error: Discordance in silencer dimensions !\nCalculate the distance between the splitters "
       "or width of the silencer, respectively.",
       "", false},
      {__LINE__, [](SilencerControls& c) { c.edits[4] = ""; },
       "Error: Discordance in silencer dimensions !\nCalculate the distance between the splitters "
       "or width of the silencer, respectively.",
       "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Plants the markers again, so that inputs stored by the previous row cannot influence this
    // one.
    Reset();
    SilencerControls controls = Valid();
    c.change(controls);
    const InputCheckOutcome out = Run(controls);
    EXPECT_FALSE(out.passed);
    // Must be an ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(out.failed);
    EXPECT_EQ(out.failed->text, c.text);
    EXPECT_EQ(out.failed->caption, "Calculation");
    EXPECT_EQ(out.failed->icon, MsgIcon::Warning);
    EXPECT_EQ(out.failed->focus, c.focus);
    EXPECT_EQ(out.clearFailedEdit, c.cleared);
    EXPECT_FALSE(out.offerGeometryReset);
    // Each row fails before the velocity step, so the marker must survive.
    EXPECT_EQ(m_state.Result.Result_Velocity, 99);
  }
}

// With n = 6 an error in s counts six times: 0.06 mm shifts the sum by 0.36 mm and still rounds to
// 1200, while 0.1 mm shifts it by 0.6 mm and fails in the table above.
TEST_F(CheckBlockTest, DiscordanceComparesWholeMillimetres) {
  SilencerControls controls = Valid();
  controls.edits[5] = "99.94";  // 6 · 199.94 = 1199.64, which rounds to 1200
  EXPECT_TRUE(Run(controls).passed);
}

// The product tables are read also after a failed check; a table that cannot be read stops
// the block only when nothing failed before.
TEST_F(CheckBlockTest, TablesAreReadAfterAFailureToo) {
  SilencerControls controls = Valid();
  // The width is refused only after d has been stored, so the table step still knows which
  // thickness to read.
  controls.edits[1] = "5000";
  EXPECT_FALSE(Run(controls).passed);
  EXPECT_TRUE(TablesRead());

  std::filesystem::remove(m_folder.File("sg100.dat"));
  // Both faults are now present, the refused width and the removed file; the width must stay the
  // reported one because it came first.
  m_state.Tables = ProductTables{};
  InputCheckOutcome out = Run(controls);
  ASSERT_TRUE(out.failed);
  EXPECT_EQ(out.failed->focus, "Edit2");

  // With valid inputs the file error is the first failure. Its caption differs from the
  // "Calculation" of the input checks.
  out = Run(Valid());
  ASSERT_TRUE(out.failed);
  EXPECT_NE(out.failed->text.find("sg100.dat"), std::string::npos) << out.failed->text;
  EXPECT_EQ(out.failed->caption, "Error");
  EXPECT_FALSE(out.passed);
}

// The commands' velocity band 2..20 m/s and the perforated-sheet rule: above 15 m/s the sheet
// is fitted, at or below it is not, whatever the box says; a velocity out of range leaves it off.
TEST_F(CheckBlockTest, VelocityBandAndPerforatedSheet) {
  struct Case {
    int line;
    const char* airFlow;  // v = V / 864
    bool box;
    bool passed;
    int sheet;
  };
  // Both band limits are inclusive, and the sheet needs strictly more than 15 m/s: 12960 / 864 =
  // 15 leaves it off. The box is set opposite to the expected sheet in every row, so a copied box
  // value would show.
  const Case cases[] = {
      {__LINE__, "1641.6", true, false, 0},   // 1.9 m/s
      {__LINE__, "1728", false, true, 0},     // 2 m/s
      {__LINE__, "12960", true, true, 0},     // 15 m/s
      {__LINE__, "13046.4", false, true, 1},  // 15.1 m/s
      {__LINE__, "17280", false, true, 1},    // 20 m/s
      {__LINE__, "17366.4", true, false, 0},  // 20.1 m/s
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SilencerControls controls = Thick(c.airFlow);
    controls.perforatedSheet = c.box;
    const InputCheckOutcome out = Run(controls);
    EXPECT_EQ(out.passed, c.passed);
    EXPECT_EQ(m_state.Input.Option_PerforatedSheet, c.sheet);
    if (!c.passed) {
      ASSERT_TRUE(out.failed);
      // Only the fixed head is compared, since the message is built with the computed velocity.
      EXPECT_EQ(out.failed->text.substr(0, 50),
                "Error: Air velocity is out of range [2m/s-20m/s] !");
      EXPECT_EQ(out.failed->focus, "");
    }
  }
  // Stopped before the velocity: the box's choice stands.
  SilencerControls controls = Thick("13046.4");
  controls.perforatedSheet = true;
  // An empty height reads 0 and is refused. The options were stored before that, and the sheet
  // rule does nothing unless the velocity step has run.
  controls.edits[2] = "";
  EXPECT_FALSE(Run(controls).passed);
  EXPECT_EQ(m_state.Input.Option_PerforatedSheet, 1);
}

TEST_F(CheckBlockTest, VelocityAboveTheLimitWarnsAndGoesOn) {
  SilencerControls controls = Valid();
  controls.edits[7] = "3";
  InputCheckOutcome out = Run(controls);
  EXPECT_TRUE(out.passed);
  EXPECT_TRUE(out.velocityLimitGiven);
  ASSERT_TRUE(out.warning);
  EXPECT_EQ(out.warning->text,
            "Error: Air velocity exceeds input data limit !\n"
            "Air velocity through the silencer is 3.9 m/s .");
  EXPECT_EQ(out.warning->caption, "Calculation");
  // The limit is compared with the unrounded velocity: 3.858 does not exceed 3.9, although the
  // message above prints it as 3.9.
  controls.edits[7] = "3.9";
  EXPECT_FALSE(Run(controls).warning);
}

TEST_F(CheckBlockTest, MinimalLengthVariantLeavesLengthLimitAndDe250) {
  SilencerControls controls = Valid();
  // A blank length would stop the full variant; here the length step is left out and the marker 2
  // stays. The De250 text of 30 is likewise not read.
  controls.edits[3] = "";
  controls.edits[10] = "30";
  const InputCheckOutcome out = Run(controls, CheckVariant::MinimalLength);
  EXPECT_TRUE(out.passed);
  EXPECT_EQ(m_state.Input.Silencer_Length, 2);
  EXPECT_EQ(m_state.Input.Silencer_MaxPressureDrop, 80);
  EXPECT_FALSE(out.pressureDropText);
  EXPECT_FALSE(out.pressureDropLimitGiven);
  EXPECT_EQ(m_state.Input.Silencer_RequiredAttenuation[2], 3);
  EXPECT_TRUE(TablesRead());
  EXPECT_FLOAT_EQ(m_state.Result.Result_Velocity, 5000.0f / 1296.0f);
}

TEST_F(CheckBlockTest, GeometryVariantChecksOnlyTheGeometry) {
  SilencerControls controls = Valid();
  // A blank air flow and ticked boxes have no effect, because neither step belongs to this
  // variant.
  controls.edits[6] = "";
  controls.perforatedSheet = controls.foil = true;
  EXPECT_TRUE(Run(controls, CheckVariant::Geometry).passed);
  EXPECT_EQ(m_state.Input.Option_PerforatedSheet + m_state.Input.Option_Foil, 0);
  EXPECT_EQ(m_state.Input.Silencer_AirFlow, 1);
  EXPECT_EQ(m_state.Result.Result_Velocity, 99);
  EXPECT_FALSE(TablesRead());

  // 5 · (100 + 100) = 1000 no longer matches B = 1200.
  controls.edits[4] = "5";
  const InputCheckOutcome out = Run(controls, CheckVariant::Geometry);
  ASSERT_TRUE(out.failed);
  EXPECT_EQ(out.failed->text.substr(0, 43), "Error: Discordance in silencer dimensions !");
}

TEST_F(CheckBlockTest, ListEntryVariant) {
  SilencerControls controls = Thick("13046.4");  // 15.1 m/s
  controls.edits[10] = "30";
  const InputCheckOutcome out = Run(controls, CheckVariant::ListEntry);
  EXPECT_TRUE(out.passed);
  EXPECT_EQ(m_state.Input.Silencer_MaxVelocity, 0);  // empty reads 0
  EXPECT_EQ(m_state.Input.Silencer_MaxPressureDrop, 80);
  EXPECT_FALSE(out.pressureDropText);
  EXPECT_EQ(m_state.Input.Silencer_RequiredAttenuation[2], 3);
  // At 15.1 m/s the full variant would turn the sheet on; here the flag keeps the state of the
  // unticked box.
  EXPECT_EQ(m_state.Input.Option_PerforatedSheet, 0);  // no sheet rule
  EXPECT_TRUE(TablesRead());

  // 17366.4 / 864 = 20.1 m/s: the velocity band still applies to this variant.
  controls.edits[6] = "17366.4";
  EXPECT_FALSE(Run(controls, CheckVariant::ListEntry).passed);
}

TEST_F(CheckBlockTest, SearchVariantWantsAnOpenGeometry) {
  SilencerControls controls = Valid();
  InputCheckOutcome out = Run(controls, CheckVariant::Search);
  ASSERT_TRUE(out.failed);
  EXPECT_TRUE(out.offerGeometryReset);
  EXPECT_EQ(out.failed->text.substr(0, 55),
            "Error: Geometry of the silencer is completely defined !");
  EXPECT_EQ(out.failed->icon, MsgIcon::Information);
  EXPECT_EQ(out.failed->caption, "Calculation");
  // Unlike in the full variant, a stopped search does not read the tables.
  EXPECT_FALSE(TablesRead());
  EXPECT_EQ(m_state.Input.Silencer_AirFlow, 1);

  // B alone given; H, L, s and n empty.
  for (int i : {2, 3, 4, 5}) controls.edits[i] = "";
  // The first run stopped before it wrote the count, so a nonzero one is planted to show that it
  // is set to 0.
  m_state.Input.Splitter_Count = 6;
  out = Run(controls, CheckVariant::Search);
  EXPECT_TRUE(out.passed);
  const SilencerInput& in = m_state.Input;
  EXPECT_EQ(in.Silencer_Width, 1200);
  EXPECT_EQ(in.Silencer_Height + in.Silencer_Length + in.Splitter_Distance, 0);
  EXPECT_EQ(in.Splitter_Count, 0);
  EXPECT_EQ(in.Silencer_AirFlow, 5000);
  EXPECT_EQ(in.Silencer_MaxVelocity, 0);
  EXPECT_EQ(in.Silencer_MaxPressureDrop, 50);
  EXPECT_EQ(out.pressureDropText, "50.00");
  EXPECT_TRUE(TablesRead());
  // The search has no velocity step: with s and n at 0 there is no passage to compute one from.
  EXPECT_EQ(m_state.Result.Result_Velocity, 99);

  // A dimension may be blank in the search, but one that is filled in must pass its usual range,
  // and 400 is below the 500 mm minimum.
  controls.edits[3] = "400";
  out = Run(controls, CheckVariant::Search);
  ASSERT_TRUE(out.failed);
  EXPECT_EQ(out.failed->focus, "Edit4");
  EXPECT_TRUE(out.clearFailedEdit);
}

}  // namespace
}  // namespace input_check_block_test
}  // namespace rq
