#include "platform/testing/reference_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/testing/fixture_files.h"

namespace air_testing {
namespace reference_check_test {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LineDiff, ShowsRemovedAndAddedLinesWithTheirNumbers) {
  struct Case {
    int line;
    const char* expected;
    const char* actual;
    const char* diff;
  } cases[] = {
      {__LINE__, "a\nb\nc\n", "a\nb\nc\n", ""},
      {__LINE__, "a\nb\nc\n", "a\nB\nc\n", "+2: B\n-2: b\n"},
      {__LINE__, "a\nc\n", "a\nb\nc\n", "+2: b\n"},
      {__LINE__, "a\nb\nc\n", "a\nc\n", "-2: b\n"},
      {__LINE__, "", "x\n", "+1: x\n"},
      {__LINE__, "x\ny\n", "", "-1: x\n-2: y\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(LineDiff(c.expected, c.actual), c.diff);
  }
  std::string many;
  for (int i = 0; i < 100; ++i) many += std::to_string(i) + "\n";
  std::string diff = LineDiff("", many, 3);
  EXPECT_EQ(diff, "+1: 0\n+2: 1\n+3: 2\n... 97 more differing lines\n");
}

class ReferenceCheck : public ::testing::Test {
 protected:
  void TearDown() override { unsetenv("AIR_UPDATE_REFERENCES"); }
  TempFolder m_dir;
};

TEST_F(ReferenceCheck, ComparesBelowTheHeaderAndPrintsTheDiff) {
  std::string ref = m_dir.WriteFile("x.ref", "# how to regenerate\nline 1,2 -> 3,4\ntext \"a\"\n");
  EXPECT_TRUE(MatchesReference("line 1,2 -> 3,4\ntext \"a\"\n", ref));

  auto result = MatchesReference("line 1,2 -> 3,5\ntext \"a\"\n", ref);
  ASSERT_FALSE(result);
  std::string message = result.message();
  EXPECT_NE(message.find("-1: line 1,2 -> 3,4"), std::string::npos) << message;
  EXPECT_NE(message.find("+1: line 1,2 -> 3,5"), std::string::npos) << message;
  EXPECT_NE(message.find("AIR_UPDATE_REFERENCES=1"), std::string::npos) << message;

  EXPECT_FALSE(MatchesReference("line 1,2 -> 3,4\ntext \"a\"", ref));  // final line end missing
  auto missing = MatchesReference("x\n", m_dir.File("none.ref"));
  ASSERT_FALSE(missing);
  EXPECT_NE(std::string(missing.message()).find("missing"), std::string::npos);
}

TEST_F(ReferenceCheck, UpdateModeWritesTheReferenceWithItsHeader) {
  setenv("AIR_UPDATE_REFERENCES", "1", 1);
  std::string ref = m_dir.File("sub/new.ref");
  EXPECT_TRUE(MatchesReference("fill [0,0 1,1] brush=clear\n", ref));
  unsetenv("AIR_UPDATE_REFERENCES");
  std::string written = ReadAll(ref);
  EXPECT_TRUE(written.starts_with("# "));
  EXPECT_NE(written.find("AIR_UPDATE_REFERENCES=1 build/tests/air_test_support_test "
                         "--gtest_filter=ReferenceCheck.UpdateModeWritesTheReferenceWithItsHeader"),
            std::string::npos)
      << written;
  EXPECT_TRUE(MatchesReference("fill [0,0 1,1] brush=clear\n", ref));
}

// A golden file is compared whole, its first line and its CR LF line ends included, and the
// update mode leaves it alone.
TEST_F(ReferenceCheck, GoldenFilesCountEveryByteAndAreNeverRewritten) {
  std::string golden = m_dir.WriteFile("new.mur", "# a text line\r\n0.00 1\r\n");
  EXPECT_TRUE(MatchesGoldenFile("# a text line\r\n0.00 1\r\n", golden));
  auto changed = MatchesGoldenFile("# a text line\r\n0.00 2\r\n", golden);
  ASSERT_FALSE(changed);
  EXPECT_NE(std::string(changed.message()).find("+2: 0.00 2"), std::string::npos)
      << changed.message();
  EXPECT_FALSE(MatchesGoldenFile("# a text line\n0.00 1\n", golden));

  setenv("AIR_UPDATE_REFERENCES", "1", 1);
  EXPECT_FALSE(MatchesGoldenFile("other\r\n", golden));
  unsetenv("AIR_UPDATE_REFERENCES");
  EXPECT_EQ(ReadAll(golden), "# a text line\r\n0.00 1\r\n");
  EXPECT_FALSE(MatchesGoldenFile("x", m_dir.File("none.mur")));
}

TEST(ReferenceCheckPaths, RelativePathsStartAtTheSourceTree) {
  EXPECT_TRUE(SourceDir().ends_with("/"));
  std::ifstream probe(SourceDir() + "platform/testing/reference_check.h");
  EXPECT_TRUE(probe.good()) << SourceDir();
}

}  // namespace
}  // namespace reference_check_test
}  // namespace air_testing
