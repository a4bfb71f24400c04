#include "design/grille/grille_sound_power.h"

#include <array>
#include <span>

#include "design/grille/grille_pressure_drop.h"
#include "design/grille/grille_product_status.h"
#include "design/lookup/piecewise_linear.h"
#include "design/lookup/table_lookup.h"
#include "design/sound/sound_rating.h"

namespace mur5::grille {
namespace {

using sound::BandValues;
using sound::kBandCount;

// Row keys of the sound tables: free-area velocity, m/s, or pressure drop, Pa.
constexpr double kGrid100[] = {1, 2, 3, 4, 6, 8, 10};
constexpr double kGrid50[] = {1, 2, 3, 4, 6};
constexpr double kGrid25[] = {1, 2, 3, 4};
constexpr double kGridE[] = {12, 20, 30, 50, 80};

constexpr std::array<int, kBandCount> kBandFields = {0, 1, 2, 3, 4, 5, 6, 7};

constexpr lookup::CurvePoint kAreaCorrection[] = {
    {0.005, -13}, {0.01, -10}, {0.02, -7}, {0.05, -3}, {0.1, 0}, {0.2, 3}, {0.4, 6},
};

// One spectrum from one table at `key`; the status of the look-up.
platform::Result<int> ReadSpectrum(const lookup::TableSource& tables, const char* table,
                                   std::span<const double> grid, float key, BandValues& out) {
  lookup::TableLookup lookup(tables, "PNlw", table);
  auto found = lookup::ReadAtKey(lookup, grid, key, kBandFields, out, lookup::EmptyCells::NoData,
                                 lookup::Interpolation::ProductFirst);
  if (!found) return std::unexpected(found.error());
  switch (*found) {
    case lookup::KeyLookup::Found:
      return kGrilleValueFound;
    case lookup::KeyLookup::OutOfRange:
      return kGrilleOutOfRange;
    case lookup::KeyLookup::NoData:
      break;
  }
  return kGrilleNoData;
}

// X(i) + span · (Y(i) − X(i)) · step per band (32-bit), in this order: X from the first table
// and Y from the second, which is read only when the first had its values; `span` is the
// opening's distance from the first table's opening, `step` the factor of the two openings.
platform::Result<int> BetweenTables(const lookup::TableSource& tables, const char* first,
                                    std::span<const double> firstGrid, const char* second,
                                    std::span<const double> secondGrid, float veff, double span,
                                    double step, BandValues& out) {
  BandValues x{}, y{};
  auto status = ReadSpectrum(tables, first, firstGrid, veff, x);
  if (!status || *status != kGrilleValueFound) return status;
  status = ReadSpectrum(tables, second, secondGrid, veff, y);
  if (!status || *status != kGrilleValueFound) return status;
  for (int i = 0; i < kBandCount; ++i) {
    out[i] = static_cast<float>(x[i] + span * (static_cast<double>(y[i]) - x[i]) * step);
  }
  return kGrilleValueFound;
}

// The table spectrum of the opening u at veff.
platform::Result<int> TableSpectrumF(const lookup::TableSource& tables, float u, float veff,
                                     BandValues& out) {
  if (u == 100) return ReadSpectrum(tables, "pn_100%_supply", kGrid100, veff, out);
  if (u == 50) return ReadSpectrum(tables, "pn_50%_supply", kGrid50, veff, out);
  if (u > 50 && u < 100) {
    return BetweenTables(tables, "pn_100%_supply", kGrid100, "pn_50%_supply", kGrid50, veff,
                         100 - static_cast<double>(u), lookup::kStep50To100, out);
  }
  if (u >= 25 && u < 50) {
    return BetweenTables(tables, "pn_50%_supply", kGrid50, "pn_25%_supply", kGrid25, veff,
                         50 - static_cast<double>(u), lookup::kStep25To50, out);
  }
  // An opening outside 25 … 100 % (an edited project file) has no table.
  return kGrilleOutOfRange;
}

// The common tail: area and fan-noise corrections, no band below 0, LWA.
int Deliver(const ProjectState& s, float a0, BandValues table, BandValues& lw, float& lwa) {
  const double correction = static_cast<double>(FreeAreaCorrection(a0)) + s.Criteria_SoundIncrease;
  for (float& band : table) {
    band = static_cast<float>(band + correction);
    if (band < 0) band = 0;
  }
  lw = table;
  lwa = sound::AWeightedPower(table);
  return kGrilleValueFound;
}

}  // namespace

float FreeAreaCorrection(float a0) { return lookup::PiecewiseLinear(kAreaCorrection, a0); }

platform::Result<int> SupplyGrilleF_Lw(const ProjectState& s, float u, float a0, float veff,
                                       BandValues& lw, float& lwa,
                                       const lookup::TableSource& tables) {
  BandValues spectrum{};
  auto status = TableSpectrumF(tables, u, veff, spectrum);
  if (!status || *status != kGrilleValueFound) return status;
  return Deliver(s, a0, spectrum, lw, lwa);
}

platform::Result<int> SupplyGrilleE_Lw(const ProjectState& s, float u, float a0, float veff,
                                       BandValues& lw, float& lwa,
                                       const lookup::TableSource& tables) {
  float dpt = 0;
  auto status = SupplyGrilleE_dpt(s, u, veff, dpt, tables);
  if (!status || *status != kGrilleValueFound) return status;
  BandValues spectrum{};
  status = ReadSpectrum(tables, "pn_E_supply", kGridE, dpt, spectrum);
  if (!status || *status != kGrilleValueFound) return status;
  return Deliver(s, a0, spectrum, lw, lwa);
}

}  // namespace mur5::grille
