// The list workbook, read back by unzipping it: the header texts and the rows as numbers and
// texts in their named ranges.
#include "silencer/output/list_export.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/testing/fixture_files.h"

namespace rq {
namespace list_export_test {
namespace {

// One part of the workbook, by `unzip -p`; empty when it is not there.
std::string Part(const std::string& workbook, const std::string& part) {
  const std::string command = "unzip -p '" + workbook + "' '" + part + "' 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

bool Has(const std::string& xml, const std::string& piece) {
  return xml.find(piece) != std::string::npos;
}

class ListExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_header.SilencerProject_Name = "Concert hall";
    m_header.SilencerProject_Customer = "Łódź & Co <east>";
    m_header.SilencerProject_Info = "Зал 2";
  }
  air_testing::TempFolder m_folder;
  SilencerHeader m_header;
};

TEST(ExportRows, TakeTheGridsNumbersUpToTheFirstBlank) {
  auto row = ExportRowFromTexts(
      {"3", "RQ-2-100-1200-600-1500-100-6-P", "846 m3/h", "17 dB", "1.3 m3", "212 kg"});
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->position, 3);
  EXPECT_EQ(row->key, "RQ-2-100-1200-600-1500-100-6-P");
  EXPECT_DOUBLE_EQ(row->airFlow, 846);
  EXPECT_DOUBLE_EQ(row->volume, 1.3);
  EXPECT_DOUBLE_EQ(row->mass, 212);
  EXPECT_FALSE(ExportRowFromTexts({"", "K", "1 m3/h", "1 dB", "1 m3", "1 kg"}).has_value());
  EXPECT_FALSE(ExportRowFromTexts({"1", "K", "m3/h", "1 dB", "1 m3", "1 kg"}).has_value());
}

TEST_F(ListExportTest, WorkbookHoldsTheHeaderAndTheRowsInTheirRanges) {
  const std::string path = m_folder.File("list.xlsx");
  std::vector<ExportRow> rows{{1, "RQ-2-100-1200-600-1500-100-6-P", 846, 17, 1.3, 212},
                              {2, "RQ-3-200-1600-900-2000-200-4", 12000, 25, 2.9, 389},
                              {3, "RQ-2-100-520-600-1500-30-4", 5000, 9, 0.5, 98}};
  ASSERT_TRUE(WriteListWorkbook(path, m_header, rows));
  EXPECT_EQ(m_folder.Names(), (std::vector<std::string>{"list.xlsx"}));

  const std::string book = Part(path, "xl/workbook.xml");
  EXPECT_TRUE(Has(book, R"(<definedName name="Header">Silencers!$B$1:$B$5</definedName>)")) << book;
  EXPECT_TRUE(Has(book, R"(<definedName name="List">Silencers!$A$8:$F$10</definedName>)")) << book;
  const std::string sheet = Part(path, "xl/worksheets/sheet1.xml");
  const std::string strings = Part(path, "xl/sharedStrings.xml");
  // Numbers are plain values, texts shared strings.
  EXPECT_TRUE(Has(sheet, R"(<c r="A8" s="2"><v>1</v></c>)")) << sheet;
  EXPECT_TRUE(Has(sheet, R"(<c r="C8" s="3"><v>846</v></c>)"));
  EXPECT_TRUE(Has(sheet, R"(<c r="E9" s="4"><v>2.9</v></c>)"));
  EXPECT_TRUE(Has(sheet, R"(<c r="F10" s="3"><v>98</v></c>)"));
  EXPECT_TRUE(Has(sheet, R"(<c r="B10" t="s">)"));
  EXPECT_FALSE(Has(sheet, R"(r="A11")"));
  for (const char* text : {"Concert hall", "Łódź &amp; Co &lt;east&gt;", "Зал 2",
                           "RQ-3-200-1600-900-2000-200-4", "Weight [kg]"})
    EXPECT_TRUE(Has(strings, text)) << text;
}

// The position stands at the left of its column, most of a column's width before the key at the
// left of the next one (right aligned, "100" ran into "RQ-2-…").
TEST_F(ListExportTest, PositionStandsApartFromTheKey) {
  const std::string path = m_folder.File("list.xlsx");
  ASSERT_TRUE(
      WriteListWorkbook(path, m_header, {{100, "RQ-2-100-1200-600-1500-100-6", 1, 2, 3, 4}}));
  const std::string sheet = Part(path, "xl/worksheets/sheet1.xml");
  const std::string styles = Part(path, "xl/styles.xml");
  const std::string cell = R"(<c r="A8" s=")";
  const std::size_t at = sheet.find(cell);
  ASSERT_NE(at, std::string::npos) << sheet;
  const int style = std::stoi(sheet.substr(at + cell.size()));
  // The cell's format, counted among the cell formats.
  std::size_t xf = styles.find("<cellXfs");
  for (int k = 0; k <= style && xf != std::string::npos; ++k) xf = styles.find("<xf ", xf + 1);
  ASSERT_NE(xf, std::string::npos) << styles;
  const std::string format = styles.substr(xf, styles.find("</xf>", xf) - xf);
  EXPECT_TRUE(Has(format, R"(horizontal="left")")) << format;
}

