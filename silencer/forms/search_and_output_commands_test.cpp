// The silencer main window's automatic search, candidate lists, output commands and list
// entry, offscreen, over small product and ranking tables.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/qt/forms.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/test_services.h"
#include "platform/testing/widget_tree.h"
#include "silencer/core/list_entry.h"
#include "silencer/core/ranking_fixture.h"
#include "silencer/core/table_fixture.h"
#include "silencer/forms/candidate_dialogs.h"
#include "silencer/forms/de_graph_window.h"
#include "silencer/forms/geometry_window.h"
#include "silencer/forms/list_window.h"
#include "silencer/forms/main_window.h"
#include "silencer/forms/nr_graph_window.h"
#include "silencer/forms/print_preview_window.h"
#include "silencer/forms/rq_forms_fixture.h"
#include "silencer/forms/search_results_dialog.h"

namespace rq {
namespace search_and_output_commands_test {
namespace {

using air_testing::Click;
using air_testing::FocusName;
using air_testing::MessageTexts;
using air_testing::ModalScript;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// Over the linear tables (table_fixture.h) and ranking (ranking_fixture.h): dp = 5·v Pa, the
// 250 Hz attenuation 2 + L/100 dB, fewer splitters ranked higher.
class SearchCommandsTest : public RqFormsTest {
 protected:
  // The base class comes first because it resets the state and points the program folder at
  // m_program, where the tables then go. The main window is created on first use, so it finds them
  // in place. The current directory moves to m_work because "Save" writes project.nal there.
  void SetUp() override {
    RqFormsTest::SetUp();
    testing::WriteTableFiles(m_program.Path(), testing::LinearTables());
    testing::WriteRankingFiles(m_program.Path(), testing::LinearRanking());
    m_savedCwd = std::filesystem::current_path();
    std::filesystem::current_path(m_work.Path());
  }
  // The current directory belongs to the whole process, so it is put back before the fixture's
  // temporary folders are removed and before another test runs.
  void TearDown() override {
    std::filesystem::current_path(m_savedCwd);
    RqFormsTest::TearDown();
  }

  // The window has to be active for the focus checks. EXPECT is used because a gtest ASSERT cannot
  // stand in a function that returns a value.
  TForm1& Shown() {
    TForm1& w = Window();
    EXPECT_TRUE(air_testing::ShowActive(&w));
    return w;
  }
  // Edit1 .. Edit7; an empty text leaves its edit empty. `de250` as leaving Edit11 stores it.
  void Fill(TForm1& w, std::vector<const char*> texts, float de250 = 0) {
    // The order is d, B, H, L, n, s, V. Edits beyond the end of `texts` keep what they hold.
    for (size_t i = 0; i < texts.size(); ++i) w.Edits()[i]->setText(texts[i]);
    // Index 2 is the 250 Hz band. The store is made on every call, so leaving out `de250` sets the
    // requirement to 0.
    State().Input.Silencer_RequiredAttenuation[2] = de250;
  }
  std::vector<std::string> Texts(const std::vector<QLineEdit*>& edits) {
    std::vector<std::string> texts;
    for (QLineEdit* edit : edits) texts.push_back(edit->text().toStdString());
    return texts;
  }
  const platform::MessageRequest& Message(size_t i) { return m_services->Messages().at(i); }
  size_t Messages() { return m_services->Messages().size(); }

