// The silencer main window's inputs and result commands, offscreen: the exit check of every
// edit, the "De Data" and "Fan" dialogs, and "L min" and "De 250" over small product tables.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/test_services.h"
#include "platform/testing/widget_tree.h"
#include "silencer/core/table_fixture.h"
#include "silencer/forms/main_window.h"
#include "platform/qt/data_grid.h"
#include "silencer/forms/length_settings_dialog.h"
#include "silencer/forms/octave_dialog.h"
#include "silencer/forms/search_results_dialog.h"
#include "silencer/forms/rq_forms_fixture.h"

namespace rq {
namespace main_window_commands_test {
namespace {

using air_testing::Click;
using air_testing::FocusName;
using air_testing::MessageTexts;
using air_testing::ModalScript;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

class CommandsTest : public RqFormsTest {
 protected:
  void SetUp() override {
    RqFormsTest::SetUp();
    testing::WriteTableFiles(m_program.Path(), testing::LinearTables());
  }

  TForm1& Shown() {
    TForm1& w = Window();
    EXPECT_TRUE(air_testing::ShowActive(&w));
    return w;
  }

  // Leaves `edit` with `text` typed into it, by Tab, as the user does.
  void Leave(QLineEdit* edit, const char* text) {
    Click(edit);
    edit->clear();
    air_testing::Type(edit, text);
    air_testing::Tab();
  }

  // d = 200, B = 1200, H = 600, L = 1500, n = 4, s = 100: v = V / 864 m/s; the linear tables
  // give a pressure drop of 5·v Pa and 2 + L/100 = 17 dB at 250 Hz.
  void FillThick(TForm1& w, const char* airFlow) {
    const char* texts[] = {"200", "1200", "600", "1500", "4", "100", airFlow};
    for (int i = 0; i < 7; ++i) w.Edits()[i]->setText(texts[i]);
  }

