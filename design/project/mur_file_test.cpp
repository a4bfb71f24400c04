#include "design/project/mur_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "design/project/mur_fields.h"
#include "platform/core/text_file.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/source_tree.h"

namespace mur5 {
namespace mur_file_test {
namespace {

namespace fs = std::filesystem;

using air_testing::ReadBytes;
using air_testing::WriteBytes;

std::string Golden(const char* name) {
  return air_testing::SourcePath(std::string("design/project/testdata/") + name);
}

class MurFileTest : public ::testing::Test {
 protected:
  air_testing::TempFolder m_folder;
  fs::path m_dir = m_folder.Path();
};

// A record with a distinct value in every saved field, so that a swapped or skipped field shows.
ProjectState FilledState() {
  ProjectState s;
  s.Project_Name = "Офис «Север»";
  s.Project_User = "   ";
  s.Project_Object = "Корпус 2, этаж 3";
  s.Project_Designer = "Иванов И. И.";
  s.Project_Info = "Проверка: 50% нагрузки";
  int k = 0;
  for (const MurField& f : MurFields()) {
    ++k;
    if (f.integer) {
      s.*f.integer = k;
    } else {
      s.*f.real = static_cast<float>(k) + 0.25f;
    }
  }
  return s;
}

TEST_F(MurFileTest, NewThenSaveWritesTheAfterNewFile) {
  ProjectState s;  // all zero, as at program start
  ResetToNew(s);
  auto path = m_dir / "new.mur";
  ASSERT_TRUE(SaveProject(s, path));
  EXPECT_TRUE(air_testing::MatchesGoldenFile(ReadBytes(path), Golden("new_project.mur")));
}

TEST_F(MurFileTest, OpenRestoresTheAfterNewValues) {
  ProjectState s = FilledState();
  s.Project_Modified = 1;
  s.VarDiffuser_FixedWashers = 1;
  s.VarDiffuser_AngleByDtz = 1;
  ASSERT_TRUE(OpenProject(s, Golden("new_project.mur")));
  EXPECT_EQ(s.Project_Name, "");
  EXPECT_FLOAT_EQ(s.Room_Temperature, 22);
  EXPECT_FLOAT_EQ(s.Room_AllowedVelocity, 0.2f);
  EXPECT_EQ(s.Criteria_AcousticCategory, 1);
  EXPECT_FLOAT_EQ(s.VarDiffuser_BladeAngle, 30);
  EXPECT_EQ(s.Nozzle_DuctDiameterIndex, 10);
  EXPECT_EQ(s.Project_Modified, 0);
  EXPECT_EQ(s.VarDiffuser_FixedWashers, 0);
  EXPECT_EQ(s.VarDiffuser_AngleByDtz, 1);  // Open keeps it; only New clears it
}

// Opening a project removes what a killed save of it left beside it.
TEST_F(MurFileTest, OpenRemovesTheTemporariesOfAKilledSave) {
  ProjectState s;
  ResetToNew(s);
  const std::string path = m_folder.File("office.mur");
  ASSERT_TRUE(SaveProject(s, path));
  m_folder.WriteFile(platform::TemporarySavePrefix(path) + "k1LLed", "half a proj");
  ASSERT_TRUE(OpenProject(s, path));
  EXPECT_EQ(m_folder.Names(), std::vector<std::string>{"office.mur"});
}

// ... also when the save was the first of that name and was killed before its file existed:
// the project is not found, and what the save left goes all the same.
TEST_F(MurFileTest, OpenRemovesTheTemporariesOfAKilledFirstSave) {
  ProjectState s;
  const std::string path = m_folder.File("first.mur");
  m_folder.WriteFile(platform::TemporarySavePrefix(path) + "k1LLed", "half a proj");
  const auto opened = OpenProject(s, path);
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error().message, "Файл \"" + path + "\" не найден.");
  EXPECT_EQ(m_folder.Names(), std::vector<std::string>{});
}

// A file whose lines end in CR alone reads as one line: the message names the line ends, as
// a file cut short is named as such.
TEST_F(MurFileTest, CrOnlyLineEndsAreNamedAsTheFault) {
  std::string crOnly = ReadBytes(Golden("new_project.mur"));
  std::erase(crOnly, '\n');
  const std::string why = "Файл \"cr.mur\" не является файлом проекта Tarvo MUR (";
  const auto cr = ParseMurFile(ProjectState{}, crOnly, "cr.mur");
  ASSERT_FALSE(cr);
  EXPECT_EQ(cr.error().message, why + "строки разделены знаком CR без LF).");
  const auto cut = ParseMurFile(ProjectState{}, "Проект\r\nПользователь\r\n", "cr.mur");
  ASSERT_FALSE(cut);
  EXPECT_EQ(cut.error().message, why + "файл слишком короткий).");
}

TEST_F(MurFileTest, AnotherProjectRoundTrips) {
  ProjectState saved = FilledState();
  auto path = m_dir / "p.mur";
  ASSERT_TRUE(SaveProject(saved, path));
  ProjectState read;
  ASSERT_TRUE(OpenProject(read, path));
  EXPECT_EQ(read.Project_Name, saved.Project_Name);
  EXPECT_EQ(read.Project_User, "   ");
  EXPECT_EQ(read.Project_Designer, saved.Project_Designer);
  EXPECT_EQ(read.Project_Info, saved.Project_Info);
  for (const MurField& f : MurFields()) {
    SCOPED_TRACE(f.line);
    if (f.integer) {
      EXPECT_EQ(read.*f.integer, saved.*f.integer);
    } else if (f.line < 13 || &(read.*f.real) != &read.Supply_TemperatureK) {
      EXPECT_NEAR(read.*f.real, saved.*f.real, 0.051);
    }
  }
  // The supply air is one set written six times: the last line's values are what remain.
  EXPECT_EQ(FormatMurFile(read).bytes, FormatMurFile(saved).bytes);
}

TEST_F(MurFileTest, NumbersComeBackRoundedAndTheLastSupplyLineWins) {
  ProjectState s;
  ResetToNew(s);
  s.Room_Length = 12.345f;
  s.VarDiffuser_BladeAngle = 31.26f;
  std::string bytes = FormatMurFile(s).bytes;
  // Line 18 starts with other supply-air values than line 13.
  size_t line18 = bytes.rfind("\r\n", bytes.size() - 3) + 2;
  bytes.replace(line18, 4, "5.50");
  auto read = ParseMurFile(ProjectState{}, bytes, "x.mur");
  ASSERT_TRUE(read);
  EXPECT_FLOAT_EQ(read->Room_Length, 12.35f);
  EXPECT_FLOAT_EQ(read->VarDiffuser_BladeAngle, 31.3f);
  EXPECT_FLOAT_EQ(read->Supply_TemperatureK, 5.5f);
}

TEST_F(MurFileTest, LfOnlyFilesAndShortNumericLinesRead) {
  std::string bytes = ReadBytes(Golden("new_project.mur"));
  std::string lf;
  for (char c : bytes) {
    if (c != '\r') lf += c;
  }
  auto read = ParseMurFile(ProjectState{}, lf, "lf.mur");
  ASSERT_TRUE(read);
  EXPECT_FLOAT_EQ(read->Room_OccupiedZoneHeight, 1.8f);

  // Line 7 with three numbers takes its fourth from the start of line 8 and skips the rest of
  // line 8, so every later line shifts and the file ends before its last number: refused.
  std::string shortLine = lf;
  shortLine.replace(shortLine.find("0.00 0.00 1 0.20"), 16, "0.00 0.00 1");
  EXPECT_FALSE(ParseMurFile(ProjectState{}, shortLine, "short-line.mur"));
}

TEST_F(MurFileTest, MalformedFilesAreRefusedAndChangeNothing) {
  std::string good = ReadBytes(Golden("new_project.mur"));
  struct Case {
    int line;
    std::string bytes;
  } cases[] = {
      {__LINE__, ""},
      {__LINE__, "Проект\r\nПользователь\r\n"},
      {__LINE__, good.substr(0, good.size() / 2)},
      {__LINE__, "MZ\x90\0\x03\0\0\0"},
      {__LINE__, "a\r\nb\r\nc\r\nd\r\ne\r\nhello world\r\n"},
      {__LINE__, good.substr(0, good.find("0 0 1 35.00")) + "x 0 1 35.00\r\n"},
      {__LINE__,
       [&] {
         std::string g = good;
         g.replace(g.find("1 22.00"), 1, "1e99999");
         return g;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto path = m_dir / "bad.mur";
    WriteBytes(path, c.bytes);
    ProjectState s = FilledState();
    s.Project_Modified = 1;
    std::string before = FormatMurFile(s).bytes;
    auto opened = OpenProject(s, path);
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.error().message.find("bad.mur"), std::string::npos);
    EXPECT_EQ(FormatMurFile(s).bytes, before);
    EXPECT_EQ(s.Project_Modified, 1);
  }
  ProjectState s;
  EXPECT_FALSE(OpenProject(s, m_dir / "missing.mur"));
  EXPECT_FALSE(OpenProject(s, m_dir));
}

TEST_F(MurFileTest, TextsAreCutAndCannotShiftLines) {
  ProjectState s;
  ResetToNew(s);
  s.Project_Name = std::string(300, 'a');
  s.Project_Info = std::string(1100, 'b');
  s.Project_User = "две\r\nстроки";
  s.Project_Object = "日本 €";
  MurText text = FormatMurFile(s);
  EXPECT_EQ(text.replacedChars, 2);
  auto read = ParseMurFile(ProjectState{}, text.bytes, "t.mur");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Project_Name, std::string(255, 'a'));
  EXPECT_EQ(read->Project_Info, std::string(1023, 'b'));
  EXPECT_EQ(read->Project_User, "две  строки");
  EXPECT_EQ(read->Project_Object, "?? €");
  EXPECT_FLOAT_EQ(read->Room_Temperature, 22);

  // Over-long lines in a file are cut to the capacity on reading as well.
  std::string bytes = std::string(400, 'c') + text.bytes.substr(text.bytes.find("\r\n"));
  read = ParseMurFile(ProjectState{}, bytes, "t.mur");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Project_Name, std::string(255, 'c'));
}

TEST_F(MurFileTest, NonFiniteNumbersAreNeverWritten) {
  ProjectState s;
  ResetToNew(s);
  s.Room_Length = std::numeric_limits<float>::quiet_NaN();
  s.Room_Width = std::numeric_limits<float>::infinity();
  std::string bytes = FormatMurFile(s).bytes;
  EXPECT_EQ(bytes.find("nan"), std::string::npos);
  EXPECT_EQ(bytes.find("inf"), std::string::npos);
  EXPECT_TRUE(ParseMurFile(ProjectState{}, bytes, "n.mur"));
}

TEST_F(MurFileTest, FailedSaveKeepsTheOldFileAndTheFlag) {
  auto path = m_dir / "keep.mur";
  WriteBytes(path, "old");
  ProjectState s;
  ResetToNew(s);
  s.Project_Modified = 1;
  EXPECT_FALSE(SaveProject(s, (m_dir / "no-such-folder" / "x.mur").string()));
  EXPECT_EQ(s.Project_Modified, 1);
  ASSERT_TRUE(SaveProject(s, path));
  EXPECT_EQ(s.Project_Modified, 0);
  EXPECT_TRUE(air_testing::MatchesGoldenFile(ReadBytes(path), Golden("new_project.mur")));
  // No temporary file is left beside the target.
  int files = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(m_dir)) ++files;
  EXPECT_EQ(files, 1);
}