  std::filesystem::path m_savedCwd;
};

// Layouts of the windows these commands open.
TEST_F(SearchCommandsTest, WindowLayoutsMatchTheirReferences) {
  // One solution and one candidate give the list dialogs a row to show. The numbers agree with
  // each other: 4 splitters of 100 with gaps of 30 make B = 4·(100 + 30) = 520.
  State().Solutions.Solution_Count = 1;
  State().Solutions.Solution_Keys[0] = "RQ-2-100-520-600-1500-30-4 /F";
  State().Candidates.Candidate_Count = 1;
  State().Candidates.Candidate_n[0] = 4;
  State().Candidates.Candidate_s[0] = 30;
  State().Candidates.Candidate_B[0] = 520;
  // A failed ASSERT leaves only this lambda, so the windows after it are still compared.
  auto check = [](QWidget* window, const char* reference) {
    ASSERT_TRUE(air_testing::ShowActive(window));
    EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(window),
                                              std::string("silencer/forms/testdata/") + reference));
  };
  TForm5 results(nullptr);
  check(&results, "search_results_dialog.ref");
  TForm6 gaps(nullptr);
  check(&gaps, "gap_candidates_dialog.ref");
  TForm7 widths(nullptr);
  check(&widths, "width_candidates_dialog.ref");
  TForm9 deGraph(nullptr);
  check(&deGraph, "de_graph_window.ref");
  TForm10 nrGraph(nullptr);
  check(&nrGraph, "nr_graph_window.ref");
  TForm11 geometry(nullptr);
  check(&geometry, "geometry_window.ref");
  TForm12 preview(nullptr);
  check(&preview, "print_preview_window.ref");
  TForm13 list(nullptr);
  check(&list, "list_window.ref");
}

// B = 1000 given: n = 7, 6, 5 by rank; OK takes the selected row into the main window.
TEST_F(SearchCommandsTest, CalculateListsTheVariantsAndOkTakesOne) {
  // The gap follows from s = B/n - d: 1000/7 - 100 = 42.86, 1000/6 - 100 = 66.67 and 1000/5 - 100
  // = 100. L = 1500 gives 2 + 15 = 17 dB, just the requirement. With 5000 m³/h the heights 500,
  // 400 and 300 give about 46, 43 and 46 Pa, within the default 50 Pa; each height 100 mm lower
  // would give 58 Pa or more.
  TForm1& w = Shown();
  Fill(w, {"100", "1000", "", "", "", "", "5000"}, 17);
  ModalScript script;
  // The step is queued before the click, because the click returns only after the modal dialog has
  // closed.
  script.Then([](QWidget* dialog) {
    auto* form = qobject_cast<TForm5*>(dialog);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Results of the calculation");
    platform::DataGrid* grid = form->StringGrid1;
    ASSERT_EQ(grid->rowCount(), 3);
    std::vector<std::string> row;
    for (int c = 0; c < grid->columnCount(); ++c)
      row.push_back(grid->item(1, c)->text().toStdString());
    // The row shows the gap in whole millimetres, 66.67 as 67, and the key ends with the gap
    // before the count.
    EXPECT_EQ(row, (std::vector<std::string>{"RQ-2-100-1000-400-1500-67-6", "100", "1000", "400",
                                             "1500", "67", "6"}));
    EXPECT_EQ(grid->item(0, 0)->text(), "RQ-2-100-1000-500-1500-43-7");
    EXPECT_EQ(grid->item(2, 0)->text(), "RQ-2-100-1000-300-1500-100-5");
    EXPECT_EQ(State().Solutions.Solution_Selected, 0);
    // Selecting a row writes Solution_Selected at once, and OK then takes that solution: row 1,
    // not the first.
    grid->SelectRow(1);
    EXPECT_EQ(State().Solutions.Solution_Selected, 1);
    form->Button1->click();
  });
  Click(w.Button6);
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_EQ(Messages(), 0u);
  // All five edits are rewritten from the solution, so the typed "1000" comes back as "1000.00".
  EXPECT_EQ(Texts({w.Edit2, w.Edit3, w.Edit4, w.Edit5, w.Edit6}),
            (std::vector<std::string>{"1000.00", "400.00", "1500.00", "6", "66.67"}));
  const SilencerInput& in = State().Input;
  EXPECT_EQ(in.Silencer_Height, 400);
  EXPECT_EQ(in.Splitter_Count, 6);
  // The state keeps the unrounded gap, 66.666..., although the edit shows 66.67 and the key 67.
  // Taking the gap from either text would fail here.
  EXPECT_FLOAT_EQ(in.Splitter_Distance, 1000.0f / 6 - 100);
  EXPECT_EQ(w.Edit9->text(), "50.00");  // the default limit the search took

  // With n and s filled in the search asks first; OK empties the geometry.
  m_services->QueueAnswer(MsgAnswer::Ok);
  // No step is queued for this click: after the OK the command only empties the five edits and
  // opens no dialog. A new search needs another click.
  Click(w.Button6);
  ASSERT_EQ(Messages(), 1u);
  EXPECT_EQ(Message(0).buttons, MsgButtons::OkCancel);
  EXPECT_EQ(Texts({w.Edit2, w.Edit3, w.Edit4, w.Edit5, w.Edit6}),
            (std::vector<std::string>{"", "", "", "", ""}));

  // Cancel, and the close box, take nothing; OK with no row selected takes the first.
  w.Edit2->setText("1000");
  // The steps are used up in order, one for each dialog: the first two clicks below meet Cancel
  // and the close box, the third meets OK.
  script.Then([](QWidget* dialog) { qobject_cast<TForm5*>(dialog)->Button2->click(); });
  script.Then([](QWidget* dialog) { dialog->close(); });
  script.Then([](QWidget* dialog) { qobject_cast<TForm5*>(dialog)->Button1->click(); });
  Click(w.Button6);
  Click(w.Button6);
  // B is still "1000" as typed, not "1000.00", which shows that neither way of closing wrote to
  // the edits.
  EXPECT_EQ(Texts({w.Edit2, w.Edit3, w.Edit5}), (std::vector<std::string>{"1000", "", ""}));
  Click(w.Button6);
  EXPECT_EQ(Texts({w.Edit3, w.Edit5, w.Edit6}), (std::vector<std::string>{"500.00", "7", "42.86"}));
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_TRUE(script.Unexpected().isEmpty()) << script.Unexpected().join("; ").toStdString();
}

TEST_F(SearchCommandsTest, CalculateWithoutASolution) {
  TForm1& w = Shown();
  // 60 dB would need L = (60 - 2)·100 = 5800 mm by the linear table, and the search finds no such
  // silencer.
  Fill(w, {"100", "1000", "", "", "", "", "5000"}, 60);
  ModalScript script;
  Click(w.Button6);
  ASSERT_EQ(Messages(), 1u);
  EXPECT_EQ(Message(0).text,
            "Error: Automatic calculation of the silencer can not find any solution !\n"
            "Enter different input data, acoustic requirements or additional calculation "
            "criteria !");
  EXPECT_EQ(Message(0).caption, "Calculation");
  EXPECT_EQ(Message(0).icon, MsgIcon::Information);
  EXPECT_EQ(w.Edit3->text(), "");
  EXPECT_TRUE(script.Unexpected().isEmpty());

  // A ranking table that cannot be read ends the search with its message.
  std::filesystem::remove(m_program.File("pb100.dat"));
  // With 17 dB this input has solutions, as the test above shows, so the message can come only
  // from the removed file. The search before it ran with the file in place; the table is therefore
  // opened again for each search.
  State().Input.Silencer_RequiredAttenuation[2] = 17;
  Click(w.Button6);
  ASSERT_EQ(Messages(), 2u);
  EXPECT_EQ(Message(1).text, "Error: Can not open the ranking table !\n" +
                                 m_program.File("pb100.dat") + ": No such file or directory");
  EXPECT_TRUE(script.Unexpected().isEmpty());
}

TEST_F(SearchCommandsTest, GapListTakesCountAndGap) {
  TForm1& w = Shown();
  Fill(w, {"100", "1000"});
  // The dialog preselects by the count in the state, and Edit5 is left empty here, so the count is
  // set directly.
  State().Input.Splitter_Count = 6;
  ModalScript script;
  script.Then([](QWidget* dialog) {
    auto* form = qobject_cast<TForm6*>(dialog);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "s");
    QStringList items;
    for (int i = 0; i < form->ListBox1->count(); ++i) items << form->ListBox1->item(i)->text();
    // n = 4 would give s = 150 and n = 8 would give s = 25; neither is listed. The rows run from
    // the widest gap to the narrowest.
    EXPECT_EQ(items.join("|"), "s=100.00   n=5|s=66.67   n=6|s=42.86   n=7");
    EXPECT_EQ(form->ListBox1->currentRow(), 1);  // the count entered
    // Each entry keeps the list's own item height.
    const QRect second = form->ListBox1->visualItemRect(form->ListBox1->item(1));
    EXPECT_EQ(second.height(), platform::Px(17));
    EXPECT_EQ(second.top(), platform::Px(17));
    form->Button1->click();
  });
  Click(w.Button3);
  EXPECT_EQ(script.Pending(), 0);
  // Only the count and the gap are taken over; the width keeps its typed form, unlike after a
  // search.
  EXPECT_EQ(Texts({w.Edit2, w.Edit5, w.Edit6}), (std::vector<std::string>{"1000", "6", "66.67"}));
  EXPECT_EQ(State().Candidates.Candidate_Selected, 1);