  const platform::MessageRequest& Message(size_t i) { return m_services->Messages().at(i); }
  size_t Messages() { return m_services->Messages().size(); }
};

// Each edit's exit check: the message ("Calculation", warning), the edit emptied when its value
// is refused, the focus back, the value stored as typed.
TEST_F(CommandsTest, EditExitChecks) {
  struct Case {
    int line;
    const char* edit;
    const char* text;
    float thickness;      // stored d before
    std::string message;  // empty: none
    bool cleared;
    std::function<float(const SilencerInput&)> stored;
    float value;
  };
  auto d = [](const SilencerInput& in) { return in.Splitter_Thickness; };
  auto B = [](const SilencerInput& in) { return in.Silencer_Width; };
  auto L = [](const SilencerInput& in) { return in.Silencer_Length; };
  auto V = [](const SilencerInput& in) { return in.Silencer_AirFlow; };
  auto De250 = [](const SilencerInput& in) { return in.Silencer_RequiredAttenuation[2]; };
  auto vsmax = [](const SilencerInput& in) { return in.Silencer_MaxVelocity; };
  auto dpmax = [](const SilencerInput& in) { return in.Silencer_MaxPressureDrop; };
  auto lwa = [](const SilencerInput& in) { return in.Silencer_MaxSoundPower; };
  const Case cases[] = {
      {__LINE__, "Edit1", "", 100, "Error: Enter the thickness of the splitter !\nd=100  d=200",
       false, d, 100},
      {__LINE__, "Edit1", "150", 100, "Error: Thickness of the splitter !\nd=100  d=200", true, d,
       150},
      {__LINE__, "Edit1", "200", 0, "", false, d, 200},
      {__LINE__, "Edit2", "1600.5", 100,
       "Error: Width of the silencer is out of the dimension range !\n130 mm <= B <= 1600 mm", true,
       B, 1600.5f},
      {__LINE__, "Edit2", "5", 150, "", false, B, 5},  // no range while d is 150
      {__LINE__, "Edit2", "", 100, "", false, B, 0},
      {__LINE__, "Edit4", "3001", 100,
       "Error: Length of the silencer is out of the dimension range !\n500 mm <= L <= 3000 mm",
       true, L, 3001},
      {__LINE__, "Edit7", "", 0,
       "Error: Enter the air flow rate through the silencer !\n1000 m3/h <= V <= 100000 m3/h",
       false, V, 0},
      {__LINE__, "Edit7", "800", 200,
       "Error: Air flow rate through the silencer is out of range !\n"
       "1000 m3/h <= V <= 100000 m3/h",
       true, V, 800},
      {__LINE__, "Edit11", "12.5", 100, "", false, De250, 12.5f},
      // The edits without a range refuse a number no float holds, and keep no infinity.
      {__LINE__, "Edit8", "1e999", 100, "Error: Maximum air velocity is not a finite number !",
       true, vsmax, 0},
      {__LINE__, "Edit9", "-1e999", 100, "Error: Maximum pressure drop is not a finite number !",
       true, dpmax, 0},
      {__LINE__, "Edit10", "1e999", 100,
       "Error: A-weighted sound power level is not a finite number !", true, lwa, 0},
      {__LINE__, "Edit11", "1e999", 100, "Error: Requested attenuation is not a finite number !",
       true, De250, 0},
      {__LINE__, "Edit8", "3.4e38", 100, "", false, vsmax, 3.4e38f},
  };
  TForm1& w = Shown();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    State().Input.Splitter_Thickness = c.thickness;
    const size_t before = Messages();
    auto* edit = w.findChild<QLineEdit*>(c.edit);
    Leave(edit, c.text);
    if (c.message.empty()) {
      EXPECT_EQ(Messages(), before) << (Messages() > before ? Message(before).text : "");
      EXPECT_NE(FocusName(), c.edit);
    } else {
      ASSERT_EQ(Messages(), before + 1);
      EXPECT_EQ(Message(before).text, c.message);
      EXPECT_EQ(Message(before).caption, "Calculation");
      EXPECT_EQ(Message(before).icon, MsgIcon::Warning);
      EXPECT_EQ(FocusName(), c.edit);
      EXPECT_EQ(edit->text().isEmpty(), c.cleared || *c.text == 0);
    }
    EXPECT_EQ(c.stored(State().Input), c.value);
    // Leave the edit with a value it takes (the air flow must not be empty).
    edit->setText(edit == w.Edit7 ? "5000" : "");
    Click(w.Edit10);
  }
}

// The count sets the gap from the width, or refuses it with the gap it would give.
TEST_F(CommandsTest, SplitterCountSetsTheGap) {
  TForm1& w = Shown();
  Leave(w.Edit1, "100");
  Leave(w.Edit2, "1200");
  Leave(w.Edit5, "6");
  EXPECT_EQ(w.Edit6->text(), "100.00");
  EXPECT_EQ(State().Input.Splitter_Distance, 100);
  EXPECT_EQ(Messages(), 0u);

  Leave(w.Edit5, "5");
  ASSERT_EQ(Messages(), 1u);
  EXPECT_EQ(Message(0).text,
            "Error: Distance between the splitters is out of the dimension range !\n"
            "30 mm <= s <= 100 mm\n\nDistance between the splitters is 140.00 mm .");
  EXPECT_TRUE(w.Edit5->text().isEmpty());
  EXPECT_TRUE(w.Edit6->text().isEmpty());
  EXPECT_EQ(FocusName(), "Edit5");
  EXPECT_EQ(State().Input.Splitter_Distance, 100);
  EXPECT_EQ(State().Input.Splitter_Count, 5);
}

TEST_F(CommandsTest, DeDataShowsAndStoresTheRequestedAttenuation) {
  TForm1& w = Shown();
  State().Input.Silencer_RequiredAttenuation = {0, 0, 15, 0, 0, 0, 0, 7.5f};
  ModalScript script;
  script.Then([](QWidget* dialog) {
    auto* form = qobject_cast<TForm3*>(dialog);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "De Data");
    EXPECT_EQ(form->Label1->text(), "De 63Hz [dB]");
    EXPECT_EQ(form->Label8->text(), "De 8000Hz [dB]");
    QStringList texts;
    for (QLineEdit* edit : form->Edits()) texts << edit->text();
    EXPECT_EQ(texts.join("|"), "||15.00|||||7.50");
    form->Edit1->setText("3");
    form->Edit3->setText("18.25");
    form->Edit8->clear();
    form->Button1->click();
  });
  Click(w.Button1);
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_EQ(State().Input.Silencer_RequiredAttenuation, (Octaves{3, 0, 18.25f, 0, 0, 0, 0, 0}));
  EXPECT_EQ(w.Edit11->text(), "18.25");

