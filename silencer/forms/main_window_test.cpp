// The silencer program's windows, offscreen: the main window's controls, New, Open, Save and
// Save As through the menu with scripted dialogs, the two small dialogs, the logo by screen
// resolution, the help page and the splash.
#include "silencer/forms/main_window.h"

#include <unistd.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/program_folder.h"
#include "platform/core/text_file.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/source_tree.h"
#include "platform/testing/test_services.h"
#include "platform/testing/widget_tree.h"
#include "silencer/core/project_file.h"
#include "silencer/core/silencer_state.h"
#include "silencer/forms/help_dialog.h"
#include "silencer/forms/length_settings_dialog.h"
#include "silencer/forms/project_data_dialog.h"
#include "silencer/core/project_file.h"
#include "silencer/core/silencer_state.h"
#include "silencer/core/wording.h"
#include "silencer/forms/splash.h"
#include "silencer/forms/rq_forms_fixture.h"

namespace rq {
namespace main_window_test {
namespace {

using air_testing::DumpWidgetTree;
using air_testing::MatchesReference;
using air_testing::ModalScript;
using air_testing::ScopedScriptedServices;
using air_testing::ShowActive;

// A project file: RQ-3, d = 200, B = 1400, H = 900, L = 1750, no count, s = 66.67, V = 12000,
// no velocity limit, dpmax 80, LWA 0, perforated sheet and foil without the screen, rails off.
constexpr const char* kProjectFile =
    "Office block\r\nCity\r\nR-17\r\nJ. Novak\r\nsecond floor\r\n"
    "1 200.00 1400.00 900.00 1750.00 66.67 0 12000.00 0.00 80.00 0.00 1 1 0 0\r\n"
    "5 10 15 20 25 30 35 40\r\n90 88 86 84 82 80 78 76\r\n";

// Controls are looked up by object name and class rather than through the window's members, so a
// control that lost its name or changed its kind fails here even if its member still works. A
// lookup that fails stops the test through ASSERT_NE before the null pointer is used.
TEST_F(RqFormsTest, MainWindowHasItsControlsWithTheirNamesAndCaptions) {
  TForm1& w = Window();
  EXPECT_EQ(Form1(), &w);
  EXPECT_EQ(Title(), "Tarvo RQ - project.pro");
  EXPECT_EQ(w.centralWidget()->size(), QSize(771, 581));

  // `line` holds the `__LINE__` of the table row. The loops hand it to SCOPED_TRACE, so a failure
  // names the row that caused it and not just the shared check inside the loop.
  struct Named {
    int line;
    const char* name;
    const char* text;
  };
  const Named labels[] = {
      {__LINE__, "Label1", "Thickness of the splitter - d [mm]"},
      {__LINE__, "Label2", "Width of the silencer - B [mm]"},
      {__LINE__, "Label3", "Height of the silencer - H [mm]"},
      {__LINE__, "Label4", "Length of the silencer - L [mm]"},
      {__LINE__, "Label5", "Number of splitters - n [ ]"},
      {__LINE__, "Label6", "Distance between the splitters - s [mm]"},
      {__LINE__, "Label7", "Air volume flow rate - V [m3/h]"},
      {__LINE__, "Label8", "Maximum air velocity - vsmax [m/s]"},
      {__LINE__, "Label9", "Maximum pressure drop - dpmax [Pa]"},
      {__LINE__, "Label10", "A-weighted sound power level - LWA [dB(A)]"},
      {__LINE__, "Label11", "Requested attenuation - De250 [dB]"},
  };
  // Runs in step with the label rows, so the order of the table matters: the third row, "Label3",
  // is paired with "Edit3". A row added in the middle would shift each later pair.
  int index = 1;
  for (const Named& n : labels) {
    SCOPED_TRACE(n.line);
    auto* label = w.findChild<QLabel*>(n.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), n.text);
    auto* edit = w.findChild<QLineEdit*>(QString("Edit%1").arg(index++));
    ASSERT_NE(edit, nullptr);
    // The buddy is the control a QLabel stands for. Two labels swapped between their edits would
    // still have the right texts, and only this comparison would show it.
    EXPECT_EQ(label->buddy(), edit);
    EXPECT_EQ(edit->maxLength(), 31);
    EXPECT_TRUE(edit->text().isEmpty());
  }