  // No gap fits: a message and no dialog; a width out of range is refused and emptied.
  ASSERT_TRUE(air_testing::ShowActive(&w));  // active again after the dialog
  // 250 leaves s = 150 for one splitter and s = 25 for two, both outside the gaps listed above.
  // The width itself is within its range, so this is the message without a dialog and Edit2 is not
  // emptied.
  w.Edit2->setText("250");
  Click(w.Button3);
  w.Edit2->setText("2000");
  Click(w.Button3);
  EXPECT_EQ(MessageTexts(*m_services),
            (std::vector<std::string>{
                "Error: No distance between the splitters is found for specified conditions !",
                "Error: Width of the silencer is out of the dimension range !\n"
                "130 mm <= B <= 1600 mm"}));
  EXPECT_EQ(Message(0).icon, MsgIcon::Information);
  EXPECT_EQ(Message(1).icon, MsgIcon::Warning);
  EXPECT_EQ(w.Edit2->text(), "");
  // The focus goes back to the refused edit so that the width can be typed again.
  EXPECT_EQ(FocusName(), "Edit2");
  EXPECT_TRUE(script.Unexpected().isEmpty());
}

// "B" opens its dialog also without a row; OK then closes and changes nothing.
TEST_F(SearchCommandsTest, WidthListWithAndWithoutRows) {
  TForm1& w = Shown();
  Fill(w, {"100", "", "", "", "2", "100"});
  ModalScript script;
  script.Then([](QWidget* dialog) {
    auto* form = qobject_cast<TForm7*>(dialog);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "B");
    // With d = s = 100 each splitter takes 200 mm, so B runs from 200 for n = 1 to 1600 for n = 8,
    // the widest allowed. That makes 8 rows, the last at index 7.
    ASSERT_EQ(form->ListBox1->count(), 8);
    EXPECT_EQ(form->ListBox1->item(7)->text(), "B=1600.00   n=8");
    form->ListBox1->setCurrentRow(7);
    form->Button1->click();
  });
  State().Input.Splitter_Count = 2;
  Click(w.Button4);
  EXPECT_EQ(Texts({w.Edit2, w.Edit5, w.Edit6}), (std::vector<std::string>{"1600.00", "8", "100"}));
  EXPECT_EQ(State().Input.Silencer_Width, 1600);

  // One splitter would already need 100 + 5000 = 5100 mm, far over 1600, so the list is empty.
  w.Edit6->setText("5000");
  script.Then([](QWidget* dialog) {
    auto* form = qobject_cast<TForm7*>(dialog);
    EXPECT_EQ(form->ListBox1->count(), 0);
    form->Button1->click();
  });
  Click(w.Button4);
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_EQ(Texts({w.Edit2, w.Edit5}), (std::vector<std::string>{"1600.00", "8"}));
  // The state is checked as well as the edits: OK on an empty list must not store a count or width
  // from a row that does not exist.
  EXPECT_EQ(State().Input.Splitter_Count, 8);
  EXPECT_EQ(State().Input.Silencer_Width, 1600);
  EXPECT_EQ(Messages(), 0u);
  EXPECT_TRUE(script.Unexpected().isEmpty());
}