// A CR inside a text line is written back as a blank; reading it as one makes open, save,
// open give the text that was read.
TEST_F(MurFileTest, ALoneCrInATextReadsAsTheBlankItIsSavedAs) {
  std::string file = ReadBytes(Golden("new_project.mur"));
  file.replace(0, 0, "Office\rNorth\r");  // the first line: "Office\rNorth\r\r\n"
  auto read = ParseMurFile(ProjectState{}, file, "cr.mur");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Project_Name, "Office North ");
  auto again = ParseMurFile(ProjectState{}, FormatMurFile(*read).bytes, "saved.mur");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Project_Name, read->Project_Name);
}

// A NUL makes the reader refuse a file, so the writer never writes one: a NUL in a text is
// saved as a blank.
TEST_F(MurFileTest, ANulInATextIsSavedAsABlank) {
  ProjectState s = FilledState();
  s.Project_Designer = std::string("Иванов\0И.", 16);
  MurText text = FormatMurFile(s);
  EXPECT_EQ(text.bytes.find('\0'), std::string::npos);
  auto read = ParseMurFile(ProjectState{}, text.bytes, "nul.mur");
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read->Project_Designer, "Иванов И.");
}

// A pipe would block the reader; a device or a huge file would fill the memory. Each is refused
// with its name, and the open project stays as it was.
TEST_F(MurFileTest, OpenRefusesWhatIsNoRegularFileOrTooLarge) {
  const std::string pipe = m_folder.MakePipe("pipe.mur");
  const std::string huge =
      m_folder.WriteFile("huge.mur", std::string(platform::kLargestTextFile + 1, '\n'));
  struct Case {
    int line;
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      {__LINE__, pipe, "Не удается прочитать файл \"" + pipe + "\": это не обычный файл."},
      {__LINE__, "/dev/zero", "Не удается прочитать файл \"/dev/zero\": это не обычный файл."},
      {__LINE__, huge, "Не удается прочитать файл \"" + huge + "\": файл слишком большой."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = FilledState();
    s.Project_Modified = 1;
    auto opened = OpenProject(s, c.path);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().message, c.message);
    EXPECT_EQ(FormatMurFile(s).bytes, FormatMurFile(FilledState()).bytes);
    EXPECT_EQ(s.Project_Modified, 1);
  }
}

