#pragma once
// A read-only data grid over the rows of a table, as the legacy data grid showed a table:
// every column titled, rows in stored order, whole rows selected (one at a time), the selection
// kept visible while the grid has no focus, no row indicator, no editing; columns can be
// resized, the Tab key moves between columns, and the first row is current after filling.
// The grid only shows: the current row tells the caller which row of its table to read.
//
//   platform::DataGrid* grid = platform::MakeDataGrid(this, "DBGrid1", 0, 0, 841, 281);
//   grid->ShowTable(table);            // a ProductTable opened with OpenWithTexts
//   ... table.First(); table.MoveBy(grid->CurrentRow()); table.Field(2);

#include <QTableWidget>
#include <string>
#include <vector>

namespace platform {

class ProductTable;

// Rows as the grid shows them: the column titles and each row's texts (a shorter row leaves
// its last cells empty).
struct GridRows {
  std::vector<std::string> titles;
  std::vector<std::vector<std::string>> rows;
};

class DataGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit DataGrid(QWidget* parent = nullptr);

  // Replaces the grid's contents with `rows`; the first row becomes current (none for no rows).
  void ShowRows(const GridRows& rows);
  // The rows of `table` (its field names as titles, its cells' texts); the table's current row
  // is where it was afterwards.
  void ShowTable(ProductTable& table);

  // The current row (0 is the first), -1 when the grid has no rows.
  int CurrentRow() const;
  // Makes `row` current (and selected); false when there is no such row.
  bool SelectRow(int row);
};

DataGrid* MakeDataGrid(QWidget* parent, const char* name, int x, int y, int width, int height);

// The rows of `table` for the grid: every field name and every row's texts in stored order.
// Walks the table's rows and puts its current row back.
GridRows RowsOf(ProductTable& table);

}  // namespace platform
