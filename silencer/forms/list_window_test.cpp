// The "List" window over a project.nal in the working folder: the grid shows the file, the
// deletions change the file at once, the printout and the workbook take the list as read.
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/recording_print_job.h"
#include "platform/core/services.h"
#include "platform/qt/forms.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "silencer/forms/list_window.h"
#include "silencer/forms/print_preview_window.h"
#include "silencer/forms/rq_forms_fixture.h"

namespace rq {
namespace list_window_test {
namespace {

using air_testing::Click;

constexpr const char* kFixture =
    "RQ-2-100-1200-600-1500-100-6-P-V 845.6 17 1.26 212\n"
    "RQ-3-200-1600-900-2000-200-4 12000 25 2.88 389\n"
    "RQ-2-100-520-600-1500-30-4-F 5000 9 0.47 98\n"
    "RQ-2-100-800-300-500-100-4 2000 4 0.12 35\n"
    "RQ-3-100-1040-1200-3000-30-8-P-F-V 9000 33 3.74 410";  // no line break at the end

class ListWindowTest : public RqFormsTest {
 protected:
  void SetUp() override {
    RqFormsTest::SetUp();
    m_savedCwd = std::filesystem::current_path();
    std::filesystem::current_path(m_work.Path());
  }
  void TearDown() override {
    std::filesystem::current_path(m_savedCwd);
    RqFormsTest::TearDown();
  }
  std::string File() const { return air_testing::ReadBytes(m_work.File("project.nal")); }
  static std::vector<std::string> Row(const TForm13& w, int row) {
    std::vector<std::string> texts;
    for (int c = 0; c < w.StringGrid1->columnCount(); ++c) {
      const QTableWidgetItem* item = w.StringGrid1->item(row, c);
      texts.push_back(item ? item->text().toStdString() : "");
    }
    return texts;
  }
  static std::vector<std::string> Keys(const TForm13& w) {
    std::vector<std::string> keys;
    for (int r = 0; r < w.StringGrid1->rowCount(); ++r) keys.push_back(Row(w, r)[1]);
    return keys;
  }

  std::filesystem::path m_savedCwd;
};

TEST_F(ListWindowTest, GridShowsTheFileAsTheListReadsIt) {
  m_work.WriteFile("project.nal", kFixture);
  TForm13 w(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&w));
  std::vector<std::string> headings;
  for (int c = 0; c < w.StringGrid1->columnCount(); ++c)
    headings.push_back(w.StringGrid1->horizontalHeaderItem(c)->text().toStdString());
  EXPECT_EQ(headings, (std::vector<std::string>{"Pos", "Key", "Air flow rate", "De 250Hz", "Volume",
                                                "Weight"}));
  ASSERT_EQ(w.StringGrid1->rowCount(), 5);
  EXPECT_EQ(Row(w, 0), (std::vector<std::string>{"1", "RQ-2-100-1200-600-1500-100-6-P-V",
                                                 "846 m3/h", "17 dB", "1.3 m3", "212 kg"}));
  EXPECT_EQ(Row(w, 4), (std::vector<std::string>{"5", "RQ-3-100-1040-1200-3000-30-8-P-F-V",
                                                 "9000 m3/h", "33 dB", "3.7 m3", "410 kg"}));
  EXPECT_EQ(w.StringGrid1->columnWidth(1), 275);
  EXPECT_TRUE(m_services->Messages().empty());
  Click(w.Button5);
  EXPECT_FALSE(w.isVisible());
}

// "Delete position" takes the selected position out of the file; the selection keeps its
// number, so pressing again takes the position that moved up.
TEST_F(ListWindowTest, DeletePositionsChangesTheFileEachTime) {
  m_work.WriteFile("project.nal", kFixture);
  State().Saved.SavedList_Selected = 4;
  TForm13 w(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&w));
  EXPECT_EQ(State().Saved.SavedList_Selected, 0);  // each opening starts at the first
  Click(w.Button1);
  EXPECT_EQ(File().rfind("RQ-3-200-1600-900-2000-200-4 12000", 0), 0u);