// d = 200, B = 1200, H = 600, L = 1500, n = 4, s = 100: v = V / 864 m/s.
TEST_F(SearchCommandsTest, OutputCommandsComputeThenOpenTheirWindow) {
  // The divisor 864 is the free area times the seconds of an hour: 4 gaps · 0.1 m · 0.6 m = 0.24
  // m², and 0.24 · 3600 = 864.
  TForm1& w = Shown();
  Fill(w, {"200", "1200", "600", "1500", "4", "100", "13824"});  // 16 m/s
  std::vector<std::string> opened;
  ModalScript script;
  // Four steps serve five clicks: the last click is refused before a window opens, so a window
  // there would find no step.
  for (int i = 0; i < 4; ++i) {
    script.Then([&opened](QWidget* window) {
      opened.push_back(window->objectName().toStdString() + " " +
                       window->windowTitle().toStdString());
      window->close();
    });
  }
  Click(w.Button8);
  EXPECT_TRUE(w.CheckBox1->isChecked());
  // Index 2 is 250 Hz: 2 + 1500/100 = 17 dB. The pressure drop is 5 · 16 = 80 Pa, which brings no
  // warning because no limit was entered when this command ran.
  EXPECT_FLOAT_EQ(State().Result.Result_Attenuation[2], 17);
  EXPECT_FLOAT_EQ(State().Result.Result_PressureDrop, 80);
  w.Edit7->setText("12096");  // 14 m/s
  Click(w.Button8);
  // The command sets the box both ways: 16 m/s checked it and 14 m/s clears it again.
  EXPECT_FALSE(w.CheckBox1->isChecked());
  Click(w.Button11);
  w.Edit7->clear();  // "Geometry" reads no air flow
  Click(w.Button10);
  EXPECT_EQ(opened, (std::vector<std::string>{"TForm9 De Graph", "TForm9 De Graph",
                                              "TForm12 Print Preview", "TForm11 Geometry"}));
  // The later commands check the default 50 Pa the first filled in.
  const std::string warning =
      "Error: Pressure drop exceeds input data limit !\nPressure drop across the silencer is 70 Pa "
      ".";
  // Two warnings for four windows: the second "De Graph" and the print preview each find 5 · 14 =
  // 70 Pa above 50 Pa. "Geometry" adds none, and a warning does not keep the window from opening.
  EXPECT_EQ(MessageTexts(*m_services), (std::vector<std::string>{warning, warning}));

  // A velocity out of range: its message and no window.
  w.Edit7->setText("21600");  // 25 m/s
  Click(w.Button11);
  ASSERT_EQ(Messages(), 3u);
  EXPECT_EQ(Message(2).text,
            "Error: Air velocity is out of range [2m/s-20m/s] !\n"
            "Air velocity through the silencer is 25.0 m/s .");
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_TRUE(script.Unexpected().isEmpty()) << script.Unexpected().join("; ").toStdString();
}

