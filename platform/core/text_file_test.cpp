// Reading and replacing text files: what each failure reports (its code, the file, the
// system's error number), so that each program can word it.
#include "platform/core/text_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cerrno>
#include <filesystem>

#include "platform/core/program_wording.h"
#include "platform/testing/fixture_files.h"

namespace platform {
namespace text_file_test {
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

// A pipe would block the reader and a device may never end: both are refused without reading,
// and so is a file larger than the caller allows.
TEST(TextFile, ReadsOnlyRegularFilesUpToTheirLimit) {
  air_testing::TempFolder dir;
  const std::string pipe = dir.MakePipe("project.pro");
  const std::string ten = dir.WriteFile("ten.txt", "0123456789");
  struct Case {
    int line;
    std::string path;
    std::size_t limit;
    ErrorCode code;
    int systemError;
  };
  const Case cases[] = {
      {__LINE__, pipe, kLargestTextFile, ErrorCode::FileNotRegular, 0},
      {__LINE__, "/dev/zero", kLargestTextFile, ErrorCode::FileNotRegular, 0},
      {__LINE__, ten, 9, ErrorCode::FileUnreadable, EFBIG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto read = ReadWholeFile(c.path, c.limit);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().code, c.code) << NeutralErrorText(read.error());
    EXPECT_EQ(read.error().file, c.path);
    EXPECT_EQ(read.error().systemError, c.systemError);
  }
  for (const std::string& path : {pipe, std::string("/dev/zero")}) {
    auto start = ReadFileStart(path, 4);
    ASSERT_FALSE(start);
    EXPECT_EQ(start.error().code, ErrorCode::FileNotRegular);
  }
  EXPECT_EQ(ReadWholeFile(ten, 10).value(), "0123456789");
  EXPECT_EQ(ReadFileStart(ten, 4).value(), "0123");
  EXPECT_EQ(ReadFileStart(ten, 40).value(), "0123456789");
}

// The temporary file must not make the name longer than the file system allows.
TEST(TextFile, SavesUnderTheLongestNameTheFileSystemAllows) {
  air_testing::TempFolder dir;
  const std::string name(255, 'n');
  ASSERT_TRUE(ReplaceFile(dir.File(name), "first"));
  ASSERT_TRUE(ReplaceFile(dir.File(name), "second"));
  EXPECT_EQ(air_testing::ReadBytes(dir.File(name)), "second");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{name});
}

// A save that is killed leaves its temporary file beside the target, named after it; the next
// successful save of that target removes every such file, and leaves those of other targets
// (perhaps being saved by another instance) and the user's own files alone. A name too long for
// the plain prefix still gets one of its own.
TEST(TextFile, ASuccessfulSaveRemovesTheTemporaryFilesOfItsTargetLeftByAKill) {
  air_testing::TempFolder dir;
  const std::string longA = std::string(250, 'n') + "a.mur";
  const std::string longB = std::string(250, 'n') + "b.mur";
  const std::string prefixA = TemporarySavePrefix(dir.File(longA));
  EXPECT_LE(prefixA.size() + 6, kLongestFileName);
  EXPECT_NE(prefixA, TemporarySavePrefix(dir.File(longB)));
  EXPECT_EQ(TemporarySavePrefix(dir.File("room.pro")), ".room.pro.save-");

  for (const std::string& target : {std::string("room.pro"), longA}) {
    SCOPED_TRACE(target.size());
    const std::string prefix = TemporarySavePrefix(dir.File(target));
    dir.WriteFile(prefix + "Ab12Cd", "half");
    dir.WriteFile(prefix + "zz99XY", "half");
  }
  const std::string other = TemporarySavePrefix(dir.File("other.pro")) + "Ab12Cd";
  dir.WriteFile(other, "another save");
  dir.WriteFile(".room.pro.save-notes.txt", "the user's");
  ASSERT_TRUE(ReplaceFile(dir.File("room.pro"), "saved"));
  ASSERT_TRUE(ReplaceFile(dir.File(longA), "saved"));
  std::vector<std::string> expected = {".room.pro.save-notes.txt", other, longA, "room.pro"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.Names(), expected);
}

// Opening a file removes what killed saves of it left, as a save does: only names of its own
// prefix and six letters or digits, also through a symbolic link to it; the file itself, the
// user's look-alikes and other targets' temporaries stay.
TEST(TextFile, RemovingSaveTemporariesTouchesOnlyThoseOfTheTarget) {
  air_testing::TempFolder dir;
  dir.WriteFile("room.mur", "kept");
  const std::string prefix = TemporarySavePrefix(dir.File("room.mur"));
  dir.WriteFile(prefix + "Ab12Cd", "half");
  dir.WriteFile(prefix + "zz99XY", "half");
  const std::vector<std::string> kept = {prefix + "ab-12c", prefix + "Ab12Cd7",
                                         TemporarySavePrefix(dir.File("hall.mur")) + "Ab12Cd",
                                         ".room.mur.save-", "room.mur"};
  for (const std::string& name : kept) {
    if (name != "room.mur") dir.WriteFile(name, "not a temporary of room.mur");
  }
  ASSERT_EQ(::symlink("room.mur", dir.File("link.mur").c_str()), 0);
  RemoveSaveTemporaries(dir.File("link.mur"));
  std::vector<std::string> expected = kept;
  expected.push_back("link.mur");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.Names(), expected);
  EXPECT_EQ(air_testing::ReadBytes(dir.File("room.mur")), "kept");
  RemoveSaveTemporaries(dir.File("missing.mur"));  // nothing to open: nothing happens
  RemoveSaveTemporaries(dir.Path() + "/");
  EXPECT_EQ(dir.Names(), expected);
}

// A save killed at any moment leaves the old file or the new one whole; opening the file then
// leaves nothing of the save beside it.
TEST(TextFile, AfterAKilledSaveTheFileIsWholeAndOpeningLeavesNothing) {
  air_testing::TempFolder dir;
  const std::string oldText(200000, 'o');
  const std::string newText(300000, 'n');
  const std::string path = dir.WriteFile("room.mur", oldText);
  for (int delayUs : {0, 200, 1000, 3000, 10000}) {
    SCOPED_TRACE(delayUs);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) (void)ReplaceFile(path, newText);
    }
    ::usleep(static_cast<useconds_t>(delayUs));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string now = air_testing::ReadBytes(path);
    EXPECT_TRUE(now == oldText || now == newText) << now.size() << " bytes";
    RemoveSaveTemporaries(path);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"room.mur"});
  }
}

// A write that fails midway (here past a file-size limit, as on a full disk) leaves the old
// file as it was and no temporary file.
TEST(TextFile, AWriteThatFailsMidwayLeavesTheOldFile) {
  air_testing::TempFolder dir;
  const std::string path = dir.WriteFile("kept.txt", "as it was");
  Result<void> written;
  {
    air_testing::FileSizeLimit limit(1000);
    written = ReplaceFile(path, std::string(5000, 'x'));
  }
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().code, ErrorCode::FileNotWritten);
  EXPECT_EQ(written.error().systemError, EFBIG);
  EXPECT_EQ(air_testing::ReadBytes(path), "as it was");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"kept.txt"});
}

}  // namespace
}  // namespace text_file_test
}  // namespace platform