  ASSERT_TRUE(w.StringGrid1->SelectRow(2));
  EXPECT_EQ(State().Saved.SavedList_Selected, 2);
  Click(w.Button1);
  EXPECT_EQ(File(),
            "RQ-3-200-1600-900-2000-200-4 12000 25 2.88 389\n"
            "RQ-2-100-520-600-1500-30-4-F 5000 9 0.47 98\n"
            "RQ-3-100-1040-1200-3000-30-8-P-F-V 9000 33 3.74 410");
  EXPECT_EQ(State().Saved.SavedList_Selected, 2);
  Click(w.Button1);  // the last line, kept without its break until now
  EXPECT_EQ(File(),
            "RQ-3-200-1600-900-2000-200-4 12000 25 2.88 389\n"
            "RQ-2-100-520-600-1500-30-4-F 5000 9 0.47 98\n");
  Click(w.Button1);  // beyond the last position: unchanged
  EXPECT_EQ(Keys(w), (std::vector<std::string>{"RQ-3-200-1600-900-2000-200-4",
                                               "RQ-2-100-520-600-1500-30-4-F"}));
  EXPECT_EQ(Row(w, 1)[0], "2");

  Click(w.Button2);
  EXPECT_EQ(File(), "");
  ASSERT_EQ(w.StringGrid1->rowCount(), 1);  // the headings and one empty row
  EXPECT_EQ(Row(w, 0), std::vector<std::string>(6, ""));
  EXPECT_EQ(m_work.Names(), (std::vector<std::string>{"project.nal"}));
  EXPECT_TRUE(m_services->Messages().empty());
}

// A click on a row chooses its position even when that row is already the current one, and a
// remembered position past the list highlights no row.
TEST_F(ListWindowTest, ClickOnAnyRowChoosesItsPosition) {
  m_work.WriteFile("project.nal", kFixture);
  TForm13 w(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&w));
  auto clickRow = [&w](int row) {
    air_testing::ClickAt(w.StringGrid1->viewport(),
                         w.StringGrid1->visualItemRect(w.StringGrid1->item(row, 0)).center());
  };
  clickRow(4);
  EXPECT_EQ(State().Saved.SavedList_Selected, 4);
  Click(w.Button1);  // the fifth is gone; the remembered position lies past the list
  EXPECT_EQ(w.StringGrid1->rowCount(), 4);
  EXPECT_TRUE(w.StringGrid1->selectedItems().isEmpty());
  clickRow(0);
  EXPECT_EQ(State().Saved.SavedList_Selected, 0);
  clickRow(0);  // the same cell again
  EXPECT_EQ(State().Saved.SavedList_Selected, 0);
  Click(w.Button1);
  EXPECT_EQ(File().rfind("RQ-3-200-1600-900-2000-200-4 12000", 0), 0u);

  // Back on the first row after a click elsewhere: the click on the current cell still counts.
  clickRow(2);
  State().Saved.SavedList_Selected = 1;
  clickRow(2);
  EXPECT_EQ(State().Saved.SavedList_Selected, 2);
}

TEST_F(ListWindowTest, MissingFileIsAnEmptyListAndAnOverlongOneIsToldOnce) {
  {
    TForm13 w(nullptr);
    ASSERT_TRUE(air_testing::ShowActive(&w));
    EXPECT_EQ(w.StringGrid1->rowCount(), 1);
    Click(w.Button1);
    EXPECT_FALSE(std::filesystem::exists(m_work.File("project.nal")));
    EXPECT_TRUE(m_services->Messages().empty());
  }
  std::string lines;
  for (int i = 1; i <= 130; ++i) lines += "K" + std::to_string(i) + " 1 2 3 4\n";
  lines += "broken line\n";
  m_work.WriteFile("project.nal", lines);
  TForm13 w(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&w));
  EXPECT_EQ(w.StringGrid1->rowCount(), 127);
  ASSERT_EQ(m_services->Messages().size(), 1u);
  EXPECT_EQ(m_services->Messages()[0].text,
            "Error: The list holds more than 127 silencers !\nproject.nal: only the first 127 are "
            "shown.");
  EXPECT_EQ(m_services->Messages()[0].caption, "Calculation");
  Click(w.Button1);
  EXPECT_EQ(m_services->Messages().size(), 1u);
  EXPECT_EQ(File().rfind("K2 1 2 3 4\n", 0), 0u);
}