  const Named buttons[] = {
      {__LINE__, "Button1", "De Data"},
      {__LINE__, "Button2", "Fan"},
      {__LINE__, "Button3", "s"},
      {__LINE__, "Button4", "B"},
      {__LINE__, "Button5", "L min"},
      {__LINE__, "Button6", "Calculate"},
      {__LINE__, "Button7", "De 250"},
      {__LINE__, "Button8", "De Graph"},
      {__LINE__, "Button9", "Nr Graph"},
      {__LINE__, "Button10", "Geometry"},
      {__LINE__, "Button11", "Print Preview"},
      {__LINE__, "Button12", "Save"},
      {__LINE__, "Button13", "List"},
      {__LINE__, "Button14", "Close"},
      {__LINE__, "RadioButton1", "RQ-2"},
      {__LINE__, "RadioButton2", "RQ-3"},
      {__LINE__, "CheckBox1", "Installation of perforated galvanised sheet"},
      {__LINE__, "CheckBox2", "Installation of polyethylene foil and protection screen"},
      {__LINE__, "CheckBox3", "Installation of splitter guide rails at inlet and outlet"},
  };
  // QAbstractButton is the common base of push buttons, radio buttons and check boxes, so one
  // table and one lookup serve all three kinds.
  for (const Named& n : buttons) {
    SCOPED_TRACE(n.line);
    auto* button = w.findChild<QAbstractButton*>(n.name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().toStdString(), n.text);
  }
  EXPECT_TRUE(w.RadioButton1->isChecked());
  EXPECT_EQ(w.GroupBox1->title(), "Silencer type");
  EXPECT_EQ(w.GroupBox2->title(), "Additional requests");
  EXPECT_EQ(w.Image1->toolTip(), "Sorvel");

  const Named tools[] = {
      {__LINE__, "SpeedButton1", "New"},      {__LINE__, "SpeedButton2", "Open"},
      {__LINE__, "SpeedButton3", "Save"},     {__LINE__, "SpeedButton4", "Project data"},
      {__LINE__, "SpeedButton5", "Contents"}, {__LINE__, "SpeedButton6", "About"},
  };
  for (const Named& n : tools) {
    SCOPED_TRACE(n.line);
    auto* tool = w.findChild<QToolButton*>(n.name);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->toolTip().toStdString(), n.text);
    // Without a focus policy a click on a tool button leaves the keyboard focus where it was, so
    // an edit being typed in does not lose it.
    EXPECT_EQ(tool->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(tool->icon().isNull());
  }

