#pragma once
// What the VA-8 routines share: the sizes 425, 600, 775 and 1050 (VarDiffuser_SizeIndex 0 … 3)
// with their table names and flow grids, and the two-key read of a product table.
//
// Tables are named "HM8" + the size + "_" + the table kind ("HM8425_10", "HM81050_4"); they lie
// in HM8vh1.sqlite (kinds 10, 11: velocity between the diffusers), HM8vl.sqlite (5, 6: velocity
// at the wall), HM8h1.sqlite (1 … 4: heating throw at 45, 60, 75, 90°) and HM8lp.sqlite (8:
// base sound power and pressure drop, 9: octave spectrum). Every key lies in the band
// gk ≤ key < g(k+1) of its grid, the last band also closed at its top.

#include <span>
#include <string>

#include "design/lookup/band.h"
#include "design/lookup/table_lookup.h"
#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::variable::va8 {

// VarDiffuser_SizeIndex 0 … 3 names a size.
bool IsVa8Size(int sizeIndex);
// "HM8<size>_<kind>" of a size index 0 … 3.
std::string Va8TableName(int sizeIndex, int kind);
// "VA-8 425" … "VA-8 1050" of a size index 0 … 3.
std::string Va8TypeLabel(int sizeIndex);

// The flow grid (l/s) of the velocity tables of a size index 0 … 3 (1050: up to 1900 l/s).
std::span<const double> VelocityFlows(int sizeIndex);
// The flow grid of the heating, pressure-drop and base sound power tables: that of the
// velocity tables, 1050 running on to 2100 l/s.
std::span<const double> ThrowFlows(int sizeIndex);

// The two-key look-up in `table` of `<base>.sqlite` (rows by `rows` at `rowKey`, fields by
// `fields` at `fieldKey`), each step c + (c' − c) · w with the weight w = (x − x0) / width
// formed first, the band rule of the VA-8 keys (over the widths 1 and 0.5 of the second stages
// either order gives the same float): true with `value`; false when a cell is missing, or empty
// under EmptyCells::NoData. A missing database or table is the error.
platform::Result<bool> ReadVa8Cells(const lookup::TableSource& tables, const std::string& base,
                                    const std::string& table, const lookup::Band& rows,
                                    float rowKey, const lookup::Band& fields, float fieldKey,
                                    lookup::EmptyCells empty, float& value);

}  // namespace mur5::variable::va8
