/*
 * Turns an operating point of a nozzle into a sound spectrum by finding where its key falls on a
 * grid of rising values and reading the table at that position. The axial and the perpendicular
 * lookup differ only in their key and grid: each checks its indices first, then hands both to
 * SpectrumAt, which reads the bands, raises them and derives the A-weighted value.
 * NozzleLwKeyRange takes its limits from the same grids, so the range it reports follows any
 * change to them.
 */
#include "design/nozzle/nozzle_sound_power.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "design/lookup/band.h"
#include "design/lookup/table_lookup.h"
#include "design/nozzle/nozzle_data_status.h"
#include "design/nozzle/nozzle_pressure_drop.h"
#include "design/nozzle/nozzle_types.h"
#include "design/sound/sound_rating.h"

namespace mur5::nozzle {
namespace {

using sound::BandValues;
using sound::kBandCount;

constexpr std::array<int, kBandCount> kBandFields = {0, 1, 2, 3, 4, 5, 6, 7};

// Flows per nozzle at the rows of "GY4_lw", l/s, by size: ZU-4 reaches row 6, RO-5 row 7.
const std::array<std::vector<std::vector<double>>, kNozzleTypeCount>& AxialFlowGrids() {
  // The position in a grid is the table row, so values must stay in rising order and none may be
  // dropped from the middle. For type 0, size 2, a flow of 267.5 lies halfway between 245 (row 5)
  // and 290 (row 6), which gives row position 5.5.
  static const std::array<std::vector<std::vector<double>>, kNozzleTypeCount> grids = {{
      {{44, 53, 65, 78, 92, 112, 139},
       {64, 78, 94, 114, 136, 170, 208},
       {94, 117, 140, 175, 210, 245, 290},
       {136, 172, 210, 250, 290, 350, 417},
       {208, 250, 305, 365, 435, 525, 640}},
      {{20, 23, 27, 32, 39, 46, 53, 62},
       {29, 34, 41, 49, 58, 69, 80, 95},
       {42, 49, 58, 69, 83, 99, 120, 140},
       {67, 79, 93, 114, 130, 155, 180, 220},
       {100, 120, 140, 165, 195, 230, 275, 330},
       {150, 180, 210, 250, 300, 350, 420, 500},
       {250, 290, 350, 420, 490, 590, 700, 820}},
  }};
  return grids;
}

// Outlet velocities at the rows of "GY4_lw", m/s, by duct velocity class (vk = 1 … 10 m/s).
constexpr double kBranchVelocityGrids[kDuctVelocityClassCount][8] = {
    {6.3, 8.0, 9.7, 11.0, 13.2, 17.0, 18.2, 23.0}, {6.2, 7.8, 9.4, 10.7, 12.7, 16.5, 17.5, 22.5},
    {6.1, 7.7, 9.3, 10.5, 12.4, 16.0, 17.2, 22.0}, {5.9, 7.4, 8.9, 10.1, 12.0, 15.5, 16.7, 21.7},
    {5.8, 7.3, 8.8, 9.9, 11.8, 15.3, 16.3, 21.2},  {5.6, 7.1, 8.6, 9.7, 11.6, 14.9, 16.1, 21.0},
};

// The spectrum at `key` on `grid`, plus the sound increase, and its LWA.
platform::Result<int> SpectrumAt(const ProjectState& s, std::span<const double> grid, float key,
                                 BandValues& lw, float& lwa, const lookup::TableSource& tables) {
  const std::optional<lookup::Band> band = lookup::FindBand(grid, key);
  if (!band) return kNozzleOutOfRange;
  lookup::TableLookup table(tables, "GY4lw", "GY4_lw");
  // Read into a local array, so that a failed read leaves the caller's lw as it was.
  BandValues bands{};
  auto found = lookup::ReadAtBand(table, *band, key, kBandFields, bands,
                                  lookup::EmptyCells::ReadZero, kNozzleInterpolation);
  if (!found) return std::unexpected(found.error());
  if (*found != lookup::KeyLookup::Found) return kNozzleNoData;
  for (float& level : bands) {
    level = static_cast<float>(static_cast<double>(level) + s.Criteria_SoundIncrease);
  }
  // Both outputs are set only after the last failure exit. The A-weighting takes the raised bands,
  // so lwa already contains the sound increase.
  lw = bands;
  lwa = sound::AWeightedPower(bands);
  return kNozzleValueFound;
}

}  // namespace

std::optional<NozzleKeyRange> NozzleLwKeyRange(const ProjectState& s, bool perpendicular) {
  if (perpendicular) {
    const int duct = s.Nozzle_DuctVelocityClass;
    if (duct < 0 || duct >= kDuctVelocityClassCount) return std::nullopt;
    // Bound as a reference to the array, which keeps its length for std::size.
    const auto& grid = kBranchVelocityGrids[duct];
    return NozzleKeyRange{grid[0], grid[std::size(grid) - 1]};
  }
  if (!IsNozzleSize(s.Nozzle_Type, s.Nozzle_SizeIndex)) return std::nullopt;
  const std::vector<double>& grid =
      AxialFlowGrids()[static_cast<size_t>(s.Nozzle_Type)][static_cast<size_t>(s.Nozzle_SizeIndex)];
  return NozzleKeyRange{grid.front(), grid.back()};
}

platform::Result<int> Nozzle_Axial_Lw(const ProjectState& s, BandValues& lw, float& lwa,
                                      const lookup::TableSource& tables) {
  // Must come before the indexing: cast to size_t, an index of -1 would become a huge one.
  if (!IsNozzleSize(s.Nozzle_Type, s.Nozzle_SizeIndex)) return kNozzleOutOfRange;
  const std::vector<double>& grid =
      AxialFlowGrids()[static_cast<size_t>(s.Nozzle_Type)][static_cast<size_t>(s.Nozzle_SizeIndex)];
  return SpectrumAt(s, grid, s.Nozzle_FlowPerNozzle, lw, lwa, tables);
}

platform::Result<int> Nozzle_Branch_Lw(const ProjectState& s, BandValues& lw, float& lwa,
                                       const lookup::TableSource& tables) {
  const int duct = s.Nozzle_DuctVelocityClass;
  const std::optional<float> veff = OutletVelocity(s);
  // The test of veff also guards the dereference below. With an outlet of 0.01 m² a flow of 120
  // l/s gives 12 m/s, which in class 3 is row 4.
  if (!veff || duct < 0 || duct >= kDuctVelocityClassCount) return kNozzleOutOfRange;
  return SpectrumAt(s, kBranchVelocityGrids[duct], *veff, lw, lwa, tables);
}

}  // namespace mur5::nozzle
