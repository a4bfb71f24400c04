// Sample swirl diffuser data: every table of every table stem of the swirl catalogue, in the
// layout the program reads (design/swirl/swirl_tables.h), one database per quantity. Each stem
// is modelled by the first size that uses it, with its outlet area A (m²); q is the flow,
// m³/h, and V0 = q / (3600 · A) the outlet velocity, m/s.
//
// Velocity between the diffusers (UBvh1), m/s to 0.01:
//   kinds 1 and 3, first stage at spacing x:  u = Cu · V0 · √A / (x / 2),  Cu = 0.6,
//     kind 3 (a close field, jets meeting and turning down) × 1.15;
//   kind 2, at H1 below the ceiling:  vH1 = u / (1 + 0.35 · (H1 − 0.8 m) / 1 m).
// Velocity near the wall (UBvl), m/s to 0.01:
//   kind 5, first stage after the path L:  vL1 = Cw · V0 · √A / L,  Cw = 0.9;
//   kind 7, with neighbours at spacing s adding along the wall:  vL = vL1 · (1 + 0.3 m / s).
// Temperature ratio (UBdt), to 0.001:  dtL/dtz = 1 / (1 + L / (3 · √A)).
// Pressure drop (UBdpt), Pa to 0.1:  dpt = ζ · ρ/2 · V0², ρ = 1.2 kg/m³, ζ = 0.9 with the
//   regulator open (column 0), 2.2 and 5 at two closed settings (columns 1 and 2).
// Sound power (UBlp), whole dB per octave 63 … 8000 Hz, at least 0:
//   LW = 10 dB + 60 · log10(V0 / 1 m/s) + 10 · log10(A / 1 m²) + spectrum(band).
#include <cmath>
#include <string>
#include <vector>

#include "data/generator.h"
#include "data/sqlite_writer.h"
#include "design/swirl/swirl_tables.h"

namespace sample_data {
namespace {

using mur5::swirl::SwirlSize;

constexpr double kAirDensity = 1.2;  // kg/m³
constexpr double kSpacingCoefficient = 0.6;
constexpr double kCloseFieldFactor = 1.15;
constexpr double kFallCoefficient = 0.35;  // per m of H1 beyond 0.8 m
constexpr double kWallCoefficient = 0.9;
constexpr double kNeighbourSpacing = 0.3;  // m
constexpr double kMixingLength = 3;        // × √A
constexpr double kLosses[] = {0.9, 2.2, 5};
constexpr double kSoundBase = 10;                               // dB
constexpr double kSpectrum[] = {2, 3, 2, 0, -3, -7, -12, -18};  // dB, 63 … 8000 Hz

double OutletVelocity(const SwirlSize& size, double q) { return q / (3600 * size.OutletArea); }

std::vector<std::string> Columns(const char* prefix, size_t count) {
  std::vector<std::string> names;
  for (size_t i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

// rows × columns of value(row key, column key), rounded to `decimals`.
template <typename Value>
TableData Matrix(const SwirlSize& size, int kind, std::span<const double> rows,
                 std::span<const double> columns, int decimals, Value value) {
  TableData table{mur5::swirl::SwirlTableName(size, kind), Columns("c", columns.size()), {}};
  for (double r : rows) {
    Row row;
    for (double c : columns) row.push_back(RoundTo(value(r, c), decimals));
    table.rows.push_back(row);
  }
  return table;
}

double SpacingVelocity(const SwirlSize& size, double x, double q) {
  return kSpacingCoefficient * OutletVelocity(size, q) * std::sqrt(size.OutletArea) / (x / 2);
}

double Sound(const SwirlSize& size, double q, double band) {
  double lw = kSoundBase + 60 * std::log10(OutletVelocity(size, q)) +
              10 * std::log10(size.OutletArea) + band;
  return lw < 0 ? 0 : lw;
}

}  // namespace

platform::Result<void> WriteSwirlTables(const std::string& folder) {
  std::vector<TableData> vh1, vl, dt, dpt, lp;
  constexpr double kOneColumn[] = {0};
  for (const SwirlSize& size : mur5::swirl::SizesWithOwnTables()) {
    const double rootArea = std::sqrt(size.OutletArea);
    vh1.push_back(Matrix(size, mur5::swirl::kSwirlSpacingStage, mur5::swirl::SwirlSpacingRows(),
                         size.FlowGrid, 2,
                         [&](double x, double q) { return SpacingVelocity(size, x, q); }));
    vh1.push_back(
        Matrix(size, mur5::swirl::kSwirlDropStage, mur5::swirl::SwirlFirstStageVelocityRows(),
               mur5::swirl::SwirlH1Columns(), 2,
               [](double u, double h1) { return u / (1 + kFallCoefficient * (h1 - 0.8)); }));
    vh1.push_back(Matrix(
        size, mur5::swirl::kSwirlFieldSpacingStage, mur5::swirl::SwirlSpacingRows(), size.FlowGrid,
        2, [&](double x, double q) { return kCloseFieldFactor * SpacingVelocity(size, x, q); }));
    vl.push_back(Matrix(size, mur5::swirl::kSwirlWallFirstStage,
                        mur5::swirl::SwirlWallDistanceRows(size.series), size.FlowGrid, 2,
                        [&](double path, double q) {
                          return kWallCoefficient * OutletVelocity(size, q) * rootArea / path;
                        }));
    vl.push_back(Matrix(size, mur5::swirl::kSwirlWallSecondStage,
                        mur5::swirl::SwirlWallVelocityRows(size.series),
                        mur5::swirl::SwirlWallSpacingColumns(), 2,
                        [](double v, double s) { return v * (1 + kNeighbourSpacing / s); }));
    dt.push_back(Matrix(
        size, mur5::swirl::kSwirlTemperatureRatio, mur5::swirl::SwirlPathLengthRows(), kOneColumn,
        3, [&](double path, double) { return 1 / (1 + path / (kMixingLength * rootArea)); }));
    dpt.push_back(Matrix(size, mur5::swirl::kSwirlPressureDrop, mur5::swirl::SwirlRowFlowGrid(size),
                         kLosses, 1, [&](double q, double loss) {
                           double v0 = OutletVelocity(size, q);
                           return loss * kAirDensity / 2 * v0 * v0;
                         }));
    lp.push_back(Matrix(size, mur5::swirl::kSwirlSoundPower, mur5::swirl::SwirlRowFlowGrid(size),
                        kSpectrum, 0, [&](double q, double band) { return Sound(size, q, band); }));
  }
  for (const auto& [kind, tables] : {std::pair{mur5::swirl::kSwirlSpacingStage, &vh1},
                                     std::pair{mur5::swirl::kSwirlWallFirstStage, &vl},
                                     std::pair{mur5::swirl::kSwirlTemperatureRatio, &dt},
                                     std::pair{mur5::swirl::kSwirlPressureDrop, &dpt},
                                     std::pair{mur5::swirl::kSwirlSoundPower, &lp}}) {
    if (auto done = WriteDatabase(folder, std::string(mur5::swirl::SwirlDatabase(kind)), *tables);
        !done) {
      return done;
    }
  }
  return {};
}

}  // namespace sample_data
