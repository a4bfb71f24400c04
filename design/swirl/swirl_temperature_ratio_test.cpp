// Temperature ratios on ramp tables worked out by hand: the kind-6 table of the n-th table stem
// holds n + 0.01 r in row r (L = 1.6 + 0.2 r m), so a ratio tells the table and the place
// along L it came from: n + 0.01 p, with p = r + (L − L_r) / 0.2.
#include "design/swirl/swirl_window_size_test_support.h"
#include "design/swirl/swirl_temperature_ratio.h"

#include <gtest/gtest.h>

#include <string>

#include "design/project/wording.h"
#include "design/swirl/swirl_tables.h"
#include "design/swirl/swirl_test_tables.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5::swirl {
namespace swirl_temperature_ratio_test {
namespace {

constexpr float kUnwritten = -1;
constexpr int kPathRows = 23;

struct Room {
  float height, zone;  // Room_Height, Room_OccupiedZoneHeight
};

ProjectState StateOf(Room room, float db, float x1, float x2, float x3, float x4) {
  ProjectState s;
  s.Room_Height = room.height;
  s.Room_OccupiedZoneHeight = room.zone;
  s.Diffuser_db = db;
  s.Diffuser_X1 = x1;
  s.Diffuser_X2 = x2;
  s.Diffuser_X3 = x3;
  s.Diffuser_X4 = x4;
  s.Diffuser_Type = 2;       // VA-7
  s.Diffuser_SizeIndex = 5;  // VA-7 250
  return s;
}

class SwirlTemperatureRatioTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    WriteEveryStem(
        m_dir.Path(), kSwirlTemperatureRatio, [](const SwirlSize&) { return kPathRows; }, 1, 1,
        0.01, 0);
  }

  // Replaces UBdt with the VA-7 250 table alone, row `empty` empty (-1: none), `rows` long.
  void WriteVa7250(int rows, int empty) {
    air_testing::FixtureTable table =
        air_testing::RampTable("UB7250_6", rows, 1, StemNumber("UB7250"), 0.01, 0);
    if (empty >= 0) table.rows[static_cast<size_t>(empty)][0] = std::nullopt;
    air_testing::WriteProductDatabase(m_dir.Path(), "UBdt", {table});
  }
};

const float kVa7250 = static_cast<float>(StemNumber("UB7250"));

using Routine = platform::Result<int> (*)(const ProjectState&, float&, const lookup::TableSource&);

// The routine's status on VA-7 250, and its ratio n + 0.01 p where found (else untouched).
void ExpectRatio(Routine routine, const ProjectState& s, int status, double place) {
  float ratio = kUnwritten;
  auto found = routine(s, ratio, lookup::KeptTables());
  ASSERT_TRUE(found) << mur5::DescribeError(found.error());
  EXPECT_EQ(*found, status);
  if (status == kSwirlFound) {
    EXPECT_NEAR(ratio, kVa7250 + 0.01 * place, 2e-6);
  } else {
    EXPECT_EQ(ratio, kUnwritten);
  }
}

// L between two diffusers, db / 2 + H1, capped at 6.0 m; H1 in 32 bits decides the side of a
// boundary (4.0 − 1.6 lies above 2.4, 4.2 − 1.8 below it, 2.6 − 1.0 below 1.6).
TEST_F(SwirlTemperatureRatioTest, BetweenTwoDiffusers) {
  struct Case {
    int line;
    Room room;
    float db;
    int status;
    double place;  // p, when found
  } cases[] = {
      {__LINE__, {3.0f, 1.8f}, 2.6f, 0, 4.5},  // L 2.5: halfway between rows 4 and 5
      {__LINE__, {3.0f, 1.8f}, 0.8f, 0, 0},    // L 1.6: the first row
      {__LINE__, {3.0f, 1.8f}, 9.6f, 0, 22},   // L 6.0: rows 21 and 22, all weight on 22
      {__LINE__, {3.0f, 1.8f}, 12.2f, 0, 22},  // L 7.3 counts as 6.0
      {__LINE__, {4.0f, 1.6f}, 0, 0, 4},       // L 2.4f, above 2.4: rows 4 and 5
      {__LINE__, {4.2f, 1.8f}, 0, 0, 4},       // L below 2.4: rows 3 and 4, weight ~1
      {__LINE__, {3.0f, 1.8f}, 0, 3, 0},       // a single row across: L 1.2
      {__LINE__, {2.6f, 1.0f}, 0, 3, 0},       // L = 1.5999999
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ExpectRatio(WindowMidpointRatio, StateOf(c.room, c.db, 9, 9, 9, 9), c.status, c.place);
  }
}

// L to the nearest wall and down it, X + H1, not capped.
TEST_F(SwirlTemperatureRatioTest, ToTheNearestWall) {
  struct Case {
    int line;
    Room room;
    float x1, x2, x3, x4;
    int status;
    double place;
  } cases[] = {
      {__LINE__, {3.0f, 1.8f}, 3, 2, 0.4f, 1.5f, 0, 0},  // X3 nearest: L 1.6
      {__LINE__, {3.0f, 1.8f}, 3, 1.2f, 2, 1.5f, 0, 4},  // X2: L 2.4f
      {__LINE__, {3.0f, 1.0f}, 4, 5, 6, 7, 0, 22},       // L 6.0 exactly
      {__LINE__, {3.0f, 1.0f}, 4.0000005f, 5, 6, 7, 3, 0},
      {__LINE__, {3.0f, 1.8f}, 6.1f, 7, 8, 9, 3, 0},  // L 7.3
      {__LINE__, {3.0f, 1.8f}, 0, 1, 1, 1, 3, 0},     // L 1.2
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ExpectRatio(WindowWallRatio, StateOf(c.room, 0, c.x1, c.x2, c.x3, c.x4), c.status, c.place);
  }
}