  // All empty: every band 0, and the main window's De250 emptied.
  script.Then([](QWidget* dialog) {
    auto* form = qobject_cast<TForm3*>(dialog);
    for (QLineEdit* edit : form->Edits()) edit->clear();
    form->Button1->click();
  });
  Click(w.Button1);
  EXPECT_EQ(State().Input.Silencer_RequiredAttenuation, Octaves{});
  EXPECT_TRUE(w.Edit11->text().isEmpty());
  EXPECT_TRUE(script.Unexpected().isEmpty());
}

TEST_F(CommandsTest, FanStoresTheSoundPowerOrNothingOnCancel) {
  TForm1& w = Shown();
  w.Edit11->setText("9");
  ModalScript script;
  script.Then([](QWidget* dialog) {
    auto* form = qobject_cast<TForm4*>(dialog);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Fan");
    EXPECT_EQ(form->Label4->text(), "Lw 500Hz [dB]");
    form->Edit4->setText("88");
    form->Button1->click();
  });
  script.Then([](QWidget* dialog) {
    auto* form = qobject_cast<TForm4*>(dialog);
    EXPECT_EQ(form->Edit4->text(), "88.00");
    form->Edit4->setText("1");
    form->Button2->click();
  });
  Click(w.Button2);
  Click(w.Button2);
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_EQ(State().Input.Silencer_FanSoundPower, (Octaves{0, 0, 0, 88, 0, 0, 0, 0}));
  EXPECT_EQ(w.Edit11->text(), "9");
}

// Return in an edit of "De Data", "Fan" and "Length Settings", or in the grid of the results
// after a row is picked with the arrow keys, presses OK, as in Qt's own dialogs; Return on a
// focused "Cancel" cancels.
TEST_F(CommandsTest, ReturnPressesOkAndOnCancelCancels) {
  struct Case {
    const char* title;
    std::function<std::unique_ptr<QDialog>()> open;
    // Types into the dialog as a user does before Return; gives the widget with the focus.
    std::function<QWidget*(QDialog&)> type;
    std::function<bool()> taken;
  };
  auto octaves = [](QDialog& d) {
    QLineEdit* edit = static_cast<OctaveDialog&>(d).Edits()[2];
    edit->setText("42");
    return edit;
  };
  const Case cases[] = {
      {"De Data", [] { return std::make_unique<TForm3>(nullptr); }, octaves,
       [] { return State().Input.Silencer_RequiredAttenuation[2] == 42; }},
      {"Fan", [] { return std::make_unique<TForm4>(nullptr); }, octaves,
       [] { return State().Input.Silencer_FanSoundPower[2] == 42; }},
      {"Length Settings", [] { return std::make_unique<TForm8>(nullptr); },
       [](QDialog& d) -> QWidget* {
         static_cast<TForm8&>(d).Edit2->setText("4200");
         return static_cast<TForm8&>(d).Edit2;
       },
       [] { return State().Search.LengthSearch_Max == 4200; }},
      {"Results of the calculation", [] { return std::make_unique<TForm5>(nullptr); },
       [](QDialog& d) -> QWidget* {
         QWidget* grid = static_cast<TForm5&>(d).StringGrid1;
         QTest::keyClick(grid, Qt::Key_Down);
         return grid;
       },
       [] { return State().Input.Silencer_Height == 400; }},
  };
  for (const Case& c : cases) {
    for (bool onCancel : {false, true}) {
      SCOPED_TRACE(std::string(c.title) + (onCancel ? ", on Cancel" : ""));
      State() = testing::ThinSilencer(1500);
      SolutionList& found = State().Solutions;
      found.Solution_Count = 2;
      found.Solution_Keys = {"RQ-2-100-1200-500-1500-100-6", "RQ-2-100-1200-400-1500-100-6"};
      found.Solution_H = {500, 400};
      found.Solution_B = found.Solution_L = {1200, 1200};
      std::unique_ptr<QDialog> dialog = c.open();
      ASSERT_TRUE(air_testing::ShowActive(dialog.get()));
      EXPECT_EQ(dialog->windowTitle().toStdString(), c.title);
      QWidget* focus = c.type(*dialog);
      if (onCancel) focus = dialog->findChild<QPushButton*>("Button2");
      focus->setFocus();
      QTest::keyClick(focus, Qt::Key_Return);
      EXPECT_FALSE(dialog->isVisible());
      EXPECT_EQ(dialog->result(), onCancel ? QDialog::Rejected : QDialog::Accepted);
      EXPECT_EQ(c.taken(), !onCancel);
    }
  }
}

TEST_F(CommandsTest, OctaveDialogLayoutsMatchTheirReferences) {
  TForm3 de(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&de));
  EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(&de),
                                            "silencer/forms/testdata/de_data_dialog.ref"));
  TForm4 fan(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&fan));
  EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(&fan),
                                            "silencer/forms/testdata/fan_dialog.ref"));
}

