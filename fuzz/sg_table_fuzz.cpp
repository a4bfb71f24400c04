// The air-flow noise table reader (sg100.dat; sg200.dat has the same layout and reader).
#include "fuzz/dat_table_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  air_fuzz::ReadAnyTable(data, size, "sg100.dat", [](rq::ProductTables& t, const std::string& f) {
    return rq::sg100_database(t, f);
  });
  return 0;
}
