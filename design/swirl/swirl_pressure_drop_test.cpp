// Swirl pressure drop on ramp tables worked out by hand: the kind-9 table of the n-th table stem
// holds 100 n + 10 r + c in row r, column c, one row per flow of the size's row grid.
#include "design/swirl/swirl_pressure_drop.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "design/project/wording.h"
#include "design/swirl/swirl_tables.h"
#include "design/swirl/swirl_test_tables.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5::swirl {
namespace swirl_pressure_drop_test {
namespace {

using enum SwirlSeries;
constexpr float kUnwritten = -1;
using Drops = std::array<float, 3>;
constexpr Drops kNone = {kUnwritten, kUnwritten, kUnwritten};

ProjectState StateOf(SwirlSeries series, int index, float flow) {
  ProjectState s;
  s.Diffuser_Type = DiffuserTypeOf(series);
  s.Diffuser_SizeIndex = index;
  s.Diffuser_FlowPerDiffuser = flow;
  return s;
}

class SwirlPressureDropTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    WriteEveryStem(m_dir.Path(), kSwirlPressureDrop, RowFlowCount, 3, 100, 10, 1);
  }

  // Replaces UBdpt with one table of `rows` rows, cell (row, column) empty where asked.
  void WriteOne(const char* stem, const char* table, int rows, int emptyRow, int emptyColumn) {
    air_testing::FixtureTable t =
        air_testing::RampTable(table, rows, 3, 100.0 * StemNumber(stem), 10, 1);
    if (emptyRow >= 0) {
      t.rows[static_cast<size_t>(emptyRow)][static_cast<size_t>(emptyColumn)] = std::nullopt;
    }
    air_testing::WriteProductDatabase(m_dir.Path(), "UBdpt", {t});
  }
};

struct Case {
  int line;
  SwirlSeries series;
  int index;
  float flow;  // l/s
  int status;
  double place;  // where found: the drops are 100 n + 10 place + c
};

void Check(const Case& c, const char* stem) {
  SCOPED_TRACE(c.line);
  Drops dpt = kNone;
  auto status = Diffuser_dpt(StateOf(c.series, c.index, c.flow), dpt[0], dpt[1], dpt[2]);
  ASSERT_TRUE(status) << mur5::DescribeError(status.error());
  EXPECT_EQ(*status, c.status);
  if (c.status != kSwirlFound) {
    EXPECT_EQ(dpt, kNone);
    return;
  }
  for (int col = 0; col < 3; ++col) {
    EXPECT_NEAR(dpt[col], 100.0 * StemNumber(stem) + 10 * c.place + col, 2e-4) << col;
  }
}

// Exact-point flows read one row, the others two; both ends of the grid are accepted and a
// flow just beyond either end (or none at all) is outside.
TEST_F(SwirlPressureDropTest, FlowOnAndBetweenTheGridPoints) {
  const Case va7250[] = {
      {__LINE__, VA7, 5, 100, 0, 2.6},         // 360 m³/h: 60 % from 300 to 400
      {__LINE__, VA7, 5, FlowFor(100), 0, 0},  // the first grid flow
      {__LINE__, VA7, 5, FlowFor(700), 0, 6},  // the last grid flow
      {__LINE__, VA7, 5, FlowFor(99.9), 1, 0},
      {__LINE__, VA7, 5, FlowFor(700.1), 1, 0},
      {__LINE__, VA7, 5, 0, 1, 0},
  };
  for (const Case& c : va7250) Check(c, "UB7250");
  Check({__LINE__, VA7, 4, 125, 0, 7}, "UB7200");  // 450 m³/h exactly
  // VA-7 400 tables run from 300 to 1700 m³/h in steps of 200, past its velocity grid.
  Check({__LINE__, VA7, 8, FlowFor(1000), 0, 3.5}, "UB7400");
  Check({__LINE__, VA7, 8, FlowFor(1700), 0, 7}, "UB7400");
  Check({__LINE__, VA7, 8, FlowFor(250), 1, 0}, "UB7400");
  Check({__LINE__, VA7, 7, FlowFor(1200), 0, 10}, "UB7355");
  // Uneven steps: 550 lies halfway between 400 and 700.
  Check({__LINE__, ZA8, 8, FlowFor(550), 0, 1.5}, "UB8600_48");
  // 8.333333 l/s is 29.999998 m³/h in 32 bits: below the first VA-7 100 flow of 30.
  Check({__LINE__, VA7, 0, FlowFor(30), 1, 0}, "UB7100");
  Check({__LINE__, VA7, 0, FlowFor(50), 0, 1}, "UB7100");
  Check({__LINE__, ZU9, 10, FlowFor(2000), 0, 5}, "UB9800K");
}

