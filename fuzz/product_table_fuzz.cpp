// ProductTable over any database file: it opens or is refused with the file and table named,
// and an opened table reads every cell, in and out of range, as a finite float.
#include <cmath>
#include <string>

#include "fuzz/database_fuzz.h"
#include "platform/core/product_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using air_fuzz::Check;
  static const char* const kTables[] = {"T", "GY4dpt", "UB%vh1", "sqlite_sequence"};
  std::optional<platform::ProductTable> opened =
      air_fuzz::OpenScratchTable(data, size, kTables, "fz", &platform::ProductTable::Open);
  if (!opened) return 0;
  platform::ProductTable& t = *opened;
  Check(t.RowCount() >= 0 && t.FieldCount() >= 0, "negative table size");
  t.First();
  for (int row = 0; row < t.RowCount(); ++row) {
    Check(t.CurrentRow() == row, "rows out of step");
    for (int field = -1; field <= t.FieldCount(); ++field) {
      Check(std::isfinite(t.Field(field)), "a cell reads as no finite float");
      if (t.IsNull(field)) Check(t.Field(field) == 0, "an empty cell reads other than 0");
    }
    Check(t.MoveBy(1) == (row + 1 < t.RowCount()), "MoveBy reports the end wrongly");
  }
  t.MoveBy(-1000000);
  t.MoveBy(2147483647);
  t.Close();
  Check(t.RowCount() == 0, "a closed table has rows");
  return 0;
}