  // The menus with their items, in order.
  EXPECT_EQ(w.findChild<QMenuBar*>("MainMenu1"), w.menuBar());
  // Joining the menus into one string checks the order and the number of items as well as the
  // texts. A separator is an action too and would add an empty entry, so the expected string also
  // says that there are none.
  QStringList menus;
  for (QAction* top : w.menuBar()->actions()) {
    QStringList items;
    for (QAction* item : top->menu()->actions()) items << item->text();
    menus << top->text() + ": " + items.join(", ");
  }
  EXPECT_EQ(menus.join("; ").toStdString(),
            "File: &New, &Open..., &Save, Save &As..., &Exit; Project: &Project Data; "
            "Settings: &Length Settings; Help: &Contents, &About Tarvo RQ");
}

// The layouts: names, classes, legacy rectangles and texts of every control, one reviewed file
// per window.
TEST_F(RqFormsTest, MainWindowLayoutMatchesItsReference) {
  TForm1& w = Window();
  ASSERT_TRUE(ShowActive(&w));
  EXPECT_TRUE(MatchesReference(DumpWidgetTree(&w), "silencer/forms/testdata/main_window.ref"));
}

// The dialog is built on its own, without a parent and without the menu command that normally
// opens it. It does not run modally here, so no ModalScript is needed to close it.
TEST_F(RqFormsTest, ProjectDataLayoutMatchesItsReference) {
  TForm2 dialog(nullptr);
  ASSERT_TRUE(ShowActive(&dialog));
  EXPECT_TRUE(
      MatchesReference(DumpWidgetTree(&dialog), "silencer/forms/testdata/project_data_dialog.ref"));
}

TEST_F(RqFormsTest, LengthSettingsLayoutMatchesItsReference) {
  TForm8 dialog(nullptr);
  ASSERT_TRUE(ShowActive(&dialog));
  EXPECT_TRUE(MatchesReference(DumpWidgetTree(&dialog),
                               "silencer/forms/testdata/length_settings_dialog.ref"));
}

TEST_F(RqFormsTest, HelpLayoutMatchesItsReference) {
  // The page is given inline, so the reference depends on the dialog's layout and not on the
  // wording of the real help page.
  HelpDialog dialog(nullptr, "<html><body><p>Help</p></body></html>", m_program.Path());
  ASSERT_TRUE(ShowActive(&dialog));
  EXPECT_TRUE(MatchesReference(DumpWidgetTree(&dialog), "silencer/forms/testdata/help_dialog.ref"));
}

TEST_F(RqFormsTest, SplashLayoutMatchesItsReference) {
  TSplashForm splash;
  splash.FormShow();
  EXPECT_TRUE(MatchesReference(DumpWidgetTree(&splash), "silencer/forms/testdata/splash.ref"));
  splash.close();
}

// The first showing starts a new project but keeps the geometry the state holds.
TEST_F(RqFormsTest, FirstShowingResetsTheProjectAndFocusesTheFirstSeries) {
  // `s` refers to the one shared state, so the values read through it after the showing are the
  // reset ones. They are set before the window is first asked for, and each differs from what the
  // reset leaves: air flow 5000 becomes 0 and the velocity 9 becomes 0, while the width stays
  // 1200.
  SilencerState& s = State();
  s.Header.SilencerProject_Name = "old";
  s.Input.Splitter_Thickness = 100;
  s.Input.Silencer_Width = 1200;
  s.Input.Silencer_AirFlow = 5000;
  s.Result.Result_Velocity = 9;
  TForm1& w = Window();
  ASSERT_TRUE(ShowActive(&w));
  EXPECT_EQ(s.Header.SilencerProject_Name, "");
  EXPECT_EQ(s.Header.SilencerProject_FileName, "project.pro");
  EXPECT_EQ(s.Input.Splitter_Thickness, 0);
  EXPECT_EQ(s.Input.Silencer_Width, 1200);
  EXPECT_EQ(s.Input.Silencer_AirFlow, 0);
  EXPECT_EQ(s.Result.Result_Velocity, 0);
  EXPECT_EQ(s.Search.LengthSearch_Max, 3000);
  EXPECT_EQ(QApplication::focusWidget(), w.RadioButton1);
}

// click() acts as the user's mouse does and emits clicked(), which setChecked() would not. The
// series is stored as a number from 0: the first radio button gives 0, the second 1.
TEST_F(RqFormsTest, SeriesAndOptionsFollowTheirControls) {
  TForm1& w = Window();
  w.RadioButton2->click();
  EXPECT_EQ(State().Input.Silencer_Series, 1);
  w.RadioButton1->click();
  EXPECT_EQ(State().Input.Silencer_Series, 0);
  w.CheckBox1->click();
  w.CheckBox2->click();
  w.CheckBox3->click();
  EXPECT_EQ(State().Input.Option_PerforatedSheet, 1);
  EXPECT_EQ(State().Input.Option_Foil, 1);
  EXPECT_EQ(State().Input.Option_Screen, 1);
  EXPECT_EQ(State().Input.Option_GuideRails, 1);
  // One box stands for two fields. CheckBox2 sets the foil and the screen together and clears them
  // together, so the two cannot be told apart from the window.
  w.CheckBox2->click();
  EXPECT_EQ(State().Input.Option_Foil, 0);
  EXPECT_EQ(State().Input.Option_Screen, 0);
}

TEST_F(RqFormsTest, NewEmptiesTheWindowAndAsksForTheProjectData) {
  TForm1& w = Window();
  // Everything New has to reset is first given a value other than its empty one: text in each
  // edit, the three boxes checked, the second series chosen. A control that New forgot would keep
  // its value and fail below.
  for (QLineEdit* edit : w.Edits()) edit->setText("12");
  w.CheckBox1->setChecked(true);
  w.CheckBox2->setChecked(true);
  w.CheckBox3->setChecked(true);
  w.RadioButton2->setChecked(true);
  State().Header.SilencerProject_FilePath = m_work.File("old.pro");
  State().Header.SilencerProject_FileName = "old.pro";
  // The air flow makes the state differ from the last saved project, which is what brings up the
  // question about saving. The question takes its file name from the header set just above.
  State().Input.Silencer_AirFlow = 5000;

  ModalScript script;
  QString caption;
  // The step runs while Run() is still inside the modal dialog, so it has to be in place before
  // the command starts, and it must close the dialog itself for Run() to return. ASSERT_NE leaves
  // only this lambda, not the test, which is why Pending() is checked afterwards.
  script.Then([&](QWidget* dialog) {
    auto* form = qobject_cast<TForm2*>(dialog);
    ASSERT_NE(form, nullptr);
    caption = form->windowTitle();
    EXPECT_TRUE(form->Edit1->text().isEmpty());
    form->Edit1->setText("Office block");
    form->Edit5->setText("line one");
    form->Button1->click();
  });
  ASSERT_TRUE(ShowActive(&w));
  // Puts the focus somewhere other than the expected place, so that finding it on RadioButton1
  // later proves that New moved it. The window has to be active first for the focus to take
  // effect.
  w.Edit3->setFocus();
  m_services->QueueAnswer(platform::MsgAnswer::Discard);  // the changed air flow
  Run(w.New1);

  EXPECT_EQ(air_testing::MessageTexts(*m_services),
            std::vector<std::string>{"Save changes to old.pro?"});
  EXPECT_EQ(w.focusWidget(), w.RadioButton1);  // the window's focus, back once the dialog closed
  EXPECT_EQ(caption, "Project Data");
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_TRUE(script.Unexpected().isEmpty());
  for (QLineEdit* edit : w.Edits())
    EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
  EXPECT_FALSE(w.CheckBox1->isChecked() || w.CheckBox2->isChecked() || w.CheckBox3->isChecked());
  EXPECT_TRUE(w.RadioButton1->isChecked());
  const SilencerState& s = State();
  EXPECT_EQ(s.Input.Silencer_Series, 0);
  EXPECT_EQ(s.Input.Option_Foil + s.Input.Option_Screen + s.Input.Option_GuideRails +
                s.Input.Option_PerforatedSheet,
            0);
  EXPECT_EQ(s.Input.Silencer_AirFlow, 0);
  EXPECT_EQ(s.Header.SilencerProject_FilePath, "");
  EXPECT_EQ(s.Header.SilencerProject_Name, "Office block");
  EXPECT_EQ(s.Header.SilencerProject_Info, "line one");
  EXPECT_EQ(Title(), "Tarvo RQ - project.pro");
}

// The title bar's close box stores the texts typed as "Close" does; Escape keeps the old ones.
TEST_F(RqFormsTest, ProjectDataKeepsTheTypedTextsWhenClosedByTheTitleBar) {
  struct Case {
    int line;
    void (*close)(TForm2*);
    const char* stored;
  };
  const Case cases[] = {
      {__LINE__, [](TForm2* f) { air_testing::CloseBox(f); }, "Town"},
      {__LINE__, [](TForm2* f) { QTest::keyClick(f->Edit2, Qt::Key_Escape); }, "City"},
  };
  TForm1& w = Window();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Set anew for each case, because the first one stores "Town" and the Escape case must start
    // from "City" again. The script is also made anew, with one step for one dialog.
    State().Header.SilencerProject_Customer = "City";
    ModalScript script;
    script.Then([&c](QWidget* dialog) {
      auto* form = qobject_cast<TForm2*>(dialog);
      ASSERT_NE(form, nullptr);
      EXPECT_EQ(form->Edit2->text(), "City");
      EXPECT_EQ(form->Edit2->maxLength(), 255);
      form->Edit2->setText("Town");
      c.close(form);
    });
    Run(w.Projectdata1);
    EXPECT_EQ(script.Pending(), 0);
    EXPECT_EQ(State().Header.SilencerProject_Customer, c.stored);
  }
}

// The edits are filled with leftovers before the file is opened, so the test tells a field that
// was emptied from one that was left alone. The count in Edit5 survives as "7", while the 12 in
// Edit8 and the 55 in Edit10 vanish because the file holds 0 for those limits.
TEST_F(RqFormsTest, OpenFillsTheWindowFromTheFile) {
  TForm1& w = Window();
  const std::string path = m_work.WriteFile("office.pro", kProjectFile);
  w.Edit5->setText("7");   // a count of 0 in the file leaves the edit alone
  w.Edit8->setText("12");  // a velocity limit of 0 empties it
  w.Edit10->setText("55");
  ASSERT_TRUE(ShowActive(&w));
  w.Edit3->setFocus();
  m_services->QueueOpenFile(path);
  Run(w.Open1);
  EXPECT_EQ(QApplication::focusWidget(), w.RadioButton2);  // the radio button of the series

  ASSERT_EQ(m_services->OpenDialogs().size(), 1u);
  const platform::FileDialogRequest& dialog = m_services->OpenDialogs()[0];
  EXPECT_EQ(dialog.filter, "*.pro|*.pro|All Files (*.*)|*.*");
  EXPECT_TRUE(dialog.mustExist);
  EXPECT_TRUE(dialog.changeCurrentDir);
  EXPECT_TRUE(m_services->Messages().empty());

  EXPECT_EQ(Title(), "Tarvo RQ - office.pro");
  EXPECT_TRUE(w.RadioButton2->isChecked());
  // In the order of the edits, d to De250, which is not quite the order of the file: there the gap
  // comes before the count. The thickness is shown without decimals and the other values with one,
  // so 66.67 becomes "66.7". The last value is the third number of the attenuation row, 5 10 15,
  // shown as "15.0".
  const char* expected[] = {"200",     "1400.0", "900.0", "1750.0", "7",   "66.7",
                            "12000.0", "",       "80.0",  "",       "15.0"};
  const auto edits = w.Edits();
  for (size_t i = 0; i < edits.size(); ++i) {
    EXPECT_EQ(edits[i]->text().toStdString(), expected[i]) << "Edit" << i + 1;
  }
  EXPECT_TRUE(w.CheckBox1->isChecked());
  EXPECT_TRUE(w.CheckBox2->isChecked());
  EXPECT_FALSE(w.CheckBox3->isChecked());
  const SilencerState& s = State();
  EXPECT_EQ(s.Header.SilencerProject_FilePath, path);
  EXPECT_EQ(s.Header.SilencerProject_Name, "Office block");
  EXPECT_EQ(s.Input.Silencer_Series, 1);
  EXPECT_EQ(s.Input.Option_Foil, 1);
  EXPECT_EQ(s.Input.Option_Screen, 1);  // the foil box changed, and the screen goes with it
  // The last number of the last row in the file. Finding it in band 7 shows that the rows were
  // read to their end and not shifted by a number.
  EXPECT_EQ(s.Input.Silencer_FanSoundPower[7], 76);
}

// A good file is opened first, so that there is a loaded project to lose. Each bad file must then
// leave the state, the path, the title and the edits exactly as the good one set them: Edit1 went
// from "100" to "200" and has to stay there.
TEST_F(RqFormsTest, OpenOfABadFileChangesNothingAndSaysWhy) {
  TForm1& w = Window();
  w.Edit1->setText("100");
  const std::string good = m_work.WriteFile("good.pro", kProjectFile);
  m_services->QueueOpenFile(good);
  Run(w.Open1);
  // A copy, not a reference: State() gives the live object, and comparing that with itself later
  // would hide a change.
  const SilencerState before = State();
  const std::string title = Title();

  struct Case {
    int line;
    std::string bytes;
  };
  // Three ways to fail: no number rows after the five texts, a word where the width should stand,
  // and a first text of 300 characters followed by complete number rows. The dialog's customer
  // edit, for comparison, takes 255 characters at most.
  const Case cases[] = {
      {__LINE__, "only\r\nfive\r\ntext\r\nlines\r\nhere\r\n"},
      {__LINE__,
       "a\r\nb\r\nc\r\nd\r\ne\r\n0 100.00 wide\r\n0 0 0 0 0 0 0 0\r\n0 0 0 0 0 0 0 0\r\n"},
      {__LINE__, std::string(300, 'x') + "\r\nb\r\nc\r\nd\r\ne\r\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n"
                                         "0 0 0 0 0 0 0 0\r\n0 0 0 0 0 0 0 0\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string path = m_work.WriteFile("bad.pro", c.bytes);
    // The same file is opened directly into a separate state to learn the expected error. The test
    // thus demands that the window passes on the message of OpenProject unchanged, without
    // repeating its wording here.
    SilencerState probe;
    auto expected = OpenProject(probe, path);
    ASSERT_FALSE(expected.has_value());
    // The services keep the messages of earlier cases, so each case counts from the number already
    // shown.
    const size_t shown = m_services->Messages().size();
    m_services->QueueOpenFile(path);
    Run(w.Open1);
    ASSERT_EQ(m_services->Messages().size(), shown + 1);
    const platform::MessageRequest& message = m_services->Messages().back();
    EXPECT_EQ(message.text, expected.error().message);
    EXPECT_EQ(message.caption, "Error");
    EXPECT_EQ(message.icon, platform::MsgIcon::Warning);
    // Comparing the texts the two states would be saved as covers the project's fields at once.
    // The path and the title are not part of that text and are checked separately.
    EXPECT_EQ(ProjectFileText(State()), ProjectFileText(before));
    EXPECT_EQ(State().Header.SilencerProject_FilePath, good);
    EXPECT_EQ(Title(), title);
    EXPECT_EQ(w.Edit1->text(), "200");
  }

  // A cancelled dialog changes nothing either, silently.
  const size_t shown = m_services->Messages().size();
  m_services->QueueOpenFile(std::nullopt);
  Run(w.Open1);
  EXPECT_EQ(m_services->Messages().size(), shown);
  EXPECT_EQ(State().Header.SilencerProject_FilePath, good);
}

// Save asks for a file only while the project has none on disk; Save As always asks. The file
// lands at the full path chosen, whatever the current folder is.
TEST_F(RqFormsTest, SaveAndSaveAsWriteTheProjectWhereChosen) {
  TForm1& w = Window();
  State().Header.SilencerProject_Name = "Office";
  State().Input.Silencer_AirFlow = 5000;

  // A new project has no path: the dialog, and cancelling it writes nothing.
  m_services->QueueSaveFile(std::nullopt);
  Run(w.Save1);
  ASSERT_EQ(m_services->SaveDialogs().size(), 1u);
  const platform::FileDialogRequest& dialog = m_services->SaveDialogs()[0];
  EXPECT_EQ(dialog.filter, "Project Files (*.pro)|*.pro|All Files (*.*)|*.*");
  EXPECT_EQ(dialog.defaultExt, "pro");
  EXPECT_FALSE(dialog.overwritePrompt);
  EXPECT_TRUE(dialog.changeCurrentDir);
  EXPECT_TRUE(std::filesystem::is_empty(m_work.Path()));
  EXPECT_EQ(Title(), "Tarvo RQ - project.pro");

  // The current folder lies elsewhere (the scripted dialog does not move it).
  air_testing::TempFolder elsewhere;
  // The current folder belongs to the whole process. It is put back at the end of the test, before
  // `elsewhere` is destroyed, so that later tests do not run in a folder that is gone.
  const auto savedCwd = std::filesystem::current_path();
  std::filesystem::current_path(elsewhere.Path());
  const std::string a = m_work.File("a.pro");
  m_services->QueueSaveFile(a);
  Run(w.Save1);
  // value_or("") turns an unreadable file into an empty text, which then fails the comparison
  // instead of ending the program. The next check rules out that the file was written under the
  // current folder instead.
  EXPECT_EQ(platform::ReadWholeFile(a).value_or(""), ProjectFileText(State()));
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path()));
  EXPECT_EQ(Title(), "Tarvo RQ - a.pro");

