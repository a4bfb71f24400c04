// The list file as the "List" window reads and changes it: the lines "Save" writes, lines it
// never writes (too long, too many, broken), and deleting without ever losing the file.
#include "silencer/core/saved_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/text_file.h"
#include "platform/testing/fixture_files.h"

namespace rq {
namespace saved_list_test {
namespace {

class SavedListTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& bytes) { return m_folder.WriteFile("project.nal", bytes); }
  std::string Path() const { return m_folder.File("project.nal"); }
  std::string File() const { return air_testing::ReadBytes(Path()); }
  SavedListReading Read() {
    auto reading = ReadSavedList(Path(), m_list);
    EXPECT_TRUE(reading.has_value());
    return reading.value_or(SavedListReading{});
  }

  air_testing::TempFolder m_folder;
  SavedSilencerList m_list;
};

TEST_F(SavedListTest, ReadsTheLinesSaveWritesAsTheGridShowsThem) {
  Write(
      "RQ-2-100-1200-600-1500-100-6-P-V 845.6 17 1.26 212\n"
      "RQ-3-200-1600-900-2000-200-4 12000 25 2.88 389 trailing words\n");
  const SavedListReading reading = Read();
  EXPECT_EQ(reading.lines, 2);
  EXPECT_EQ(reading.skippedLines, 0);
  ASSERT_EQ(m_list.SavedList_Count, 2);
  EXPECT_EQ(SavedListRow(m_list, 0), (SavedListTexts{"1", "RQ-2-100-1200-600-1500-100-6-P-V",
                                                     "846 m3/h", "17 dB", "1.3 m3", "212 kg"}));
  EXPECT_EQ(SavedListRow(m_list, 1), (SavedListTexts{"2", "RQ-3-200-1600-900-2000-200-4",
                                                     "12000 m3/h", "25 dB", "2.9 m3", "389 kg"}));
  EXPECT_EQ(SavedListNotice(Path(), reading), "");
}

// A line is taken or skipped whole; the position keeps the number of its own line.
TEST_F(SavedListTest, BrokenLinesAreSkippedAndPositionsKeepTheirLines) {
  const std::string longKey(50, 'K');
  Write(
      "A 1 2 3 4\n"
      "B 1 2 x 4\n"  // not a number
      "\n"           // empty
      "C 1 2 3\n"    // a field short
      + longKey +
      " 1 2 3 4\n"     // key beyond its 49 characters
      "D 1 2 nan 4\n"  // not a finite number
      "E\t5 6 7 8" +
      std::string(200, ' ') +
      "tail\n"          // longer than 98 characters: one line
      "F 9 10 11 12");  // no line break at the end
  m_list.SavedList_Keys[1] = "stale";
  const SavedListReading reading = Read();
  EXPECT_EQ(reading.lines, 8);
  EXPECT_EQ(reading.skippedLines, 5);
  ASSERT_EQ(m_list.SavedList_Count, 3);
  EXPECT_EQ(m_list.SavedList_Keys[0], "A");
  EXPECT_EQ(m_list.SavedList_Keys[1], "E");
  EXPECT_EQ(m_list.SavedList_Keys[2], "F");
  EXPECT_EQ(m_list.SavedList_FileLine[1], 6);
  EXPECT_FLOAT_EQ(m_list.SavedList_Mass[2], 12);
  EXPECT_EQ(SavedListNotice(Path(), reading), "Error: 5 line(s) of the list can not be read !\n" +
                                                  Path() +
                                                  ": they are not shown and stay in the file.");

  // Deleting "E" takes out its own line, whatever lies before it.
  ASSERT_TRUE(DeleteSavedPosition(Path(), m_list, 1));
  EXPECT_EQ(File().find("E\t5"), std::string::npos);
  EXPECT_NE(File().find("B 1 2 x 4\n"), std::string::npos);
  EXPECT_EQ(File().substr(File().size() - 12), "F 9 10 11 12");  // kept without a break
}

// A line ends at LF, CR LF or a CR alone. Whatever the window does, a line it does not show
// stays, and every line it keeps keeps its own line end; a line added ends as the first one.
TEST_F(SavedListTest, EveryLineEndReadsAndStaysAndLinesNotShownStay) {
  for (const std::string end : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(::testing::PrintToString(end));
    auto file = [&](std::initializer_list<const char*> lines) {
      std::string bytes;
      for (const char* line : lines) bytes += line + end;
      return bytes;
    };
    Write(file({"A 1 2 3 4", "broken", "B 5 6 7 8", "C 9 10 11 12"}));
    SavedListReading reading = Read();
    EXPECT_EQ(reading.lines, 4);
    EXPECT_EQ(reading.skippedLines, 1);
    ASSERT_EQ(m_list.SavedList_Count, 3);
    EXPECT_EQ(m_list.SavedList_Keys[2], "C");
    EXPECT_FLOAT_EQ(m_list.SavedList_Mass[0], 4);  // a CR is no blank of the last field

    ASSERT_TRUE(DeleteSavedPosition(Path(), m_list, 0));
    EXPECT_EQ(File(), file({"broken", "B 5 6 7 8", "C 9 10 11 12"}));
    ASSERT_TRUE(AppendListEntry(Path(), "D 1 1 1 1\n"));
    EXPECT_EQ(File(), file({"broken", "B 5 6 7 8", "C 9 10 11 12", "D 1 1 1 1"}));
    Read();
    EXPECT_EQ(m_list.SavedList_Count, 3);
    ASSERT_TRUE(DeleteAllSaved(Path()));
    EXPECT_EQ(File(), file({"broken"}));
    EXPECT_EQ(Read().skippedLines, 1);
    EXPECT_EQ(m_list.SavedList_Count, 0);
  }
  // Lines of both kinds in one file, the last without its line end.
  Write("A 1 2 3 4\rB 1 2 3 4\r\nC 1 2 3 4");
  Read();
  ASSERT_EQ(m_list.SavedList_Count, 3);
  ASSERT_TRUE(DeleteSavedPosition(Path(), m_list, 1));
  EXPECT_EQ(File(), "A 1 2 3 4\rC 1 2 3 4");
  ASSERT_TRUE(AppendListEntry(Path(), "D 1 2 3 4\n"));
  EXPECT_EQ(File(), "A 1 2 3 4\rC 1 2 3 4\rD 1 2 3 4\r");
  // An empty LF line that comes to follow a CR alone takes a CR: it stays a line of its own.
  Write("A 1 2 3 4\rB 1 2 3 4\r\n\nC 1 2 3 4\n");
  EXPECT_EQ(Read().lines, 4);
  ASSERT_TRUE(DeleteSavedPosition(Path(), m_list, 1));
  EXPECT_EQ(File(), "A 1 2 3 4\r\rC 1 2 3 4\n");
  EXPECT_EQ(Read().lines, 3);
}

// Delete all keeps the positions past the list's capacity: they were never shown.
TEST_F(SavedListTest, DeleteAllKeepsWhatWasNotShown) {
  std::string lines;
  for (int i = 1; i <= 129; ++i) lines += "K" + std::to_string(i) + " 1 2 3 4\n";
  Write(lines);
  ASSERT_TRUE(Read().truncated);
  ASSERT_TRUE(DeleteAllSaved(Path()));
  EXPECT_EQ(File(), "K128 1 2 3 4\nK129 1 2 3 4\n");
}

// A key holding a NUL is binary data: its line is not read (and stays in the file).
TEST_F(SavedListTest, AKeyWithANulIsNotRead) {
  Write(std::string("A 1 2 3 4\nB\0C 1 2 3 4\n", 22));
  const SavedListReading reading = Read();
  EXPECT_EQ(reading.skippedLines, 1);
  ASSERT_EQ(m_list.SavedList_Count, 1);
  EXPECT_EQ(m_list.SavedList_Keys[0], "A");
  EXPECT_NE(File().find(std::string("B\0C", 3)), std::string::npos);
}

TEST_F(SavedListTest, MoreThanTheListHoldsStopsAtItsCapacity) {
  std::string lines;
  for (int i = 1; i <= 130; ++i) lines += "K" + std::to_string(i) + " 1 2 3 4\n";
  Write(lines);
  const SavedListReading reading = Read();
  EXPECT_TRUE(reading.truncated);
  ASSERT_EQ(m_list.SavedList_Count, 127);
  EXPECT_EQ(m_list.SavedList_Keys[126], "K127");
  EXPECT_EQ(SavedListNotice(Path(), reading), "Error: The list holds more than 127 silencers !\n" +
                                                  Path() + ": only the first 127 are shown.");
}

TEST_F(SavedListTest, MissingFileIsAnEmptyListAndAFolderIsRefused) {
  m_list.SavedList_Count = 3;
  EXPECT_EQ(Read().lines, 0);
  EXPECT_EQ(m_list.SavedList_Count, 0);
  EXPECT_TRUE(DeleteSavedPosition(Path(), m_list, 0));  // nothing to delete
  EXPECT_FALSE(std::filesystem::exists(Path()));

  std::filesystem::create_directory(Path());
  m_list.SavedList_Count = 3;
  auto reading = ReadSavedList(Path(), m_list);
  ASSERT_FALSE(reading.has_value());
  EXPECT_EQ(m_list.SavedList_Count, 0);
  EXPECT_EQ(
      reading.error().message.rfind("Error: Can not read the list of silencers !\n" + Path(), 0),
      0u)
      << reading.error().message;
}

TEST_F(SavedListTest, DeleteTakesOutOnePositionAndDeleteAllEmptiesTheFile) {
  Write("A 1 2 3 4\nB 1 2 3 4\nC 1 2 3 4\nD 1 2 3 4\n");
  Read();
  ASSERT_TRUE(DeleteSavedPosition(Path(), m_list, 2));
  EXPECT_EQ(File(), "A 1 2 3 4\nB 1 2 3 4\nD 1 2 3 4\n");
  Read();
  ASSERT_TRUE(DeleteSavedPosition(Path(), m_list, 2));  // the position that moved up
  EXPECT_EQ(File(), "A 1 2 3 4\nB 1 2 3 4\n");
  Read();
  ASSERT_TRUE(DeleteSavedPosition(Path(), m_list, 5));  // beyond the last: unchanged
  EXPECT_EQ(File(), "A 1 2 3 4\nB 1 2 3 4\n");
  ASSERT_TRUE(DeleteAllSaved(Path()));
  EXPECT_EQ(File(), "");
  EXPECT_EQ(m_folder.Names(), (std::vector<std::string>{"project.nal"}));  // no temporary file
}

// Reading the list removes what killed saves of it left, also beside a list never written.
TEST_F(SavedListTest, ReadingRemovesTheTemporariesOfAKilledSave) {
  for (bool listThere : {true, false}) {
    SCOPED_TRACE(listThere);
    if (listThere) Write("A 1 2 3 4\n");
    m_folder.WriteFile(platform::TemporarySavePrefix(Path()) + "k1LLed", "A 1 2");
    Read();
    EXPECT_EQ(m_folder.Names(),
              listThere ? std::vector<std::string>{"project.nal"} : std::vector<std::string>{});
    std::filesystem::remove(Path());
  }
}

// A write that fails midway leaves the list as it was.
TEST_F(SavedListTest, FailedWriteKeepsTheList) {
  std::string lines;
  for (int i = 0; i < 100; ++i) lines += "RQ-2-100-1200-600-1500-100-6 845 17 1.26 212\n";
  Write(lines);
  Read();
  {
    air_testing::FileSizeLimit limit(1000);
    auto deleted = DeleteSavedPosition(Path(), m_list, 0);
    ASSERT_FALSE(deleted.has_value());
    EXPECT_EQ(deleted.error().message.rfind("Error: Can not change the list of silencers !\n", 0),
              0u);
  }
  EXPECT_EQ(File(), lines);
  EXPECT_EQ(m_folder.Names(), (std::vector<std::string>{"project.nal"}));
}

}  // namespace
}  // namespace saved_list_test
}  // namespace rq
