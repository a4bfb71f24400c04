/*
 * Holds the swirl sizes as one constant table and turns the type codes of two windows into rows of
 * it. A window's code is first looked up in kSeries to get a SwirlSeries; the series then gives
 * the first row and row count of its block, to which the size index is added. The enum order, the
 * order of kSeries and the row order of kCatalogue therefore depend on each other and must change
 * together. Lookups by series return an empty optional for a bad index, while lookups by a
 * window's codes return an error with both codes in its text.
 */
#include "design/swirl/swirl_catalogue.h"

#include <algorithm>
#include <array>
#include <string>

namespace mur5::swirl {
namespace {

// Air-flow grids, m³/h.
constexpr double kGrid100To600[] = {100, 200, 300, 400, 500, 600};
constexpr double kGrid100To800[] = {100, 200, 300, 400, 500, 600, 700, 800};
constexpr double kGrid30To200[] = {30, 50, 100, 150, 200};
constexpr double kGrid50To250[] = {50, 100, 150, 200, 250};
constexpr double kGrid50To400[] = {50, 100, 150, 200, 250, 300, 350, 400};
constexpr double kGrid100To500By50[] = {100, 150, 200, 250, 300, 350, 400, 450, 500};
constexpr double kGrid100To700[] = {100, 200, 300, 400, 500, 600, 700};
constexpr double kGrid200To800[] = {200, 300, 400, 500, 600, 700, 800};
constexpr double kGrid50To200[] = {50, 70, 100, 150, 200};
constexpr double kGrid100To500[] = {100, 200, 300, 400, 500};
constexpr double kGrid300To1600[] = {300, 400, 700, 1000, 1400, 1600};
constexpr double kGrid600To1600[] = {600, 700, 800, 900, 1000, 1200, 1400, 1600};
constexpr double kGrid200To1000[] = {200, 400, 600, 800, 1000};
constexpr double kGrid300To1300[] = {300, 500, 700, 900, 1100, 1300};
constexpr double kGrid500To2000[] = {500, 800, 1100, 1400, 1700, 2000};

using enum SwirlSeries;

// Rows are found by position, not by search, so each series must stay one block in enum order with
// sizeIndex counting from 0. A new row also needs its series' sizeCount, the firstRow of the
// series after it and kSwirlSizeTotal raised. Rows with the same stem also share their grid and
// outlet area. The spans point at the static arrays above, so copies of a row stay valid.
constexpr std::array<SwirlSize, kSwirlSizeTotal> kCatalogue = {{
    {RU4, 0, "RU-4 400", "UB4400", kGrid100To600, 0.018},
    {RU4, 1, "RU-4 500", "UB4400", kGrid100To600, 0.018},
    {RU4, 2, "RU-4 600", "UB4400", kGrid100To600, 0.018},
    {RU4, 3, "RU-4 625", "UB4400", kGrid100To600, 0.018},
    {RU4, 4, "RU-4 600D", "UB4600", kGrid100To800, 0.0295},
    {RU4, 5, "RU-4 625D", "UB4600", kGrid100To800, 0.0295},

    {VA7, 0, "VA-7 100", "UB7100", kGrid30To200, 0.0033},
    {VA7, 1, "VA-7 125", "UB7125", kGrid50To250, 0.0049},
    {VA7, 2, "VA-7 160", "UB7160", kGrid50To400, 0.0081},
    {VA7, 3, "VA-7 180", "UB7180", kGrid50To400, 0.0104},
    {VA7, 4, "VA-7 200", "UB7200", kGrid100To500By50, 0.0127},
    {VA7, 5, "VA-7 250", "UB7250", kGrid100To700, 0.02},
    {VA7, 6, "VA-7 315", "UB7315", kGrid100To800, 0.0317},
    {VA7, 7, "VA-7 355", "UB7355", kGrid200To800, 0.0481},
    {VA7, 8, "VA-7 400", "UB7400", kGrid200To800, 0.062},

    {ZA8, 0, "ZA-8 300/8", "UB8300_8", kGrid50To200, 0.009464},
    {ZA8, 1, "ZA-8 400/16", "UB8400_16", kGrid100To500, 0.018928},
    {ZA8, 2, "ZA-8 500/16", "UB8400_16", kGrid100To500, 0.018928},
    {ZA8, 3, "ZA-8 600/16", "UB8400_16", kGrid100To500, 0.018928},
    {ZA8, 4, "ZA-8 625/16", "UB8400_16", kGrid100To500, 0.018928},
    {ZA8, 5, "ZA-8 500/24", "UB8500_24", kGrid100To600, 0.028392},
    {ZA8, 6, "ZA-8 600/24", "UB8600_24", kGrid200To800, 0.044928},
    {ZA8, 7, "ZA-8 625/24", "UB8600_24", kGrid200To800, 0.044928},
    {ZA8, 8, "ZA-8 600/48", "UB8600_48", kGrid300To1600, 0.056784},
    {ZA8, 9, "ZA-8 625/54", "UB8625_54", kGrid300To1600, 0.063882},
    {ZA8, 10, "ZA-8 800/72", "UB8800_72", kGrid600To1600, 0.101712},
    {ZA8, 11, "ZA-8 825/72", "UB8800_72", kGrid600To1600, 0.101712},

    {ZU9, 0, "ZU-9 310K", "UB9310K", kGrid100To500, 0.016},
    {ZU9, 1, "ZU-9 310R", "UB9310R", kGrid100To500, 0.0102},
    {ZU9, 2, "ZU-9 400K", "UB9400K", kGrid100To500, 0.0206},
    {ZU9, 3, "ZU-9 400R", "UB9400R", kGrid100To500, 0.0206},
    {ZU9, 4, "ZU-9 500K", "UB9500K", kGrid200To1000, 0.0432},
    {ZU9, 5, "ZU-9 500R", "UB9500R", kGrid200To1000, 0.0307},
    {ZU9, 6, "ZU-9 600K", "UB9600K", kGrid300To1300, 0.0597},
    {ZU9, 7, "ZU-9 600R", "UB9600R", kGrid300To1300, 0.0473},
    {ZU9, 8, "ZU-9 625K", "UB9600K", kGrid300To1300, 0.0597},
    {ZU9, 9, "ZU-9 625R", "UB9600R", kGrid300To1300, 0.0473},
    {ZU9, 10, "ZU-9 800K", "UB9800K", kGrid500To2000, 0.113},
    {ZU9, 11, "ZU-9 800R", "UB9800R", kGrid500To2000, 0.078},
}};

// One series' codes in both windows and its block of rows in kCatalogue.
struct SeriesCodes {
  int digit;
  int diffuserType;
  int autoSelectType;
  int firstRow;  // of kCatalogue
  int sizeCount;
};

// Indexed by the SwirlSeries value. Each firstRow is the sum of the counts before it: 6, 6 + 9 =
// 15, 15 + 12 = 27, and 27 + 12 gives the 39 rows.
constexpr std::array<SeriesCodes, 4> kSeries = {{
    {4, 0, 0, 0, 6},
    {7, 2, 1, 6, 9},
    {8, 3, 2, 15, 12},
    {9, 4, 3, 27, 12},
}};

// The index is not checked, so the series must be one of the four enumerators.
const SeriesCodes& CodesOf(SwirlSeries series) { return kSeries[static_cast<size_t>(series)]; }

// A type code and size index from an edited project file or a broken caller.
platform::Error NotInCatalogue(int type, int index) {
  return platform::Error{"Вихревого диффузора типа " + std::to_string(type) + " размера " +
                         std::to_string(index) + " нет в каталоге"};
}

// The size a window's codes name; `type` is the window's own code, for the message.
platform::Result<SwirlSize> SizeOfCodes(std::optional<SwirlSeries> series, int type, int index) {
  // Stays empty both for an unknown series and for an index outside a known one, so the two cases
  // end in the same error.
  std::optional<SwirlSize> size;
  if (series) size = FindSwirlSize(*series, index);
  if (!size) return platform::Fail(NotInCatalogue(type, index));
  return *size;
}

}  // namespace

std::optional<SwirlSeries> SeriesOfDiffuserType(int diffuserType) {
  // The codes 0, 2, 3, 4 have a gap, so they are searched for instead of used as an index: code 2
  // is found at position 1, which is VA7.
  for (size_t i = 0; i < kSeries.size(); ++i) {
    if (kSeries[i].diffuserType == diffuserType) return static_cast<SwirlSeries>(i);
  }
  return std::nullopt;
}

std::optional<SwirlSeries> SeriesOfAutoSelectType(int autoSelectType) {
  for (size_t i = 0; i < kSeries.size(); ++i) {
    if (kSeries[i].autoSelectType == autoSelectType) return static_cast<SwirlSeries>(i);
  }
  return std::nullopt;
}

int DiffuserTypeOf(SwirlSeries series) { return CodesOf(series).diffuserType; }
int AutoSelectTypeOf(SwirlSeries series) { return CodesOf(series).autoSelectType; }
int SeriesDigit(SwirlSeries series) { return CodesOf(series).digit; }
int SwirlSizeCount(SwirlSeries series) { return CodesOf(series).sizeCount; }

std::span<const SwirlSize> SwirlSizeCatalogue() { return kCatalogue; }

std::vector<SwirlSize> SizesWithOwnTables() {
  std::vector<SwirlSize> sizes;
  for (const SwirlSize& size : kCatalogue) {
    // Keeps only the first row of each stem, in catalogue order: RU-4 400 stands for the sizes
    // 500, 600 and 625, which read the same UB4400 tables.
    bool seen = std::any_of(sizes.begin(), sizes.end(),
                            [&](const SwirlSize& s) { return s.TableStem == size.TableStem; });
    if (!seen) sizes.push_back(size);
  }
  return sizes;
}

std::optional<SwirlSize> FindSwirlSize(SwirlSeries series, int sizeIndex) {
  const SeriesCodes& codes = CodesOf(series);
  // Checked against the series' own count, because an index past it would still hit a row of the
  // next series: RU-4 with index 6 would give VA-7 100. A valid pair such as ZA-8 with index 5
  // gives row 15 + 5 = 20, ZA-8 500/24.
  if (sizeIndex < 0 || sizeIndex >= codes.sizeCount) return std::nullopt;
  return kCatalogue[static_cast<size_t>(codes.firstRow + sizeIndex)];
}

platform::Result<SwirlSize> ResultsWindowSize(const ProjectState& s) {
  return SizeOfCodes(SeriesOfDiffuserType(s.Diffuser_Type), s.Diffuser_Type, s.Diffuser_SizeIndex);
}

platform::Result<SwirlSize> CandidateSize(const AutoSelectCandidate& candidate) {
  return SizeOfCodes(SeriesOfAutoSelectType(candidate.AutoSelect_Type), candidate.AutoSelect_Type,
                     candidate.AutoSelect_SizeIndex);
}

}  // namespace mur5::swirl
