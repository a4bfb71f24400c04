// Product tables read from small fixture databases whose cells can be worked out by hand.
#include "platform/core/product_table.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "platform/core/program_folder.h"
#include "platform/core/program_wording.h"
#include "platform/testing/fixture_files.h"

namespace platform {
namespace product_table_test {
namespace {

using air_testing::FixtureTable;

// Checks ProductTable against real SQLite files: SetUp writes one database, PNdpt, into the test's
// own folder, and each test opens tables there and compares rows, moves, names and errors with
// values worked out by hand. Googletest builds a new fixture object for each test, so the folder
// member and its database are not shared between tests. Tests that need other files add them to
// the same folder first. An opened table is a Result, so each test checks it before using the
// table or the error, since ASSERT leaves the test on failure.
class ProductTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ramp: cell (r, c) = 1 + 10 r + c, 5 rows x 4 fields.
    FixtureTable order{"stored_order", 1, {{3.0}, {1.0}, {2.0}}};
    // Three columns, with an explicit NULL in the middle of row 0 and only two values given for
    // row 1, so both ways of getting an empty cell are covered.
    FixtureTable withNull{"with_null", 3, {{1.0, std::nullopt, 3.0}, {4.0, 5.0}}};
    // Has columns but no rows, so the column count has to come from the table's definition rather
    // than from a first row.
    FixtureTable empty{"empty", 3, {}};
    air_testing::WriteProductDatabase(
        m_dir.Path(), "PNdpt",
        {air_testing::RampTable("ramp", 5, 4, 1, 10, 1),
         air_testing::ConstantTable("pn_100%_supply", 2, 8, 2.5),
         air_testing::ConstantTable("dpt-E", 1, 2, -1.25),
         air_testing::ConstantTable("odd\"name", 1, 1, 9), order, withNull, empty});
  }

  // Passes the fixture's folder explicitly, so the result does not depend on the process-wide
  // program folder.
  Result<ProductTable> Open(const std::string& table) {
    return ProductTable::Open("PNdpt", table, m_dir.Path());
  }

  air_testing::TempFolder m_dir;
};

TEST_F(ProductTableTest, ReadsFieldsByPositionInStoredRowOrder) {
  auto t = Open("ramp");
  ASSERT_TRUE(t) << NeutralErrorText(t.error());
  EXPECT_EQ(t->RowCount(), 5);
  EXPECT_EQ(t->FieldCount(), 4);
  EXPECT_EQ(t->FileName(), m_dir.File("PNdpt.sqlite"));
  EXPECT_EQ(t->TableName(), "ramp");
  EXPECT_EQ(t->CurrentRow(), 0);
  EXPECT_EQ(t->Field(0), 1.0f);
  EXPECT_EQ(t->Field(3), 4.0f);
  EXPECT_TRUE(t->MoveBy(2));
  // Row 2, field 1 of the ramp: 1 + 10 * 2 + 1 = 22.
  EXPECT_EQ(t->Field(1), 22.0f);
  // Without going back to the first row, the next move would start at row 2 and stop at the last
  // row, 4, with a false result.
  t->First();
  EXPECT_TRUE(t->MoveBy(3));
  EXPECT_EQ(t->Field(2), 33.0f);
  EXPECT_FALSE(t->IsNull(2));

  // Rows come back as inserted, not sorted by value.
  auto order = Open("stored_order");
  ASSERT_TRUE(order) << NeutralErrorText(order.error());
  std::vector<float> values;
  order->First();
  // Reads before it moves, so it needs at least one row. MoveBy(1) returns false on the last row
  // and stays there, which ends the loop before 2 is read a second time.
  for (bool more = true; more; more = order->MoveBy(1)) values.push_back(order->Field(0));
  EXPECT_EQ(values, (std::vector<float>{3, 1, 2}));
}

// Moves also go backwards and are clamped at both ends. From row 2, -1 lands on row 1 and returns
// true, while -3 would land on -1, so the table stays on row 0 and returns false. A move of 0 on
// an existing row succeeds.
TEST_F(ProductTableTest, MovingPastEitherEndStaysOnTheLastOrFirstRow) {
  struct Case {
    int line;
    std::vector<int> moves;  // after First
    int row;
    bool lastResult;
  } cases[] = {
      {__LINE__, {0}, 0, true},           {__LINE__, {4}, 4, true},
      {__LINE__, {5}, 4, false},          {__LINE__, {1000000}, 4, false},
      {__LINE__, {2147483647}, 4, false}, {__LINE__, {3, 1}, 4, true},
      {__LINE__, {3, 2}, 4, false},       {__LINE__, {2, -1}, 1, true},
      {__LINE__, {2, -3}, 0, false},      {__LINE__, {-2147483647 - 1}, 0, false},
  };
  auto t = Open("ramp");
  ASSERT_TRUE(t) << NeutralErrorText(t.error());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    t->First();
    bool last = true;
    // Keeps the result of the final move alone; the row accumulates over the moves, as in {3, 2},
    // which aims at row 5 and stops at row 4.
    for (int n : c.moves) last = t->MoveBy(n);
    EXPECT_EQ(last, c.lastResult);
    EXPECT_EQ(t->CurrentRow(), c.row);
    // The cell must follow the row number: on row 4 it reads 1 + 10 * 4 = 41.
    EXPECT_EQ(t->Field(0), static_cast<float>(1 + 10 * c.row));
  }
}

