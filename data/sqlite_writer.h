#pragma once
// Writes one product table as the programs read it: `<folder><base>.sqlite`, one table with
// REAL columns in positional order, rows inserted in order, NULL for an empty cell. A table
// that names its rows (the criteria database) has a TEXT column first.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/error.h"

namespace sample_data {

using Cell = std::optional<double>;
using Row = std::vector<Cell>;

struct TableData {
  std::string name;                  // legacy table name; quoted, so '%' and '-' are fine
  std::vector<std::string> columns;  // column names (only their order matters to the programs)
  std::vector<Row> rows;
  // When not empty: the first column is TEXT, names[r] in row r, and rows[r] fills the columns
  // after it (columns[0] names the text column).
  std::vector<std::string> names{};
};

// Replaces the database file with one holding `tables`.
platform::Result<void> WriteDatabase(const std::string& folder, const std::string& base,
                                     const std::vector<TableData>& tables);

// Rounds as a catalogue prints its cells: to `decimals` places.
double RoundTo(double value, int decimals);

}  // namespace sample_data
