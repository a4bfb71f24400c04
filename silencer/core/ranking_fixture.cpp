/*
 * Fills ranking tables from a linear formula and writes them as text, one line per height row,
 * with no mark between length blocks.
 */
#include "silencer/core/ranking_fixture.h"

#include "platform/core/text.h"
#include "platform/testing/fixture_files.h"

namespace rq::testing {
namespace {

template <class Cells>
void Fill(Cells& cells) {
  for (size_t k = 0; k < cells.size(); ++k) {
    for (size_t r = 0; r < cells[k].size(); ++r) {
      for (size_t c = 0; c < cells[k][r].size(); ++c) {
        // Column c is n = c + 1: k = 2, r = 3, c = 0 gives 800 + 30 + 2 = 832. The arithmetic is
        // unsigned, so c must not pass 8.
        cells[k][r][c] = static_cast<float>(100 * (8 - c) + 10 * r + k);
      }
    }
  }
}

template <class Cells>
std::string TableFile(const Cells& cells) {
  std::string text;
  for (const auto& block : cells) {
    for (const auto& row : block) {
      for (size_t c = 0; c < row.size(); ++c) text += platform::Format(c ? " %g" : "%g", row[c]);
      text += "\r\n";
    }
  }
  return text;
}

}  // namespace

RankingTables LinearRanking() {
  RankingTables tables;
  Fill(tables.RankingTable100);
  Fill(tables.RankingTable200);
  return tables;
}

// The file names are appended as they are, so `folder` must end with a separator.
void WriteRankingFiles(const std::string& folder, const RankingTables& tables) {
  air_testing::WriteBytes(folder + "pb100.dat", TableFile(tables.RankingTable100));
  air_testing::WriteBytes(folder + "pb200.dat", TableFile(tables.RankingTable200));
}

}  // namespace rq::testing