// LwA of the linear tables at B·H = 0.72 m²: 38.3 dB(A).
TEST_F(SearchCommandsTest, NrGraphAsksAboutTheAirFlowNoise) {
  TForm1& w = Shown();
  // 8640/864 = 10 m/s, within the velocity range, so the noise is the only thing to ask about.
  Fill(w, {"200", "1200", "600", "1500", "4", "100", "8640"});
  std::vector<std::string> opened;
  ModalScript script;
  for (int i = 0; i < 2; ++i) {
    script.Then([&opened](QWidget* window) {
      opened.push_back(window->objectName().toStdString());
      window->close();
    });
  }
  Click(w.Button9);                              // no limit, no fan spectrum: the window at once
  // The limit lies 0.1 dB below the computed 38.3 dB(A), so the noise just exceeds it.
  State().Input.Silencer_MaxSoundPower = 38.2f;  // as leaving Edit10 stores it
  m_services->QueueAnswer(MsgAnswer::Cancel);
  Click(w.Button9);
  m_services->QueueAnswer(MsgAnswer::Ok);
  Click(w.Button9);
  // Three clicks open two windows: the first without a question and the third after OK. Cancel
  // opens none.
  EXPECT_EQ(opened, (std::vector<std::string>{"TForm10", "TForm10"}));
  ASSERT_EQ(Messages(), 2u);
  EXPECT_EQ(Message(0).text,
            "Air flow noise of the silencer :\n\nThe A-weighted sound power level LwA is 38.3 "
            "dB(A) .\n\nError: The A-weighted sound power level exceeds input data limit !");
  EXPECT_EQ(Message(0).caption, "Nr Graph");
  EXPECT_EQ(Message(0).icon, MsgIcon::Warning);
  EXPECT_EQ(Message(0).buttons, MsgButtons::OkCancel);
  EXPECT_TRUE(script.Unexpected().isEmpty());
}