TEST_F(ProductTableTest, EmptyCellsAndPositionsOutsideTheRowReadZero) {
  auto t = Open("with_null");
  ASSERT_TRUE(t) << NeutralErrorText(t.error());
  EXPECT_TRUE(t->IsNull(1));
  EXPECT_EQ(t->Field(1), 0.0f);
  EXPECT_FALSE(t->IsNull(0));
  // Position 3 is the first one past the three fields; -1 and 100 lie clearly outside on either
  // side.
  for (int outside : {-1, 3, 100}) {
    SCOPED_TRACE(outside);
    EXPECT_TRUE(t->IsNull(outside));
    EXPECT_EQ(t->Field(outside), 0.0f);
  }
  // A short row in the fixture leaves its last cell empty.
  EXPECT_TRUE(t->MoveBy(1));
  EXPECT_EQ(t->Field(1), 5.0f);
  EXPECT_TRUE(t->IsNull(2));
}

TEST_F(ProductTableTest, EmptyTableHasNoCurrentRow) {
  auto t = Open("empty");
  ASSERT_TRUE(t) << NeutralErrorText(t.error());
  EXPECT_EQ(t->RowCount(), 0);
  EXPECT_EQ(t->FieldCount(), 3);
  EXPECT_EQ(t->CurrentRow(), -1);
  // Even a move of 0 fails here, because there is no row to stay on; the same call on a table with
  // rows returns true.
  EXPECT_FALSE(t->MoveBy(0));
  EXPECT_FALSE(t->MoveBy(1));
  EXPECT_TRUE(t->IsNull(0));
  EXPECT_EQ(t->Field(0), 0.0f);
}

// In SQL these names work only as quoted identifiers, with an inner quote doubled: odd"name is
// written "odd""name".
TEST_F(ProductTableTest, NamesWithPercentDashAndQuotesOpen) {
  struct Case {
    int line;
    const char* table;
    float value;
  } cases[] = {
      {__LINE__, "pn_100%_supply", 2.5f},
      {__LINE__, "dpt-E", -1.25f},
      {__LINE__, "odd\"name", 9.0f},
      {__LINE__, "RAMP", 1.0f},  // table names compare without case, as in the database
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto t = Open(c.table);
    ASSERT_TRUE(t) << NeutralErrorText(t.error());
    EXPECT_EQ(t->Field(0), c.value);
  }
}

TEST_F(ProductTableTest, CloseDropsTheRowsAndMovedFromTablesReadNothing) {
  auto t = Open("ramp");
  ASSERT_TRUE(t) << NeutralErrorText(t.error());
  ASSERT_TRUE(t->MoveBy(2));
  t->Close();
  EXPECT_EQ(t->RowCount(), 0);
  EXPECT_EQ(t->CurrentRow(), -1);
  EXPECT_TRUE(t->IsNull(0));
  EXPECT_EQ(t->Field(0), 0.0f);
  EXPECT_FALSE(t->MoveBy(1));
  // A closed table still tells which table it was, unlike a moved-from one, whose file name reads
  // empty below.
  EXPECT_EQ(t->TableName(), "ramp");

  auto u = Open("ramp");
  ASSERT_TRUE(u) << NeutralErrorText(u.error());
  ProductTable moved = std::move(*u);
  EXPECT_EQ(moved.Field(0), 1.0f);
  EXPECT_EQ(u->RowCount(), 0);  // NOLINT(bugprone-use-after-move): reads nothing, safely
  EXPECT_EQ(u->Field(0), 0.0f);
  EXPECT_EQ(u->FileName(), "");
}

