// ProductTable::OpenWithTexts over any database file, as the criteria look-ups open theirs: it
// opens or is refused with the file and table named, and every cell of an opened table, in and
// out of range, is either a number (finite, with a text that spells it) or no number (read as
// 0), an empty cell showing "".
#include <cmath>
#include <string>

#include "fuzz/database_fuzz.h"
#include "platform/core/product_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using air_fuzz::Check;
  static const char* const kTables[] = {"met", "clothing", "polload", "T"};
  std::optional<platform::ProductTable> opened =
      air_fuzz::OpenScratchTable(data, size, kTables, "dc", &platform::ProductTable::OpenWithTexts);
  if (!opened) return 0;
  platform::ProductTable& t = *opened;
  Check(t.RowCount() >= 0 && t.FieldCount() >= 0, "negative table size");
  t.First();
  for (int row = 0; row < t.RowCount(); ++row) {
    for (int field = -1; field <= t.FieldCount(); ++field) {
      const bool inside = field >= 0 && field < t.FieldCount();
      const std::string text = t.Text(field);
      Check(std::isfinite(t.Field(field)), "a cell reads as no finite float");
      if (t.IsNumber(field)) {
        Check(inside && !t.IsNull(field), "a cell outside the row or empty is a number");
        Check(!text.empty(), "a number has no text");
      } else {
        Check(t.Field(field) == 0, "no number reads other than 0");
      }
      if (t.IsNull(field) || !inside) Check(text.empty(), "an empty cell shows a text");
      (void)t.FieldName(field);
    }
    Check(t.MoveBy(1) == (row + 1 < t.RowCount()), "MoveBy reports the end wrongly");
  }
  t.Close();
  Check(t.RowCount() == 0, "a closed table has rows");
  return 0;
}
