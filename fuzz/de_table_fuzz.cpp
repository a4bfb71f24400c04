// The attenuation table reader (de1002.dat; the other de files have the same layout and reader).
#include "fuzz/dat_table_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  air_fuzz::ReadAnyTable(data, size, "de1002.dat", [](rq::ProductTables& t, const std::string& f) {
    return rq::de100_database(t, 0, f);
  });
  return 0;
}
