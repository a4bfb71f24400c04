// Sample grille data: pressure drop and sound power of a supply grille with its flow regulator
// (T and F: one regulator; E: rated against the velocity in the connecting duct).
//
// Pressure drop dpt (PNdpt.sqlite), Pa to 0.1:
//   dpt = ζ · ρ/2 · veff²,  ζ = 2.5 · (100 % / u)^1.2,  ρ = 1.2 kg/m³
// veff is the free-area velocity (rows 1 … 10 m/s), u the regulator opening (columns 25, 50,
// 100 %): the loss rises as the blades close. Regulator E also loses the velocity head of
// the connecting duct at its duct-side blades: dptE = dpt + ζd · ρ/2 · vd², ζd = 1.1, vd = 4, 6,
// 8 m/s, so that even a slow grille drops at least the 12 Pa its sound table starts at;
// column 3 · j + d holds opening j at duct velocity class d.
//
// Sound power LW (PNlw.sqlite), whole dB, of a grille of 0.1 m² free area (the program
// corrects for other areas), per octave band 63 … 8000 Hz:
//   LW = 12 dB + 50 · log10(veff / 1 m/s) + closing(u) + spectrum(band),  at least 0
// closing: 0 dB at 100 %, +5 dB at 50 %, +11 dB at 25 %; the spectrum falls towards the high
// bands. Regulator E is tabled by its pressure drop (rows 12 … 80 Pa), with the velocity that
// drop gives through an open regulator F, and 3 dB more for its duct-side blades.
#include <cmath>

#include "data/generator.h"
#include "data/sqlite_writer.h"

namespace sample_data {
namespace {

constexpr double kAirDensity = 1.2;    // kg/m³
constexpr double kOpenLoss = 2.5;      // ζ at full opening
constexpr double kClosingPower = 1.2;  // ζ ∝ (100 / u)^1.2
constexpr double kDuctLoss = 1.1;      // ζd of the duct velocity head (regulator E)

constexpr double kDropVelocities[] = {1, 1.5, 2, 2.5, 3, 4, 5, 6, 7, 8, 10};  // m/s
constexpr double kOpenings[] = {25, 50, 100};                                 // %
constexpr double kDuctVelocities[] = {4, 6, 8};                               // m/s

constexpr double kSoundBase = 12;                                // dB at 1 m/s, full opening
constexpr double kSpectrum[] = {4, 3, 1, -1, -4, -8, -13, -19};  // dB, 63 … 8000 Hz
constexpr double kERegulatorExtra = 3;                           // dB

double Loss(double opening) { return kOpenLoss * std::pow(100 / opening, kClosingPower); }

double Drop(double loss, double veff) { return loss * kAirDensity / 2 * veff * veff; }

Row Spectrum(double veff, double extra) {
  Row row;
  for (double band : kSpectrum) {
    double lw = kSoundBase + 50 * std::log10(veff) + extra + band;
    row.push_back(RoundTo(lw < 0 ? 0 : lw, 0));
  }
  return row;
}

const std::vector<std::string> kBandColumns = {"Lw63",   "Lw125",  "Lw250",  "Lw500",
                                               "Lw1000", "Lw2000", "Lw4000", "Lw8000"};

TableData SoundTable(const std::string& name, std::initializer_list<double> velocities,
                     double closing) {
  TableData table{name, kBandColumns, {}};
  for (double veff : velocities) table.rows.push_back(Spectrum(veff, closing));
  return table;
}

}  // namespace

platform::Result<void> WriteGrilleTables(const std::string& folder) {
  TableData f{"dpt_supply_F", {"u25", "u50", "u100"}, {}};
  TableData e{"dpt_supply_E", {}, {}};
  for (double u : kOpenings) {
    for (double vd : kDuctVelocities) {
      e.columns.push_back("u" + std::to_string(static_cast<int>(u)) + "_vd" +
                          std::to_string(static_cast<int>(vd)));
    }
  }
  for (double veff : kDropVelocities) {
    Row rowF, rowE;
    for (double u : kOpenings) {
      rowF.push_back(RoundTo(Drop(Loss(u), veff), 1));
      for (double vd : kDuctVelocities) {
        rowE.push_back(RoundTo(Drop(Loss(u), veff) + Drop(kDuctLoss, vd), 1));
      }
    }
    f.rows.push_back(rowF);
    e.rows.push_back(rowE);
  }
  if (auto done = WriteDatabase(folder, "PNdpt", {f, e}); !done) return done;

  TableData byDrop{"pn_E_supply", kBandColumns, {}};
  for (double dpt : {12.0, 20.0, 30.0, 50.0, 80.0}) {
    double veff = std::sqrt(dpt / (Loss(100) * kAirDensity / 2));
    byDrop.rows.push_back(Spectrum(veff, kERegulatorExtra));
  }
  return WriteDatabase(folder, "PNlw",
                       {SoundTable("pn_100%_supply", {1, 2, 3, 4, 6, 8, 10}, 0),
                        SoundTable("pn_50%_supply", {1, 2, 3, 4, 6}, 5),
                        SoundTable("pn_25%_supply", {1, 2, 3, 4}, 11), byDrop});
}

}  // namespace sample_data