// The header's labels stand in the first column (above the positions): it is wide enough for
// the longest of them, so that none prints cut. Widths are in characters of the sheet's font.
TEST_F(ListExportTest, FirstColumnHoldsTheLongestHeaderLabel) {
  const std::string path = m_folder.File("list.xlsx");
  ASSERT_TRUE(WriteListWorkbook(path, m_header, {}));
  const std::string sheet = Part(path, "xl/worksheets/sheet1.xml");
  const std::string column = R"(<col min="1" max="1" width=")";
  const std::size_t at = sheet.find(column);
  ASSERT_NE(at, std::string::npos) << sheet;
  const double width = std::stod(sheet.substr(at + column.size()));
  EXPECT_GE(width, 12.0);  // "Information" and a character to spare
  EXPECT_TRUE(Has(sheet, R"(<c r="A5" s="1" t="s">)")) << sheet;  // "Information", bold
}

// Bytes that are not UTF-8 (a file from an old code page) are written as U+FFFD, so the
// workbook stays readable XML.
TEST_F(ListExportTest, TextsThatAreNotUtf8KeepTheWorkbookReadable) {
  const std::string path = m_folder.File("codepage.xlsx");
  m_header.SilencerProject_Name = "Du\x9ailnik";  // "Dušilnik" in code page 1250
  m_header.SilencerProject_Info = std::string("cut \xD0");
  ASSERT_TRUE(WriteListWorkbook(path, m_header, {{1, "RQ-2-\xFF\xBF-\xEF\xBF\xBF", 1, 2, 3, 4}}));
  const std::string strings = Part(path, "xl/sharedStrings.xml");
  for (const char* text :
       {"Du\xEF\xBF\xBDilnik", "cut \xEF\xBF\xBD",
        "RQ-2-\xEF\xBF\xBD\xEF\xBF\xBD-\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", "Łódź &amp; Co"})
    EXPECT_TRUE(Has(strings, text)) << text;
  EXPECT_FALSE(Has(strings, "\x9a"));
}

// The sheet prints landscape, one page across and as many down as the list needs, with the
// project texts and the column headings (rows 1 to 7) at the top of every page: portrait, its
// six columns took two pages across.
TEST_F(ListExportTest, SheetPrintsOnePageAcrossWithItsHeadingsOnEveryPage) {
  const std::string path = m_folder.File("list.xlsx");
  std::vector<ExportRow> rows;
  for (int i = 1; i <= 127; ++i)
    rows.push_back({i, "RQ-3-200-1600-900-2000-200-4", 12000, 25, 2.9, 389});
  ASSERT_TRUE(WriteListWorkbook(path, m_header, rows));
  const std::string sheet = Part(path, "xl/worksheets/sheet1.xml");
  EXPECT_TRUE(Has(sheet, R"(<pageSetUpPr fitToPage="1"/>)")) << sheet;
  EXPECT_TRUE(Has(sheet, R"(orientation="landscape")")) << sheet;
  EXPECT_TRUE(Has(sheet, R"(fitToHeight="0")")) << sheet;
  EXPECT_FALSE(Has(sheet, R"(fitToWidth=)")) << sheet;  // absent: one page, the default
  const std::string book = Part(path, "xl/workbook.xml");
  EXPECT_TRUE(Has(
      book,
      R"(<definedName name="_xlnm.Print_Titles" localSheetId="0">Silencers!$1:$7</definedName>)"))
      << book;
}

// An empty list writes the template and the header texts, "List" one empty row.
TEST_F(ListExportTest, EmptyListWritesTheHeaderOnly) {
  const std::string path = m_folder.File("empty.xlsx");
  ASSERT_TRUE(WriteListWorkbook(path, m_header, {}));
  EXPECT_TRUE(Has(Part(path, "xl/workbook.xml"), "Silencers!$A$8:$F$8"));
  EXPECT_FALSE(Has(Part(path, "xl/worksheets/sheet1.xml"), R"(r="A8")"));
  EXPECT_TRUE(Has(Part(path, "xl/sharedStrings.xml"), "Concert hall"));
}

// A folder that cannot be written: the error names the file, and nothing is left behind; an
// old file stays as it was when the new one cannot be written.
TEST_F(ListExportTest, FailedWriteLeavesNoHalfFile) {
  const std::string missing = m_folder.File("no/such/folder/list.xlsx");
  auto written = WriteListWorkbook(missing, m_header, {});
  ASSERT_FALSE(written.has_value());
  EXPECT_EQ(
      written.error().message.rfind("Error: Can not write the workbook !\n" + missing + ": ", 0),
      0u)
      << written.error().message;
  EXPECT_TRUE(m_folder.Names().empty());

  const std::string old = m_folder.WriteFile("old.xlsx", "old contents");
  {
    air_testing::FileSizeLimit limit(1000);
    EXPECT_FALSE(WriteListWorkbook(old, m_header, {{1, "K", 1, 2, 3, 4}}).has_value());
  }
  EXPECT_EQ(air_testing::ReadBytes(old), "old contents");
  EXPECT_EQ(m_folder.Names(), (std::vector<std::string>{"old.xlsx"}));
}

}  // namespace
}  // namespace list_export_test
}  // namespace rq
