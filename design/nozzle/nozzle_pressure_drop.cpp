/*
 * Turns the flow and outlet area of one nozzle into a velocity, and that into a pressure drop: by
 * formula for the axial mounting, by interpolation in a table for the perpendicular one. Both
 * routines leave dpt untouched unless they return kNozzleValueFound.
 */
#include "design/nozzle/nozzle_pressure_drop.h"

#include <array>
#include <iterator>

#include "design/lookup/band.h"
#include "design/lookup/table_lookup.h"
#include "design/nozzle/nozzle_data_status.h"
#include "design/nozzle/nozzle_types.h"

namespace mur5::nozzle {
namespace {

constexpr double kAirDensity = 1.2;  // kg/m³

// Outlet velocities of the rows of "GY4_dpt", m/s.
constexpr double kDptVelocityGrid[] = {7, 8, 9, 10, 12, 14, 16, 20, 25, 30};

}  // namespace

NozzleKeyRange BranchDptVelocityRange() {
  return {kDptVelocityGrid[0], kDptVelocityGrid[std::size(kDptVelocityGrid) - 1]};
}

std::optional<float> OutletVelocity(const ProjectState& s) {
  // The negated test refuses a NaN area together with zero and negative ones.
  if (!(s.Nozzle_OutletArea > 0)) return std::nullopt;
  return static_cast<float>(0.001 * s.Nozzle_FlowPerNozzle / s.Nozzle_OutletArea);
}

int Nozzle_Axial_dpt(const ProjectState& s, float& dpt) {
  const std::optional<float> veff = OutletVelocity(s);
  if (!veff) return kNozzleOutOfRange;
  // 10 m/s gives 1.2 · 10 · 10 · 0.5 = 60 Pa.
  dpt = static_cast<float>(kAirDensity * *veff * *veff * 0.5);
  return kNozzleValueFound;
}

platform::Result<int> Nozzle_Branch_dpt(const ProjectState& s, float& dpt,
                                        const lookup::TableSource& tables) {
  const int duct = s.Nozzle_DuctVelocityClass;
  const std::optional<float> veff = OutletVelocity(s);
  // The class becomes the field index below, so it must be checked before the table is read.
  if (!veff || duct < 0 || duct >= kDuctVelocityClassCount) return kNozzleOutOfRange;
  const std::optional<lookup::Band> band = lookup::FindBand(kDptVelocityGrid, *veff);
  if (!band) return kNozzleOutOfRange;

  lookup::TableLookup table(tables, "GY4dpt", "GY4_dpt");
  const std::array<int, 1> field = {duct};
  std::array<float, 1> value{};
  auto found = lookup::ReadAtBand(table, *band, *veff, field, value, lookup::EmptyCells::ReadZero,
                                  kNozzleInterpolation);
  if (!found) return std::unexpected(found.error());
  // Anything but Found drops what was read into value, so dpt keeps the caller's number.
  if (*found != lookup::KeyLookup::Found) return kNozzleNoData;
  dpt = value[0];
  return kNozzleValueFound;
}

}  // namespace mur5::nozzle
