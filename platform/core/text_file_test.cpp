// Reading and replacing text files: what each failure reports (its code, the file, the
// system's error number), so that each program can word it.
#include "platform/core/text_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/core/program_wording.h"
#include "platform/testing/fixture_files.h"

namespace platform {
namespace {

TEST(TextFile, FailuresCarryTheirCodeFileAndSystemError) {
  air_testing::TempFolder dir;
  std::filesystem::create_directory(dir.File("folder"));
  dir.WriteFile("kept.txt", "as it was");
  struct Case {
    int line;
    bool write;
    std::string path;
    ErrorCode code;
    int systemError;
  };
  const Case cases[] = {
      {__LINE__, false, dir.File("missing.txt"), ErrorCode::FileUnreadable, ENOENT},
      {__LINE__, false, dir.File("folder"), ErrorCode::FileIsFolder, 0},
      {__LINE__, true, dir.File("folder"), ErrorCode::FileIsFolder, 0},
      {__LINE__, true, dir.File("folder/"), ErrorCode::FileNameMissing, 0},
      {__LINE__, true, "", ErrorCode::FileNameMissing, 0},
      {__LINE__, true, dir.File("no/such/folder/a.txt"), ErrorCode::FileNotWritten, ENOENT},
      {__LINE__, true, dir.File("kept.txt/a.txt"), ErrorCode::FileNotWritten, ENOTDIR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Error error =
        c.write ? ReplaceFile(c.path, "new").error() : ReadWholeFile(c.path).error();
    EXPECT_EQ(error.code, c.code) << NeutralErrorText(error);
    EXPECT_EQ(error.file, c.path);
    EXPECT_EQ(error.systemError, c.systemError);
  }
  auto kept = ReadWholeFile(dir.File("kept.txt"));
  ASSERT_TRUE(kept) << NeutralErrorText(kept.error());
  EXPECT_EQ(*kept, "as it was");
}

}  // namespace
}  // namespace platform