// ratio = a + (b − a) · (L − L(i)) / 0.2, the difference times the offset first: L 1.625 m
// (db 0.85 m, H1 1.2 m) between 0.3 at 1.6 m and 0.236 at 1.8 m gives 0.292000026, where the
// weight taken first would give 0.291999996.
TEST_F(SwirlTemperatureRatioTest, TheDifferenceIsScaledBeforeTheDivision) {
  air_testing::FixtureTable table = air_testing::RampTable("UB7250_6", kPathRows, 1, 0.3, 0, 0);
  table.rows[1][0] = 0.236;
  air_testing::WriteProductDatabase(m_dir.Path(), "UBdt", {table});
  float ratio = kUnwritten;
  ASSERT_EQ(WindowMidpointRatio(StateOf({3.0f, 1.8f}, 0.85f, 9, 9, 9, 9), ratio), kSwirlFound);
  EXPECT_EQ(ratio, 0.292000026f);
}

// Both rows are always read, so an empty cell at the far end of the band fails the call even
// where its weight is 0; and a table shorter than its 23 rows has no data in the rows it lacks
// (it does not give its last row again).
TEST_F(SwirlTemperatureRatioTest, AnEmptyCellOrAMissingRowIsNoData) {
  struct Case {
    int line;
    int rows, empty;  // the table
    Room room;
    float db;
    int status;
  } cases[] = {
      {__LINE__, 23, 21, {3.0f, 1.8f}, 9.6f, 2},   // L 6.0 reads the 5.8 m row
      {__LINE__, 23, 21, {3.0f, 1.8f}, 12.2f, 2},  // so does a path capped at 6.0
      {__LINE__, 23, 1, {3.0f, 1.8f}, 0.8f, 2},    // L 1.6 reads the 1.8 m row
      {__LINE__, 23, 3, {4.0f, 1.6f}, 0, 0},       // L 2.4f: rows 4 and 5
      {__LINE__, 23, 3, {4.2f, 1.8f}, 0, 2},       // just below 2.4: rows 3 and 4
      {__LINE__, 22, -1, {3.0f, 1.8f}, 9.6f, 2},   // row 22 missing
      {__LINE__, 22, -1, {3.0f, 1.8f}, 8.0f, 0},   // L 5.2: rows 18 and 19
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    WriteVa7250(c.rows, c.empty);
    ProjectState s = StateOf(c.room, c.db, 9, 9, 9, 9);
    float ratio = kUnwritten;
    auto status = WindowMidpointRatio(s, ratio);
    ASSERT_TRUE(status) << mur5::DescribeError(status.error());
    EXPECT_EQ(*status, c.status);
    if (c.status != kSwirlFound) {
      EXPECT_EQ(ratio, kUnwritten);
    }
  }
}

// Every size reads its stem's table: RU-4 500 the RU-4 400 table, ZU-9 625K the 600K table,
// ZA-8 500/24 its own.
TEST_F(SwirlTemperatureRatioTest, EverySizeReadsItsStemsTable) {
  for (const SwirlSize& size : SwirlSizeCatalogue()) {
    SCOPED_TRACE(std::string(size.SizeLabel));
    ProjectState s = StateOf({3.0f, 1.8f}, 2.6f, 9, 9, 9, 1.3f);  // both paths 2.5 m
    s.Diffuser_Type = DiffuserTypeOf(size.series);
    s.Diffuser_SizeIndex = size.sizeIndex;
    const float expected = static_cast<float>(StemNumber(size.TableStem) + 0.045);

    float midpoint = kUnwritten, wall = kUnwritten;
    ASSERT_EQ(WindowMidpointRatio(s, midpoint), kSwirlFound);
    ASSERT_EQ(WindowWallRatio(s, wall), kSwirlFound);
    EXPECT_NEAR(midpoint, expected, 2e-6);
    EXPECT_EQ(wall, midpoint);
  }
  EXPECT_EQ(StemNumber("UB4400"), 1);
  EXPECT_NE(StemNumber("UB9600K"), 0);
}

// A path outside the table opens nothing, so no file is needed then; in range, the missing
// database is the error naming the file and the table. So is a diffuser outside the catalogue.
TEST_F(SwirlTemperatureRatioTest, MissingDatabaseAndDiffuserOutsideTheCatalogue) {
  platform::SetProgramFolder(m_dir.Path() + "none/");
  ProjectState s = StateOf({3.0f, 1.8f}, 0, 9, 9, 9, 9);
  float ratio = kUnwritten;
  EXPECT_EQ(WindowMidpointRatio(s, ratio), kSwirlPathLengthOutside);
  s.Diffuser_db = 2.6f;
  auto missing = WindowMidpointRatio(s, ratio);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().code, platform::ErrorCode::DatabaseNotFound);
  EXPECT_EQ(missing.error().file, m_dir.Path() + "none/UBdt.sqlite");
  EXPECT_EQ(missing.error().table, "UB7250_6");

  platform::SetProgramFolder(m_dir.Path());
  s.Diffuser_Type = 1;  // RA-5: another window's diffuser
  auto other = WindowWallRatio(s, ratio);
  ASSERT_FALSE(other);
  EXPECT_EQ(other.error().code, platform::ErrorCode::Message);
  s.Diffuser_Type = 2;  // VA-7 has nine sizes
  s.Diffuser_SizeIndex = 9;
  EXPECT_FALSE(WindowMidpointRatio(s, ratio));
  EXPECT_EQ(ratio, kUnwritten);
}

}  // namespace
}  // namespace swirl_temperature_ratio_test
}  // namespace mur5::swirl
