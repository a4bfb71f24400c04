// Kept product tables: served from memory while the file on disk is the one that was read,
// read again as soon as it is not.
#include "platform/core/product_table_cache.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>

#include "platform/core/program_wording.h"
#include "platform/testing/fixture_files.h"

namespace platform {
namespace product_table_cache_test {
namespace {

namespace fs = std::filesystem;
using air_testing::ConstantTable;
using air_testing::WriteProductDatabase;

class ProductTableCacheTest : public ::testing::Test {
 protected:
  // The value of the first cell of `table` in PNlw, through the cache.
  float FirstCell(const std::string& table = "pn_25%_supply") {
    auto t = OpenCachedProductTable("PNlw", table, m_dir.Path());
    EXPECT_TRUE(t) << NeutralErrorText(t.error());
    return t ? t->Field(0) : -1.0f;
  }

  std::string Write(double value) {
    return WriteProductDatabase(m_dir.Path(), "PNlw",
                                {ConstantTable("pn_25%_supply", 4, 8, value),
                                 ConstantTable("pn_E_supply", 5, 8, 100 + value)});
  }

  // Changes every cell in place: same file, same size; the modification time is then set to
  // `modified`, as if the change had left no trace in it.
  static void ChangeInPlace(const std::string& path, double value, fs::file_time_type modified) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    std::string sql = "UPDATE \"pn_25%_supply\" SET f0 = " + std::to_string(value);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    fs::last_write_time(path, modified);
  }

  static fs::file_time_type HourAgo() {
    return fs::file_time_type::clock::now() - std::chrono::hours(1);
  }

  air_testing::TempFolder m_dir;
};

TEST_F(ProductTableCacheTest, ASettledFileIsReadOnceAndServedWhileItsStampHolds) {
  std::string path = Write(1);
  auto old = HourAgo();
  fs::last_write_time(path, old);
  auto size = fs::file_size(path);
  EXPECT_EQ(FirstCell(), 1.0f);

  // The kept copy is served while identity, size and time are those it was read with.
  ChangeInPlace(path, 2, old);
  ASSERT_EQ(fs::file_size(path), size);
  EXPECT_EQ(FirstCell(), 1.0f);
  EXPECT_EQ(FirstCell("pn_E_supply"), 101.0f);

  // Another modification time alone is another file.
  fs::last_write_time(path, old + std::chrono::seconds(1));
  EXPECT_EQ(FirstCell(), 2.0f);
}

TEST_F(ProductTableCacheTest, AReplacedFileIsReadAgain) {
  auto old = HourAgo();
  fs::last_write_time(Write(1), old);
  EXPECT_EQ(FirstCell(), 1.0f);
  fs::last_write_time(Write(3), old + std::chrono::minutes(1));  // same size, another file
  EXPECT_EQ(FirstCell(), 3.0f);
  EXPECT_EQ(FirstCell("pn_E_supply"), 103.0f);
}

// A file written moments before it was read may change again within the file system's time
// resolution; its copy is not trusted.
TEST_F(ProductTableCacheTest, AFreshlyWrittenFileIsReadAgainEvenWithTheSameStamp) {
  std::string path = Write(1);
  auto written = fs::last_write_time(path);
  EXPECT_EQ(FirstCell(), 1.0f);
  ChangeInPlace(path, 4, written);
  EXPECT_EQ(FirstCell(), 4.0f);
}

TEST_F(ProductTableCacheTest, ARemovedFileOrTableGivesTheOpenErrorNamingFileAndTable) {
  std::string path = Write(1);
  fs::last_write_time(path, HourAgo());
  EXPECT_EQ(FirstCell(), 1.0f);

  fs::remove(path);
  auto gone = OpenCachedProductTable("PNlw", "pn_25%_supply", m_dir.Path());
  ASSERT_FALSE(gone);
  EXPECT_EQ(gone.error().code, ErrorCode::DatabaseNotFound);
  EXPECT_EQ(gone.error().file, path);
  EXPECT_EQ(gone.error().table, "pn_25%_supply");

  // Back again, without the table.
  WriteProductDatabase(m_dir.Path(), "PNlw", {ConstantTable("pn_E_supply", 5, 8, 7)});
  auto missing = OpenCachedProductTable("PNlw", "pn_25%_supply", m_dir.Path());
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().code, ErrorCode::TableMissing);
  EXPECT_EQ(missing.error().file, path);
  EXPECT_EQ(missing.error().table, "pn_25%_supply");
  EXPECT_EQ(FirstCell("pn_E_supply"), 7.0f);
}

TEST_F(ProductTableCacheTest, EachCallGetsItsOwnCurrentRow) {
  WriteProductDatabase(m_dir.Path(), "PNlw",
                       {air_testing::RampTable("pn_25%_supply", 4, 8, 0, 10, 1)});
  auto first = OpenCachedProductTable("PNlw", "pn_25%_supply", m_dir.Path());
  ASSERT_TRUE(first) << NeutralErrorText(first.error());
  ASSERT_TRUE(first->MoveBy(3));
  first->Close();
  auto second = OpenCachedProductTable("PNlw", "pn_25%_supply", m_dir.Path());
  ASSERT_TRUE(second) << NeutralErrorText(second.error());
  EXPECT_EQ(second->CurrentRow(), 0);
  EXPECT_EQ(second->RowCount(), 4);
  EXPECT_EQ(second->Field(1), 1.0f);
}

// One command checks a file once: a table it has read serves it again, even from a file
// replaced since, and is returned on its first row; a table of a file it has not checked yet
// is checked; the next command sees the new file.
TEST_F(ProductTableCacheTest, ACommandChecksEachFileOnceAndTheNextCommandAgain) {
  auto old = HourAgo();
  fs::last_write_time(Write(1), old);
  auto cell = [&](CommandTableCache& command, const char* base, const char* table) {
    auto t = command.Open(base, table, m_dir.Path());
    if (!t) {
      ADD_FAILURE() << NeutralErrorText(t.error());
      return -1.0f;
    }
    EXPECT_EQ(t->CurrentRow(), 0);
    const float first = t->Field(0);
    EXPECT_TRUE(t->MoveBy(1));  // moves this copy alone
    return first;
  };
  CommandTableCache command;
  EXPECT_EQ(cell(command, "PNlw", "pn_25%_supply"), 1.0f);
  fs::last_write_time(Write(3), old + std::chrono::minutes(1));
  EXPECT_EQ(cell(command, "PNlw", "pn_25%_supply"), 1.0f);
  WriteProductDatabase(m_dir.Path(), "PNdpt", {ConstantTable("dpt_supply_F", 3, 4, 9)});
  EXPECT_EQ(cell(command, "PNdpt", "dpt_supply_F"), 9.0f);

  CommandTableCache next;
  EXPECT_EQ(cell(next, "PNlw", "pn_25%_supply"), 3.0f);
  auto missing = next.Open("PNnone", "t", m_dir.Path());
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().code, ErrorCode::DatabaseNotFound);
  EXPECT_EQ(missing.error().table, "t");
}

}  // namespace
}  // namespace product_table_cache_test
}  // namespace platform
