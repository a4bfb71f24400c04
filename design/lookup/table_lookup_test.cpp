// Look-ups on small fixture tables whose cells are worked out by hand: ramp cell (r, f) =
// 10 r + f over five rows keyed 1 … 5.
#include "design/lookup/table_lookup.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/program_folder.h"
#include "platform/core/program_wording.h"
#include "platform/testing/fixture_files.h"

namespace mur5::lookup {
namespace table_lookup_test {
namespace {

using air_testing::FixtureTable;

constexpr double kGrid[] = {1, 2, 3, 4, 5};

class TableLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    FixtureTable holes{"holes", 3, {{1.0, 2.0, 3.0}, {4.0, std::nullopt, 6.0}}};
    // 1 and 51.2 between two rows, or between two fields.
    FixtureTable edgeRows{"edge rows", 2, {{1.0, 1.0}, {51.2, 51.2}}};
    FixtureTable edgeFields{"edge fields", 2, {{1.0, 51.2}, {1.0, 51.2}}};
    air_testing::WriteProductDatabase(
        m_dir.Path(), "LOOK",
        {air_testing::RampTable("ramp", 5, 3, 0, 10, 1),
         air_testing::RampTable("short", 3, 3, 0, 10, 1), holes, edgeRows, edgeFields});
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
};

TEST_F(TableLookupTest, ReadsTheBandRowsAndInterpolatesEachField) {
  struct Case {
    int line;
    const char* table;
    float key;
    std::vector<int> fields;
    KeyLookup result;
    std::vector<float> values;  // when found
    EmptyCells empty = EmptyCells::NoData;
  } cases[] = {
      {__LINE__, "ramp", 1, {0, 2}, KeyLookup::Found, {0, 2}},
      {__LINE__, "ramp", 5, {0, 2}, KeyLookup::Found, {40, 42}},  // last row alone
      {__LINE__, "ramp", 2.5f, {0, 2}, KeyLookup::Found, {15, 17}},
      {__LINE__, "ramp", 4.75f, {1}, KeyLookup::Found, {38.5f}},
      {__LINE__, "ramp", 0.999f, {0}, KeyLookup::OutOfRange, {}},
      {__LINE__, "ramp", 5.001f, {0}, KeyLookup::OutOfRange, {}},
      {__LINE__, "ramp", 2, {3}, KeyLookup::NoData, {}},  // no such field
      // Three rows of five: the rows that are there are read, the missing ones are no data
      // (not the last row again).
      {__LINE__, "short", 2.5f, {0}, KeyLookup::Found, {15}},
      {__LINE__, "short", 3, {0}, KeyLookup::Found, {20}},
      {__LINE__, "short", 3.5f, {0}, KeyLookup::NoData, {}},
      {__LINE__, "short", 5, {0}, KeyLookup::NoData, {}},
      // Empty cell: no data, or 0 where the routine reads it so.
      {__LINE__, "holes", 1, {0, 2}, KeyLookup::Found, {1, 3}},
      {__LINE__, "holes", 1.5f, {0, 1}, KeyLookup::NoData, {}},
      {__LINE__, "holes", 1.5f, {0, 1}, KeyLookup::Found, {2.5f, 1}, EmptyCells::ReadZero},
      {__LINE__, "holes", 2.5f, {0}, KeyLookup::NoData, {}, EmptyCells::ReadZero},
  };
  for (const TableSource* source : {&KeptTables(), &FreshTables()}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.line);
      TableLookup lookup(*source, "LOOK", c.table);
      std::vector<float> values(c.fields.size(), -1.0f);
      auto found = ReadAtKey(lookup, kGrid, c.key, c.fields, values, c.empty);
      ASSERT_TRUE(found) << platform::NeutralErrorText(found.error());
      EXPECT_EQ(*found, c.result);
      if (c.result == KeyLookup::Found) {
        ASSERT_EQ(values.size(), c.values.size());
        for (size_t i = 0; i < values.size(); ++i) EXPECT_FLOAT_EQ(values[i], c.values[i]);
      } else {
        EXPECT_EQ(values, std::vector<float>(c.fields.size(), -1.0f)) << "written without data";
      }
    }
  }
}

