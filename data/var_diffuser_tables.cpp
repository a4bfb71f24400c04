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
// Thermostat of the ZA-11VA (UB11nx.sqlite, table UB11nx), ° to 0.1, rows by
// supply temperature t = 20 … 30 °C, columns by washer count w with its lowest
// temperature tw:
//   α = min(75°, 30° + 4.5 °/K · (t − tw)),  30° below tw.
#include <algorithm>
#include <cmath>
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

  TableData angles{"UB11nx", Columns("w", 5), {}};
  for (int k = 0; k <= 20; ++k) {
    const double t = 20 + 0.5 * k;
    Row row;
    for (double tw : kLowestTemperature) {
      row.push_back(RoundTo(t < tw ? 30 : std::min(75.0, 30 + 4.5 * (t - tw)), 1));
    }
    angles.rows.push_back(row);
  }
  return WriteDatabase(folder, "UB11nx", {angles});
}

}  // namespace sample_data
