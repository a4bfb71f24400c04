// Sample data of the variable diffusers DE-11, ZA-11VA and VA-8.
//
// Minimum centre distance (UB11mind.sqlite, table UB11mind), m to 0.01, one row
// per outlet velocity v (0.5 … 10 m/s), one column per DE-11 size with its
// outlet area A:
//   dmin = 1 m + 1.5 · v · √A / (1 m/s)
// so the distance rises with the velocity and the size.
//
// Velocity between VA-8 diffusers (HM8vh1.sqlite), per size 425 … 1050 with its
// largest flow qmax: stage 1 (HM8<size>_10), to 0.01, rows by flow q, columns
// by the smaller spacing y:
//   d = 0.4 + 3.6 · (q / qmax) · 3 m / (y + 1 m)
// rising with the flow and falling as the diffusers stand further apart; stage
// 2 (HM8<size>_11), m/s to 0.001, rows by H1 = 1 … 5 m, columns by d = 0.5
// … 4.5:
//   vH1 = 0.05 m/s + 0.1 m/s · d / √(H1 / 1 m)
// rising with d and falling with the height the jet drops through.
//
// Velocity at the wall of the VA-8 (HM8vl.sqlite): stage 1 (HM8<size>_5), to
// 0.01, rows by flow q, columns by the path L = 2 … 8 m:
//   u = 0.8 + 4 · (q / qmax) · 2.5 m / (L + 0.5 m)
// stage 2 (HM8<size>_6), m/s to 0.001, rows by spacing s = 2 … 5 m, columns by
// u = 1 … 5:
//   vL = 0.05 m/s + 0.08 m/s · u · (1 + 0.5 m / s)
// Heating throw of the VA-8 (HM8h1.sqlite, HM8<size>_1 … _4 for the blade
// angles a = 45, 60, 75, 90°), m to 0.01, rows by q (1050 on to 2100 l/s),
// columns by dT = 0, 5, 10, 15 K:
//   h1 = 0.5 m + 3 m · (q / qmax) · (a / 90°) · (1 − dT / 30 K)
// rising with the angle, as the angle search assumes. Sound of the VA-8
// (HM8lp.sqlite) with the outlet area A and v = q / A: HM8<size>_8, rows by q
// (1050 on to 2100 l/s), column 0 the base level, column 2 the pressure drop
// (columns 1 and 3 are 0), dB and Pa to 0.1:
//   L0 = 10 dB + 50 · log10(v / 1 m/s) + 10 · log10(A / 0.01 m²)
//   dpt = 2.5 · 1.2 kg/m³ · v² / 2
// and HM8<size>_9, rows by the size's spectrum flows, columns by the bands,
// the octave levels relative to L0 as the DE-11 corrections below.
//
// Thermostat of the ZA-11VA (UB11nx.sqlite, table UB11nx), ° to 0.1, rows by
// supply temperature t = 20 … 30 °C, columns by washer count w with its lowest
// temperature tw:
//   α = min(75°, 30° + 4.5 °/K · (t − tw)),  30° below tw.
//
// Throw of DE-11 and ZA-11VA, per size with its nominal diameter d, in two
// stages. Cooling (UB11c.sqlite): stage 1 (UB11<size>_1), to 0.01, rows by dtz
// = 0 … −15 K, columns by the velocity ratio q = 0.03 … 0.15:
//   s = 1.5 · (0.15 / q)^1.5 · (1 + 0.03 · |dtz| / 1 K)
// a colder or faster jet reaching further; stage 2 (UB11<size>_2), m to 0.01,
// rows by s = 1 … 30, columns by the blade angle a = 30 … 50°:
//   h1 = 0.12 m · s · (a / 30°) · √(d / 250 mm)
// Heating (UB11h.sqlite): stage 1 (UB11<size>_3), rows by dtz = 0 … 15 K,
// columns by the outlet velocity v = 1.5 … 5 m/s:
//   s = 1.6 · v / (1 m/s) · (1 − dtz / 25 K)
// a warm jet rising back sooner; stage 2 (UB11<size>_4), rows by s = 0 … 10,
// columns by a = 45 … 90°:
//   h1 = 0.15 m · s · (a / 45°)^1.6 · √(d / 250 mm)
// Both throws rise with the blade angle, as the angle searches assume, and stay
// short enough that a 2.7 m room with its zone at 1.8 m finds an angle at
// ordinary outlet velocities.
//
// Pressure drop (UB11dpt.sqlite, UB11<size>_7), Pa to 0.1, rows by the size's
// flow knots V, columns by a = 30, 35, 40, 45, 50, 60, 90°, with the outlet
// velocity v = V / A:
//   dpt = (1.8 + 3 · (90° − a) / 60°) · 1.2 kg/m³ · v² / 2
// Sound (UB11lp.sqlite), dB to 0.1: base level (UB11<size>_8), rows and columns
// as the drop:
//   Lb = 15 dB + 50 · log10(v / 1 m/s) + 10 · log10(A / 0.01 m²)
//        + 6 dB · (90° − a) / 60°
// and the octave corrections (UB11<size>_9), rows by v = 1, 3, 5, 8, 12 m/s,
// columns by the bands 63 … 8000 Hz (index b = 0 … 7), peaking at a band that
// rises with the velocity:
//   C = −5 dB − 4 dB · |b − (1 + 0.5 · log2(v / 1 m/s))|
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "data/generator.h"
#include "data/sqlite_writer.h"

