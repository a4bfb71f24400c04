// ProductTable::OpenWithTexts over any database file, as the criteria look-ups open theirs: it
// opens or is refused with the file and table named, and every cell of an opened table, in and
// out of range, is either a number (finite, with a text that spells it) or no number (read as
// 0), an empty cell showing "".
#include <cmath>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/core/product_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using air_fuzz::Check;
  static const char* const kTables[] = {"met", "clothing", "polload", "T"};
  air_fuzz::FuzzInput in(data, size);
  const std::string table = kTables[in.Byte() % 4];
  const std::string folder = air_fuzz::ScratchFolder();
  for (const char* leftover : {"-journal", "-wal", "-shm"}) {
    std::remove((folder + "/dc.sqlite" + leftover).c_str());
  }
  air_fuzz::WriteScratchFile("dc.sqlite", in.Rest());

  auto opened = platform::ProductTable::OpenWithTexts("dc", table, folder);
  if (!opened) {
    Check(opened.error().file == folder + "/dc.sqlite", "a refused database is not named");
    Check(opened.error().table == table, "a refused table is not named");
    return 0;
  }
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
