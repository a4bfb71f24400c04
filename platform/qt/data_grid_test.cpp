/*
 * Checks the grid against a table written to a temporary folder and opened with its texts. One
 * test runs as a sequence: fill, inspect, click, type, press Up, then refill without rows. The
 * order matters, since the key checks start from the row the click made current.
 */
#include "platform/qt/data_grid.h"

#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/product_table.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/test_services.h"

namespace platform {
namespace data_grid_test {
namespace {

std::string Cell(const QTableWidget& grid, int row, int column) {
  const QTableWidgetItem* item = grid.item(row, column);
  return item ? item->text().toStdString() : std::string("<none>");
}

TEST(DataGrid, ShowsATableReadOnlyWithTitlesInStoredOrder) {
  air_testing::ScopedScriptedServices services;
  air_testing::TempFolder dir;
  // The third row has one number instead of two, so its last column reads as an empty text.
  air_testing::FixtureTable named{
      "met", 2, {{46, 0.8}, {58, 1.0}, {70}}, 1, {{"Лёжа"}, {"Сидя"}, {"Стоя"}}};
  air_testing::WriteProductDatabase(dir.Path(), "dc", {named});
  auto table = ProductTable::OpenWithTexts("dc", "met", dir.Path());
  ASSERT_TRUE(table);
  // Leaves the first row, so that the later check can tell a restored position from a plain
  // rewind.
  table->MoveBy(2);

  QWidget window;
  window.resize(500, 300);
  DataGrid* grid = MakeDataGrid(&window, "DBGrid1", 0, 0, 400, 200);
  grid->ShowTable(*table);
  EXPECT_EQ(table->CurrentRow(), 2);  // the table's own row stays

  ASSERT_EQ(grid->columnCount(), 3);
  ASSERT_EQ(grid->rowCount(), 3);
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text().toStdString(), "f0");
  EXPECT_EQ(grid->horizontalHeaderItem(2)->text().toStdString(), "f2");
  EXPECT_EQ(Cell(*grid, 0, 0), "Лёжа");
  EXPECT_EQ(Cell(*grid, 1, 2), "1.0");
  EXPECT_EQ(Cell(*grid, 2, 2), "");
  EXPECT_FALSE(grid->verticalHeader()->isVisible());
  EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(grid->CurrentRow(), 0);  // the first row is current after filling
  EXPECT_TRUE(grid->selectionModel()->isRowSelected(0, {}));

  // A click selects the whole row; a typed key edits nothing.
  ASSERT_TRUE(air_testing::ShowActive(&window));
  // visualItemRect answers in viewport coordinates, so the click goes to the viewport rather than
  // to the grid.
  air_testing::ClickAt(grid->viewport(), grid->visualItemRect(grid->item(2, 1)).center());
  EXPECT_EQ(grid->CurrentRow(), 2);
  EXPECT_EQ(grid->selectionModel()->selectedRows().size(), 1);
  EXPECT_TRUE(grid->selectionModel()->isRowSelected(2, {}));
  QTest::keyClicks(grid, "9");
  EXPECT_EQ(Cell(*grid, 2, 1), "70.0");
  QTest::keyClick(grid, Qt::Key_Up);
  EXPECT_EQ(grid->CurrentRow(), 1);

  // No rows: no current row.
  grid->ShowRows(GridRows{{"a", "b"}, {}});
  // Columns follow the titles even without rows, while SelectRow(0) fails because 0 is not below a
  // row count of 0.
  EXPECT_EQ(grid->columnCount(), 2);
  EXPECT_EQ(grid->CurrentRow(), -1);
  EXPECT_FALSE(grid->SelectRow(0));
}

}  // namespace
}  // namespace data_grid_test
}  // namespace platform
