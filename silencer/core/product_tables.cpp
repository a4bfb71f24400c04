/*
 * Parses the product tables from text and interpolates linearly between their cells. A reader
 * loads its file into a TableText, fills a local array number by number and copies that to the
 * caller's table only once the last cell has parsed. The value functions then pick the grid
 * interval that holds each argument and blend the neighbouring cells, using the ThicknessGrid that
 * also names the files. Both thicknesses share one attenuation table, so the reader for the wanted
 * thickness must have run last before its attenuation is asked for.
 */
#include "silencer/core/product_tables.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/text.h"
#include "platform/core/text_file.h"
#include "silencer/core/wording.h"

namespace rq {
namespace {

// Grid of one splitter thickness.
struct ThicknessGrid {
  double s0;       // first gap column, mm
  double ds;       // column spacing, mm
  double s1, s2;   // gaps of the air-flow noise rows, mm
  const char* sg;  // air-flow noise file
  const char* de;  // attenuation files, without the series digit and extension
  const char* dp;  // pressure-drop files, likewise
};

// With eight gap columns the last ones lie at 30 + 7·10 = 100 mm and 60 + 7·20 = 200 mm. Start,
// spacing and kGapColumns must therefore change together with the files.
constexpr ThicknessGrid kGrid100{30, 10, 50, 100, "sg100.dat", "de100", "dp100"};
constexpr ThicknessGrid kGrid200{60, 20, 100, 200, "sg200.dat", "de200", "dp200"};

// These fix the upper ends too: six length blocks reach 500 + 5·500 = 3000 mm, ten velocity rows 2
// + 9·2 = 20 m/s.
constexpr double kL0 = 500, kDL = 500;  // length blocks, mm
constexpr double kV0 = 2, kDV = 2;      // velocity rows, m/s

// ---------------------------------------------------------------------------------------------
// Reading

std::string FilePath(const std::string& folder, const std::string& name) {
  // An empty folder must not gain a slash, which would turn the bare file name into a path from
  // the root.
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string SeriesFile(const char* stem, int series) {
  return std::string(stem) + (series == 0 ? "2" : "3") + ".dat";
}

// Reads numbers as the stream input does: white space, line ends included, is skipped before
// a number; after a data line's last number the rest of that line is dropped.
class TableText {
 public:
  TableText(std::string path, std::string text)
      : m_path(std::move(path)), m_text(std::move(text)) {}

  // The next number, for the data line `layoutLine` of `layoutLines`; `whole` asks for a whole
  // number in the range of int, else a float.
  platform::Result<double> Number(int layoutLine, int layoutLines, bool whole) {
    std::optional<double> value = platform::ScanNumber(m_text, m_pos);
    if (!value) {
      // After a failed scan the position tells the causes apart: at the end of the text the file
      // is short, anywhere else something unreadable stands there. The short-file message counts
      // lines of the expected layout, while Fail counts real lines, so the two differ when numbers
      // run over a line end.
      if (m_pos >= m_text.size()) {
        return platform::Fail(platform::Format(
            "Error: The product table is too short !\n%s: the file ends before line %d of %d",
            m_path.c_str(), layoutLine, layoutLines));
      }
      return Fail("The product table holds text where a number belongs", "");
    }
    if (whole) {
      if (*value != std::trunc(*value)) {
        return Fail("The product table holds an invalid number", " holds a fraction");
      }
      // Keeps the later cast to int defined, since converting a double outside the range of int is
      // undefined behaviour. An infinity passes the fraction test above and is caught here.
      if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return Fail("The product table holds an invalid number", " holds a number out of range");
      }
    } else if (!std::isfinite(static_cast<float>(*value))) {
      // The test is made after narrowing, because a value such as 1e39 is finite as a double but
      // not as a float.
      return Fail("The product table holds an invalid number", " holds a number out of range");
    }
    return *value;
  }

  // Drops the rest of the current line, its line end included.
  void SkipLine() {
    size_t end = m_text.find('\n', m_pos);
    // Without a further line end the position moves to the end of the text, so a missing last line
    // end is no error by itself; only a later Number call then reports a short file.
    m_pos = end == std::string::npos ? m_text.size() : end + 1;
  }

 private:
  std::unexpected<platform::Error> Fail(const char* what, const char* detail) const {
    auto end = m_text.begin() + static_cast<std::ptrdiff_t>(m_pos);
    // Line ends before the read position are counted only on failure, so normal reading keeps no
    // line counter.
    int line = 1 + static_cast<int>(std::count(m_text.begin(), end, '\n'));
    return platform::Fail(
        platform::Format("Error: %s !\n%s: line %d%s", what, m_path.c_str(), line, detail));
  }

  std::string m_path;
  std::string m_text;
  // An index rather than an iterator, so it stays valid when the object and its string are moved
  // into a Result.
  size_t m_pos = 0;
};

platform::Result<TableText> OpenTable(const std::string& path) {
  auto text = platform::ReadWholeFile(path);
  if (!text) {
    return platform::Fail("Error: Can not open the product table !\n" + path + ": " +
                          DescribeFileReason(text.error()));
  }
  // The whole text is in memory from here on, so later failures can only come from its contents.
  return TableText(path, std::move(*text));
}

// Blocks of whole-number lines with one skipped line between two blocks (attenuation and
// pressure drop).
template <size_t Blocks, size_t Rows, size_t Columns>
platform::Result<void> ReadBlocks(
    const std::string& path,
    std::array<std::array<std::array<int, Columns>, Rows>, Blocks>& cells) {
  auto table = OpenTable(path);
  if (!table) return std::unexpected(table.error());
  constexpr int kLinesPerBlock = static_cast<int>(Rows) + 1;
  // The last block has no separator after it: 8 rows give 6·9 - 1 = 53 lines, 10 rows give 6·11 -
  // 1 = 65.
  constexpr int kLines = static_cast<int>(Blocks) * kLinesPerBlock - 1;
  std::array<std::array<std::array<int, Columns>, Rows>, Blocks> read{};
  for (size_t k = 0; k < Blocks; ++k) {
    // Skipped before a block rather than after it, so the file may end right behind its last data
    // line.
    if (k > 0) table->SkipLine();
    for (size_t r = 0; r < Rows; ++r) {
      // Used for the short-file message only. With 8 rows, the first row of the second block is
      // 1·9 + 0 + 1 = 10.
      int line = static_cast<int>(k) * kLinesPerBlock + static_cast<int>(r) + 1;
      for (int& cell : read[k][r]) {
        auto value = table->Number(line, kLines, true);
        if (!value) return std::unexpected(value.error());
        cell = static_cast<int>(*value);
      }
      // Moves past the data line's own end. Without this the separator skip would consume only the
      // rest of the data line, and a label between blocks would be read as cells.
      table->SkipLine();
    }
  }
  // Reached only when all cells have parsed; the early returns above leave the caller's table
  // untouched.
  cells = read;
  return {};
}

platform::Result<void> ReadFlowNoise(const std::string& path, FlowNoiseCells& cells) {
  auto table = OpenTable(path);
  if (!table) return std::unexpected(table.error());
  FlowNoiseCells read{};
  for (int r = 0; r < kFlowNoiseRows; ++r) {
    for (float& cell : read[r]) {
      auto value = table->Number(r + 1, kFlowNoiseRows, false);
      if (!value) return std::unexpected(value.error());
      cell = static_cast<float>(*value);
    }
    // Noise rows follow each other without separators, so this one skip per row is enough.
    table->SkipLine();
  }
  cells = read;
  return {};
}

// ---------------------------------------------------------------------------------------------
// Interpolation

bool Finite(std::initializer_list<float> values) {
  // A NaN fails every comparison in Interval, would land in the last interval and spread into the
  // result, so callers test their arguments first.
  return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// Index j (from 0) of the interval [x_j, x_j+1) of the grid x_j = x0 + j·dx, j < points, that
// holds x; the last interval is closed at the top. Values below or above the grid take the first
// or the last interval.
int Interval(double x, double x0, double dx, int points) {
  // For x = 95 on the grid 30, 40, ..., 100 no upper bound up to 90 exceeds x, so the result is 6,
  // the interval 90 to 100. For x = 40 it is 1, as a grid point belongs to the interval it starts.
  for (int j = 0; j < points - 2; ++j) {
    if (x < x0 + (j + 1) * dx) return j;
  }
  // At most points - 2, which keeps the callers' access to index j + 1 inside the table.
  return points - 2;
}

// Both ends count as inside. Unlike gap and velocity, a length is never extrapolated.
bool InLengthRange(double L) { return L >= kL0 && L <= kL0 + (kLengthBlocks - 1) * kDL; }

// Row of a band in the attenuation table, or -1.
int BandIndex(int band) {
  for (int i = 0; i < kBandCount; ++i) {
    if (kBandFrequencies[i] == band) return i;
  }
  return -1;
}

// A table cell as it enters the arithmetic: its float value.
double Cell(int value) { return static_cast<float>(value); }

float Attenuation(const AttenuationCells& T, const ThicknessGrid& grid, int band, float s,
                  float L) {
  int r = BandIndex(band);
  // The 0 returned here cannot be told from a genuine table value of 0.
  if (r < 0 || !Finite({s, L}) || !InLengthRange(L)) return 0;
  int j = Interval(s, grid.s0, grid.ds, kGapColumns);
  int k = Interval(L, kL0, kDL, kLengthBlocks);
  double sj = grid.s0 + j * grid.ds;
  double Lk = kL0 + k * kDL;
  // Blends two neighbouring gap columns of one length block. Cells 10 and 20 at 30 and 40 mm give
  // 10 + 10·3/10 = 13 for s = 33.
  auto alongGap = [&](int block) {
    double a = Cell(T[block][r][j]);
    double b = Cell(T[block][r][j + 1]);
    return static_cast<float>(a + (b - a) * (s - sj) / grid.ds);
  };
  float e = alongGap(k);
  float f = alongGap(k + 1);
  // With e = 10 at 500 mm and f = 20 at 1000 mm, L = 700 gives 10 + 10·200/500 = 14. The cast
  // makes the difference a double, so rounding to float happens once, at the end.
  return static_cast<float>(e + (static_cast<double>(f) - e) * (L - Lk) / kDL);
}

void PressureDrop(const PressureDropCells& P, const ThicknessGrid& grid, float& dp, int rails,
                  float v, float s, float L) {
  // Returning before any write leaves the caller's own value in dp.
  if (!Finite({v, s, L}) || !InLengthRange(L)) return;
  int i = Interval(v, kV0, kDV, kVelocityRows);
  int j = Interval(s, grid.s0, grid.ds, kGapColumns);
  int k = Interval(L, kL0, kDL, kLengthBlocks);
  double vi = kV0 + i * kDV;
  double sj = grid.s0 + j * grid.ds;
  double Lk = kL0 + k * kDL;
  // Blends along velocity at both gap columns first, then along the gap. The order matters for the
  // last digit, because X and Y are rounded to float in between.
  auto inBlock = [&](int block) {
    const auto& rows = P[block];
    double p00 = Cell(rows[i][j]), p10 = Cell(rows[i + 1][j]);
    double p01 = Cell(rows[i][j + 1]), p11 = Cell(rows[i + 1][j + 1]);
    float X = static_cast<float>(p00 + (v - vi) * (p10 - p00) / kDV);
    float Y = static_cast<float>(p01 + (v - vi) * (p11 - p01) / kDV);
    return static_cast<float>(X + (s - sj) * (static_cast<double>(Y) - X) / grid.ds);
  };
  float F = inBlock(k);
  float G = inBlock(k + 1);
  float result = static_cast<float>(F + (static_cast<double>(G) - F) * (L - Lk) / kDL);
  // The factor applies to the already rounded float and the product is rounded again, so folding
  // 0.8 into the line above could change the last digit.
  if (rails != 0) result = static_cast<float>(result * 0.8);
  dp = result;
}

// Correction of the air-flow noise for the face area A in m². Not continuous: it jumps at
// 0.1 m² (+0.1 to -10), at 4 m² (5 to 6) and at 10 m² (6 to 10), as the product data define it.
double FaceAreaCorrection(float area) {
  // The comparisons run in double on a value that was rounded to float. An area of 0.1 m² becomes
  // slightly more than 0.1 and so takes the second branch, at about -10 dB.
  double A = area;
  if (A < 0.1) return 0.1;
  // The slope is 4 dB over 0.15 m², which brings -10 at 0.1 m² up to -6 at 0.25 m², where the next
  // line starts.
  if (A < 0.25) return -10 + (A - 0.1) * 26.666666666666668;
  // From here to 2 m² the pieces meet at their ends: -6, -3, 0 and 3 dB at 0.25, 0.5, 1 and 2 m².
  if (A < 0.5) return -6 + 12 * (A - 0.25);
  if (A < 1) return -3 + 6 * (A - 0.5);
  if (A < 2) return 3 * (A - 1);
  if (A < 4) return 3 + (A - 2);
  if (A < 10) return 6;
  return 10;
}

float FlowNoise(const FlowNoiseCells& N, const ThicknessGrid& grid, int band, float v, float s,
                float B, float H) {
  // This must come before the column is computed: an unknown band has index -1, and -1 + 1 would
  // select column 0 and return the LwA value.
  if (band != 0 && BandIndex(band) < 0) return 0;
  if (!Finite({v, s, B, H})) return 0;
  int c = band == 0 ? 0 : BandIndex(band) + 1;  // column 0 is LwA
  // Along the gap between the two rows of one velocity; s may lie outside s1..s2.
  auto alongGap = [&](int a, int b) {
    // Levels 40 and 45 dB at gaps of 50 and 100 mm give 40 - 20·5/50 = 38 dB for s = 30.
    double na = N[a][c], nb = N[b][c];
    return static_cast<float>(na + (s - grid.s1) * (nb - na) / (grid.s2 - grid.s1));
  };
  float l;
  // A velocity of exactly 10 takes the second branch with weight 0 and gives g10. Levels of 40 and
  // 55 dB at 5 and 10 m/s give 40 - 3·15/5 = 31 dB at 2 m/s; above 20 m/s the upper line is
  // extended likewise.
  if (v < 10) {
    float g5 = alongGap(0, 1), g10 = alongGap(2, 3);
    l = static_cast<float>(g5 + (v - 5.0) * (static_cast<double>(g10) - g5) / 5);
  } else {
    float g10 = alongGap(2, 3), g20 = alongGap(4, 5);
    l = static_cast<float>(g10 + (v - 10.0) * (static_cast<double>(g20) - g10) / 10);
  }
  // Turns mm² into m²: 1000 by 500 mm is 0.5 m². The product is formed in double and rounded once.
  float area = static_cast<float>(static_cast<double>(B) * H * 1e-6);
  float lw = static_cast<float>(l + FaceAreaCorrection(area));
  return lw < 0 ? 0.0f : lw;
}

// The member pointers choose the pressure and noise tables of the thickness. Attenuation needs
// none, as both thicknesses use the same table.
platform::Result<void> ReadThickness(ProductTables& tables, const ThicknessGrid& grid,
                                     PressureDropCells ProductTables::*pressure,
                                     FlowNoiseCells ProductTables::*noise, int series,
                                     const std::string& folder) {
  // Each reader commits its own table on success, so they work on a copy; otherwise a failure in
  // the second or third file would leave tables of mixed origin.
  ProductTables read = tables;
  if (auto done = ReadBlocks(FilePath(folder, SeriesFile(grid.dp, series)), read.*pressure); !done)
    return done;
  if (auto done = ReadBlocks(FilePath(folder, SeriesFile(grid.de, series)), read.AttenuationTable);
      !done)
    return done;
  if (auto done = ReadFlowNoise(FilePath(folder, grid.sg), read.*noise); !done) return done;
  tables = read;
  return {};
}

}  // namespace

// Takes no series, because one noise file serves every series of a thickness.
platform::Result<void> sg100_database(ProductTables& tables, const std::string& folder) {
  return ReadFlowNoise(FilePath(folder, kGrid100.sg), tables.FlowNoiseTable100);
}

platform::Result<void> sg200_database(ProductTables& tables, const std::string& folder) {
  return ReadFlowNoise(FilePath(folder, kGrid200.sg), tables.FlowNoiseTable200);
}

// Replaces whatever the shared table held, including the cells of the other thickness.
platform::Result<void> de100_database(ProductTables& tables, int series,
                                      const std::string& folder) {
  return ReadBlocks(FilePath(folder, SeriesFile(kGrid100.de, series)), tables.AttenuationTable);
}

platform::Result<void> de200_database(ProductTables& tables, int series,
                                      const std::string& folder) {
  return ReadBlocks(FilePath(folder, SeriesFile(kGrid200.de, series)), tables.AttenuationTable);
}

// Pressure drop has a table per thickness, so reading this one leaves the 200 mm cells in place.
platform::Result<void> dp100_database(ProductTables& tables, int series,
                                      const std::string& folder) {
  return ReadBlocks(FilePath(folder, SeriesFile(kGrid100.dp, series)), tables.PressureDropTable100);
}

platform::Result<void> dp200_database(ProductTables& tables, int series,
                                      const std::string& folder) {
  return ReadBlocks(FilePath(folder, SeriesFile(kGrid200.dp, series)), tables.PressureDropTable200);
}

platform::Result<void> ReadProductTables(ProductTables& tables, float thickness, int series,
                                         const std::string& folder) {
  // The comparison is exact. Any other thickness falls through to a successful return with the
  // earlier table contents still in place.
  if (thickness == 100) {
    return ReadThickness(tables, kGrid100, &ProductTables::PressureDropTable100,
                         &ProductTables::FlowNoiseTable100, series, folder);
  }
  if (thickness == 200) {
    return ReadThickness(tables, kGrid200, &ProductTables::PressureDropTable200,
                         &ProductTables::FlowNoiseTable200, series, folder);
  }
  return {};
}

// Nothing checks which file filled the table. The second column means 40 mm on this grid and 80 mm
// in de200_value, so cells of the wrong thickness give plausible but false values.
float de100_value(const ProductTables& tables, int band, float s, float L) {
  return Attenuation(tables.AttenuationTable, kGrid100, band, s, L);
}

float de200_value(const ProductTables& tables, int band, float s, float L) {
  return Attenuation(tables.AttenuationTable, kGrid200, band, s, L);
}

void dp100_value(const ProductTables& tables, float& dp, int rails, float v, float s, float L) {
  PressureDrop(tables.PressureDropTable100, kGrid100, dp, rails, v, s, L);
}

void dp200_value(const ProductTables& tables, float& dp, int rails, float v, float s, float L) {
  PressureDrop(tables.PressureDropTable200, kGrid200, dp, rails, v, s, L);
}

float sg100_value(const ProductTables& tables, int band, float v, float s, float B, float H) {
  return FlowNoise(tables.FlowNoiseTable100, kGrid100, band, v, s, B, H);
}

// The noise rows stand at 100 and 200 mm here, so s = 150 lies midway between them, while
// sg100_value would extend its line beyond 100 mm.
float sg200_value(const ProductTables& tables, int band, float v, float s, float B, float H) {
  return FlowNoise(tables.FlowNoiseTable200, kGrid200, band, v, s, B, H);
}

}  // namespace rq
