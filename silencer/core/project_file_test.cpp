/*
 * Tests New, Open and Save of a project through real files in temporary folders, plus the pure
 * text functions beneath them. Most start from FilledProject, whose values differ from the
 * defaults so that a field wrongly reset or left behind shows up. Failure tests take a copy of the
 * state first and pass both to ExpectSameProject, which checks that a refused operation changed
 * nothing. Tables of cases carry `__LINE__`, so a failure points at its row.
 */
#include "silencer/core/project_file.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/text.h"
#include "platform/core/text_file.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/source_tree.h"

namespace rq {
namespace project_file_test {
namespace {

using air_testing::ReadBytes;
using air_testing::TempFolder;
using air_testing::WriteBytes;

std::string TestData(const std::string& name) {
  return air_testing::SourcePath("silencer/core/testdata/" + name);
}

// A project with every field set to something other than its New value.
SilencerState FilledProject() {
  // NewProject runs first, so the baseline is that of an empty project and everything set below
  // counts as an unsaved change.
  SilencerState state;
  NewProject(state);
  SilencerHeader& h = state.Header;
  h.SilencerProject_Name = "Office block, level 2";
  h.SilencerProject_Customer = std::string(255, 'c');  // the longest text the file holds
  h.SilencerProject_Reference = "";
  h.SilencerProject_Designer = "J. Novak";
  h.SilencerProject_Info = "  leading and trailing blanks  ";
  SilencerInput& in = state.Input;
  in.Silencer_Series = 1;
  in.Splitter_Thickness = 200;
  in.Silencer_Width = 1400;
  // 900.25 and 12345.5 are exact in binary and need no more than the two decimals of the file, so
  // they come back equal. 66.67f is not exact, but its text "66.67" reads back as the same float.
  in.Silencer_Height = 900.25f;
  in.Silencer_Length = 1750;
  in.Splitter_Distance = 66.67f;
  in.Splitter_Count = 5;
  in.Silencer_AirFlow = 12345.5f;
  in.Silencer_MaxVelocity = 12.5f;
  in.Silencer_MaxPressureDrop = 80;
  in.Silencer_MaxSoundPower = 55.5f;
  in.Option_PerforatedSheet = 1;
  in.Option_Foil = 1;
  in.Option_Screen = 1;
  in.Option_GuideRails = 1;
  in.Silencer_RequiredAttenuation = {5, 10, 15, 20, 25, 30, 35, 40};
  in.Silencer_FanSoundPower = {90, 88, 86, 84, 82, 80, 78, 76};
  // Results and the length search are set as well, although the file does not hold them. This lets
  // the tests tell "cleared" and "reset" from "was zero anyway".
  state.Result.Result_Velocity = 7;
  state.Result.Result_PressureDrop = 40;
  state.Result.Result_Mass = 120;
  state.Result.Result_Attenuation.fill(12);
  state.Result.Result_FlowNoise.fill(44);
  state.Result.Result_FlowNoiseLwA = 50;
  // Differs from the 500, 3000 and 250 that New and Open set, so a reset during a refused Open is
  // noticed.
  state.Search = {600, 2000, 100};
  return state;
}

void ExpectSameProject(const SilencerState& a, const SilencerState& b) {
  // Covers all texts and inputs at once, but only to the precision of the file. It also works for
  // an infinite input, where both sides render the same text. Names, path, results and search are
  // not in that text and are compared separately, by sample.
  EXPECT_EQ(ProjectFileText(a), ProjectFileText(b));
  EXPECT_EQ(a.Header.SilencerProject_FileName, b.Header.SilencerProject_FileName);
  EXPECT_EQ(a.Header.SilencerProject_FilePath, b.Header.SilencerProject_FilePath);
  EXPECT_EQ(a.Result.Result_Velocity, b.Result.Result_Velocity);
  EXPECT_EQ(a.Result.Result_Attenuation, b.Result.Result_Attenuation);
  EXPECT_EQ(a.Search.LengthSearch_Step, b.Search.LengthSearch_Step);
}

// The file of a new project, byte for byte: five empty texts, zeros, CR LF line ends.
TEST(ProjectFile, NewThenSaveGivesTheGoldenFile) {
  TempFolder folder;
  SilencerState state;
  NewProject(state);
  EXPECT_EQ(state.Header.SilencerProject_FileName, "project.pro");
  EXPECT_EQ(WindowTitle(state.Header), "Tarvo RQ - project.pro");
  // There is no path yet; the default file name alone does not spare the user the dialog.
  EXPECT_TRUE(SaveNeedsDialog(state.Header));

  std::string path = folder.File("new.pro");
  ASSERT_TRUE(SaveProject(state, path));
  // Compared with a stored file rather than with ProjectFileText, so an unintended change of the
  // format is caught even when writer and reader change together.
  EXPECT_TRUE(air_testing::MatchesGoldenFile(ReadBytes(path), TestData("new_project.pro")));
  EXPECT_EQ(state.Header.SilencerProject_FilePath, path);
  EXPECT_EQ(state.Header.SilencerProject_FileName, "new.pro");
  EXPECT_EQ(WindowTitle(state.Header), "Tarvo RQ - new.pro");
  // Now false for two reasons that both have to hold: the save stored the path, and a regular file
  // lies there.
  EXPECT_FALSE(SaveNeedsDialog(state.Header));
}

// Line formats: ints "%d", floats "%-1.2f", octaves "%-1.0f" (rounded to whole dB).
TEST(ProjectFile, NumberLines) {
  SilencerState state;
  NewProject(state);
  SilencerInput& in = state.Input;
  in.Splitter_Thickness = 100;
  in.Silencer_Width = 1200;
  in.Silencer_Height = 600;
  in.Silencer_Length = 1500;
  in.Splitter_Distance = 100;
  in.Splitter_Count = 6;
  in.Silencer_AirFlow = 5000;
  in.Silencer_MaxPressureDrop = 50;
  in.Silencer_RequiredAttenuation[2] = 15;
  // 80.4 and 80.6 lie on either side of the rounding limit and give 80 and 81; -3 shows that a
  // negative level is written as it is.
  in.Silencer_FanSoundPower = {80.4f, 80.6f, -3, 0, 0, 0, 0, 101};
  EXPECT_EQ(ProjectFileText(state),
            "\r\n\r\n\r\n\r\n\r\n"
            "0 100.00 1200.00 600.00 1500.00 100.00 6 5000.00 0.00 50.00 0.00 0 0 0 0\r\n"
            "0 0 15 0 0 0 0 0\r\n"
            "80 81 -3 0 0 0 0 101\r\n");
}

TEST(ProjectFile, NewKeepsTheGeometryAndTheFlowNoiseLevel) {
  SilencerState state = FilledProject();
  // FilledProject leaves the path empty, so one is set here; otherwise the check that New clears
  // it would pass without New doing anything.
  state.Header.SilencerProject_FilePath = "/somewhere/a.pro";
  NewProject(state);
  EXPECT_EQ(state.Header.SilencerProject_Name, "");
  EXPECT_EQ(state.Header.SilencerProject_FilePath, "");
  // The geometry survives New, while the series and thickness checked further down go to zero.
  EXPECT_EQ(state.Input.Silencer_Width, 1400);
  EXPECT_EQ(state.Input.Silencer_Height, 900.25f);
  EXPECT_EQ(state.Input.Silencer_Length, 1750);
  EXPECT_EQ(state.Input.Splitter_Distance, 66.67f);
  EXPECT_EQ(state.Input.Splitter_Count, 5);
  EXPECT_EQ(state.Input.Silencer_Series, 0);
  EXPECT_EQ(state.Input.Splitter_Thickness, 0);
  EXPECT_EQ(state.Input.Option_Screen, 0);
  EXPECT_EQ(state.Input.Silencer_FanSoundPower, Octaves{});
  EXPECT_EQ(state.Result.Result_Mass, 0);
  EXPECT_EQ(state.Result.Result_FlowNoise, Octaves{});
  // The one result that New leaves alone: still the 50 from FilledProject, while the mass beside
  // it went from 120 to 0.
  EXPECT_EQ(state.Result.Result_FlowNoiseLwA, 50);
  EXPECT_EQ(state.Search.LengthSearch_Min, 500);
  EXPECT_EQ(state.Search.LengthSearch_Max, 3000);
  EXPECT_EQ(state.Search.LengthSearch_Step, 250);
}

// Saved and opened again: the same texts and numbers, the floats rounded to two decimals and
// the octave levels to whole dB; the results cleared but LwA, the length search reset.
TEST(ProjectFile, RoundTrip) {
  TempFolder folder;
  SilencerState saved = FilledProject();
  // Both values are finer than the file: 10.4 is written as "10" and 66.666 as "66.67". Saving
  // does not round them in `saved`, only in the file.
  saved.Input.Silencer_RequiredAttenuation[1] = 10.4f;
  saved.Input.Splitter_Distance = 66.666f;
  std::string path = folder.File("office.pro");
  ASSERT_TRUE(SaveProject(saved, path));

  SilencerState opened;
  // Given to the state that is about to be opened into: the mass has to be cleared by Open, and
  // the level of 33 has to survive it.
  opened.Result.Result_Mass = 99;
  opened.Result.Result_FlowNoiseLwA = 33;
  ASSERT_TRUE(OpenProject(opened, path));
  EXPECT_EQ(opened.Header.SilencerProject_Name, saved.Header.SilencerProject_Name);
  EXPECT_EQ(opened.Header.SilencerProject_Customer, std::string(255, 'c'));
  EXPECT_EQ(opened.Header.SilencerProject_Reference, "");
  EXPECT_EQ(opened.Header.SilencerProject_Info, "  leading and trailing blanks  ");
  EXPECT_EQ(opened.Header.SilencerProject_FilePath, path);
  EXPECT_EQ(opened.Header.SilencerProject_FileName, "office.pro");
  EXPECT_EQ(opened.Input.Silencer_Series, 1);
  EXPECT_EQ(opened.Input.Silencer_Height, 900.25f);
  EXPECT_EQ(opened.Input.Splitter_Distance, 66.67f);
  EXPECT_EQ(opened.Input.Silencer_AirFlow, 12345.5f);
  EXPECT_EQ(opened.Input.Splitter_Count, 5);
  EXPECT_EQ(opened.Input.Option_Screen, 1);
  EXPECT_EQ(opened.Input.Option_GuideRails, 1);
  EXPECT_EQ(opened.Input.Silencer_RequiredAttenuation, (Octaves{5, 10, 15, 20, 25, 30, 35, 40}));
  EXPECT_EQ(opened.Input.Silencer_FanSoundPower, saved.Input.Silencer_FanSoundPower);
  EXPECT_EQ(opened.Result.Result_Mass, 0);
  EXPECT_EQ(opened.Result.Result_FlowNoiseLwA, 33);
  EXPECT_EQ(opened.Search.LengthSearch_Step, 250);
  // Holds although the two states differ in memory, 66.666 against 66.67, because both render to
  // the same text. This is also why a project does not count as changed after saving.
  EXPECT_EQ(ProjectFileText(opened), ProjectFileText(saved));
}

// Files written elsewhere with LF line ends, a missing last line end or remarks after the
// numbers read the same as the program's own.
TEST(ProjectFile, ReadsLfAndCrLfFiles) {
  TempFolder folder;
  // The values are chosen so that a shift by one position shows: a gap of 80 next to a count of 5,
  // and options 0 1 1 0 with different neighbours at both ends.
  const std::string numbers[] = {
      "1 200.00 1400.00 900.00 1750.00 80.00 5 9000.00 0.00 50.00 0.00 0 1 1 0", "0 0 15 0 0 0 0 0",
      "90 88 86 84 82 80 78 76"};
  // The rows are, in order: CR LF throughout; LF throughout; LF with none after the last line; and
  // LF with leading blanks, remarks behind the numbers and an additional ninth line.
  struct Case {
    int line;
    std::string bytes;
  } cases[] = {
      {__LINE__, "P\r\nC\r\nR\r\nD\r\nI\r\n" + numbers[0] + "\r\n" + numbers[1] + "\r\n" +
                     numbers[2] + "\r\n"},
      {__LINE__, "P\nC\nR\nD\nI\n" + numbers[0] + "\n" + numbers[1] + "\n" + numbers[2] + "\n"},
      {__LINE__, "P\nC\nR\nD\nI\n" + numbers[0] + "\n" + numbers[1] + "\n" + numbers[2]},
      {__LINE__, "P\nC\nR\nD\nI\n  " + numbers[0] + "  remark\n" + numbers[1] + " x\n" +
                     numbers[2] + " 1 2 3\nmore\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string path = folder.File("in.pro");
    WriteBytes(path, c.bytes);
    SilencerState state;
    // The second OpenProject call only supplies the message; GoogleTest evaluates what is streamed
    // after an assertion only when it fails.
    ASSERT_TRUE(OpenProject(state, path)) << OpenProject(state, path).error().message;
    EXPECT_EQ(state.Header.SilencerProject_Name, "P");
    EXPECT_EQ(state.Header.SilencerProject_Info, "I");
    EXPECT_EQ(state.Input.Silencer_Series, 1);
    EXPECT_EQ(state.Input.Splitter_Distance, 80);
    EXPECT_EQ(state.Input.Option_Foil, 1);
    EXPECT_EQ(state.Input.Option_GuideRails, 0);
    EXPECT_EQ(state.Input.Silencer_RequiredAttenuation[2], 15);
    EXPECT_EQ(state.Input.Silencer_FanSoundPower[7], 76);
  }
}

// A file that is not a sound project file is refused with a message naming it, and the open
// project stays as it was.
TEST(ProjectFile, RefusesMalformedFiles) {
  TempFolder folder;
  const std::string texts = "P\r\nC\r\nR\r\nD\r\nI\r\n";
  const std::string line6 =
      "0 100.00 1200.00 600.00 1500.00 100.00 6 5000.00 0.00 50.00 0.00 0 0 0 0";
  const std::string octaves = "0 0 15 0 0 0 0 0";
  // Builds a file with sound texts around three number lines, so each row can spoil one of them.
  // Where a row replaces the first text, `substr(3)` drops the original "P\r\n", which is three
  // bytes long.
  auto file = [&](const std::string& l6, const std::string& l7, const std::string& l8) {
    return texts + l6 + "\r\n" + l7 + "\r\n" + l8 + "\r\n";
  };
  // In `message` the sign % stands for the path, which is known only once the temporary folder
  // exists. An empty eighth line differs from an absent one: it is reported as holding 0 of 8
  // numbers, not as missing. In "0 0 15 0 0,5 0 0 0" the fifth number reads as 0, so the comma is
  // blamed on value 6. The rows with NUL bytes pass an explicit length, because a string built
  // from the plain literal would end at the first NUL.
  struct Case {
    int line;
    std::string bytes;
    std::string message;
  } cases[] = {
      {__LINE__, "", "Error: The project file is incomplete !\n%: line 1 is missing"},
      {__LINE__, texts + line6 + "\r\n" + octaves + "\r\n",
       "Error: The project file is incomplete !\n%: line 8 is missing"},
      // All eight lines there, ended by a CR alone.
      {__LINE__, "P\rC\rR\rD\rI\r" + line6 + "\r" + octaves + "\r" + octaves + "\r",
       "Error: The project file is incomplete !\n%: its lines are ended by CR without LF"},
      {__LINE__, texts + line6 + "\r" + octaves + "\r" + octaves + "\r",
       "Error: The project file is incomplete !\n%: its lines are ended by CR without LF"},
      {__LINE__, std::string(256, 'x') + "\r\n" + file(line6, octaves, octaves).substr(3),
       "Error: A text of the project file is too long !\n%: line 1 has more than 255 characters"},
      {__LINE__,
       file("0 100.00 1200.00 600.00 1500.00 100.00 6 5000.00 0.00 50.00 0.00 0 0 0", octaves,
            octaves),
       "Error: The project file is incomplete !\n%: line 6 holds 14 of its 15 numbers"},
      {__LINE__, file(line6, "0 0 15 0 0 0 0", octaves),
       "Error: The project file is incomplete !\n%: line 7 holds 7 of its 8 numbers"},
      {__LINE__, file(line6, octaves, ""),
       "Error: The project file is incomplete !\n%: line 8 holds 0 of its 8 numbers"},
      {__LINE__,
       file("0 100.00 abc 600.00 1500.00 100.00 6 5000.00 0.00 50.00 0.00 0 0 0 0", octaves,
            octaves),
       "Error: The project file holds text where a number belongs !\n%: line 6, value 3"},
      {__LINE__, file(line6, "0 0 15 0 0,5 0 0 0", octaves),
       "Error: The project file holds text where a number belongs !\n%: line 7, value 6"},
      {__LINE__,
       file("0 100.00 1200.00 600.00 1500.00 100.00 6.5 5000.00 0.00 50.00 0.00 0 0 0 0", octaves,
            octaves),
       "Error: The project file holds an invalid number !\n%: line 6, value 7 must be a whole "
       "number"},
      {__LINE__,
       file("0 100.00 1200.00 600.00 1500.00 100.00 6 5e39 0.00 50.00 0.00 0 0 0 0", octaves,
            octaves),
       "Error: The project file holds an invalid number !\n%: line 6, value 8 is out of range"},
      {__LINE__,
       file("0 100.00 1200.00 600.00 1500.00 100.00 9999999999 5000 0 50 0 0 0 0 0", octaves,
            octaves),
       "Error: The project file holds an invalid number !\n%: line 6, value 7 is out of range"},
      // NUL bytes in the project name were read and saved back.
      {__LINE__, std::string("P\0\0\0x\r\n", 7) + file(line6, octaves, octaves).substr(3),
       "Error: The project file holds binary data !\n%: line 1"},
      {__LINE__, file(line6, octaves, std::string("0 0 0\0 0 0 0 0 0", 16)),
       "Error: The project file holds binary data !\n%: line 8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string path = folder.File("bad.pro");
    WriteBytes(path, c.bytes);
    // A fresh state for each row, with a path and name of its own, so that taking over the refused
    // file's path would be noticed.
    SilencerState state = FilledProject();
    state.Header.SilencerProject_FilePath = "/old/place.pro";
    state.Header.SilencerProject_FileName = "place.pro";
    // Copied after the path and name are set; an earlier copy would differ from the state before
    // Open had run.
    const SilencerState before = state;
    auto opened = OpenProject(state, path);
    ASSERT_FALSE(opened);
    std::string expected = c.message;
    // Replaces the first % only, which is enough as each message has exactly one.
    expected.replace(expected.find('%'), 1, path);
    EXPECT_EQ(opened.error().message, expected);
    ExpectSameProject(state, before);
  }
}

TEST(ProjectFile, RefusesAMissingFileOrAFolder) {
  TempFolder folder;
  SilencerState state = FilledProject();
  const SilencerState before = state;
  // A pipe would block the reader; a device or a huge file would fill the memory.
  const std::string huge =
      folder.WriteFile("huge.pro", std::string(platform::kLargestTextFile + 1, '\n'));
  // Apart from the first, these paths exist but are not readable as a project: a folder, a pipe
  // without a writer, a device that delivers zeros without end, and the oversized file. If the
  // refusal were lost, the test could hang rather than fail.
  for (const std::string& path : {folder.File("none.pro"), folder.Path(),
                                  folder.MakePipe("pipe.pro"), std::string("/dev/zero"), huge}) {
    SCOPED_TRACE(path);
    auto opened = OpenProject(state, path);
    ASSERT_FALSE(opened);
    EXPECT_EQ(
        opened.error().message.rfind("Error: Can not open the project file !\n" + path + ": ", 0),
        0u)
        << opened.error().message;
    ExpectSameProject(state, before);
  }
}

// Save writes to the project's full path, not into the current folder.
TEST(ProjectFile, SaveWritesToTheFullPath) {
  TempFolder project;
  TempFolder current;
  std::string previous = std::filesystem::current_path().string();
  // Moves the process into another empty folder, so a save that used only the file name would land
  // there and be seen.
  std::filesystem::current_path(current.Path());

  SilencerState state = FilledProject();
  std::string path = project.File("office.pro");
  auto saved = SaveProject(state, path);
  // Restored before the first assertion: ASSERT_TRUE leaves the test at once when it fails, and
  // the tests after it would then run in a folder that has been deleted.
  std::filesystem::current_path(previous);
  ASSERT_TRUE(saved);
  EXPECT_EQ(ReadBytes(path), ProjectFileText(state));
  // Both folders are checked: nothing strayed into the current one, and the target holds the
  // project alone, without a temporary file.
  EXPECT_TRUE(current.Names().empty());
  EXPECT_EQ(project.Names(), std::vector<std::string>{"office.pro"});
}

// Opening a project removes what a killed save of it left beside it.
TEST(ProjectFile, OpenRemovesTheTemporariesOfAKilledSave) {
  TempFolder project;
  SilencerState state = FilledProject();
  const std::string path = project.File("office.pro");
  ASSERT_TRUE(SaveProject(state, path));
  // Imitates the leftover of a killed save. The name is built with the platform's own prefix
  // function, so the test follows if the naming changes.
  project.WriteFile(platform::TemporarySavePrefix(path) + "k1LLed", "half a proj");
  // The sound project beside the leftover has to open as usual; the half-written text must not be
  // taken for it.
  ASSERT_TRUE(OpenProject(state, path));
  EXPECT_EQ(project.Names(), std::vector<std::string>{"office.pro"});
  // A first save killed before its file existed: the open fails, and the temporary goes.
  const std::string never = project.File("first.pro");
  project.WriteFile(platform::TemporarySavePrefix(never) + "k1LLed", "half a proj");
  // Open fails because the project file itself does not exist. The removal has to happen before
  // the read for the leftover to be gone all the same.
  EXPECT_FALSE(OpenProject(state, never));
  EXPECT_EQ(project.Names(), std::vector<std::string>{"office.pro"});
}

// Saving over an older file replaces it whole and leaves no temporary file behind; a file that
// cannot be written leaves the state and the disk as they were.
TEST(ProjectFile, SaveReplacesOrFailsCleanly) {
  TempFolder folder;
  std::string path = folder.File("p.pro");
  // Longer than the project text that replaces it, so an overwrite in place that did not shorten
  // the file would leave a tail of this filler and fail the comparison.
  WriteBytes(path, std::string(5000, 'o'));
  SilencerState state = FilledProject();
  ASSERT_TRUE(SaveProject(state, path));
  EXPECT_EQ(ReadBytes(path), ProjectFileText(state));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"p.pro"});

  const std::string written = ReadBytes(path);
  // Path() ends in a separator. Without it the path names the folder itself; with it the last part
  // is empty. The two give different messages, so both have a row below.
  const std::string self = folder.Path().substr(0, folder.Path().size() - 1);  // the folder itself
  struct Case {
    int line;
    std::string path;
    float airFlow;
    std::string message;
  } cases[] = {
      {__LINE__, folder.File("missing/p.pro"), 9000,
       "Error: Can not write the project file !\n" + folder.File("missing/p.pro") +
           ": No such file or directory"},
      {__LINE__, self, 9000,
       "Error: Can not write the project file !\n" + self + ": it is a folder"},
      {__LINE__, folder.Path(), 9000,
       "Error: Can not write the project file !\n" + folder.Path() + ": no file name"},
      {__LINE__, "", 9000, "Error: Can not write the project file !\nno file name"},
      {__LINE__, path, std::numeric_limits<float>::infinity(),
       "Error: Can not write the project file !\n" + path +
           ": Air volume flow rate is not a valid number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // 9000 differs from the 12345.5 already saved, so a write that reached p.pro in spite of the
    // failure would change its bytes. The last row uses the good path with an infinite flow, where
    // only the check of the numbers can refuse.
    state.Input.Silencer_AirFlow = c.airFlow;
    // Taken after the air flow is changed, because that change belongs to the test and not to
    // SaveProject.
    const SilencerState before = state;
    auto saved = SaveProject(state, c.path);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().message, c.message);
    ExpectSameProject(state, before);
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"p.pro"});
  // After all the failed saves the file still has the bytes of the one that succeeded, and the
  // line above shows that no temporary file stayed behind.
  EXPECT_EQ(ReadBytes(path), written);
}

TEST(ProjectFile, SaveAsksForAPathUntilAFileIsThere) {
  TempFolder folder;
  SilencerHeader header;
  EXPECT_TRUE(SaveNeedsDialog(header));
  header.SilencerProject_FilePath = folder.File("p.pro");
  // A path alone is not enough: no file lies there yet, as when a project file was deleted after
  // it was opened.
  EXPECT_TRUE(SaveNeedsDialog(header));
  // One byte that is no project will do, since the question is only whether a regular file exists,
  // not what it holds.
  WriteBytes(header.SilencerProject_FilePath, "x");
  EXPECT_FALSE(SaveNeedsDialog(header));
  // A folder exists at this path but is not a regular file, so Save still has to ask.
  header.SilencerProject_FilePath = folder.Path();
  EXPECT_TRUE(SaveNeedsDialog(header));
}

// Texts are one line of at most 255 bytes; a cut never splits a UTF-8 character. Texts that
// reach the file another way are written the same, so the file always reads back.
TEST(ProjectFile, TextsAreCutToTheirCapacity) {
  // CR and LF each become a blank, which is why two stand between the words.
  EXPECT_EQ(StoreProjectText("Hall\r\nA"), "Hall  A");
  // The length is given because the literal alone would end at the NUL and the test would see just
  // "N".
  EXPECT_EQ(StoreProjectText(std::string("N\0N", 3)), "N N");
  EXPECT_EQ(StoreProjectText(std::string(300, 'a')), std::string(255, 'a'));
  // 254 letters and two bytes make 256, one too many. Cutting at 255 would keep half of the
  // character, so both its bytes go and 254 remain.
  std::string accents = std::string(254, 'a') + "\xC3\xA9";  // 'é' would end at byte 256
  EXPECT_EQ(StoreProjectText(accents), std::string(254, 'a'));
  // 253 letters and two bytes fill the 255 exactly, so nothing is cut: the limit itself is still
  // allowed.
  std::string exact = std::string(253, 'a') + "\xC3\xA9";
  EXPECT_EQ(StoreProjectText(exact), exact);

  TempFolder folder;
  SilencerState state = FilledProject();
  // Assigned directly, without StoreProjectText, to show that the writer cuts and cleans by
  // itself. A file with the 400 bytes would be refused by Open as too long.
  state.Header.SilencerProject_Name = std::string(400, 'n');
  state.Header.SilencerProject_Info = "two\nlines";
  std::string path = folder.File("p.pro");
  ASSERT_TRUE(SaveProject(state, path));
  SilencerState opened;
  ASSERT_TRUE(OpenProject(opened, path));
  EXPECT_EQ(opened.Header.SilencerProject_Name, std::string(255, 'n'));
  EXPECT_EQ(opened.Header.SilencerProject_Info, "two lines");
  // The fan levels stand on the last line, so they come back right only if the line break in the
  // text did not add a line and shift the numbers.
  EXPECT_EQ(opened.Input.Silencer_FanSoundPower, state.Input.Silencer_FanSoundPower);
}

// What Open shows in the main window's edits: zero geometry leaves an edit alone, zero limits
// empty theirs.
// A CR inside a text line is written back as a blank; reading it as one makes open, save,
// open give the text that was read.
TEST(ProjectFile, ALoneCrInATextReadsAsTheBlankItIsSavedAs) {
  TempFolder folder;
  std::string file = ReadBytes(air_testing::SourcePath("silencer/core/testdata/new_project.pro"));
  // Replacing zero characters inserts at the front. The first line of the file is empty, so its
  // own CR LF follows the inserted text, and the CR at the end of the insertion stays apart from
  // it.
  file.replace(0, 0, "Plant\rroom\r");  // the first line: "Plant\rroom\r\r\n"
  SilencerState state;
  ASSERT_TRUE(OpenProject(state, folder.WriteFile("cr.pro", file)));
  // SplitLines takes one CR off together with the LF. The two that remain become blanks, hence the
  // one at the end of the name.
  EXPECT_EQ(state.Header.SilencerProject_Name, "Plant room ");
  ASSERT_TRUE(SaveProject(state, folder.File("saved.pro")));
  SilencerState reopened;
  ASSERT_TRUE(OpenProject(reopened, folder.File("saved.pro")));
  // The second reading gives the same name, trailing blank included, so repeated opening and
  // saving does not alter the text further.
  EXPECT_EQ(reopened.Header.SilencerProject_Name, state.Header.SilencerProject_Name);
}

TEST(ProjectFile, OpenedEditTexts) {
  SilencerInput in;
  in.Splitter_Distance = 100;
  in.Silencer_MaxPressureDrop = 50;
  // 15.25 is exact in binary and lies halfway between 15.2 and 15.3; printf rounds such a tie to
  // the even digit, giving "15.2". The width of 1400.25 further down becomes "1400.2" the same
  // way.
  in.Silencer_RequiredAttenuation[2] = 15.25f;
  auto texts = OpenedEditTexts(in);
  // Zero inputs give two different results: nullopt for the geometry and the air flow, and an
  // empty text for the limits at indexes 7 and 9.
  const EditText expected[11] = {std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                 std::nullopt, "100.0",      std::nullopt, "",
                                 "50.0",       "",           "15.2"};
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(texts[i], expected[i]);
  }