// A command's failed check: its message, the refused edit emptied and focused; nothing else.
TEST_F(CommandsTest, CommandStopsAtTheFirstFailedCheck) {
  TForm1& w = Shown();
  FillThick(w, "5000");
  w.Edit3->setText("1801");
  Click(w.Button7);
  EXPECT_EQ(MessageTexts(*m_services),
            std::vector<std::string>{"Error: Height of the silencer is out of the dimension "
                                     "range !\n300 mm <= H <= 1800 mm"});
  EXPECT_TRUE(w.Edit3->text().isEmpty());
  EXPECT_EQ(FocusName(), "Edit3");
  EXPECT_EQ(w.Edit9->text(), "");  // stopped before the pressure-drop limit
}

TEST_F(CommandsTest, De250ShowsTheResultAndTheSheetTheVelocityNeeds) {
  TForm1& w = Shown();
  FillThick(w, "13046.4");  // 15.1 m/s
  w.Edit11->setText("17");  // reached exactly
  Click(w.Button7);
  ASSERT_EQ(Messages(), 1u);
  EXPECT_EQ(Message(0).text,
            "Attenuation at the frequency of 250 Hz :\n"
            "\nSilencer type is RQ-2 ."
            "\nAir velocity through the silencer is 15.1 m/s ."
            "\nPressure drop across the silencer is 76 Pa ."
            "\nThe A-weighted sound power level LwA is 38.3 dB(A) ."
            "\nAttenuation at the frequency of 250 Hz is 17 dB .");
  EXPECT_EQ(Message(0).caption, "De 250Hz");
  EXPECT_EQ(Message(0).icon, MsgIcon::Information);
  EXPECT_TRUE(w.CheckBox1->isChecked());
  EXPECT_EQ(State().Input.Option_PerforatedSheet, 1);
  // No limit was given: 50 Pa now stands in Edit9, and the next run checks it.
  EXPECT_EQ(w.Edit9->text(), "50.00");

  w.Edit11->setText("17.5");
  w.Edit7->setText("5000");  // 5.8 m/s: no sheet needed
  w.CheckBox1->setChecked(true);
  Click(w.Button7);
  ASSERT_EQ(Messages(), 2u);
  EXPECT_EQ(Message(1).text,
            "Error: Attenuation at f=250Hz does not achieve the input requirement !"
            "\nAttenuation at the frequency of 250 Hz is 17 dB .");
  EXPECT_EQ(Message(1).caption, "De 250Hz");
  EXPECT_EQ(Message(1).icon, MsgIcon::Warning);
  EXPECT_TRUE(w.CheckBox1->isChecked());  // not updated after a shortfall

  w.Edit11->clear();
  w.Edit7->setText("13046.4");
  Click(w.Button7);
  ASSERT_EQ(Messages(), 4u);
  EXPECT_EQ(Message(2).text,
            "Error: Pressure drop exceeds input data limit !\n"
            "Pressure drop across the silencer is 76 Pa .");
  EXPECT_EQ(Message(2).caption, "Calculation");
  EXPECT_EQ(Message(3).caption, "De 250Hz");
}