// Every name the file system allows can be saved: the temporary file's name is its own.
TEST_F(MurFileTest, SavesUnderTheLongestNameTheFileSystemAllows) {
  ProjectState s = FilledState();
  const std::string path = m_folder.File(std::string(251, 'p') + ".mur");
  ASSERT_TRUE(SaveProject(s, path));
  ProjectState read;
  ASSERT_TRUE(OpenProject(read, path));
  EXPECT_EQ(read.Project_Name, s.Project_Name);
}

TEST(ProjectNew, KeepsTheListedFieldsAndResetsTheRest) {
  ProjectState s = FilledState();
  s.VarDiffuser_AngleByDtz = 1;
  s.VarDiffuser_FixedInitialAngle = 1;
  s.Diffuser_Opening = 20;
  s.Grille_B = 0.5f;
  s.Criteria_StartPage = 5;
  s.Project_Modified = 1;
  ProjectState before = s;
  ResetToNew(s);
  EXPECT_EQ(s.Project_Name, "");
  EXPECT_EQ(s.Project_Info, "");
  EXPECT_EQ(s.Criteria_RatePerOlf, before.Criteria_RatePerOlf);
  EXPECT_EQ(s.Criteria_DesiredQuality, before.Criteria_DesiredQuality);
  EXPECT_EQ(s.Criteria_OutdoorQuality, before.Criteria_OutdoorQuality);
  EXPECT_EQ(s.Criteria_CO2Limit, before.Criteria_CO2Limit);
  EXPECT_EQ(s.Criteria_CO2Outdoor, before.Criteria_CO2Outdoor);
  EXPECT_EQ(s.Criteria_RoomTypeLevel, before.Criteria_RoomTypeLevel);
  EXPECT_EQ(s.Criteria_RoomTypeNode, before.Criteria_RoomTypeNode);
  EXPECT_EQ(s.Grille_SupplyMode, before.Grille_SupplyMode);
  EXPECT_EQ(s.Room_Length, 0);
  EXPECT_EQ(s.Criteria_ComfortCategory, 1);
  EXPECT_EQ(s.Grille_Opening, 100);
  EXPECT_EQ(s.Diffuser_Opening, 100);
  EXPECT_EQ(s.VarDiffuser_AngleByDtz, 0);
  EXPECT_EQ(s.VarDiffuser_FixedInitialAngle, 0);
  EXPECT_EQ(s.Project_Modified, 0);
  EXPECT_EQ(s.Grille_B, 0.5f);
  EXPECT_EQ(s.Criteria_StartPage, 5);
}

}  // namespace
}  // namespace mur_file_test
}  // namespace mur5
