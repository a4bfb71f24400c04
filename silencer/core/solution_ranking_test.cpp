#include "silencer/core/solution_ranking.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/testing/fixture_files.h"
#include "silencer/core/ranking_fixture.h"

namespace rq {
namespace solution_ranking_test {
namespace {

// Over the linear ranking (ranking_fixture.h): cell = 100·(9 − n) + 10·row + block, so
// n = 1, H = 300, L = 500 gives 800; the rows are H = 300, 450, 600, 900, 1200 (1500, 1800).
TEST(RankingValue, BlockByLengthAndRowsByHeight) {
  const RankingTables tables = testing::LinearRanking();
  struct Case {
    int line;
    int n;
    float d, H, L;
    float expected;
  };
  const Case cases[] = {
      {__LINE__, 1, 100, 300, 500, 800},
      {__LINE__, 1, 100, 300, 501, 801},  // the next grid length above: 750
      {__LINE__, 1, 100, 300, 600, 801},
      {__LINE__, 1, 100, 300, 750, 801},
      {__LINE__, 1, 100, 300, 751, 802},
      {__LINE__, 1, 100, 300, 2999, 810},
      {__LINE__, 1, 100, 300, 3000, 810},
      {__LINE__, 8, 100, 300, 500, 100},  // the eighth number of the line
      {__LINE__, 1, 100, 450, 500, 810},  // a row's own value, with either table
      {__LINE__, 1, 200, 450, 500, 810},
      {__LINE__, 1, 100, 375, 500, 805},  // mean of the 300 and 450 rows
      {__LINE__, 1, 100, 500, 500, 813.333333f},
      {__LINE__, 1, 100, 750, 500, 825},  // mean of the 600 and 900 rows
      {__LINE__, 1, 100, 1200, 500, 840},
      {__LINE__, 1, 200, 1650, 500, 855},  // mean of the 1500 and 1800 rows
      {__LINE__, 1, 200, 1800, 500, 860},
      // Outside the grid: 0.
      {__LINE__, 1, 100, 1201, 500, 0},
      {__LINE__, 1, 200, 1801, 500, 0},
      {__LINE__, 1, 100, 299, 500, 0},
      {__LINE__, 1, 100, 300, 499, 0},
      {__LINE__, 1, 100, 300, 3001, 0},
      {__LINE__, 0, 100, 300, 500, 0},
      {__LINE__, 9, 100, 300, 500, 0},
      {__LINE__, 1, 150, 300, 500, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float value = -1;
    cb_project(tables, value, c.n, c.d, c.H, c.L, 0, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(value, c.expected);
  }
}

// Each option adds its share of the base value e = 800.
TEST(RankingValue, OptionShares) {
  const RankingTables tables = testing::LinearRanking();
  struct Case {
    int line;
    int series, perforated, foil, screen, rails;
    float expected;
  };
  const Case cases[] = {
      {__LINE__, 0, 0, 0, 0, 0, 800},  {__LINE__, 0, 1, 0, 0, 0, 960},  // 0.2 e
      {__LINE__, 1, 1, 0, 0, 0, 1040},                                  // 0.3 e
      {__LINE__, 0, 0, 1, 1, 0, 960},   // the foil box: foil and screen, 0.2 e
      {__LINE__, 3, 0, 1, 1, 0, 1000},  // 0.25 e for RQ-3 (any series but 0)
      {__LINE__, 1, 0, 0, 0, 1, 816},   // 1.02 e
      {__LINE__, 0, 1, 1, 1, 1, 1136},  // 1.42 e
      {__LINE__, 1, 1, 1, 1, 1, 1256},  // 1.57 e
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float value = 0;
    cb_project(tables, value, 1, 100, 300, 500, c.series, c.perforated, c.foil, c.screen, c.rails);
    EXPECT_FLOAT_EQ(value, c.expected);
  }
}

TEST(RankingTables, ReadWholeFilesWithRemarks) {
  air_testing::TempFolder folder;
  testing::WriteRankingFiles(folder.Path(), testing::LinearRanking());
  // A remark behind the eighth number of a line is skipped.
  std::string withRemark = air_testing::ReadBytes(folder.File("pb100.dat"));
  withRemark.insert(withRemark.find('\r'), " H=300 mm 77");
  folder.WriteFile("pb100.dat", withRemark);

  RankingTables tables;
  ASSERT_TRUE(pb100_database(tables, folder.Path()));
  ASSERT_TRUE(ReadRankingTable(tables, 200, folder.Path()));
  const RankingTables expected = testing::LinearRanking();
  EXPECT_EQ(tables.RankingTable100, expected.RankingTable100);
  EXPECT_EQ(tables.RankingTable200, expected.RankingTable200);
}

// A table that cannot be read is reported with its file and leaves the table as it was.
TEST(RankingTables, BadFilesAreReportedAndChangeNothing) {
  air_testing::TempFolder folder;
  testing::WriteRankingFiles(folder.Path(), testing::LinearRanking());
  const std::string sound = air_testing::ReadBytes(folder.File("pb200.dat"));
  const std::string path = folder.File("pb200.dat");
  struct Case {
    int line;
    std::string bytes;  // empty: no file
    std::string message;
  };
  const Case cases[] = {
      {__LINE__, "",
       "Error: Can not open the ranking table !\n" + path + ": No such file or directory"},
      {__LINE__, sound.substr(0, sound.rfind("\r\n", sound.size() - 3) + 2),
       "Error: The ranking table is too short !\n" + path + ": the file ends before line 77 of 77"},
      {__LINE__, "800 790 x" + sound.substr(sound.find('\r')),
       "Error: The ranking table holds an invalid number !\n" + path + ": line 1"},
      {__LINE__, "1e39" + sound.substr(3),
       "Error: The ranking table holds an invalid number !\n" + path + ": line 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::filesystem::remove(path);
    if (!c.bytes.empty()) folder.WriteFile("pb200.dat", c.bytes);
    RankingTables tables;
    tables.RankingTable200[0][0][0] = 5;
    auto read = pb200_database(tables, folder.Path());
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, c.message);
    EXPECT_EQ(tables.RankingTable200[0][0][0], 5);
    EXPECT_EQ(tables.RankingTable200[10][6][7], 0);
  }
}

}  // namespace
}  // namespace solution_ranking_test
}  // namespace rq