  // Saved once, Save writes again without asking.
  State().Header.SilencerProject_Name = "Office, revised";
  Run(w.Save1);
  EXPECT_EQ(m_services->SaveDialogs().size(), 2u);
  EXPECT_NE(platform::ReadWholeFile(a).value_or("").find("Office, revised"), std::string::npos);

  // Save As always asks; cancel changes nothing, OK moves the project to the new file.
  m_services->QueueSaveFile(std::nullopt);
  Run(w.SaveAs1);
  EXPECT_EQ(m_services->SaveDialogs().size(), 3u);
  EXPECT_EQ(Title(), "Tarvo RQ - a.pro");
  const std::string b = m_work.File("b.pro");
  m_services->QueueSaveFile(b);
  Run(w.SaveAs1);
  EXPECT_TRUE(std::filesystem::exists(b));
  EXPECT_EQ(State().Header.SilencerProject_FilePath, b);
  EXPECT_EQ(Title(), "Tarvo RQ - b.pro");

  // Its file gone, the project asks again.
  std::filesystem::remove(b);
  // The dialog is cancelled, so nothing is written. What counts is only that it was shown,
  // although the header still holds the path of b.pro.
  m_services->QueueSaveFile(std::nullopt);
  Run(w.Save1);
  // The running tally: a cancelled Save, the Save to a.pro, a cancelled Save As, the Save As to
  // b.pro and this one make five. The repeated Save of a.pro added none.
  EXPECT_EQ(m_services->SaveDialogs().size(), 5u);
  std::filesystem::current_path(savedCwd);
  EXPECT_TRUE(m_services->Messages().empty());
}