TEST_F(SearchCommandsTest, ListOpensItsWindow) {
  TForm1& w = Shown();
  ModalScript script;
  bool opened = false;
  // The step closes whatever window has opened, so the click returns even when the type is wrong;
  // the flag is judged afterwards.
  script.Then([&opened](QWidget* window) {
    opened = qobject_cast<TForm13*>(window) != nullptr;
    window->close();
  });
  Click(w.Button13);
  EXPECT_TRUE(opened);
  EXPECT_EQ(Messages(), 0u);
}

// "Save": the line of the silencer appended to project.nal in the current directory.
TEST_F(SearchCommandsTest, SaveAppendsTheLineOfTheSilencer) {
  TForm1& w = Shown();
  Fill(w, {"100", "800", "600", "1500", "4", "100", "5000"});
  Click(w.Button12);
  Click(w.Button12);
  // The same silencer saved twice gives two equal lines: duplicates are kept, and the second save
  // appends instead of replacing the file.
  const std::string line = "RQ-2-100-800-600-1500-100-4 5000 17 0.72 144\n";
  EXPECT_EQ(air_testing::ReadBytes(m_work.File("project.nal")), line + line);
  EXPECT_EQ(Messages(), 0u);

  // A failed check writes nothing.
  w.Edit2->setText("790");
  Click(w.Button12);
  ASSERT_EQ(Messages(), 1u);
  EXPECT_EQ(air_testing::ReadBytes(m_work.File("project.nal")), line + line);

  // A full list takes no more, and says so.
  std::string full;
  // The file is filled to exactly kListCapacity lines, the 127 named in the message, so the next
  // save is the first one refused. The width goes back to 800 first, so that only the full list
  // can stop it.
  for (int i = 0; i < kListCapacity; ++i) full += line;
  m_work.WriteFile("project.nal", full);
  w.Edit2->setText("800");
  Click(w.Button12);
  ASSERT_EQ(Messages(), 2u);
  EXPECT_EQ(Message(1).text,
            "Error: The list of silencers is full !\nproject.nal holds 127 silencers.");
  EXPECT_EQ(Message(1).caption, "Error");
  // The refused save leaves the file byte for byte as it was.
  EXPECT_EQ(air_testing::ReadBytes(m_work.File("project.nal")), full);
}

}  // namespace
}  // namespace search_and_output_commands_test
}  // namespace rq
