#include "silencer/core/solution_ranking.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/core/text.h"
#include "platform/core/text_file.h"
#include "silencer/core/wording.h"

namespace rq {
namespace {

// Heights of the table rows, mm; the 100 mm table has the first five.
constexpr double kRowHeights[kRankingRows200] = {300, 450, 600, 900, 1200, 1500, 1800};

// Option shares of the base value: RQ-2, RQ-3.
struct Shares {
  double perforated, foil, screen, rails;
};
constexpr Shares kSharesRq2{0.2, 0.05, 0.15, 0.02};
constexpr Shares kSharesRq3{0.3, 0.05, 0.2, 0.02};

std::string FilePath(const std::string& folder, const char* name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// The whole table or an error naming the file: numbers are read as the stream input does
// (white space, line ends included, is skipped before each), and after a line's eighth number
// the rest of that line is dropped.
template <std::size_t Rows>
using Cells = std::array<std::array<std::array<float, kRankingColumns>, Rows>, kRankingBlocks>;

template <std::size_t Rows>
platform::Result<void> ReadTable(const std::string& folder, const char* name, Cells<Rows>& cells) {
  const std::string path = FilePath(folder, name);
  auto text = platform::ReadWholeFile(path);
  if (!text) {
    return platform::Fail("Error: Can not open the ranking table !\n" + path + ": " +
                          DescribeFileReason(text.error()));
  }
  constexpr int kRows = static_cast<int>(Rows);
  constexpr int kLines = kRankingBlocks * kRows;
  Cells<Rows> read{};
  size_t pos = 0;
  for (int line = 1; line <= kLines; ++line) {
    auto& row = read[(line - 1) / kRows][(line - 1) % kRows];
    for (float& cell : row) {
      const std::optional<double> value = platform::ScanNumber(*text, pos);
      if (!value && pos >= text->size()) {
        return platform::Fail(platform::Format(
            "Error: The ranking table is too short !\n%s: the file ends before line %d of %d",
            path.c_str(), line, kLines));
      }
      if (!value || !std::isfinite(static_cast<float>(*value))) {
        return platform::Fail(platform::Format(
            "Error: The ranking table holds an invalid number !\n%s: line %d", path.c_str(), line));
      }
      cell = static_cast<float>(*value);
    }
    const size_t end = text->find('\n', pos);
    pos = end == std::string::npos ? text->size() : end + 1;
  }
  cells = read;
  return {};
}

// The block of length L: 500 takes the first; 250·k < L <= 250·(k + 1) takes the block of
// 250·(k + 1) mm, k = 2..11. -1 outside.
int BlockOf(float L) {
  if (L == 500) return 0;
  for (int k = 2; k <= kRankingBlocks; ++k) {
    if (L > 250.0 * k && L <= 250.0 * (k + 1)) return k - 1;
  }
  return -1;
}

// e in column `column` of `block`, interpolated in H. The intervals are tried in ascending
// order and a later one that holds H replaces the result, so a shared row gives its own value.
// `openTops`: every interval but the last is open at its top (the 200 mm table).
template <std::size_t Rows>
std::optional<float> BaseValue(const Cells<Rows>& cells, int block, int column, float H,
                               bool openTops) {
  constexpr int kRows = static_cast<int>(Rows);
  std::optional<float> e;
  for (int r = 0; r + 1 < kRows; ++r) {
    const double low = kRowHeights[r];
    const double high = kRowHeights[r + 1];
    const bool closedTop = !openTops || r + 2 == kRows;
    if (!(H >= low && (H < high || (closedTop && H <= high)))) continue;
    const double f = low < 600 ? 1.0 / 150 : 1.0 / 300;
    const double vLow = cells[block][r][column];
    const double vHigh = cells[block][r + 1][column];
    e = platform::ToStoredFloat(vLow + (vHigh - vLow) * (H - low) * f);
  }
  return e;
}

}  // namespace

platform::Result<void> pb100_database(RankingTables& tables, const std::string& folder) {
  return ReadTable(folder, "pb100.dat", tables.RankingTable100);
}

platform::Result<void> pb200_database(RankingTables& tables, const std::string& folder) {
  return ReadTable(folder, "pb200.dat", tables.RankingTable200);
}

platform::Result<void> ReadRankingTable(RankingTables& tables, float d, const std::string& folder) {
  if (d == 100) return pb100_database(tables, folder);
  if (d == 200) return pb200_database(tables, folder);
  return {};
}

void cb_project(const RankingTables& tables, float& value, int n, float d, float H, float L,
                int series, int perforated, int foil, int screen, int rails) {
  value = 0;
  const int block = BlockOf(L);
  if (block < 0 || n < 1 || n > kRankingColumns) return;
  std::optional<float> e;
  if (d == 100) e = BaseValue(tables.RankingTable100, block, n - 1, H, false);
  if (d == 200) e = BaseValue(tables.RankingTable200, block, n - 1, H, true);
  if (!e) return;
  const Shares& shares = series == 0 ? kSharesRq2 : kSharesRq3;
  auto share = [&](int chosen, double factor) {
    return chosen != 0 ? platform::ToStoredFloat(*e * factor) : 0.0f;
  };
  value = platform::ToStoredFloat(double(*e) + share(perforated, shares.perforated) +
                                  share(foil, shares.foil) + share(screen, shares.screen) +
                                  share(rails, shares.rails));
}

}  // namespace rq