TEST_F(CommandsTest, MinimalLengthTakesTheLengthOnOk) {
  TForm1& w = Shown();
  FillThick(w, "8640");                                // 10 m/s
  w.Edit4->setText("999");                             // not read
  State().Input.Silencer_RequiredAttenuation[4] = 20;  // 4 + L/100 at 1000 Hz
  m_services->QueueAnswer(MsgAnswer::Cancel);
  Click(w.Button5);
  ASSERT_EQ(Messages(), 1u);
  EXPECT_EQ(Message(0).caption, "L MIN");
  EXPECT_EQ(Message(0).icon, MsgIcon::Information);
  EXPECT_EQ(Message(0).buttons, MsgButtons::OkCancel);
  EXPECT_EQ(Message(0).text,
            "Results of the minimal length of the silencer:\n"
            "\nSilencer type is RQ-2 ."
            "\nAir velocity through the silencer is 10.0 m/s ."
            "\nPressure drop across the silencer is 50 Pa ."
            "\nThe A-weighted sound power level LwA is 38.3 dB(A) ."
            "\nAttenuation at the frequency of 250Hz is 20 dB ."
            "\nMinimal length of the silencer is 1750 mm .");
  EXPECT_EQ(w.Edit4->text(), "999");
  EXPECT_EQ(w.Edit9->text(), "");  // "L min" sets no default limit

  m_services->QueueAnswer(MsgAnswer::Ok);
  Click(w.Button5);
  EXPECT_EQ(w.Edit4->text(), "1750.0");
  EXPECT_EQ(State().Input.Silencer_Length, 1750);
}

// Length settings the tables cannot follow: the search keeps to 500..3000 mm and refuses a
// step that would never end it.
TEST_F(CommandsTest, MinimalLengthWithSettingsBeyondTheTables) {
  TForm1& w = Shown();
  FillThick(w, "8640");
  State().Input.Silencer_RequiredAttenuation[7] = 40;  // 7 + L/100 reaches 37 at most
  State().Search = {100, 90000, 250};
  Click(w.Button5);
  State().Search = {500, 3000, 0};
  Click(w.Button5);
  State().Search = {500, 3000, -50};
  Click(w.Button5);
  EXPECT_EQ(MessageTexts(*m_services),
            (std::vector<std::string>{
                "Error: Program can not find any solution within the allowed length range !\n"
                "500 mm <= L <= 3000 mm",
                "Error: Step of the length settings is out of range !\nStep >= 0.001 mm",
                "Error: Step of the length settings is out of range !\nStep >= 0.001 mm"}));
  EXPECT_EQ(Message(0).icon, MsgIcon::Information);
  EXPECT_EQ(Message(0).caption, "Calculation");
  EXPECT_EQ(Message(1).icon, MsgIcon::Warning);
  EXPECT_EQ(State().Result.Result_PressureDrop, 50);  // the last length tried, 3000 mm
}

}  // namespace
}  // namespace main_window_commands_test
}  // namespace rq
