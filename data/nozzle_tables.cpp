// Sample nozzle data: the pressure drop of a nozzle mounted on the side of a supply duct.
//
// Model: the drop is the outlet's dynamic pressure times a loss factor that grows with the ratio
// of duct velocity to outlet velocity (the jet must turn out of the duct flow):
//   dpt = zeta · ρ/2 · veff²,  zeta = 1.1 + 1.6 · (vk / veff)²,  ρ = 1.2 kg/m³.
// Cells are rounded to whole pascals, as a catalogue prints them.
#include "data/generator.h"
#include "data/sqlite_writer.h"

namespace sample_data {
namespace {

constexpr double kAirDensity = 1.2;       // kg/m³
constexpr double kBaseLoss = 1.1;         // loss factor of a free outlet
constexpr double kCrossFlowLoss = 1.6;    // extra loss from the duct's cross flow

constexpr double kOutletVelocities[] = {7, 8, 9, 10, 12, 14, 16, 20, 25, 30};  // rows, m/s
constexpr double kDuctVelocities[] = {1, 2, 3, 5, 7, 10};                      // fields, m/s

}  // namespace

platform::Result<void> WriteNozzleTables(const std::string& folder) {
  TableData table{"GY4_dpt", {"vk1", "vk2", "vk3", "vk5", "vk7", "vk10"}, {}};
  for (double veff : kOutletVelocities) {
    Row row;
    for (double vk : kDuctVelocities) {
      double ratio = vk / veff;
      double zeta = kBaseLoss + kCrossFlowLoss * ratio * ratio;
      row.push_back(RoundTo(zeta * kAirDensity / 2 * veff * veff, 0));
    }
    table.rows.push_back(row);
  }
  return WriteDatabase(folder, "GY4dpt", {table});
}

}  // namespace sample_data