TEST_F(RqFormsTest, SaveThatCannotWriteSaysSoAndKeepsTheProject) {
  TForm1& w = Window();
  // The folder in the path does not exist, so the file cannot be created there. Save As must then
  // leave the header's path empty and the title as it was, since a project moves to a new file
  // only after a successful write.
  const std::string path = m_work.File("missing folder/c.pro");
  m_services->QueueSaveFile(path);
  Run(w.SaveAs1);
  ASSERT_EQ(m_services->Messages().size(), 1u);
  const platform::MessageRequest& message = m_services->Messages()[0];
  // rfind with position 0 matches only at the start of the text, so this asks whether the message
  // begins with the sentence and the path. Whatever follows is left open.
  EXPECT_EQ(message.text.rfind("Error: Can not write the project file !\n" + path, 0), 0u)
      << message.text;
  EXPECT_EQ(message.caption, "Error");
  EXPECT_EQ(message.icon, platform::MsgIcon::Warning);
  EXPECT_EQ(State().Header.SilencerProject_FilePath, "");
  EXPECT_EQ(Title(), "Tarvo RQ - project.pro");
}

TEST_F(RqFormsTest, LogoFollowsTheScreenResolution) {
  struct Case {
    int line;
    int ppi;
    QSize logo;
  };
  // 119 and 120 stand on either side of the switch: up to 119 pixels per inch the small logo is
  // used, from 120 on the large one.
  const Case cases[] = {
      {__LINE__, 96, QSize(135, 49)},
      {__LINE__, 119, QSize(135, 49)},
      {__LINE__, 120, QSize(166, 60)},
      {__LINE__, 144, QSize(166, 60)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    m_services->SetPixelsPerInch(c.ppi);
    // The logo is chosen when the window is built. The old window therefore has to go after the
    // resolution is set, so that Window() builds a new one that sees it.
    m_window.reset();
    EXPECT_EQ(Window().Image1->pixmap().size(), c.logo);
  }
  EXPECT_TRUE(m_services->ErrorBoxes().empty());
}

TEST_F(RqFormsTest, MissingLogoIsReportedAndTheWindowOpensWithoutIt) {
  // The picture must be removed before the first call of Window(), which loads it. The test sets
  // no resolution of its own; the one the fixture gives asks for the 166x60 picture.
  std::filesystem::remove(m_program.File("sorvel 166x60.bmp"));
  TForm1& w = Window();
  ASSERT_EQ(m_services->ErrorBoxes().size(), 1u);
  EXPECT_EQ(m_services->ErrorBoxes()[0],
            "Error: Can not open the picture file !\n" + m_program.File("sorvel 166x60.bmp"));
  EXPECT_TRUE(w.Image1->pixmap().isNull());
  EXPECT_EQ(Title(), "Tarvo RQ - project.pro");
}

TEST_F(RqFormsTest, HelpShowsThePageBesideTheProgramOrSaysItIsMissing) {
  TForm1& w = Window();
  // Missing: a warning that names the file, and no window.
  {
    // A script without steps expects no dialog at all, so a help window that opened anyway would
    // be listed in Unexpected(). The braces end this script before the next one is made.
    ModalScript script;
    Run(w.Contents1);
    EXPECT_TRUE(script.Unexpected().isEmpty());
    ASSERT_EQ(m_services->Messages().size(), 1u);
    const platform::MessageRequest& message = m_services->Messages()[0];
    EXPECT_EQ(message.text, "Error: Can not open the help file !\n" + m_program.File("Rq3.html") +
                                ": No such file or directory");
    EXPECT_EQ(message.caption, "Error");
    EXPECT_EQ(message.icon, platform::MsgIcon::Warning);
  }
  // Present: the page in the help window, from the menu and from the tool button.
  m_program.WriteFile("Rq3.html",
                      "<html><body><h1>Using Tarvo RQ</h1><p>Enter d first.</p>"
                      "</body></html>");
  for (auto open : {std::function<void()>([&] { Run(w.Contents1); }),
                    std::function<void()>([&] { w.SpeedButton5->click(); })}) {
    ModalScript script;
    QString shown;
    script.Then([&](QWidget* dialog) {
      auto* help = qobject_cast<HelpDialog*>(dialog);
      ASSERT_NE(help, nullptr);
      // toPlainText() gives the text without its tags, so the checks below show that the page was
      // rendered as HTML and not displayed as source.
      shown = help->TextBrowser1->toPlainText();
      help->Button1->click();
    });
    open();
    QApplication::processEvents();
    EXPECT_EQ(script.Pending(), 0);
    EXPECT_TRUE(shown.contains("Using Tarvo RQ")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Enter d first."));
  }
  // Still the single warning from the missing page: opening the page twice added no message.
  EXPECT_EQ(m_services->Messages().size(), 1u);
}

// The build puts the program's own help page beside the program (the tests lie in a sibling
// folder of the program folder).
TEST_F(RqFormsTest, TheBuildPutsTheHelpPageBesideTheProgram) {
  auto source = platform::ReadWholeFile(air_testing::SourcePath("silencer/forms/help/Rq3.html"));
  auto copy = platform::ReadWholeFile(QCoreApplication::applicationDirPath().toStdString() +
                                      "/../bin/Rq3.html");
  ASSERT_TRUE(source.has_value());
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(*copy, *source);
  // Two equal files could both be the wrong page or both be empty, so the title is checked as
  // well.
  EXPECT_NE(source->find("<title>Tarvo RQ"), std::string::npos);
}

TEST_F(RqFormsTest, LengthSettingsShowAndStoreTheSearchLengths) {
  TForm1& w = Window();
  ModalScript script;
  QStringList shown;
  // Two steps for two runs of the command, used in order. The first dialog is cancelled after
  // edits that would change the minimum and the step; the second shows a refused OK and then one
  // that is taken.
  script.Then([&](QWidget* dialog) {
    auto* form = qobject_cast<TForm8*>(dialog);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Length Settings");
    shown << form->Edit1->text() << form->Edit2->text() << form->Edit3->text();
    form->Edit1->setText("600");
    form->Edit3->setText("");
    form->Button2->click();  // Cancel stores nothing
  });
  script.Then([&](QWidget* dialog) {
    auto* form = qobject_cast<TForm8*>(dialog);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Edit1->maxLength(), 31);
    // The number is read from the start of the text: the leading space and the unit after it are
    // ignored, and 600.5 is stored.
    form->Edit1->setText(" 600.5mm");
    form->Edit2->setText("abc");
    form->Edit3->setText("");
    form->Button1->click();  // a text without a number is refused: the dialog stays, unstored
    EXPECT_EQ(air_testing::MessageTexts(*m_services),
              (std::vector<std::string>{"Error: Maximum length is not a finite number !"}));
    EXPECT_TRUE(form->isVisible());
    // Edit1 held a readable 600.5 at this point, yet the old 500 stands. The three edits are
    // checked before the first is stored, so a refusal never leaves the settings half changed.
    EXPECT_EQ(State().Search.LengthSearch_Min, 500);
    EXPECT_EQ(form->Edit2->text(), "");  // emptied, as a refused edit is
    form->Button1->click();              // an empty edit reads 0
  });
  Run(w.LengthSettings1);
  EXPECT_EQ(State().Search.LengthSearch_Min, 500);
  Run(w.LengthSettings1);
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_EQ(shown.join(" ").toStdString(), "500 3000 250");
  EXPECT_EQ(State().Search.LengthSearch_Min, 600.5f);
  EXPECT_EQ(State().Search.LengthSearch_Max, 0);
  EXPECT_EQ(State().Search.LengthSearch_Step, 0);
}

// With nothing changed since the start, "Close" and "Exit" end the program at once.
TEST_F(RqFormsTest, CloseEndsAnUnchangedProgramWithoutAQuestion) {
  TForm1& w = Window();
  w.Button14->click();
  EXPECT_FALSE(w.isVisible());
  // Closing only hides the window, so the same object can be shown again to try the second way
  // out.
  w.show();
  Run(w.Exit1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(m_services->Messages().empty());
}

// The program's name is the application name only: a display name would be appended by the
// window system to every window title and message box caption. A display name that was never
// set follows the application name.
TEST_F(RqFormsTest, TheProgramNameStaysOutOfTheWindowTitles) {
  const QString before = QCoreApplication::applicationName();
  NameApplication();
  EXPECT_EQ(QCoreApplication::applicationName(), "Tarvo RQ");
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Tarvo RQ");
  // Tells a display name that was set from one that merely follows. Had NameApplication() set it,
  // it would still read "Tarvo RQ" after this change; it reads "probe", so it was left unset.
  QCoreApplication::setApplicationName("probe");
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "probe");
  // The application name is shared by the whole process, so the old one is put back for the tests
  // that follow.
  QCoreApplication::setApplicationName(before);
}

// The splash stays more than five seconds past the building of the main window, on the
// services' clock, and sleeps rather than spins.
TEST_F(RqFormsTest, SplashStaysMoreThanFiveSecondsAfterTheMainWindowIsBuilt) {
  TSplashForm splash;
  splash.FormShow();
  EXPECT_EQ(splash.size(), QSize(690, 444));
  // Two seconds pass between showing the splash and finishing the main window, so the two possible
  // starting points differ. Five seconds counted from the showing would end only three seconds
  // after `built` and fail; counted from the building, the splash ends past the seventh second.
  m_services->Advance(std::chrono::seconds(2));  // building the main window takes time
  TForm1 mainWindow;
  const auto built = m_services->Now();
  splash.FormHide();
  splash.close();
  EXPECT_GT(m_services->Now() - built, std::chrono::seconds(5));
  // One recorded sleep means that FormHide() works out the remaining time once and waits it out in
  // a single call, instead of asking the clock again and again.
  EXPECT_EQ(m_services->Sleeps().size(), 1u);
}

}  // namespace
}  // namespace main_window_test
}  // namespace rq