namespace sample_data {
namespace {

constexpr double kVelocities[] = {0.5, 0.7, 0.9, 1.0, 1.5, 2.0, 2.5, 3.0,
                                  3.5, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0};  // m/s
constexpr double kAreas[] = {0.01227, 0.02011, 0.03142, 0.04909, 0.07793,
                             0.12566, 0.19635, 0.31172, 0.50265};  // m²

struct Va8Size {
  const char* stem;
  std::vector<double> flows;  // l/s
};

constexpr double kSpacings[] = {2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 7.0, 8.0};  // m
constexpr double kStageOne[] = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5};  // d
constexpr double kDrops[] = {1, 2, 3, 4, 5};                                   // H1, m
constexpr double kLowestTemperature[] = {20.0, 21.5, 22.5, 23.0, 23.5};        // °C

std::vector<std::string> Columns(const char* prefix, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

constexpr int kNominalSizes[] = {125, 160, 200, 250, 315, 400, 500, 630, 800};  // mm

constexpr double kCoolingDtz[] = {0, -2, -5, -10, -15};  // K
constexpr double kRatios[] = {0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.10, 0.12, 0.15};
constexpr double kCoolingS[] = {1, 1.5, 2, 2.5, 3,  3.5, 4,  4.5, 5, 6,
                                7, 8,   9, 10,  12, 15,  20, 25,  30};
constexpr double kCoolingAngles[] = {30, 35, 40, 45, 50};                          // °
constexpr double kHeatingDtz[] = {0, 5, 10, 15};                                   // K
constexpr double kHeatingVelocities[] = {1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0};  // m/s
constexpr double kHeatingS[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr double kHeatingAngles[] = {45, 50, 60, 70, 90};       // °
constexpr double kDropAngles[] = {30, 35, 40, 45, 50, 60, 90};  // °
constexpr double kSoundVelocities[] = {1, 3, 5, 8, 12};         // m/s
constexpr double kBands[] = {0, 1, 2, 3, 4, 5, 6, 7};           // 63 … 8000 Hz

// Flow knots of the sizes for the pressure drop and the sound power, l/s.
const std::vector<std::vector<double>> kFlowKnots = {
    {20, 30, 40, 50, 70, 90},
    {20, 30, 40, 50, 70, 90, 110, 130, 150},
    {30, 50, 70, 90, 110, 130, 150, 170, 190, 210},
    {50, 80, 110, 140, 170, 200, 250, 300, 350},
    {60, 80, 100, 120, 140, 160, 200, 240, 280, 320, 360, 400},
    {120, 160, 200, 240, 280, 320, 360, 400, 460, 520, 580, 660, 740},
    {200, 300, 400, 500, 600, 700, 800, 900, 1000, 1200, 1400},
    {300, 400, 500, 600, 700, 800, 900, 1000, 1200, 1400},
    {500, 600, 700, 800, 900, 1000, 1300, 1600, 1900, 2200, 2500}};

std::string De11Table(int size, int kind) {
  return "UB11" + std::to_string(kNominalSizes[size]) + "_" + std::to_string(kind);
}

// One table of `rows` × `columns` with the cells of `cell`, rounded to
// `decimals`.
template <class Cell>
TableData Grid(const std::string& name, std::span<const double> rows,
               std::span<const double> columns, int decimals, Cell cell) {
  TableData table{name, Columns("c", static_cast<int>(columns.size())), {}};
  for (double r : rows) {
    Row row;
    for (double c : columns) row.push_back(RoundTo(cell(r, c), decimals));
    table.rows.push_back(row);
  }
  return table;
}

platform::Result<void> WriteDe11ResultTables(const std::string& folder) {
  std::vector<TableData> cooling, heating, drop, sound;
  for (int size = 0; size < 9; ++size) {
    const double scale = std::sqrt(kNominalSizes[size] / 250.0);
    const double area = kAreas[size];
    cooling.push_back(Grid(De11Table(size, 1), kCoolingDtz, kRatios, 2, [](double dtz, double q) {
      return 1.5 * std::pow(0.15 / q, 1.5) * (1 + 0.03 * std::abs(dtz));
    }));
    cooling.push_back(Grid(De11Table(size, 2), kCoolingS, kCoolingAngles, 2,
                           [&](double s, double a) { return 0.12 * s * (a / 30) * scale; }));
    heating.push_back(Grid(De11Table(size, 3), kHeatingDtz, kHeatingVelocities, 2,
                           [](double dtz, double v) { return 1.6 * v * (1 - dtz / 25); }));
    heating.push_back(
        Grid(De11Table(size, 4), kHeatingS, kHeatingAngles, 2,
             [&](double s, double a) { return 0.15 * s * std::pow(a / 45, 1.6) * scale; }));
    const std::vector<double>& flows = kFlowKnots[static_cast<size_t>(size)];
    drop.push_back(Grid(De11Table(size, 7), flows, kDropAngles, 1, [&](double q, double a) {
      const double v = q / area * 0.001;
      return (1.8 + 3 * (90 - a) / 60) * 1.2 * v * v / 2;
    }));
    sound.push_back(Grid(De11Table(size, 8), flows, kDropAngles, 1, [&](double q, double a) {
      const double v = q / area * 0.001;
      return 15 + 50 * std::log10(v) + 10 * std::log10(area / 0.01) + 6 * (90 - a) / 60;
    }));
    sound.push_back(Grid(De11Table(size, 9), kSoundVelocities, kBands, 1, [](double v, double b) {
      return -5 - 4 * std::abs(b - (1 + 0.5 * std::log2(v)));
    }));
  }
  if (auto done = WriteDatabase(folder, "UB11c", cooling); !done) return done;
  if (auto done = WriteDatabase(folder, "UB11h", heating); !done) return done;
  if (auto done = WriteDatabase(folder, "UB11dpt", drop); !done) return done;
  return WriteDatabase(folder, "UB11lp", sound);
}

// The other VA-8 tables: velocity at the wall (HM8vl), heating throw (HM8h1), base sound power
// and pressure drop with the octave spectrum (HM8lp). The size 1050 runs to 2100 l/s in the
// throw and the sound power tables.
platform::Result<void> WriteVa8ResultTables(const std::string& folder,
                                            const std::vector<Va8Size>& sizes) {
  constexpr double kAngles[] = {45, 60, 75, 90};    // °
  constexpr double kDt[] = {0, 5, 10, 15};          // K
  constexpr double kWallSpacings[] = {2, 3, 4, 5};  // m
  constexpr double kWallU[] = {1, 1.5, 2, 2.5, 3, 3.5, 4, 5};
  constexpr double kOutletArea[] = {0.0781, 0.1819, 0.3405, 0.6358};  // m²
  const std::vector<std::vector<double>> spectrum = {{100, 150, 200, 250, 300, 400},
                                                     {200, 350, 500, 700, 800},
                                                     {300, 600, 900, 1300},
                                                     {500, 600, 800, 1300, 2000}};
  std::vector<TableData> wall, heating, sound;
  for (size_t i = 0; i < sizes.size(); ++i) {
    const std::string stem = sizes[i].stem;
    std::vector<double> flows = sizes[i].flows;
    const double qmax = flows.back();
    wall.push_back(Grid(stem + "_5", flows, kSpacings, 2, [&](double q, double l) {
      return 0.8 + 4 * (q / qmax) * 2.5 / (l + 0.5);
    }));
    wall.push_back(Grid(stem + "_6", kWallSpacings, kWallU, 3,
                        [](double s, double u) { return 0.05 + 0.08 * u * (1 + 0.5 / s); }));
    if (i == 3) flows.push_back(2100);
    for (int k = 0; k < 4; ++k) {
      heating.push_back(
          Grid(stem + "_" + std::to_string(k + 1), flows, kDt, 2, [&](double q, double dt) {
            return 0.5 + 3 * (q / qmax) * (kAngles[k] / 90) * (1 - dt / 30);
          }));
    }
    const double area = kOutletArea[i];
    TableData base{stem + "_8", Columns("c", 4), {}};
    for (double q : flows) {
      const double v = q * 0.001 / area;
      base.rows.push_back({RoundTo(10 + 50 * std::log10(v) + 10 * std::log10(area / 0.01), 1), 0,
                           RoundTo(2.5 * 1.2 * v * v / 2, 1), 0});
    }
    sound.push_back(base);
    sound.push_back(Grid(stem + "_9", spectrum[i], kBands, 1, [&](double q, double b) {
      const double v = q * 0.001 / area;
      return -5 - 4 * std::abs(b - (1 + 0.5 * std::log2(v)));
    }));
  }
  if (auto done = WriteDatabase(folder, "HM8vl", wall); !done) return done;
  if (auto done = WriteDatabase(folder, "HM8h1", heating); !done) return done;
  return WriteDatabase(folder, "HM8lp", sound);
}
}  // namespace

platform::Result<void> WriteVarDiffuserTables(const std::string& folder) {
  TableData distance{"UB11mind", Columns("size", 9), {}};
  for (double v : kVelocities) {
    Row row;
    for (double area : kAreas) row.push_back(RoundTo(1 + 1.5 * v * std::sqrt(area), 2));
    distance.rows.push_back(row);
  }
  if (auto done = WriteDatabase(folder, "UB11mind", {distance}); !done) return done;

  const std::vector<Va8Size> sizes = {{"HM8425", {100, 150, 200, 250, 300, 400}},
                                      {"HM8600", {200, 300, 400, 500, 600, 700, 800}},
                                      {"HM8775", {300, 400, 500, 700, 900, 1100, 1300}},
                                      {"HM81050", {500, 700, 900, 1100, 1300, 1500, 1700, 1900}}};
  std::vector<TableData> velocity;
  for (const Va8Size& size : sizes) {
    TableData stageOne{std::string(size.stem) + "_10", Columns("y", 9), {}};
    const double qmax = size.flows.back();
    for (double q : size.flows) {
      Row row;
      for (double y : kSpacings) row.push_back(RoundTo(0.4 + 3.6 * (q / qmax) * 3 / (y + 1), 2));
      stageOne.rows.push_back(row);
    }
    velocity.push_back(stageOne);
  }
  for (const Va8Size& size : sizes) {
    TableData stageTwo{std::string(size.stem) + "_11", Columns("d", 9), {}};
    for (double h : kDrops) {
      Row row;
      for (double d : kStageOne) row.push_back(RoundTo(0.05 + 0.1 * d / std::sqrt(h), 3));
      stageTwo.rows.push_back(row);
    }
    velocity.push_back(stageTwo);
  }
  if (auto done = WriteDatabase(folder, "HM8vh1", velocity); !done) return done;
  if (auto done = WriteVa8ResultTables(folder, sizes); !done) return done;

  TableData angles{"UB11nx", Columns("w", 5), {}};
  for (int k = 0; k <= 20; ++k) {
    const double t = 20 + 0.5 * k;
    Row row;
    for (double tw : kLowestTemperature) {
      row.push_back(RoundTo(t < tw ? 30 : std::min(75.0, 30 + 4.5 * (t - tw)), 1));
    }
    angles.rows.push_back(row);
  }
  if (auto done = WriteDatabase(folder, "UB11nx", {angles}); !done) return done;
  return WriteDe11ResultTables(folder);
}

}  // namespace sample_data
