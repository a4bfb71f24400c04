// The ranking tables pb100.dat and pb200.dat over any file (the first byte picks the file: '2'
// the 200 mm table, anything else the 100 mm one): the tables change only when the whole file is
// sound, a refused file has a message naming it, and the ranking of every grid point and of
// points past the grid runs over whatever was read.
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "silencer/core/solution_ranking.h"

namespace {

using air_fuzz::Check;

bool SameTables(const rq::RankingTables& a, const rq::RankingTables& b) {
  return a.RankingTable100 == b.RankingTable100 && a.RankingTable200 == b.RankingTable200;
}

void RankEverywhere(const rq::RankingTables& t, float d) {
  const float heights[] = {-1, 299, 300, 375, 450, 600, 900, 1200, 1350, 1500, 1800, 1801};
  const float lengths[] = {0, 499, 500, 501, 750, 1000, 2999, 3000, 3001};
  for (int n = 0; n <= 9; ++n) {
    for (float H : heights) {
      for (float L : lengths) {
        float value = -1;
        rq::cb_project(t, value, n, d, H, L, n % 2, 1, 1, 1, 1);
        if (n < 1 || n > 8) Check(value == 0, "a column outside the grid ranks other than 0");
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  air_fuzz::FuzzInput in(data, size);
  const float d = in.Byte() == '2' ? 200 : 100;
  const char* name = d == 200 ? "pb200.dat" : "pb100.dat";
  air_fuzz::WriteScratchFile(name, in.Rest());
  rq::RankingTables tables;
  tables.RankingTable100[0][0][0] = 17;
  tables.RankingTable200[10][6][7] = 23;
  const rq::RankingTables before = tables;
  auto done = rq::ReadRankingTable(tables, d, air_fuzz::ScratchFolder());
  if (!done) {
    Check(SameTables(tables, before), "a refused ranking table changed the tables");
    Check(done.error().message.find(name) != std::string::npos,
          "a refused ranking table is not named");
    return 0;
  }
  RankEverywhere(tables, d);
  return 0;
}
