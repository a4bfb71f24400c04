// Sample sound data of the ceiling diffusers RA-5 (UB5lp.sqlite), RE-1 (UB1lp.sqlite) and
// DA-1 (HM1lp.sqlite): the relative octave spectrum ΔL, whole dB, that the program adds to the
// base level of its fits, one row per face velocity of the size's grid.
//
// Flow noise of an outlet peaks at a frequency that rises with the face velocity v and falls
// with the outlet's size (a Strouhal law); around the peak the spectrum falls off
// parabolically over the octaves:
//   ΔL = 3 dB − 0.7 dB · log2(f / fp)²,  at least −30 dB
//   fp = fRef · (v / 5 m/s) · sqrt(0.02 m² / A)
// fRef is 250 Hz for the RA-5, 400 Hz for the RE-1 (narrower slots) and 315 Hz for the DA-1,
// whose one table is made for 0.044 m² (size /4). Each row is then shifted so that its
// A-weighted sum is 0 dB, as a maker's relative spectrum is: the base level of the fits is the
// diffuser's LWA. The RA-5's side-inlet box S then adds 2 dB in the bands 63 … 250 Hz (the
// noise of the turning flow in the box).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/generator.h"
#include "data/sqlite_writer.h"

namespace sample_data {
namespace {

constexpr double kBands[] = {63, 125, 250, 500, 1000, 2000, 4000, 8000};         // Hz
constexpr double kAWeighting[] = {-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1};  // dB
constexpr double kPeakLevel = 3;                                                 // dB
constexpr double kFallPerOctave2 = 0.7;                                          // dB per octave²
constexpr double kLowest = -30;                                                  // dB
constexpr double kRatedVelocity = 5;                                             // m/s
constexpr double kRatedArea = 0.02;                                              // m²
constexpr double kSideInletExtra = 2;  // dB, 63 … 250 Hz, RA-5 box S

const std::vector<std::string> kColumns = {"dL63",   "dL125",  "dL250",  "dL500",
                                           "dL1000", "dL2000", "dL4000", "dL8000"};

Row Spectrum(double fRef, double area, double v, bool sideInlet) {
  const double peak = fRef * (v / kRatedVelocity) * std::sqrt(kRatedArea / area);
  double levels[8];
  double weighted = 0;
  for (int i = 0; i < 8; ++i) {
    double octaves = std::log2(kBands[i] / peak);
    levels[i] = std::max(kLowest, kPeakLevel - kFallPerOctave2 * octaves * octaves);
    weighted += std::pow(10.0, (levels[i] + kAWeighting[i]) / 10);
  }
  const double shift = 10 * std::log10(weighted);
  Row row;
  for (int i = 0; i < 8; ++i) {
    double level = levels[i] - shift;
    if (sideInlet && i < 3) level += kSideInletExtra;
    row.push_back(RoundTo(level, 0));
  }
  return row;
}

TableData Table(const std::string& name, double fRef, double area,
                const std::vector<double>& velocities, bool sideInlet = false) {
  TableData table{name, kColumns, {}};
  for (double v : velocities) table.rows.push_back(Spectrum(fRef, area, v, sideInlet));
  return table;
}

}  // namespace

platform::Result<void> WriteCeilingSoundTables(const std::string& folder) {
  const std::vector<double> ra5Grid = {1.5, 3.1, 4.6, 6.2, 7.7, 9.3};
  const std::vector<double> ra5Grid600 = {0.9, 1.9, 2.8, 3.8, 4.7, 5.7, 6.6, 7.5};
  const char* ra5Sizes[] = {"300", "400", "500", "600"};
  const double ra5Areas[] = {0.0108, 0.0193, 0.028, 0.04};
  std::vector<TableData> ra5;
  for (const char* box : {"v", "h"}) {
    for (int size = 0; size < 4; ++size) {
      ra5.push_back(Table(std::string("UB5") + ra5Sizes[size] + box + "_rel", 250, ra5Areas[size],
                          size == 3 ? ra5Grid600 : ra5Grid, box[0] == 'h'));
    }
  }
  if (auto done = WriteDatabase(folder, "UB5lp", ra5); !done) return done;

  const double re1Areas[] = {0.0085, 0.0157, 0.0257, 0.0381, 0.0536, 0.073, 0.0955, 0.115};
  const std::vector<std::vector<double>> re1Grids = {{5, 7, 9, 12},  {4, 6, 8, 10}, {4, 5, 7, 9},
                                                     {3, 4, 5, 7},   {3, 4, 5, 7},  {3, 4, 5, 7},
                                                     {2.5, 3, 4, 5}, {2.5, 3, 4, 5}};
  std::vector<TableData> re1;
  for (int size = 0; size < 8; ++size) {
    re1.push_back(
        Table("UB1V" + std::to_string(size + 1) + "_rel", 400, re1Areas[size], re1Grids[size]));
  }
  if (auto done = WriteDatabase(folder, "UB1lp", re1); !done) return done;

  return WriteDatabase(folder, "HM1lp", {Table("HM1_rel", 315, 0.044, {3, 4, 5, 6})});
}

}  // namespace sample_data
