#include "silencer/core/list_entry.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/fixture_files.h"
#include "silencer/core/table_fixture.h"

namespace rq {
namespace list_entry_test {
namespace {

SilencerInput Silencer(int series, int perforated, int foil, int rails) {
  SilencerInput in;
  in.Silencer_Series = series;
  in.Splitter_Thickness = 100;
  in.Silencer_Width = 800;
  in.Silencer_Height = 600;
  in.Silencer_Length = 1500;
  in.Splitter_Distance = 100;
  in.Splitter_Count = 4;
  in.Silencer_AirFlow = 5000;
  in.Option_PerforatedSheet = perforated;
  in.Option_Foil = in.Option_Screen = foil;
  in.Option_GuideRails = rails;
  return in;
}

TEST(ListEntry, KeysWithTheirOptionMarks) {
  struct Case {
    int line;
    SilencerInput in;
    const char* key;
  };
  SilencerInput rounded = Silencer(0, 0, 0, 0);
  rounded.Silencer_Width = 799.6f;
  const Case cases[] = {
      {__LINE__, Silencer(0, 0, 0, 0), "RQ-2-100-800-600-1500-100-4"},
      {__LINE__, Silencer(1, 1, 1, 1), "RQ-3-100-800-600-1500-100-4-P-F-V"},
      {__LINE__, Silencer(0, 0, 0, 1), "RQ-2-100-800-600-1500-100-4-V"},
      {__LINE__, Silencer(0, 0, 1, 0), "RQ-2-100-800-600-1500-100-4-F"},
      {__LINE__, rounded, "RQ-2-100-800-600-1500-100-4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ListEntryKey(c.in), c.key);
  }
}

// The 250 Hz attenuation of the linear tables at 1500 mm is 2 + 15 dB, the foil left out;
// the mass of this casing is 144.3 kg.
TEST(ListEntry, LineOfTheSilencer) {
  SilencerState state;
  state.Tables = testing::LinearTables();
  state.Input = Silencer(0, 0, 0, 0);
  ComputeListEntryResults(state);
  EXPECT_EQ(ListEntryLine(state), "RQ-2-100-800-600-1500-100-4 5000 17 0.72 144\n");

  state.Input.Option_Foil = 1;
  state.Input.Silencer_Width = 1200;
  state.Input.Silencer_Height = 900;
  state.Input.Silencer_Length = 2000;
  ComputeListEntryResults(state);
  EXPECT_EQ(state.Result.Result_Attenuation[2], 22);
  EXPECT_EQ(ListEntryLine(state).substr(0, 40), "RQ-2-100-1200-900-2000-100-4-F 5000 22 2");
  EXPECT_NE(ListEntryLine(state).find(" 2.16 "), std::string::npos);
}

TEST(ListEntry, AppendsWholeLines) {
  air_testing::TempFolder folder;
  const std::string path = folder.File(kListFileName);
  ASSERT_TRUE(AppendListEntry(path, "RQ-2-100-800-600-1500-100-4 5000 17 0.72 144\n"));
  ASSERT_TRUE(AppendListEntry(path, "RQ-2-100-800-600-1500-100-4 5000 17 0.72 144\n"));
  EXPECT_EQ(air_testing::ReadBytes(path),
            "RQ-2-100-800-600-1500-100-4 5000 17 0.72 144\n"
            "RQ-2-100-800-600-1500-100-4 5000 17 0.72 144\n");
  // A last line without its line end is not run into.
  folder.WriteFile(kListFileName, "a 1 2 3 4");
  ASSERT_TRUE(AppendListEntry(path, "b 1 2 3 4\n"));
  EXPECT_EQ(air_testing::ReadBytes(path), "a 1 2 3 4\nb 1 2 3 4\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{kListFileName});
}

// The list window holds 127 lines: a full list takes no more, and says so.
TEST(ListEntry, FullListIsRefused) {
  air_testing::TempFolder folder;
  const std::string path = folder.File(kListFileName);
  std::string list;
  for (int i = 0; i < kListCapacity - 1; ++i) list += "a 1 2 3 4\n";
  folder.WriteFile(kListFileName, list);
  ASSERT_TRUE(AppendListEntry(path, "b 1 2 3 4\n"));
  list += "b 1 2 3 4\n";
  for (const char* last : {"", "c"}) {  // 127 lines, the last with or without its line end
    SCOPED_TRACE(last);
    folder.WriteFile(kListFileName, list.substr(0, list.size() - (*last ? 1 : 0)));
    auto appended = AppendListEntry(path, "c 1 2 3 4\n");
    ASSERT_FALSE(appended);
    EXPECT_EQ(appended.error().message,
              "Error: The list of silencers is full !\n" + path + " holds 127 silencers.");
    EXPECT_EQ(air_testing::ReadBytes(path), list.substr(0, list.size() - (*last ? 1 : 0)));
  }
}

TEST(ListEntry, FailedAppendIsReported) {
  air_testing::TempFolder folder;
  const std::string missing = folder.File("gone/project.nal");
  auto appended = AppendListEntry(missing, "a 1 2 3 4\n");
  ASSERT_FALSE(appended);
  EXPECT_EQ(appended.error().message, "Error: Can not add the silencer to the list !\n" + missing +
                                          ": No such file or directory");
  std::filesystem::create_directory(folder.File(kListFileName));
  appended = AppendListEntry(folder.File(kListFileName), "a 1 2 3 4\n");
  ASSERT_FALSE(appended);
  EXPECT_EQ(appended.error().message, "Error: Can not add the silencer to the list !\n" +
                                          folder.File(kListFileName) + ": it is a folder");
}

}  // namespace
}  // namespace list_entry_test
}  // namespace rq
