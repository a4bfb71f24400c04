#include "design/swirl/swirl_temperature_ratio.h"

#include <array>
#include <optional>
#include <string>

#include "design/lookup/band.h"
#include "design/lookup/table_lookup.h"
#include "design/swirl/swirl_tables.h"

namespace mur5::swirl {
namespace {

constexpr double kLongestPath = 6.0;  // m, the last row

// The ratio at L from the size's kind-6 table: range, open, rows i and i + 1 (also when L lies
// on a row), close, interpolate over the 0.2 m step: a + (b − a) · (L − L(i)) / 0.2.
platform::Result<int> RatioAtPath(const lookup::TableSource& tables, const SwirlSize& size,
                                  float pathLength, float& ratio) {
  lookup::TableLookup table(tables, std::string(SwirlDatabase(kSwirlTemperatureRatio)),
                            SwirlTableName(size, kSwirlTemperatureRatio));
  std::optional<lookup::Band> band = lookup::FindHalfOpenBand(SwirlPathLengthRows(), pathLength);
  if (!band) return kSwirlPathLengthOutside;

  if (auto opened = table.Open(); !opened) return std::unexpected(opened.error());
  constexpr std::array<int, 1> kRatioField = {0};
  std::array<float, 1> low{}, high{};
  bool read = lookup::ReadBand(table, *band, kRatioField, low, high);
  table.Close();
  if (!read) return kSwirlRatioNoData;

  band->width = kSwirlPathLengthStep;
  ratio = lookup::InterpolateRows(low[0], high[0], pathLength, *band,
                                  lookup::Interpolation::ProductFirst);
  return kSwirlFound;
}

}  // namespace

platform::Result<int> MidpointTemperatureRatio(const ProjectState& s, const SwirlSize& size,
                                               float& ratio, const lookup::TableSource& tables) {
  float pathLength = static_cast<float>(0.5 * s.Diffuser_db + SwirlH1(s));
  if (pathLength > kLongestPath) pathLength = static_cast<float>(kLongestPath);
  return RatioAtPath(tables, size, pathLength, ratio);
}

platform::Result<int> WallTemperatureRatio(const ProjectState& s, const SwirlSize& size,
                                           float& ratio, const lookup::TableSource& tables) {
  float pathLength = static_cast<float>(static_cast<double>(SwirlWallDistance(s)) + SwirlH1(s));
  return RatioAtPath(tables, size, pathLength, ratio);
}

}  // namespace mur5::swirl
