#pragma once
// What the DE-11 and ZA-11VA routines share: the sizes with their table names and outlet
// velocity, the band of a key or the routine's status, and the two-key read of a product table.
//
// Tables are named "UB11" + the nominal size + "_" + the table kind ("UB11125_1" … "UB11800_9");
// they lie in UB11c.sqlite (kinds 1, 2: cooling throw), UB11h.sqlite (3, 4: heating throw),
// UB11dpt.sqlite (7: pressure drop) and UB11lp.sqlite (8, 9: sound).

#include <optional>
#include <span>
#include <string>

#include "design/lookup/band.h"
#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::variable {

// VarDiffuser_SizeIndex 0 … 8 names a size (125 … 800).
bool IsDe11Size(int sizeIndex);
// The nominal size in mm of a size index 0 … 8.
int De11NominalSize(int sizeIndex);
// "UB11<nominal size>_<kind>" of a size index 0 … 8.
std::string De11TableName(int sizeIndex, int kind);
// Aeff, m², of a size index 0 … 8; 0 for another index (only an edited project file holds one).
float De11Area(int sizeIndex);
// veff = VarDiffuser_FlowPerDiffuser / Aeff · 0.001 (m/s) of the design's size 0 … 8; 0 for
// another size.
float De11OutletVelocity(const ProjectState& s);

// The half-open band of `key` in `grid` (lower edge included, the last band closed at its top).
// A key in no band sets `status` to `below` when it lies under the grid and to `above` when it
// lies over it or is not a number, so a later check overwrites an earlier one.
std::optional<lookup::Band> BandOrStatus(std::span<const double> grid, float key, int below,
                                         int above, int& status);

// The two-key look-up in `table` of `<base>.sqlite` (rows by `rows` at `rowKey`, fields by
// `fields` at `fieldKey`), an empty cell read as 0, each step a0 + (a1 − a0) · (x − x0) / w with
// the product formed before the division: kVarFound with `value`, or kVarNoData when the table
// ends before a row or field. A missing database or table is the error.
platform::Result<int> ReadTwoKeys(const lookup::TableSource& tables, const std::string& base,
                                  const std::string& table, const lookup::Band& rows, float rowKey,
                                  const lookup::Band& fields, float fieldKey, float& value);

}  // namespace mur5::variable