TEST_F(ProductTableTest, DefaultFolderIsTheProgramFolder) {
  std::string saved = ProgramFolder();
  SetProgramFolder(m_dir.Path());
  auto t = ProductTable::Open("PNdpt", "ramp");
  // Restored before the first assertion, because a failing ASSERT returns at once and would leave
  // the changed program folder to later tests in the process.
  SetProgramFolder(saved);
  ASSERT_TRUE(t) << NeutralErrorText(t.error());
  EXPECT_EQ(t->FileName(), m_dir.File("PNdpt.sqlite"));

  // A folder given without its trailing separator gets one.
  std::string folder = m_dir.Path().substr(0, m_dir.Path().size() - 1);
  // The substr above relies on Path() ending in its separator; with that one character cut off,
  // the file name must still come out the same.
  auto u = ProductTable::Open("PNdpt", "ramp", folder);
  ASSERT_TRUE(u) << NeutralErrorText(u.error());
  EXPECT_EQ(u->FileName(), m_dir.File("PNdpt.sqlite"));
}

TEST_F(ProductTableTest, OpenErrorsNameTheFileAndTheTable) {
  m_dir.WriteFile("notdb.sqlite", "This file holds text, not a database; it is long enough.\n");
  // A folder under the database's name exists on disk, so it is reported as NotADatabase, not as
  // DatabaseNotFound.
  std::filesystem::create_directory(m_dir.File("folder.sqlite"));
  struct Case {
    int line;
    const char* base;
    const char* table;
    ErrorCode code;
  } cases[] = {
      {__LINE__, "GY4dpt", "GY4_dpt", ErrorCode::DatabaseNotFound},
      {__LINE__, "PNdpt", "GY4_dpt", ErrorCode::TableMissing},
      {__LINE__, "PNdpt", "ramp\"", ErrorCode::TableMissing},
      {__LINE__, "notdb", "GY4_dpt", ErrorCode::DatabaseUnreadable},
      {__LINE__, "folder", "GY4_dpt", ErrorCode::NotADatabase},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto t = ProductTable::Open(c.base, c.table, m_dir.Path());
    ASSERT_FALSE(t);
    const Error& error = t.error();
    EXPECT_EQ(error.code, c.code) << NeutralErrorText(error);
    EXPECT_EQ(error.file, m_dir.File(std::string(c.base) + ".sqlite"));
    EXPECT_EQ(error.table, c.table);
    // SQLite's reason comes with the errors that have one.
    EXPECT_EQ(error.systemMessage.empty(), c.code != ErrorCode::DatabaseUnreadable)
        << error.systemMessage;
  }
  // Opening never creates a database.
  EXPECT_FALSE(std::filesystem::exists(m_dir.File("GY4dpt.sqlite")));
}

// Cells a product table cannot hold: text that is no number, a blob, a value beyond float.
TEST_F(ProductTableTest, CellsThatAreNoFloatNumberFailTheOpen) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(m_dir.File("odd.sqlite").c_str(), &db), SQLITE_OK);
  // The columns of mixed have no declared type, so SQLite stores ' 12.5 ' as text and the reader
  // itself has to turn it into a number. 1e300 fits SQLite's double but exceeds the largest float,
  // about 3.4e38.
  const char* sql =
      "CREATE TABLE mixed (a, b, c);"
      "INSERT INTO mixed VALUES (7, ' 12.5 ', NULL);"
      "CREATE TABLE words (a, b); INSERT INTO words VALUES (1, 2), (3, 'abc');"
      "CREATE TABLE blob (a); INSERT INTO blob VALUES (x'0102');"
      "CREATE TABLE huge (a REAL); INSERT INTO huge VALUES (1e300);";
  char* error = nullptr;
  // The message is streamed only on failure; on success the pointer stays null.
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
  sqlite3_close(db);

  auto mixed = ProductTable::Open("odd", "mixed", m_dir.Path());
  ASSERT_TRUE(mixed) << NeutralErrorText(mixed.error());
  EXPECT_EQ(mixed->Field(0), 7.0f);
  EXPECT_EQ(mixed->Field(1), 12.5f);
  EXPECT_TRUE(mixed->IsNull(2));

  struct Case {
    int line;
    const char* table;
    int row, field;
  } cases[] = {
      {__LINE__, "words", 1, 1},
      {__LINE__, "blob", 0, 0},
      {__LINE__, "huge", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto t = ProductTable::Open("odd", c.table, m_dir.Path());
    ASSERT_FALSE(t);
    const Error& failure = t.error();
    EXPECT_EQ(failure.code, ErrorCode::CellNotNumber) << NeutralErrorText(failure);
    EXPECT_EQ(failure.file, m_dir.File("odd.sqlite"));
    EXPECT_EQ(failure.table, c.table);
    // Row and field count from 0: in words the first row is fine and 'abc' sits at row 1, field 1,
    // so a single bad cell refuses the table.
    EXPECT_EQ(failure.row, c.row);
    EXPECT_EQ(failure.field, c.field);
  }
}