  in.Splitter_Thickness = 200;
  in.Silencer_Width = 1400.25f;
  in.Splitter_Count = 5;
  in.Silencer_AirFlow = 9000;
  in.Silencer_MaxVelocity = 8;
  // The thickness is the one length shown without a decimal, "200", and the count is an integer;
  // the others have one decimal even when it is zero.
  texts = OpenedEditTexts(in);
  EXPECT_EQ(texts[0], "200");
  EXPECT_EQ(texts[1], "1400.2");
  EXPECT_EQ(texts[4], "5");
  EXPECT_EQ(texts[6], "9000.0");
  EXPECT_EQ(texts[7], "8.0");

  // Values the file may hold but whose "%1.1f" text is longer than an edit holds are shown in
  // a form that reads back as the same value.
  in.Silencer_Width = std::numeric_limits<float>::max();
  in.Silencer_MaxVelocity = -3.4e38f;
  texts = OpenedEditTexts(in);
  EXPECT_EQ(texts[1], "3.4028235e+38");
  EXPECT_EQ(texts[7], "-3.4e+38");
  // The shortened text has to give the same float again; otherwise an edit read back after Open
  // would change the project without the user typing anything.
  EXPECT_EQ(platform::ReadFloat(*texts[1]), in.Silencer_Width);
  EXPECT_EQ(platform::ReadFloat(*texts[7]), in.Silencer_MaxVelocity);
}

}  // namespace
}  // namespace project_file_test
}  // namespace rq
