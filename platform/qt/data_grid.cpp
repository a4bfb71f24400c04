/*
 * Fills a read-only table widget from plain texts. A ProductTable is first copied into a GridRows
 * by walking its current row from first to last, and the copy is then turned into cell items. Grid
 * row numbers therefore equal distances from the table's first row, which is what a caller passes
 * to MoveBy to reach the row shown.
 */
#include "platform/qt/data_grid.h"

#include <QHeaderView>
#include <QPalette>

#include "platform/core/product_table.h"
#include "platform/qt/geometry.h"
#include "platform/qt/qt_text.h"

namespace platform {

DataGrid::DataGrid(QWidget* parent) : QTableWidget(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTabKeyNavigation(true);
  setShowGrid(true);
  setWordWrap(false);
  verticalHeader()->hide();
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setHighlightSections(false);
  // The selection stays as visible without the focus as with it.
  QPalette colours = palette();
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
  }
  setPalette(colours);
}

void DataGrid::ShowRows(const GridRows& rows) {
  // Drops the old items and headers but leaves the old dimensions, so both counts are set again
  // below.
  clear();
  setColumnCount(static_cast<int>(rows.titles.size()));
  setRowCount(static_cast<int>(rows.rows.size()));
  QStringList titles;
  for (const std::string& title : rows.titles) titles << ToQt(title);
  setHorizontalHeaderLabels(titles);
  for (size_t r = 0; r < rows.rows.size(); ++r) {
    const auto& cells = rows.rows[r];
    // Texts beyond the last title are dropped: with 2 titles, a row of 3 texts shows the first 2.
    for (size_t c = 0; c < cells.size() && c < rows.titles.size(); ++c) {
      auto* item = new QTableWidgetItem(ToQt(cells[c]));
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  resizeColumnsToContents();
  if (rowCount() > 0) SelectRow(0);
}

void DataGrid::ShowTable(ProductTable& table) { ShowRows(RowsOf(table)); }

int DataGrid::CurrentRow() const {
  if (rowCount() == 0) return -1;
  const int row = currentRow();
  // Rows without a current cell report row 0, so -1 strictly means an empty grid.
  return row < 0 ? 0 : row;
}

bool DataGrid::SelectRow(int row) {
  if (row < 0 || row >= rowCount()) return false;
  // Keeps the column the user was in; column 0 serves when no cell is current yet.
  setCurrentCell(row, currentColumn() < 0 ? 0 : currentColumn());
  selectRow(row);
  return true;
}

DataGrid* MakeDataGrid(QWidget* parent, const char* name, int x, int y, int width, int height) {
  auto* grid = new DataGrid(parent);
  grid->setObjectName(QLatin1String(name));
  SetLegacyGeometry(grid, x, y, width, height);
  return grid;
}

GridRows RowsOf(ProductTable& table) {
  GridRows rows;
  const int fields = table.FieldCount();
  for (int c = 0; c < fields; ++c) rows.titles.push_back(table.FieldName(c));
  const int current = table.CurrentRow();
  table.First();
  for (int r = 0; r < table.RowCount(); ++r) {
    // First() already stands on row 0, so 3 rows take two steps.
    if (r > 0) table.MoveBy(1);
    auto& cells = rows.rows.emplace_back();
    for (int c = 0; c < fields; ++c) cells.push_back(table.Text(c));
  }
  table.First();
  if (current > 0) table.MoveBy(current);
  return rows;
}

}  // namespace platform
