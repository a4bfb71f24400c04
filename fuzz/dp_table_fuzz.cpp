// The pressure-drop table reader (dp2003.dat; the other dp files have the same layout and
// reader).
#include "fuzz/dat_table_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  air_fuzz::ReadAnyTable(data, size, "dp2003.dat", [](rq::ProductTables& t, const std::string& f) {
    return rq::dp200_database(t, 1, f);
  });
  return 0;
}