TEST_F(ListWindowTest, PrintShowsTheListAsReadAndCancelPrintsNothing) {
  m_work.WriteFile("project.nal", kFixture);
  TForm13 w(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&w));
  m_services->QueuePrintCancel();
  Click(w.Button4);
  platform::RecordingPrintJob& job = m_services->QueuePrintJob(4800, 6788);
  Click(w.Button4);
  ASSERT_TRUE(job.Ended());
  EXPECT_NE(job.Page().FindText("RQ-3-100-1040-1200-3000-30-8-P-F-V"), nullptr);
  EXPECT_NE(job.Page().FindText("Page 1"), nullptr);

  Click(w.Button2);
  platform::RecordingPrintJob& empty = m_services->QueuePrintJob(4800, 6788);
  Click(w.Button4);
  ASSERT_TRUE(empty.Ended());
  EXPECT_EQ(empty.Page().Texts().size(), 9u);  // title, frame headings and column headings
}

// The data sheet and the list print under names of their own beside the project, and a
// project not yet saved prints in the program's folder: printing both as proposed keeps both.
TEST_F(ListWindowTest, SheetAndListProposeFilesOfTheirOwn) {
  m_work.WriteFile("project.nal", kFixture);
  Window();  // its first showing starts a project not yet saved
  for (int saved = 0; saved < 2; ++saved) {
    if (saved == 1) platform::SetDocumentPath(m_work.File("hall.pro"));  // as Open and Save do
    TForm12 sheet(nullptr);
    ASSERT_TRUE(air_testing::ShowActive(&sheet));
    m_services->QueuePrintCancel();
    Click(sheet.Button2);
    TForm13 list(nullptr);
    ASSERT_TRUE(air_testing::ShowActive(&list));
    m_services->QueuePrintCancel();
    Click(list.Button4);
  }
  EXPECT_EQ(
      m_services->PrintProposals(),
      (std::vector<std::string>{m_program.File("project.pdf"), m_program.File("project list.pdf"),
                                m_work.File("hall.pdf"), m_work.File("hall list.pdf")}));
}

// The export writes the workbook chosen in the dialog; cancel writes nothing, a folder that
// cannot be written gets the "Error" box.
TEST_F(ListWindowTest, ExportWritesTheWorkbookChosen) {
  m_work.WriteFile("project.nal", kFixture);
  State().Header.SilencerProject_Name = "Concert hall";
  TForm13 w(nullptr);
  ASSERT_TRUE(air_testing::ShowActive(&w));
  m_services->QueueSaveFile(std::nullopt);
  Click(w.Button3);
  ASSERT_EQ(m_services->SaveDialogs().size(), 1u);
  EXPECT_EQ(m_services->SaveDialogs()[0].filter, "Microsoft Excel Workbook|*.xlsx|Any file|*.*");
  EXPECT_EQ(m_services->SaveDialogs()[0].defaultExt, "xlsx");
  EXPECT_TRUE(m_services->SaveDialogs()[0].overwritePrompt);
  EXPECT_EQ(m_work.Names(), (std::vector<std::string>{"project.nal"}));

  m_services->QueueSaveFile(m_work.File("chosen"));
  Click(w.Button3);
  const std::string book = m_work.File("chosen.xlsx");
  ASSERT_TRUE(std::filesystem::exists(book));
  std::string sheet;
  if (FILE* pipe = popen(("unzip -p '" + book + "' xl/worksheets/sheet1.xml").c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) sheet.append(buffer, n);
    pclose(pipe);
  }
  EXPECT_NE(sheet.find(R"(<c r="C8" s="3"><v>846</v></c>)"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find(R"(<c r="E12" s="4"><v>3.7</v></c>)"), std::string::npos);

  m_services->QueueSaveFile(m_work.File("missing/list.xlsx"));
  Click(w.Button3);
  ASSERT_EQ(m_services->Messages().size(), 1u);
  EXPECT_EQ(m_services->Messages()[0].caption, "Error");
  EXPECT_EQ(m_services->Messages()[0].icon, platform::MsgIcon::Warning);
  EXPECT_EQ(m_services->Messages()[0].text.rfind("Error: Can not write the workbook !\n", 0), 0u);
}

}  // namespace
}  // namespace list_window_test
}  // namespace rq
