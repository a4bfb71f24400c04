#include "design/swirl/swirl_throw_velocity.h"

#include <array>
#include <optional>
#include <span>
#include <string>

#include "design/lookup/band.h"
#include "design/lookup/table_lookup.h"
#include "design/swirl/swirl_tables.h"

namespace mur5::swirl {
namespace {

constexpr double kCloseFieldSpacing = 4;  // m: up to this Diffuser_dl a field reads kind 3
constexpr double kWidestSpacing = 5.5;    // m, the last row of the first stage
// Along the flow a + (b − a) · (q − g) / w, the difference scaled before the division; the
// steps of the spacing, H1 and velocity keys as their factors.
constexpr lookup::Interpolation kAlongTheFlow = lookup::Interpolation::ProductFirst;
constexpr double kPerSpacingStep = 1 / 0.3;
constexpr double kPerH1Step = 5;         // 1 / 0.2 m
constexpr double kPerVelocityStep = 50;  // 1 / 0.02 m/s
constexpr double kSlowest = 0.1;         // m/s: below it vH1 is 0
constexpr double kFastest = 0.7;         // m/s: above it no second stage
// The H1 bands of the second stage: the first starts at 0.79999 m, not 0.8, so that an H1 that
// prints as 0.8 but lies just below it in 32 bits is accepted, and interpolated from there.
constexpr double kH1Bands[] = {0.79999, 1, 1.2, 1.4, 1.6, 1.8, 2, 2.2, 2.4};

// The columns a column band reads: k and the next, or k alone on an exact key.
struct BandColumns {
  std::array<int, 2> fields;
  size_t count;
  std::span<const int> Fields() const { return std::span(fields).first(count); }
};

BandColumns ColumnsOf(const lookup::Band& band) {
  return {{band.row, band.row + 1}, band.exact ? size_t{1} : size_t{2}};
}

// The first stage's u at the flow `q` (band `flow` of the FlowGrid) and the spacing key `x`
// (band `spacing`); false when a cell is empty or missing.
platform::Result<bool> FirstStage(lookup::TableLookup& table, const lookup::Band& flow, float q,
                                  const lookup::Band& spacing, float x, float& u) {
  if (auto opened = table.Open(); !opened) return std::unexpected(opened.error());
  const BandColumns columns = ColumnsOf(flow);
  std::array<float, 2> low{}, high{};
  bool read =
      lookup::ReadBand(table, spacing, columns.Fields(), std::span(low).first(columns.count),
                       std::span(high).first(columns.count));
  table.Close();
  if (!read) return false;
  float atRow = lookup::InterpolateRows(low[0], low[1], q, flow, kAlongTheFlow);
  float atNextRow = lookup::InterpolateRows(high[0], high[1], q, flow, kAlongTheFlow);
  u = lookup::BetweenColumns(atRow, atNextRow, x, spacing.lo, kPerSpacingStep);
  return true;
}

// The second stage at u (0.1 ≤ u < 0.7) and H1: a status, vH1 written with kSwirlFound.
platform::Result<int> SecondStage(const lookup::TableSource& tables, const SwirlSize& size, float u,
                                  float h1, float& vH1) {
  lookup::TableLookup table(tables, std::string(SwirlDatabase(kSwirlDropStage)),
                            SwirlTableName(size, kSwirlDropStage));
  std::optional<lookup::Band> column = lookup::FindHalfOpenBand(kH1Bands, h1);
  if (!column) return kSwirlH1Outside;
  std::optional<lookup::Band> row = lookup::FindHalfOpenBand(SwirlFirstStageVelocityRows(), u);
  if (!row) return kSwirlThrowNoData;  // not reached: u lies inside the rows

  if (auto opened = table.Open(); !opened) return std::unexpected(opened.error());
  std::array<float, 2> low{}, high{};
  bool read = lookup::ReadBand(table, *row, ColumnsOf(*column).Fields(), low, high);
  table.Close();
  if (!read) return kSwirlThrowNoData;
  float atRow = lookup::BetweenColumns(low[0], low[1], h1, column->lo, kPerH1Step);
  float atNextRow = lookup::BetweenColumns(high[0], high[1], h1, column->lo, kPerH1Step);
  vH1 = lookup::BetweenColumns(atRow, atNextRow, u, row->lo, kPerVelocityStep);
  return kSwirlFound;
}

}  // namespace

platform::Result<int> SwirlThrowVelocity(const ProjectState& s, const SwirlSize& size, float& vH1,
                                         const lookup::TableSource& tables) {
  const bool closeField =
      s.Diffuser_dl <= kCloseFieldSpacing && s.Diffuser_nl != 1 && s.Diffuser_nb != 1;
  lookup::TableLookup first(
      tables, std::string(SwirlDatabase(kSwirlSpacingStage)),
      SwirlTableName(size, closeField ? kSwirlFieldSpacingStage : kSwirlSpacingStage));

  const float q = SwirlFlowKey(s.Diffuser_FlowPerDiffuser);
  std::optional<lookup::Band> flow = lookup::FindBand(size.FlowGrid, q);
  if (!flow) return kSwirlFlowOutside;

  float x = s.Diffuser_nb == 1 ? s.Diffuser_dl : s.Diffuser_db;
  if (x > kWidestSpacing) x = static_cast<float>(kWidestSpacing);
  std::optional<lookup::Band> spacing = lookup::FindHalfOpenBand(SwirlSpacingRows(), x);
  if (!spacing) return kSwirlSpacingBelow;

  float u = 0;
  auto found = FirstStage(first, *flow, q, *spacing, x, u);
  if (!found) return std::unexpected(found.error());
  if (!*found) return kSwirlThrowNoData;

  if (u < kSlowest) {
    vH1 = 0;
    return kSwirlFound;
  }
  if (u < kFastest) return SecondStage(tables, size, u, SwirlH1(s), vH1);
  return kSwirlFirstStageAbove;
}

}  // namespace mur5::swirl
