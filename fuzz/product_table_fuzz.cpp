// ProductTable over any database file: it opens or is refused with the file and table named,
// and an opened table reads every cell, in and out of range, as a finite float.
#include <cmath>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/core/product_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using air_fuzz::Check;
  static const char* const kTables[] = {"T", "GY4dpt", "UB%vh1", "sqlite_sequence"};
  air_fuzz::FuzzInput in(data, size);
  const std::string table = kTables[in.Byte() % 4];
  const std::string folder = air_fuzz::ScratchFolder();
  // No journal of an earlier input may be taken for this one's.
  for (const char* leftover : {"-journal", "-wal", "-shm"}) {
    std::remove((folder + "/fz.sqlite" + leftover).c_str());
  }
  air_fuzz::WriteScratchFile("fz.sqlite", in.Rest());

  auto opened = platform::ProductTable::Open("fz", table, folder);
  if (!opened) {
    Check(opened.error().file == folder + "/fz.sqlite", "a refused database is not named");
    Check(opened.error().table == table, "a refused table is not named");
    return 0;
  }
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