// A table that names its rows in text keeps every cell's text for showing; its text cells
// read as no number, and its numbers as the numbers they are.
TEST_F(ProductTableTest, TablesOpenedWithTextsKeepTextCells) {
  // One text column comes before the two number columns, so f0 is the text and f1 and f2 are
  // numbers. Row 2 has no text and just one number, which leaves f0 and f2 NULL.
  FixtureTable named{"named",
                     2,
                     {{1.5, 30}, {std::nullopt, 7}, {2}},
                     1,
                     {{"Сидя"}, {"Стоя, \"лёгкая\" работа"}, {}}};
  air_testing::WriteProductDatabase(m_dir.Path(), "dc", {named});
  auto t = ProductTable::OpenWithTexts("dc", "named", m_dir.Path());
  ASSERT_TRUE(t) << NeutralErrorText(t.error());
  ASSERT_EQ(t->FieldCount(), 3);
  ASSERT_EQ(t->RowCount(), 3);
  EXPECT_EQ(t->FieldName(0), "f0");
  EXPECT_EQ(t->FieldName(2), "f2");
  EXPECT_EQ(t->FieldName(3), "");
  struct Cell {
    int line;
    int row, position;
    const char* text;
    bool isNumber, isNull;
    float value;
  } cells[] = {
      {__LINE__, 0, 0, "Сидя", false, false, 0},
      {__LINE__, 0, 1, "1.5", true, false, 1.5f},
      {__LINE__, 0, 2, "30.0", true, false, 30},
      {__LINE__, 1, 0, "Стоя, \"лёгкая\" работа", false, false, 0},
      {__LINE__, 1, 1, "", false, true, 0},
      {__LINE__, 2, 0, "", false, true, 0},
      {__LINE__, 2, 2, "", false, true, 0},
      {__LINE__, 0, 3, "", false, true, 0},  // outside the row
  };
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.line);
    t->First();
    // The result can be ignored, since the rows in the cases run from 0 to 2 and the table has
    // three.
    t->MoveBy(c.row);
    EXPECT_EQ(t->Text(c.position), c.text);
    EXPECT_EQ(t->IsNumber(c.position), c.isNumber);
    EXPECT_EQ(t->IsNull(c.position), c.isNull);
    EXPECT_EQ(t->Field(c.position), c.value);
  }

  // The plain Open still refuses the table, and spells its numbers itself.
  auto strict = ProductTable::Open("dc", "named", m_dir.Path());
  ASSERT_FALSE(strict);
  EXPECT_EQ(strict.error().code, ErrorCode::CellNotNumber);
  auto ramp = ProductTable::Open("PNdpt", "ramp", m_dir.Path());
  ASSERT_TRUE(ramp);
  ramp->MoveBy(1);
  // Row 1, field 2 is 1 + 10 + 2 = 13, spelled from the float as "13"; the table opened with texts
  // gave "30.0" for 30, the database's own spelling.
  EXPECT_EQ(ramp->Text(2), "13");
  EXPECT_EQ(ramp->Text(9), "");
  EXPECT_EQ(ramp->FieldName(1), "f1");
  EXPECT_TRUE(ramp->IsNumber(3));
  ramp->Close();
  // Closing drops the column names together with the rows.
  EXPECT_EQ(ramp->FieldName(1), "");
}

}  // namespace
}  // namespace product_table_test
}  // namespace platform