// Between two grid flows a + (b − a) · (q − g) / w, the difference times the offset first:
// 44.1 l/s (158.759995 m³/h) between 5 Pa at 100 and 87.5 Pa at 200 m³/h gives 53.4769974 Pa,
// where the weight taken first would give 53.4769936 Pa.
TEST_F(SwirlPressureDropTest, BetweenGridFlowsTheDifferenceIsScaledBeforeTheDivision) {
  air_testing::FixtureTable table = air_testing::RampTable("UB7250_9", 7, 3, 0, 10, 1);
  table.rows[0][0] = 5;
  table.rows[1][0] = 87.5;
  air_testing::WriteProductDatabase(m_dir.Path(), "UBdpt", {table});
  Drops dpt = kNone;
  ASSERT_EQ(Diffuser_dpt(StateOf(VA7, 5, 44.1f), dpt[0], dpt[1], dpt[2]), kSwirlFound);
  EXPECT_EQ(dpt[0], 53.4769974f);
}

// An empty cell fails the call with no data, but each column whose cells are there is still
// delivered; an exact flow needs its own row only. A table shorter than its grid has no data in
// the rows it lacks: it does not give its last row again.
TEST_F(SwirlPressureDropTest, AnEmptyCellOrAMissingRowIsNoData) {
  const double s7200 = 100.0 * StemNumber("UB7200");
  const double s7250 = 100.0 * StemNumber("UB7250");
  struct HoleCase {
    int line;
    int index;  // VA-7 200 (4) or 250 (5)
    int rows, emptyRow, emptyColumn;
    float flow;
    int status;
    Drops dpt;
  } cases[] = {
      {__LINE__,
       4,
       9,
       8,
       0,
       125,
       0,
       {float(s7200 + 70), float(s7200 + 71), float(s7200 + 72)}},  // row 8 is not read
      {__LINE__, 4, 9, 8, 0, FlowFor(475), 2, {kUnwritten, float(s7200 + 76), float(s7200 + 77)}},
      {__LINE__, 5, 7, 3, 2, 100, 2, {float(s7250 + 26), float(s7250 + 27), kUnwritten}},
      {__LINE__, 5, 6, -1, 0, FlowFor(650), 2, kNone},  // row 6 missing
      {__LINE__, 5, 6, -1, 0, FlowFor(700), 2, kNone},
      {__LINE__,
       5,
       6,
       -1,
       0,
       FlowFor(600),
       0,
       {float(s7250 + 50), float(s7250 + 51), float(s7250 + 52)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const char* stem = c.index == 4 ? "UB7200" : "UB7250";
    WriteOne(stem, c.index == 4 ? "UB7200_9" : "UB7250_9", c.rows, c.emptyRow, c.emptyColumn);
    Drops dpt = kNone;
    auto status = Diffuser_dpt(StateOf(VA7, c.index, c.flow), dpt[0], dpt[1], dpt[2]);
    ASSERT_TRUE(status) << mur5::DescribeError(status.error());
    EXPECT_EQ(*status, c.status);
    for (int col = 0; col < 3; ++col) EXPECT_NEAR(dpt[col], c.dpt[col], 2e-4) << col;
  }
}

// Every size, in the middle of its first band, reads its stem's table (sizes sharing a stem
// the same one).
TEST_F(SwirlPressureDropTest, EverySizeReadsItsStemsTable) {
  for (const SwirlSize& size : SwirlSizeCatalogue()) {
    SCOPED_TRACE(std::string(size.SizeLabel));
    std::span<const double> grid = SwirlRowFlowGrid(size);
    ProjectState s = StateOf(size.series, size.sizeIndex, FlowFor((grid[0] + grid[1]) / 2));
    Drops results = kNone;
    ASSERT_EQ(Diffuser_dpt(s, results[0], results[1], results[2]), kSwirlFound);
    EXPECT_NEAR(results[0], 100.0 * StemNumber(size.TableStem) + 5, 2e-3);
  }
}

TEST_F(SwirlPressureDropTest, MissingDatabaseAndDiffuserOutsideTheCatalogue) {
  platform::SetProgramFolder(m_dir.Path() + "none/");
  Drops dpt = kNone;
  EXPECT_EQ(Diffuser_dpt(StateOf(ZU9, 8, 0), dpt[0], dpt[1], dpt[2]), kSwirlFlowOutside)
      << "nothing opened";
  auto missing = Diffuser_dpt(StateOf(ZU9, 8, 100), dpt[0], dpt[1], dpt[2]);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().code, platform::ErrorCode::DatabaseNotFound);
  EXPECT_EQ(missing.error().file, m_dir.Path() + "none/UBdpt.sqlite");
  EXPECT_EQ(missing.error().table, "UB9600K9");

  platform::SetProgramFolder(m_dir.Path());
  ProjectState other = StateOf(ZU9, 8, 100);
  other.Diffuser_Type = 7;  // no swirl series
  other.Diffuser_SizeIndex = 0;
  auto outside = Diffuser_dpt(other, dpt[0], dpt[1], dpt[2]);
  ASSERT_FALSE(outside);
  EXPECT_EQ(mur5::DescribeError(outside.error()),
            "Вихревого диффузора типа 7 размера 0 нет в каталоге");
  EXPECT_EQ(dpt, kNone);
}

}  // namespace
}  // namespace swirl_pressure_drop_test
}  // namespace mur5::swirl
