/*
 * Calculates the sound power spectrum of a ceiling diffuser and the level it causes at a listener
 * in the room. Flow over jet area gives a face velocity; a quadratic fit gives the base level, and
 * a table read at that velocity adds a relative value per band. Diffuser_Lp runs these steps in
 * order and passes the spectrum to the room calculation. It refuses a velocity outside the table
 * grid through CeilingSoundOutsideLine, which also words the message, so the refusal and its text
 * rest on one test.
 */
#include "design/ceiling/ceiling_sound.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "design/sound/ceiling_directivity.h"
#include "design/ceiling/ceiling_jet.h"
#include "design/ceiling/ceiling_status.h"
#include "design/lookup/band.h"
#include "design/lookup/table_lookup.h"
#include "design/project/shown_number.h"
#include "design/sound/design_room_sound.h"
#include "design/sound/sound_rating.h"
#include "platform/core/text.h"

namespace mur5::ceiling {
namespace {

using sound::BandValues;
using sound::kBandCount;

constexpr std::array<int, kBandCount> kBandFields = {0, 1, 2, 3, 4, 5, 6, 7};

// Face velocities of the table rows, m/s.
constexpr double kRa5Grid[] = {1.5, 3.1, 4.6, 6.2, 7.7, 9.3};
// Serves the 600 and the 625. Every grid must ascend, because its first and last points are used
// as the limits of the valid velocity.
constexpr double kRa5Grid600[] = {0.9, 1.9, 2.8, 3.8, 4.7, 5.7, 6.6, 7.5};
// The numbers in these names count sizes from 1 while Diffuser_SizeIndex counts from 0:
// kRe1Grid4To6 belongs to indexes 3 to 5.
constexpr double kRe1Grid1[] = {5, 7, 9, 12};
constexpr double kRe1Grid2[] = {4, 6, 8, 10};
constexpr double kRe1Grid3[] = {4, 5, 7, 9};
constexpr double kRe1Grid4To6[] = {3, 4, 5, 7};
constexpr double kRe1Grid7To8[] = {2.5, 3, 4, 5};
constexpr double kDa1Grid[] = {3, 4, 5, 6};

// RA-5: L0 = a · q − b − c · q² (q in l/s), regulator correction K at 0 % and 50 %.
struct Ra5Level {
  double a, b, c;
  double k0, k50;
};
// Sizes 300, 400, 500, 600 (625 as 600); box V, then box S.
constexpr std::array<Ra5Level, 4> kRa5BoxV = {{
    {0.94357, 5.63571, 0.00375, 2, 1},
    {0.53684, 6.96713, 0.0012, 3, 1},
    {0.48737, 9.48426, 0.000957172, 6, 3},
    {0.32575, 4.34634, 0.000451005, 7, 2},
}};
constexpr std::array<Ra5Level, 4> kRa5BoxS = {{
    {0.93123, 9.40476, 0.00349, 3, 1.5},
    {0.55485, 8.4411, 0.00129, 3, 1.5},
    {0.44866, 8.50202, 0.000804729, 8, 5},
    {0.34253, 10.44848, 0.000469697, 8, 5},
}};
constexpr const char* kRa5Sizes[] = {"300", "400", "500", "600"};

// RE-1 and DA-1: L = a · v − b − c · v² (v in m/s) at 25, 50 and 100 % opening.
struct VelocityLevel {
  double a, b, c;
};
using LevelSet = std::array<VelocityLevel, 3>;
// The order 25, 50, 100 % is fixed by BaseLevel, which picks the fits by position. At 5 m/s this
// set gives about 50.2, 41.3 and 34.8: the wider the opening, the lower the level.
constexpr LevelSet kLevelsE = {{
    {16.47143, 5.4, 1.07143},
    {13.55952, 8.92857, 0.70238},
    {11.0506, 8.66369, 0.47321},
}};
constexpr LevelSet kLevelsJ = {{
    {14.62143, 6.3, 0.82143},
    {10.80357, 6.13095, 0.45833},
    {9.91071, 9.98214, 0.375},
}};

// Index 4 (625) shares row 3 with the 600. Only the upper end is limited, so the index must not be
// negative.
size_t Ra5Row(int sizeIndex) { return static_cast<size_t>(std::min(sizeIndex, 3)); }

// Two straight lines that meet at 50 %: from k0 down to k50, then from k50 to zero at 100 %. With
// k0 = 6 and k50 = 3, an opening of 25 % gives 4.5 and one of 75 % gives 1.5.
double Ra5Correction(const Ra5Level& level, double o) {
  if (o >= 0 && o < 50) return level.k0 - (level.k0 - level.k50) * o / 50;
  if (o >= 50 && o <= 100) return level.k50 * (1 - (o - 50) / 50);
  return 0;  // nothing outside 0 … 100 %
}

// Works from the flow, not from a velocity. The fit is cut off at zero before the correction is
// added, so the correction still counts at very small flows. Size 300 with box V at 100 l/s gives
// 94.36 − 5.64 − 37.5 ≈ 51.2, plus 1.5 at 25 % opening.
float Ra5BaseLevel(const ProjectState& s) {
  const size_t row = Ra5Row(s.Diffuser_SizeIndex);
  const Ra5Level& level = s.Diffuser_ConnectionBox == 0 ? kRa5BoxV[row] : kRa5BoxS[row];
  const double q = s.Diffuser_FlowPerDiffuser;
  const double l0 = std::max(0.0, level.a * q - level.b - level.c * q * q);
  return static_cast<float>(l0 + Ra5Correction(level, s.Diffuser_Opening));
}

// At low velocity the fit turns negative (−b at standstill), hence the floor at zero.
float VelocityFit(const VelocityLevel& fit, double v) {
  return static_cast<float>(std::max(0.0, fit.a * v - fit.b - fit.c * v * v));
}

// The base level of the series at the face velocity v; false for a register or an opening the
// series does not have.
bool BaseLevel(const ProjectState& s, CeilingSeries series, float v, float& l0) {
  // The RA-5 has no register to check and its fit ignores v, so this branch cannot fail.
  if (series == CeilingSeries::RA5) {
    l0 = Ra5BaseLevel(s);
    return true;
  }
  std::optional<RegisterCurves> set = RegisterCurvesOf(series, s.Diffuser_Register);
  if (!set || !IsRegisterOpening(s.Diffuser_Opening)) return false;
  const LevelSet& fits = *set == RegisterCurves::E ? kLevelsE : kLevelsJ;
  // The three levels are worked out first and then interpolated over the opening, which the test
  // above has already confined to 25 … 100 %.
  l0 = lookup::BetweenOpenings(VelocityFit(fits[0], v), VelocityFit(fits[1], v),
                               VelocityFit(fits[2], v), s.Diffuser_Opening);
  return true;
}

// Where a relative spectrum is read: the base, the table in it and the velocities of its rows. The
// span refers to the constant arrays above, so the struct can be returned by value.
struct SoundTable {
  std::string base;
  std::string table;
  std::span<const double> grid;
};

SoundTable SoundTableOf(const ProjectState& s, CeilingSeries series) {
  const int size = s.Diffuser_SizeIndex;
  switch (series) {
    case CeilingSeries::RA5: {
      const size_t row = Ra5Row(size);
      // Index 1 with connection box 0 gives "UB5400v_rel"; the 625 reads the tables of the 600.
      std::string table = std::string("UB5") + kRa5Sizes[row] +
                          (s.Diffuser_ConnectionBox == 0 ? "v" : "h") + "_rel";
      return {"UB5lp", table, row == 3 ? std::span<const double>(kRa5Grid600) : kRa5Grid};
    }
    case CeilingSeries::RE1: {
      // The grids differ in length and so in array type; naming the span in the first arm gives
      // the whole conditional one type.
      std::span<const double> grid = size == 0   ? std::span<const double>(kRe1Grid1)
                                     : size == 1 ? kRe1Grid2
                                     : size == 2 ? kRe1Grid3
                                     : size <= 5 ? kRe1Grid4To6
                                                 : kRe1Grid7To8;
      return {"UB1lp", "UB1V" + std::to_string(size + 1) + "_rel", grid};
    }
    case CeilingSeries::DA1:
      break;
  }
  // The DA-1 has one table and one grid for all its sizes.
  return {"HM1lp", "HM1_rel", kDa1Grid};
}

// ΔL per band at the face velocity v, the velocity taken into the grid.
platform::Result<int> RelativeSpectrum(const lookup::TableSource& tables, const ProjectState& s,
                                       CeilingSeries series, float v, BandValues& out) {
  const SoundTable source = SoundTableOf(s, series);
  std::optional<lookup::Band> band = lookup::FindClampedBand(source.grid, v);
  if (!band) return kCeilingOutOfRange;  // a velocity that is not a number
  lookup::TableLookup table(tables, source.base, source.table);
  auto found = lookup::ReadAtBand(table, *band, v, kBandFields, out, lookup::EmptyCells::ReadZero,
                                  lookup::Interpolation::ProductFirst);
  // A failed read goes up as an error, while a key that is not in the table is an ordinary result
  // with the status kCeilingNoData.
  if (!found) return std::unexpected(found.error());
  return *found == lookup::KeyLookup::Found ? kCeilingValueFound : kCeilingNoData;
}

}  // namespace

std::optional<CeilingSoundGrid> CeilingSoundGridOf(const ProjectState& s, CeilingSeries series) {
  // Must precede SoundTableOf, which uses the size as an array index without checking it.
  if (!IsSizeOf(series, s.Diffuser_SizeIndex)) return std::nullopt;
  const std::span<const double> grid = SoundTableOf(s, series).grid;
  return CeilingSoundGrid{grid.front(), grid.back()};
}

// The factor 0.001 turns l/s into m³/s: 100 l/s through 0.04 m² would be 2.5 m/s. A size without
// an area gives 0 instead of a division by zero.
float CeilingSoundVelocity(const ProjectState& s, CeilingSeries series) {
  const float area = CeilingSoundArea(series, s.Diffuser_SizeIndex);
  return area > 0 ? static_cast<float>(0.001 * s.Diffuser_FlowPerDiffuser / area) : 0;
}

std::optional<std::string> CeilingSoundOutsideLine(const ProjectState& s, CeilingSeries series) {
  const std::optional<CeilingSoundGrid> grid = CeilingSoundGridOf(s, series);
  // Compared as the 32-bit velocity it is, so that a flow typed for a grid point lies on it.
  const float v = CeilingSoundVelocity(s, series);
  // An unknown size has no grid and also yields no line, so an empty result alone does not mean
  // that the sound can be calculated. NaN fails both comparisons and goes on to the messages.
  if (!grid || (v >= static_cast<float>(grid->low) && v <= static_cast<float>(grid->high))) {
    return std::nullopt;
  }
  // A velocity from a flow no design has (a damaged file) is left out of the line.
  if (!IsShownNumber(v)) {
    return platform::Format(
        "Уровни звука не вычисляются : скорость вне данных изделия ( %1.1f - %1.1fм/с )", grid->low,
        grid->high);
  }
  return platform::Format(
      "Уровни звука не вычисляются : скорость %1.2fм/с вне данных изделия ( %1.1f - %1.1fм/с )",
      static_cast<double>(v), grid->low, grid->high);
}

std::optional<std::vector<sound::SoundPoint>> CeilingSoundSources(const ProjectState& s) {
  return sound::GridSources(s.Diffuser_X1, s.Diffuser_X3, s.Diffuser_dl, s.Diffuser_db,
                            s.Diffuser_nl, s.Diffuser_nb, s.Room_Height);
}

std::optional<float> CeilingBaseLevel(const ProjectState& s, CeilingSeries series, float v) {
  float l0 = 0;
  if (!BaseLevel(s, series, v, l0)) return std::nullopt;
  return l0;
}

float CeilingSoundArea(CeilingSeries series, int sizeIndex) {
  // The areas of the jet fits: for the RA-5 not the free areas its result window shows.
  JetConstants jet;
  // Zero stands for a size without jet constants; CeilingSoundVelocity relies on it.
  return JetConstantsOf(series, sizeIndex, JetUse::ToWall, jet) ? static_cast<float>(jet.a0) : 0;
}

platform::Result<int> Diffuser_Lp(const ProjectState& s, CeilingSeries series, DiffuserSound& out,
                                  float x, float y, float z, const lookup::TableSource& tables) {
  // The size is checked before anything else because the area, the fits and the table names all
  // depend on it.
  if (!IsSizeOf(series, s.Diffuser_SizeIndex)) return kCeilingUnknownProduct;
  const float area = CeilingSoundArea(series, s.Diffuser_SizeIndex);
  const auto v = static_cast<float>(0.001 * s.Diffuser_FlowPerDiffuser / area);
  float l0 = 0;
  // Comes before the grid test, so an unsuitable register or opening is reported as an unknown
  // product even when the velocity is outside as well.
  if (!BaseLevel(s, series, v, l0)) return kCeilingUnknownProduct;
  if (CeilingSoundOutsideLine(s, series)) return kCeilingSoundOutside;

  BandValues lw{};
  auto status = RelativeSpectrum(tables, s, series, v, lw);
  if (!status || *status != kCeilingValueFound) return status;
  for (float& band : lw) {
    // Base level, relative value and the design's increase add up per band: 40 − 12 + 3 = 31. A
    // sum below zero, such as 40 − 50 + 3, is set to 0.
    band = static_cast<float>(static_cast<double>(l0) + band + s.Criteria_SoundIncrease);
    if (band < 0) band = 0;
  }

  const BandValues q = sound::DirectivityFactors(sound::smerni_faktor_strop, area);
  const auto level = sound::DesignRoomLevel(s, lw, q, CeilingSoundSources(s), {x, y, z});
  // A listener at a source has no room level, but the spectrum and its A-weighted sum still hold,
  // so both are stored and out.room is left as it was. After any other failure neither is written.
  out.listenerAtSource = !level && level.error() == sound::NoRoomLevel::ListenerAtSource;
  if (!level && !out.listenerAtSource) return kCeilingNoSoundLevel;
  out.lw = lw;
  out.lwa = sound::AWeightedPower(lw);
  if (out.listenerAtSource) return kCeilingListenerAtSource;
  out.room = *level;
  return kCeilingValueFound;
}

}  // namespace mur5::ceiling
