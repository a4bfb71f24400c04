#pragma once
// One .dat reader over any file: the tables change only when the whole file is sound, a
// refused file has a message naming it, and the interpolations run over whatever was read.

#include <string>

#include "fuzz/fuzz_support.h"
#include "silencer/core/product_tables.h"

namespace air_fuzz {

inline bool SameTables(const rq::ProductTables& a, const rq::ProductTables& b) {
  return a.AttenuationTable == b.AttenuationTable &&
         a.PressureDropTable100 == b.PressureDropTable100 &&
         a.PressureDropTable200 == b.PressureDropTable200 &&
         a.FlowNoiseTable100 == b.FlowNoiseTable100 && a.FlowNoiseTable200 == b.FlowNoiseTable200;
}

// Every band, grid point and a point past each end of the grid.
inline void InterpolateAll(const rq::ProductTables& t) {
  const float gaps[] = {-1, 30, 45.5f, 100, 200, 250};
  const float lengths[] = {500, 777, 3000};
  const float velocities[] = {0, 2, 9.9f, 10, 20, 30};
  for (int band : {0, 63, 125, 250, 500, 1000, 2000, 4000, 8000, 7}) {
    for (float s : gaps) {
      for (float L : lengths) {
        rq::de100_value(t, band, s, L);
        rq::de200_value(t, band, s, L);
      }
      for (float v : velocities) {
        rq::sg100_value(t, band, v, s, 1200, 900);
        rq::sg200_value(t, band, v, s, 300, 200);
      }
    }
  }
  for (float v : velocities) {
    for (float s : gaps) {
      for (float L : lengths) {
        float dp = 0;
        rq::dp100_value(t, dp, 1, v, s, L);
        rq::dp200_value(t, dp, 0, v, s, L);
      }
    }
  }
}

// `fileName` is the file `read` reads from the folder it is given.
template <typename Reader>
void ReadAnyTable(const uint8_t* data, size_t size, const char* fileName, Reader read) {
  WriteScratchFile(fileName, std::string_view(reinterpret_cast<const char*>(data), size));
  rq::ProductTables tables;
  tables.AttenuationTable[0][0][0] = 17;
  tables.PressureDropTable100[5][9][7] = 23;
  tables.FlowNoiseTable100[5][8] = 29;
  const rq::ProductTables before = tables;
  auto done = read(tables, ScratchFolder());
  if (!done) {
    Check(SameTables(tables, before), "a refused table file changed the tables");
    Check(done.error().message.find(fileName) != std::string::npos,
          "a refused table file is not named");
    return;
  }
  InterpolateAll(tables);
}

}  // namespace air_fuzz
