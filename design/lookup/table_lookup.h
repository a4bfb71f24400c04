#pragma once
// One look-up in a product table, in the steps every calculation runs in this order:
//   bind (name the database and table; opens nothing), band (FindBand, band.h: the key's row
//   or status 1 before anything is opened), the routine's own range checks, open, read the
//   row and (unless the hit is exact) the next row by position, close, interpolate.
// A missing database or table is an error at open, naming the file and the table; it ends the
// command. A row beyond the end of the table, or an empty cell the routine needs, is no data:
// the routine reports its no-data status and no value.

#include <optional>
#include <span>
#include <string>

#include "design/lookup/band.h"
#include "design/lookup/table_source.h"
#include "platform/core/product_table.h"

namespace mur5::lookup {

// How a routine takes an empty cell: as no data (most tables), or as 0 where the product data
// leave a cell empty on purpose (the diffusers' sound power spectra).
enum class EmptyCells { NoData, ReadZero };

class TableLookup {
 public:
  // Bind: names the database `<base>.sqlite` in the program folder and its table.
  TableLookup(const TableSource& source, std::string base, std::string table);

  // Open: the error names the file and the table.
  platform::Result<void> Open();
  // Read: the cells `fields` (positions from 0) of row `row` (position from 0, in stored
  // order) into `values` (as many), going to the first row and moving forward `row` rows.
  // False (values partly written) when the table ends before that row or lacks a field, or a
  // cell is empty under EmptyCells::NoData.
  bool Read(int row, std::span<const int> fields, std::span<float> values,
            EmptyCells empty = EmptyCells::NoData);
  // As Read, for routines that deliver each field whose cells are all there: `cells` (as many
  // as `fields`) gets nothing for an empty cell or a field the table lacks. False (every cell
  // nothing) when the table ends before that row.
  bool ReadCells(int row, std::span<const int> fields, std::span<std::optional<float>> cells);
  // Close.
  void Close();

 private:
  // The opened table on row `row`; nothing when it is not open or ends before that row.
  platform::ProductTable* GoTo(int row);

  const TableSource& m_source;
  std::string m_base;
  std::string m_table;
  std::optional<platform::ProductTable> m_opened;
};

// Rows of one key, every field linear in the key.
enum class KeyLookup { Found, OutOfRange, NoData };

// The whole look-up by one row key: band of `key` in `grid` (OutOfRange, nothing opened),
// open, read the band's row and the next one unless exact, close, and interpolate each of
// `fields` into `values` in the routine's `form`. `values` is written only when Found.
platform::Result<KeyLookup> ReadAtKey(TableLookup& table, std::span<const double> grid, float key,
                                      std::span<const int> fields, std::span<float> values,
                                      EmptyCells empty = EmptyCells::NoData,
                                      Interpolation form = Interpolation::WeightFirst);

// The same look-up for a band found beforehand (FindClampedBand, a band of the routine's own):
// open, read, close, interpolate at `key` in the routine's `form`. Never OutOfRange.
platform::Result<KeyLookup> ReadAtBand(TableLookup& table, const Band& band, float key,
                                       std::span<const int> fields, std::span<float> values,
                                       EmptyCells empty = EmptyCells::NoData,
                                       Interpolation form = Interpolation::WeightFirst);

// The look-up by two keys: the rows of `rows` and, in each of them, the fields of `columns`
// (its field and the next one, or that field alone on an exact hit), interpolated along the
// fields at `columnKey` and then between the rows at `rowKey`, each step a 32-bit float in the
// routine's `form`. `value` is written only when Found.
platform::Result<KeyLookup> ReadAtBands(TableLookup& table, const Band& rows, float rowKey,
                                        const Band& columns, float columnKey, float& value,
                                        EmptyCells empty = EmptyCells::NoData,
                                        Interpolation form = Interpolation::WeightFirst);

// The cells of the band's row and of the next one (`high` untouched on an exact hit); false
// when a row or a cell is missing. The table must be open.
bool ReadBand(TableLookup& table, const Band& band, std::span<const int> fields,
              std::span<float> low, std::span<float> high, EmptyCells empty = EmptyCells::NoData);

}  // namespace mur5::lookup
