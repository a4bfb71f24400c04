// Sample nozzle data: the pressure drop of a nozzle mounted on the side of a supply duct, and
// the sound power of one nozzle at the eight operating points of the series.
//
// Pressure drop (GY4dpt.sqlite): the outlet's dynamic pressure times a loss factor that grows
// with the ratio of duct velocity to outlet velocity (the jet must turn out of the duct flow):
//   dpt = zeta · ρ/2 · veff²,  zeta = 1.1 + 1.6 · (vk / veff)²,  ρ = 1.2 kg/m³.
// Cells are rounded to whole pascals, as a catalogue prints them.
//
// Sound power (GY4lw.sqlite), whole dB, per octave band 63 … 8000 Hz: the rows are operating
// points of rising outlet velocity (those of a nozzle on a 5 m/s duct, 5.9 … 21.7 m/s):
//   LW = 50 · log10(v / 1 m/s) − 12 dB + spectrum(band),
// the spectrum falling towards the high bands, so the levels rise with the row.
#include <cmath>

#include "data/generator.h"
#include "data/sqlite_writer.h"

namespace sample_data {
namespace {

constexpr double kAirDensity = 1.2;     // kg/m³
constexpr double kBaseLoss = 1.1;       // loss factor of a free outlet
constexpr double kCrossFlowLoss = 1.6;  // extra loss from the duct's cross flow

constexpr double kOutletVelocities[] = {7, 8, 9, 10, 12, 14, 16, 20, 25, 30};  // rows, m/s
constexpr double kDuctVelocities[] = {1, 2, 3, 5, 7, 10};                      // fields, m/s

constexpr double kSoundBase = -12;                                                  // dB at 1 m/s
constexpr double kSoundVelocities[] = {5.9, 7.4, 8.9, 10.1, 12, 15.5, 16.7, 21.7};  // rows, m/s
constexpr double kSpectrum[] = {2, 3, 2, 0, -3, -7, -12, -18};  // dB, 63 … 8000 Hz

TableData PressureDropTable() {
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
  return table;
}

TableData SoundPowerTable() {
  TableData table{
      "GY4_lw", {"Lw63", "Lw125", "Lw250", "Lw500", "Lw1000", "Lw2000", "Lw4000", "Lw8000"}, {}};
  for (double v : kSoundVelocities) {
    Row row;
    for (double band : kSpectrum) row.push_back(RoundTo(kSoundBase + 50 * std::log10(v) + band, 0));
    table.rows.push_back(row);
  }
  return table;
}

}  // namespace

platform::Result<void> WriteNozzleTables(const std::string& folder) {
  if (auto written = WriteDatabase(folder, "GY4dpt", {PressureDropTable()}); !written) {
    return written;
  }
  return WriteDatabase(folder, "GY4lw", {SoundPowerTable()});
}

}  // namespace sample_data
