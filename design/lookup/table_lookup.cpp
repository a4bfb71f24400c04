/*
 * Reads rows of a product table by position and interpolates them at one or two keys. The ReadAt
 * functions take a bound TableLookup through open, read and close, and only then interpolate from
 * local buffers. ReadAtKey finds its band and passes it to ReadAtBand, while ReadAtBands combines
 * a row band with a column band. The opened table is the state that the member functions share, so
 * Open must succeed before a read can.
 */
#include "design/lookup/table_lookup.h"

#include <array>
#include <cassert>
#include <utility>

namespace mur5::lookup {

// The source is held by reference and must outlive this object.
TableLookup::TableLookup(const TableSource& source, std::string base, std::string table)
    : m_source(source), m_base(std::move(base)), m_table(std::move(table)) {}

platform::Result<void> TableLookup::Open() {
  auto opened = m_source.Open(m_base, m_table);
  if (!opened) return std::unexpected(std::move(opened.error()));
  m_opened = std::move(*opened);
  return {};
}

platform::ProductTable* TableLookup::GoTo(int row) {
  if (!m_opened || row < 0) return nullptr;
  platform::ProductTable& t = *m_opened;
  // Rewinding first makes `row` an absolute position, whichever row an earlier read left the table
  // on.
  t.First();
  // Moving past the end stays on the last row, whose values are not this row's.
  if (!t.MoveBy(row)) return nullptr;
  return &t;
}

bool TableLookup::Read(int row, std::span<const int> fields, std::span<float> values,
                       EmptyCells empty) {
  assert(fields.size() == values.size());
  platform::ProductTable* t = GoTo(row);
  if (!t) return false;
  for (size_t i = 0; i < fields.size(); ++i) {
    int field = fields[i];
    if (field < 0 || field >= t->FieldCount()) return false;
    if (t->IsNull(field) && empty == EmptyCells::NoData) return false;
    values[i] = t->Field(field);
  }
  return true;
}

bool TableLookup::ReadCells(int row, std::span<const int> fields,
                            std::span<std::optional<float>> cells) {
  assert(fields.size() == cells.size());
  // Cleared before the row is sought, so a failed read leaves no old values with the caller.
  for (auto& cell : cells) cell.reset();
  platform::ProductTable* t = GoTo(row);
  if (!t) return false;
  for (size_t i = 0; i < fields.size(); ++i) {
    int field = fields[i];
    if (field >= 0 && field < t->FieldCount() && !t->IsNull(field)) cells[i] = t->Field(field);
  }
  return true;
}

void TableLookup::Close() {
  if (m_opened) m_opened->Close();
  m_opened.reset();
}

bool ReadBand(TableLookup& table, const Band& band, std::span<const int> fields,
              std::span<float> low, std::span<float> high, EmptyCells empty) {
  if (!table.Read(band.row, fields, low, empty)) return false;
  // An exact hit may be the table's last row, so the row after it must not be required.
  return band.exact || table.Read(band.row + 1, fields, high, empty);
}

platform::Result<KeyLookup> ReadAtKey(TableLookup& table, std::span<const double> grid, float key,
                                      std::span<const int> fields, std::span<float> values,
                                      EmptyCells empty, Interpolation form) {
  std::optional<Band> band = FindBand(grid, key);
  if (!band) return KeyLookup::OutOfRange;
  return ReadAtBand(table, *band, key, fields, values, empty, form);
}

platform::Result<KeyLookup> ReadAtBand(TableLookup& table, const Band& band, float key,
                                       std::span<const int> fields, std::span<float> values,
                                       EmptyCells empty, Interpolation form) {
  assert(fields.size() == values.size());
  constexpr size_t kMaxFields = 16;
  assert(fields.size() <= kMaxFields);
  if (auto opened = table.Open(); !opened) return std::unexpected(std::move(opened.error()));
  // Read may fail after filling some cells; these buffers keep such partial results out of
  // `values`.
  std::array<float, kMaxFields> low{}, high{};
  size_t n = fields.size();
  bool read =
      ReadBand(table, band, fields, std::span(low).first(n), std::span(high).first(n), empty);
  // Closed before the outcome is checked, so the no-data return does not leave the table open.
  table.Close();
  if (!read) return KeyLookup::NoData;
  for (size_t i = 0; i < n; ++i) values[i] = InterpolateRows(low[i], high[i], key, band, form);
  return KeyLookup::Found;
}

platform::Result<KeyLookup> ReadAtBands(TableLookup& table, const Band& rows, float rowKey,
                                        const Band& columns, float columnKey, float& value,
                                        EmptyCells empty, Interpolation form) {
  const std::array<int, 2> both = {columns.row, columns.row + 1};
  // On an exact column hit the second position is dropped, since it may lie past the last field.
  const std::span<const int> fields = std::span(both).first(columns.exact ? 1 : 2);
  std::array<float, 2> low{}, high{};
  if (auto opened = table.Open(); !opened) return std::unexpected(std::move(opened.error()));
  bool read = ReadBand(table, rows, fields, std::span(low).first(fields.size()),
                       std::span(high).first(fields.size()), empty);
  table.Close();
  if (!read) return KeyLookup::NoData;
  // With cells 10, 20 in the lower row and 30, 40 in the upper, a column key halfway gives 15 and
  // 35; a row key a quarter of the way up then gives 20.
  const float atLow = InterpolateRows(low[0], low[1], columnKey, columns, form);
  // On an exact row hit `high` was never filled, so the lower value stands in for it.
  const float atHigh =
      rows.exact ? atLow : InterpolateRows(high[0], high[1], columnKey, columns, form);
  value = InterpolateRows(atLow, atHigh, rowKey, rows, form);
  return KeyLookup::Found;
}

}  // namespace mur5::lookup