// A band found beforehand: a key clamped to the end of the grid reads the end row alone.
TEST_F(TableLookupTest, ReadsAtABandFoundBeforehand) {
  struct Case {
    int line;
    float key;
    float value;  // field 1
  } cases[] = {
      {__LINE__, 0.2f, 1},
      {__LINE__, 3.5f, 26},
      {__LINE__, 9.0f, 41},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TableLookup lookup(KeptTables(), "LOOK", "ramp");
    std::array<float, 1> value{-1};
    auto found = ReadAtBand(lookup, *FindClampedBand(kGrid, c.key), c.key, std::array{1}, value);
    ASSERT_TRUE(found) << platform::NeutralErrorText(found.error());
    EXPECT_EQ(*found, KeyLookup::Found);
    EXPECT_FLOAT_EQ(value[0], c.value);
  }
}

TEST_F(TableLookupTest, ReadsAtTwoKeysAlongTheFieldsThenBetweenTheRows) {
  constexpr double kFieldGrid[] = {0, 2, 4};  // fields 0 … 2
  struct Case {
    int line;
    const char* table;
    float rowKey;
    float fieldKey;
    KeyLookup result;
    float value;  // when found, else the value left untouched
  } cases[] = {
      {__LINE__, "ramp", 2.5f, 1, KeyLookup::Found, 15.5f},  // rows 1, 2 and fields 0, 1
      {__LINE__, "ramp", 5, 4, KeyLookup::Found, 42},        // both keys on the last value
      {__LINE__, "ramp", 1, 3, KeyLookup::Found, 1.5f},      // first row alone
      {__LINE__, "short", 3.5f, 1, KeyLookup::NoData, -1},   // row 3 is not there
      {__LINE__, "holes", 1.5f, 3, KeyLookup::NoData, -1},   // empty cell (1, 1)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TableLookup lookup(KeptTables(), "LOOK", c.table);
    float value = -1;
    auto found = ReadAtBands(lookup, *FindBand(kGrid, c.rowKey), c.rowKey,
                             *FindBand(kFieldGrid, c.fieldKey), c.fieldKey, value);
    ASSERT_TRUE(found) << platform::NeutralErrorText(found.error());
    EXPECT_EQ(*found, c.result);
    EXPECT_FLOAT_EQ(value, c.value);
  }
  // An empty cell read as 0 where the routine asks so: (1, 1) = 0 between 4 and 6.
  TableLookup holes(KeptTables(), "LOOK", "holes");
  float value = -1;
  ASSERT_EQ(ReadAtBands(holes, *FindBand(kGrid, 1.5f), 1.5f, *FindBand(kFieldGrid, 3), 3, value,
                        EmptyCells::ReadZero),
            KeyLookup::Found);
  EXPECT_FLOAT_EQ(value, 2.75f);  // row 0 at field key 3: 2.5, row 1: 0 + 6 · 0.5 = 3
}

