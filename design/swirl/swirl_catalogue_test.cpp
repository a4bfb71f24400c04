// The swirl size catalogue, its two numberings and the table-name rule, checked against the
// product list: labels, shared stems, flow grids and the longer pressure-drop and sound rows.
#include "design/swirl/swirl_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "design/project/wording.h"
#include "design/swirl/swirl_tables.h"

namespace mur5::swirl {
namespace swirl_catalogue_test {
namespace {

using enum SwirlSeries;

// Checks sample rows of each series in full, then walks the whole catalogue for the rules that
// every row must keep.
TEST(SwirlCatalogueTest, SeriesSizesLabelsAndStems) {
  struct Case {
    int line;
    SwirlSeries series;
    int index;
    const char* label;
    const char* stem;
    std::vector<double> grid;
    double area;
  } cases[] = {
      {__LINE__, RU4, 0, "RU-4 400", "UB4400", {100, 200, 300, 400, 500, 600}, 0.018},
      {__LINE__, RU4, 3, "RU-4 625", "UB4400", {100, 200, 300, 400, 500, 600}, 0.018},
      {__LINE__, RU4, 5, "RU-4 625D", "UB4600", {100, 200, 300, 400, 500, 600, 700, 800}, 0.0295},
      {__LINE__, VA7, 0, "VA-7 100", "UB7100", {30, 50, 100, 150, 200}, 0.0033},
      {__LINE__,
       VA7,
       4,
       "VA-7 200",
       "UB7200",
       {100, 150, 200, 250, 300, 350, 400, 450, 500},
       0.0127},
      {__LINE__, VA7, 8, "VA-7 400", "UB7400", {200, 300, 400, 500, 600, 700, 800}, 0.062},
      {__LINE__, ZA8, 0, "ZA-8 300/8", "UB8300_8", {50, 70, 100, 150, 200}, 0.009464},
      {__LINE__, ZA8, 4, "ZA-8 625/16", "UB8400_16", {100, 200, 300, 400, 500}, 0.018928},
      {__LINE__, ZA8, 5, "ZA-8 500/24", "UB8500_24", {100, 200, 300, 400, 500, 600}, 0.028392},
      {__LINE__, ZA8, 7, "ZA-8 625/24", "UB8600_24", {200, 300, 400, 500, 600, 700, 800}, 0.044928},
      {__LINE__, ZA8, 9, "ZA-8 625/54", "UB8625_54", {300, 400, 700, 1000, 1400, 1600}, 0.063882},
      {__LINE__,
       ZA8,
       11,
       "ZA-8 825/72",
       "UB8800_72",
       {600, 700, 800, 900, 1000, 1200, 1400, 1600},
       0.101712},
      {__LINE__, ZU9, 0, "ZU-9 310K", "UB9310K", {100, 200, 300, 400, 500}, 0.016},
      {__LINE__, ZU9, 5, "ZU-9 500R", "UB9500R", {200, 400, 600, 800, 1000}, 0.0307},
      {__LINE__, ZU9, 8, "ZU-9 625K", "UB9600K", {300, 500, 700, 900, 1100, 1300}, 0.0597},
      {__LINE__, ZU9, 9, "ZU-9 625R", "UB9600R", {300, 500, 700, 900, 1100, 1300}, 0.0473},
      {__LINE__, ZU9, 11, "ZU-9 800R", "UB9800R", {500, 800, 1100, 1400, 1700, 2000}, 0.078},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto size = FindSwirlSize(c.series, c.index);
    // Ends the test before an empty optional would be dereferenced below.
    ASSERT_TRUE(size);
    EXPECT_EQ(size->series, c.series);
    EXPECT_EQ(size->sizeIndex, c.index);
    EXPECT_EQ(size->SizeLabel, c.label);
    EXPECT_EQ(size->TableStem, c.stem);
    // std::span has no equality operator, so the grid is copied into a vector and compared element
    // by element.
    EXPECT_EQ(std::vector<double>(size->FlowGrid.begin(), size->FlowGrid.end()), c.grid);
    // Exact equality holds because both sides come from the same decimal literal with no
    // arithmetic between.
    EXPECT_EQ(size->OutletArea, c.area);
  }

  EXPECT_EQ(SwirlSizeCatalogue().size(), 39u);
  // A set drops duplicates, so a final size of 39 shows that no two sizes share a label.
  std::set<std::string> labels;
  for (const SwirlSize& size : SwirlSizeCatalogue()) {
    labels.insert(std::string(size.SizeLabel));
    // Looking the row up again by its own series and index fails if a block's firstRow or a row's
    // sizeIndex is out of step with its position.
    auto again = FindSwirlSize(size.series, size.sizeIndex);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->SizeLabel, size.SizeLabel);
    // Both windows' codes name the size, so the selection's candidate runs the results
    // window's calculations on the same tables.
    ProjectState s;
    s.Diffuser_Type = DiffuserTypeOf(size.series);
    s.Diffuser_SizeIndex = size.sizeIndex;
    auto window = ResultsWindowSize(s);
    auto candidate = CandidateSize({AutoSelectTypeOf(size.series), size.sizeIndex});
    ASSERT_TRUE(window && candidate);
    EXPECT_EQ(window->SizeLabel, size.SizeLabel);
    EXPECT_EQ(candidate->SizeLabel, size.SizeLabel);
    // Starts at 1 to compare each flow with the one before; the strict comparison also rejects a
    // repeated flow.
    for (size_t k = 1; k < size.FlowGrid.size(); ++k) {
      EXPECT_LT(size.FlowGrid[k - 1], size.FlowGrid[k]) << size.SizeLabel;
    }
  }
  EXPECT_EQ(labels.size(), 39u);
  // RU-4 has 2 distinct stems, VA-7 9, ZA-8 7 and ZU-9 10, which makes 28.
  EXPECT_EQ(SizesWithOwnTables().size(), 28u);
}

// Runs each mapping in both directions, so a code changed on one side of kSeries shows up here.
TEST(SwirlCatalogueTest, TheTwoNumberingsNameTheSameSeries) {
  struct Case {
    int line;
    SwirlSeries series;
    int diffuserType, autoSelectType, digit, sizes;
  } cases[] = {
      {__LINE__, RU4, 0, 0, 4, 6},
      {__LINE__, VA7, 2, 1, 7, 9},
      {__LINE__, ZA8, 3, 2, 8, 12},
      {__LINE__, ZU9, 4, 3, 9, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(SeriesOfDiffuserType(c.diffuserType), c.series);
    EXPECT_EQ(SeriesOfAutoSelectType(c.autoSelectType), c.series);
    EXPECT_EQ(DiffuserTypeOf(c.series), c.diffuserType);
    EXPECT_EQ(AutoSelectTypeOf(c.series), c.autoSelectType);
    EXPECT_EQ(SeriesDigit(c.series), c.digit);
    EXPECT_EQ(SwirlSizeCount(c.series), c.sizes);
    // The count is itself the first index past the series, so this and -1 test both edges of the
    // range.
    EXPECT_FALSE(FindSwirlSize(c.series, c.sizes));
    EXPECT_FALSE(FindSwirlSize(c.series, -1));
  }
  // The code 2 is VA-7 in the results window and ZA-8 in the selection.
  EXPECT_EQ(SeriesOfDiffuserType(2), VA7);
  // The same number means different series, so a code must go through the function of the window
  // it came from.
  EXPECT_EQ(SeriesOfAutoSelectType(2), ZA8);
  // The ceiling diffusers of other windows, and codes no list holds.
  for (int type : {1, 5, 6, 7, -1}) EXPECT_FALSE(SeriesOfDiffuserType(type)) << type;
  for (int type : {4, -1}) EXPECT_FALSE(SeriesOfAutoSelectType(type)) << type;
}

// A type or index outside the catalogue comes from an edited project file: an error that names
// both codes, never a row outside the table.
TEST(SwirlCatalogueTest, AWindowsCodesOutsideTheCatalogueAreAnError) {
  // Type 4 with index 11 is the last row of the table, 27 + 11 = 38, and must still be found.
  ProjectState s;
  s.Diffuser_Type = 4;
  s.Diffuser_SizeIndex = 11;
  auto size = ResultsWindowSize(s);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->SizeLabel, "ZU-9 800R");
  auto candidate = CandidateSize({.AutoSelect_Type = 3, .AutoSelect_SizeIndex = 11});
  ASSERT_TRUE(candidate);
  EXPECT_EQ(candidate->SizeLabel, "ZU-9 800R");

  // One further would be row 39, past the end of the array.
  s.Diffuser_SizeIndex = 12;
  auto outside = ResultsWindowSize(s);
  ASSERT_FALSE(outside);
  EXPECT_EQ(mur5::DescribeError(outside.error()),
            "Вихревого диффузора типа 4 размера 12 нет в каталоге");
  // Index 0 exists in every series, so only the type can cause this failure.
  s.Diffuser_Type = 1;
  s.Diffuser_SizeIndex = 0;
  EXPECT_FALSE(ResultsWindowSize(s));
  // 4 is ZU-9 in the results window but names no series in the selection. The message carries the
  // selection's own code, not a translated one.
  auto noSeries = CandidateSize({.AutoSelect_Type = 4, .AutoSelect_SizeIndex = 0});
  ASSERT_FALSE(noSeries);
  EXPECT_EQ(mur5::DescribeError(noSeries.error()),
            "Вихревого диффузора типа 4 размера 0 нет в каталоге");
  // Here both types are valid and only the index is one too large. Without the check per series
  // these would quietly give VA-7 100 (row 6) and ZA-8 300/8 (row 15).
  EXPECT_FALSE(CandidateSize({.AutoSelect_Type = 0, .AutoSelect_SizeIndex = 6}));
  EXPECT_FALSE(CandidateSize({.AutoSelect_Type = 1, .AutoSelect_SizeIndex = 9}));
}

// A table name is the stem followed by the kind's number. RU-4, VA-7 and ZA-8 put an underscore
// between them, ZU-9 does not: UB8600_48_9 but UB9600R7. The database depends on the kind alone,
// so the spacing and drop stages share UBvh1 and the two wall stages share UBvl.
TEST(SwirlTablesTest, TableNamesAndDatabases) {
  struct Case {
    int line;
    SwirlSeries series;
    int index;
    int kind;
    const char* table;
    const char* database;
  } cases[] = {
      {__LINE__, RU4, 0, kSwirlSpacingStage, "UB4400_1", "UBvh1"},
      {__LINE__, RU4, 3, kSwirlTemperatureRatio, "UB4400_6", "UBdt"},
      {__LINE__, RU4, 4, kSwirlPressureDrop, "UB4600_9", "UBdpt"},
      {__LINE__, VA7, 0, kSwirlFieldSpacingStage, "UB7100_3", "UBvh1"},
      {__LINE__, VA7, 5, kSwirlTemperatureRatio, "UB7250_6", "UBdt"},
      {__LINE__, ZA8, 0, kSwirlDropStage, "UB8300_8_2", "UBvh1"},
      {__LINE__, ZA8, 2, kSwirlTemperatureRatio, "UB8400_16_6", "UBdt"},
      {__LINE__, ZA8, 5, kSwirlWallFirstStage, "UB8500_24_5", "UBvl"},
      {__LINE__, ZA8, 8, kSwirlPressureDrop, "UB8600_48_9", "UBdpt"},
      {__LINE__, ZA8, 11, kSwirlSoundPower, "UB8800_72_10", "UBlp"},
      {__LINE__, ZU9, 0, kSwirlSpacingStage, "UB9310K1", "UBvh1"},
      {__LINE__, ZU9, 8, kSwirlDropStage, "UB9600K2", "UBvh1"},
      {__LINE__, ZU9, 4, kSwirlTemperatureRatio, "UB9500K6", "UBdt"},
      {__LINE__, ZU9, 9, kSwirlWallSecondStage, "UB9600R7", "UBvl"},
      {__LINE__, ZU9, 11, kSwirlSoundPower, "UB9800R10", "UBlp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto size = FindSwirlSize(c.series, c.index);
    ASSERT_TRUE(size);
    EXPECT_EQ(SwirlTableName(*size, c.kind), c.table);
    EXPECT_EQ(SwirlDatabase(c.kind), c.database);
  }
  EXPECT_EQ(SwirlDatabase(4), "");
}

// Rows of the pressure-drop and sound tables: the flow grid, longer for two sizes.
TEST(SwirlTablesTest, RowGridsOfEachKind) {
  // Dereferences the lookup without a check, so it may be called only with a series and index that
  // exist.
  auto grid = [](SwirlSeries series, int index) {
    std::span<const double> rows = SwirlRowFlowGrid(*FindSwirlSize(series, index));
    return std::vector<double>(rows.begin(), rows.end());
  };
  // VA-7 355 continues its flow grid, which ends at 800, in steps of 100 up to 1200.
  EXPECT_EQ(grid(VA7, 7),
            (std::vector<double>{200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200}));
  // VA-7 400 has rows of its own that start at 300, although its flow grid runs from 200 to 800. A
  // row position in these tables therefore cannot be taken from FlowGrid.
  EXPECT_EQ(grid(VA7, 8), (std::vector<double>{300, 500, 700, 900, 1100, 1300, 1500, 1700}));
  // This size and the next have no special rows and return their flow grid unchanged.
  EXPECT_EQ(grid(VA7, 6), (std::vector<double>{100, 200, 300, 400, 500, 600, 700, 800}));
  EXPECT_EQ(grid(ZA8, 10), (std::vector<double>{600, 700, 800, 900, 1000, 1200, 1400, 1600}));

  // Pins each grid by its length and both ends. The wall grids depend on the series: ZA-8 has 12
  // distances from 0.5 where RU-4 has 23 from 1.6, and the velocities of ZU-9 stop at 0.5 where
  // those of VA-7 reach 0.7.
  struct Case {
    int line;
    std::span<const double> rows;
    size_t count;
    double first, last;
  } cases[] = {
      {__LINE__, SwirlSpacingRows(), 16, 1.0, 5.5},
      {__LINE__, SwirlFirstStageVelocityRows(), 31, 0.1, 0.7},
      {__LINE__, SwirlH1Columns(), 9, 0.8, 2.4},
      {__LINE__, SwirlPathLengthRows(), 23, 1.6, 6.0},
      {__LINE__, SwirlWallDistanceRows(RU4), 23, 1.6, 6.0},
      {__LINE__, SwirlWallDistanceRows(ZA8), 12, 0.5, 6.0},
      {__LINE__, SwirlWallVelocityRows(VA7), 13, 0.1, 0.7},
      {__LINE__, SwirlWallVelocityRows(ZU9), 9, 0.1, 0.5},
      {__LINE__, SwirlWallSpacingColumns(), 10, 1.0, 5.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Stops here on a wrong count, so front() and back() are not called on an empty span.
    ASSERT_EQ(c.rows.size(), c.count);
    EXPECT_EQ(c.rows.front(), c.first);
    EXPECT_EQ(c.rows.back(), c.last);
  }
  // Two inner values, which the ends alone would not catch: 1.6 + 4 · 0.2 = 2.4 and 1.0 + 10 · 0.3
  // = 4.0. The comparison is exact, so a value that is off only by rounding fails too.
  EXPECT_EQ(SwirlPathLengthRows()[4], 2.4);
  EXPECT_EQ(SwirlSpacingRows()[10], 4.0);
}

// The flow key in m³/h, 32 bits: most grid flows come back exactly from their l/s value, 30 m³/h
// does not (8.333333 l/s gives a key just below 30).
TEST(SwirlTablesTest, FlowKeyInSinglePrecision) {
  // One l/s is 3.6 m³/h, so 100 l/s gives 360 and 125 l/s gives 450.
  struct Case {
    int line;
    float litresPerSecond;
    float key;
  } cases[] = {
      {__LINE__, 100, 360},
      {__LINE__, 125, 450},
      {__LINE__, 27.777779f, 100},
      {__LINE__, 277.77777f, 1000},
      {__LINE__, 8.333333f, 29.999998f},
      {__LINE__, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Compared exactly on purpose: EXPECT_FLOAT_EQ tolerates a few units in the last place and
    // would accept 30 for 29.999998.
    EXPECT_EQ(SwirlFlowKey(c.litresPerSecond), c.key);
  }
  // 30 is the first flow of the VA-7 100 grid, so the key for that very flow falls just below the
  // grid's start. Code that compares keys with the grid must expect this.
  EXPECT_LT(SwirlFlowKey(8.333333f), 30.0);
}

}  // namespace
}  // namespace swirl_catalogue_test
}  // namespace mur5::swirl
