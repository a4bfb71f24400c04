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
// A-weighted sum is the row's rise R(v): the diffuser's LWA is the base level of the program's
// fits plus R. The fits are parabolas in the velocity (the RA-5's in the flow) that turn down
// towards the top of some grids, while a diffuser's sound power only rises with its velocity:
// R is 0 dB at the grid's first velocity and rises from each row to the next by at least 1 dB
// (more than the whole-dB rounding of the cells can take back) and by as much as the steepest
// fall of any fit the table serves (every register and opening, the RA-5 at every flow of its
// grid) at the next row's velocity. A fit is concave in the velocity, so that the sum rises
// over the whole step once it rises at the step's end. The RA-5's side-inlet box S then adds
// 2 dB in the bands 63 … 250 Hz (the noise of the turning flow in the box).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/generator.h"
#include "data/sqlite_writer.h"
#include "design/ceiling/ceiling_series.h"
#include "design/ceiling/ceiling_sound.h"
#include "design/terminal/diffuser_types.h"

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

constexpr double kLeastRowRise = 1;  // dB from one row to the next
constexpr double kSlopeStep = 0.01;  // m/s, the step of the fits' slope

// What a table's rows serve: the series, a size that reads it and its connection box.
struct TableUse {
  mur5::ceiling::CeilingSeries series;
  int sizeIndex;
  int box;
};

// The steepest fall of the series' fits at the face velocity v, dB per m/s (0 where none
// falls): every register and opening of the RE-1 and the DA-1, the RA-5 size and box.
double SteepestFall(const TableUse& use, double v) {
  using mur5::ceiling::CeilingBaseLevel;
  mur5::ProjectState s;
  s.Diffuser_SizeIndex = use.sizeIndex;
  s.Diffuser_ConnectionBox = use.box;
  const double area = mur5::ceiling::CeilingSoundArea(use.series, use.sizeIndex);
  double fall = 0;
  for (int reg = 0; reg < mur5::terminal::kRegisterCount; ++reg) {
    for (const float opening : {25.0f, 50.0f, 100.0f}) {
      s.Diffuser_Register = reg;
      s.Diffuser_Opening = opening;
      auto level = [&](double at) {
        s.Diffuser_FlowPerDiffuser = static_cast<float>(1000 * at * area);
        return CeilingBaseLevel(s, use.series, static_cast<float>(at));
      };
      const auto high = level(v), low = level(v - kSlopeStep);
      if (high && low) fall = std::max(fall, (*low - *high) / kSlopeStep);
    }
  }
  return fall;
}

// R at each grid velocity.
std::vector<double> RowRises(const TableUse& use, const std::vector<double>& grid) {
  std::vector<double> rises = {0};
  for (size_t i = 1; i < grid.size(); ++i) {
    const double step = grid[i] - grid[i - 1];
    rises.push_back(rises.back() + kLeastRowRise + SteepestFall(use, grid[i]) * step);
  }
  return rises;
}

Row Spectrum(double fRef, double area, double v, double rise, bool sideInlet) {
  const double peak = fRef * (v / kRatedVelocity) * std::sqrt(kRatedArea / area);
  double levels[8];
  double weighted = 0;
  for (int i = 0; i < 8; ++i) {
    double octaves = std::log2(kBands[i] / peak);
    levels[i] = std::max(kLowest, kPeakLevel - kFallPerOctave2 * octaves * octaves);
    weighted += std::pow(10.0, (levels[i] + kAWeighting[i]) / 10);
  }
  const double shift = 10 * std::log10(weighted) - rise;
  Row row;
  for (int i = 0; i < 8; ++i) {
    double level = levels[i] - shift;
    if (sideInlet && i < 3) level += kSideInletExtra;
    row.push_back(RoundTo(level, 0));
  }
  return row;
}

TableData Table(const std::string& name, double fRef, double area, const std::vector<double>& grid,
                const std::vector<double>& rises, bool sideInlet = false) {
  TableData table{name, kColumns, {}};
  for (size_t i = 0; i < grid.size(); ++i) {
    table.rows.push_back(Spectrum(fRef, area, grid[i], rises[i], sideInlet));
  }
  return table;
}

// The rise R of a table that several uses read: at each row the largest of theirs.
std::vector<double> CommonRises(const std::vector<TableUse>& uses,
                                const std::vector<double>& grid) {
  std::vector<double> rises(grid.size(), 0);
  for (const TableUse& use : uses) {
    const std::vector<double> own = RowRises(use, grid);
    for (size_t i = 0; i < grid.size(); ++i) rises[i] = std::max(rises[i], own[i]);
  }
  return rises;
}

}  // namespace

platform::Result<void> WriteCeilingSoundTables(const std::string& folder) {
  const std::vector<double> ra5Grid = {1.5, 3.1, 4.6, 6.2, 7.7, 9.3};
  const std::vector<double> ra5Grid600 = {0.9, 1.9, 2.8, 3.8, 4.7, 5.7, 6.6, 7.5};
  const char* ra5Sizes[] = {"300", "400", "500", "600"};
  const double ra5Areas[] = {0.0108, 0.0193, 0.028, 0.04};
  std::vector<TableData> ra5;
  using mur5::ceiling::CeilingSeries;
  for (const int box : {0, 1}) {
    for (int size = 0; size < 4; ++size) {
      const std::vector<double>& grid = size == 3 ? ra5Grid600 : ra5Grid;
      // The 600 table serves the 625 as well.
      std::vector<TableUse> uses = {{CeilingSeries::RA5, size, box}};
      if (size == 3) uses.push_back({CeilingSeries::RA5, 4, box});
      ra5.push_back(Table(std::string("UB5") + ra5Sizes[size] + (box == 0 ? "v" : "h") + "_rel",
                          250, ra5Areas[size], grid, CommonRises(uses, grid), box == 1));
    }
  }
  if (auto done = WriteDatabase(folder, "UB5lp", ra5); !done) return done;

  const double re1Areas[] = {0.0085, 0.0157, 0.0257, 0.0381, 0.0536, 0.073, 0.0955, 0.115};
  const std::vector<std::vector<double>> re1Grids = {{5, 7, 9, 12},  {4, 6, 8, 10}, {4, 5, 7, 9},
                                                     {3, 4, 5, 7},   {3, 4, 5, 7},  {3, 4, 5, 7},
                                                     {2.5, 3, 4, 5}, {2.5, 3, 4, 5}};
  std::vector<TableData> re1;
  for (int size = 0; size < 8; ++size) {
    const std::vector<double>& grid = re1Grids[size];
    re1.push_back(Table("UB1V" + std::to_string(size + 1) + "_rel", 400, re1Areas[size], grid,
                        CommonRises({{CeilingSeries::RE1, size, 0}}, grid)));
  }
  if (auto done = WriteDatabase(folder, "UB1lp", re1); !done) return done;

  // One table for every DA-1 size.
  const std::vector<double> da1Grid = {3, 4, 5, 6};
  std::vector<TableUse> da1;
  for (int size = 0; size < 8; ++size) da1.push_back({CeilingSeries::DA1, size, 0});
  return WriteDatabase(folder, "HM1lp",
                       {Table("HM1_rel", 315, 0.044, da1Grid, CommonRises(da1, da1Grid))});
}

}  // namespace sample_data