// The routine's order holds in both steps: 1 + 50.2 · 1.75 / 3 lies next to a rounding edge
// (band_test.cpp), along the fields as between the rows; the other step is exact.
TEST_F(TableLookupTest, ReadsAtTwoKeysInTheRoutinesOrder) {
  constexpr double kEdge[] = {20, 23};
  constexpr double kPlain[] = {0, 2};
  struct Case {
    int line;
    const char* table;
    Interpolation form;
    float value;
  } cases[] = {
      {__LINE__, "edge rows", Interpolation::ProductFirst, 30.2833328f},
      {__LINE__, "edge rows", Interpolation::WeightFirst, 30.2833347f},
      {__LINE__, "edge fields", Interpolation::ProductFirst, 30.2833328f},
      {__LINE__, "edge fields", Interpolation::WeightFirst, 30.2833347f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const bool rows = std::string_view(c.table) == "edge rows";
    const float rowKey = rows ? 21.75f : 1.0f;
    const float fieldKey = rows ? 1.0f : 21.75f;
    TableLookup lookup(KeptTables(), "LOOK", c.table);
    float value = -1;
    ASSERT_EQ(ReadAtBands(lookup, *FindBand(rows ? kEdge : kPlain, rowKey), rowKey,
                          *FindBand(rows ? kPlain : kEdge, fieldKey), fieldKey, value,
                          EmptyCells::NoData, c.form),
              KeyLookup::Found);
    EXPECT_EQ(value, c.value);
  }
}

// A key outside the grid opens nothing, so a missing file raises no error then; the first
// look-up that passes its range checks does.
TEST_F(TableLookupTest, AMissingDatabaseOrTableIsAnErrorOnlyOnceTheKeyIsInRange) {
  struct Case {
    int line;
    const char* base;
    const char* table;
    platform::ErrorCode code;
  } cases[] = {
      {__LINE__, "NONE", "ramp", platform::ErrorCode::DatabaseNotFound},
      {__LINE__, "LOOK", "dpt_supply_F", platform::ErrorCode::TableMissing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TableLookup lookup(KeptTables(), c.base, c.table);
    std::array<float, 1> value{};
    auto outside = ReadAtKey(lookup, kGrid, 6, std::array{0}, value);
    ASSERT_TRUE(outside);
    EXPECT_EQ(*outside, KeyLookup::OutOfRange);

    auto inside = ReadAtKey(lookup, kGrid, 2, std::array{0}, value);
    ASSERT_FALSE(inside);
    EXPECT_EQ(inside.error().code, c.code);
    EXPECT_EQ(inside.error().file, m_dir.File(std::string(c.base) + ".sqlite"));
    EXPECT_EQ(inside.error().table, c.table);
  }
}

TEST_F(TableLookupTest, ReadGoesToTheRowFromTheFirstEachTime) {
  TableLookup lookup(FreshTables(), "LOOK", "ramp");
  std::array<float, 2> cells{};
  EXPECT_FALSE(lookup.Read(0, std::array{0, 1}, cells)) << "not open";
  ASSERT_TRUE(lookup.Open());
  EXPECT_TRUE(lookup.Read(3, std::array{0, 1}, cells));
  EXPECT_EQ(cells, (std::array<float, 2>{30, 31}));
  EXPECT_TRUE(lookup.Read(1, std::array{2, 0}, cells));
  EXPECT_EQ(cells, (std::array<float, 2>{12, 10}));
  EXPECT_FALSE(lookup.Read(5, std::array{0, 1}, cells));
  EXPECT_FALSE(lookup.Read(-1, std::array{0, 1}, cells));
  lookup.Close();
  EXPECT_FALSE(lookup.Read(0, std::array{0, 1}, cells)) << "closed";
}

// Cell by cell: an empty cell or a field the table lacks is nothing, the others are read; a
// row past the end is no row at all.
TEST_F(TableLookupTest, ReadCellsGivesEachCellThatIsThere) {
  TableLookup lookup(FreshTables(), "LOOK", "holes");
  ASSERT_TRUE(lookup.Open());
  std::array<std::optional<float>, 4> cells;
  EXPECT_TRUE(lookup.ReadCells(1, std::array{2, 1, 0, 3}, cells));
  EXPECT_EQ(cells, (std::array<std::optional<float>, 4>{6.0f, std::nullopt, 4.0f, std::nullopt}));
  EXPECT_TRUE(lookup.ReadCells(0, std::array{0, 1, 2, 2}, cells));
  EXPECT_EQ(cells, (std::array<std::optional<float>, 4>{1.0f, 2.0f, 3.0f, 3.0f}));
  EXPECT_FALSE(lookup.ReadCells(2, std::array{0, 1, 2, 2}, cells));
  EXPECT_EQ(cells, (std::array<std::optional<float>, 4>{})) << "not the last row again";
  lookup.Close();
}

}  // namespace
}  // namespace table_lookup_test
}  // namespace mur5::lookup
