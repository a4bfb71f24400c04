#pragma once
// Test fixtures of the swirl results: a design of 2 × 2 ZA-8 500/24 diffusers, results set by
// hand, and the five swirl product databases with every table of every size holding one
// constant, so that a design inside the grids gets known results whatever its size: the
// velocity between the diffusers `vH1`, near the wall `vL`, the temperature ratio `ratio`, the
// pressure drop `dpt` (Pa) and the sound power `lw` (dB) in every band.

#include <map>
#include <string>
#include <vector>

#include "design/project/project_state.h"
#include "design/swirl/swirl_catalogue.h"
#include "design/swirl/swirl_results.h"
#include "design/swirl/swirl_tables.h"
#include "platform/testing/fixture_files.h"

namespace mur5::swirl {

inline SwirlSize Za8_500_24() { return *FindSwirlSize(SwirlSeries::ZA8, 5); }

// ZA-8 500/24, 2 × 2 diffusers of 44 l/s 3 m apart and 1.5 m from every wall, in a room of
// 6 × 6 × 3 m at 24 °C with supply air at 289 K (dtz = -8 K), H1 = 1.2 m (L = X + H1 = 2.7 m),
// 3 dB of fan and duct noise.
inline ProjectState Za8Design() {
  ProjectState s;
  s.Diffuser_Type = 3;
  s.Diffuser_SizeIndex = 5;
  s.Diffuser_FlowPerDiffuser = 44;
  s.Diffuser_nl = s.Diffuser_nb = 2;
  s.Diffuser_dl = s.Diffuser_db = 3;
  s.Diffuser_X1 = s.Diffuser_X2 = s.Diffuser_X3 = s.Diffuser_X4 = 1.5f;
  s.Room_Length = 6;
  s.Room_Width = 6;
  s.Room_Height = 3;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_AllowedVelocity = 0.2f;
  s.Room_Temperature = 24;
  s.Supply_TemperatureK = 289;
  s.Criteria_SoundIncrease = 3;
  s.Criteria_ReverberationTime = 1;
  return s;
}

// Every calculation found its values.
inline SwirlResults FoundResults() {
  SwirlResults r;
  r.vH1Status = r.vLStatus = r.dtH1Status = r.dtLStatus = r.dptStatus = r.soundStatus = 0;
  r.vH1 = 0.18f;
  r.vL = 0.23f;
  r.L = 2.7f;
  r.dtH1 = 0.06f;
  r.dtL = 0.05f;
  r.dpt = 27.4f;
  r.sound.lw = {45, 44, 43, 42, 41, 40, 39, 38};
  r.sound.lwa = 45.26f;
  r.sound.lp = {35, 34, 33, 32, 31, 30, 29, 28};
  r.sound.lpa = 35.04f;
  r.sound.nr = 30;
  return r;
}

struct ConstantSwirlValues {
  double firstStage = 0.3;  // m/s, the first-stage velocity of both velocities
  double vH1 = 0.25;
  double vL = 0.2;
  double ratio = 0.05;
  double dpt = 20;
  double lw = 40;
  // Tables holding another constant, by name ("UB4400_9").
  std::map<std::string, double> tables{};
};

inline void WriteConstantSwirlTables(const std::string& folder, const ConstantSwirlValues& v = {}) {
  // More rows and columns than any kind is keyed by: the tables are read by position.
  constexpr int kRows = 40, kFields = 16;
  const std::vector<SwirlSize> sizes = SizesWithOwnTables();
  auto every = [&](std::initializer_list<std::pair<int, double>> kinds) {
    std::vector<air_testing::FixtureTable> tables;
    for (const SwirlSize& size : sizes) {
      for (const auto& [kind, value] : kinds) {
        const std::string name = SwirlTableName(size, kind);
        const auto other = v.tables.find(name);
        tables.push_back(air_testing::ConstantTable(
            name, kRows, kFields, other == v.tables.end() ? value : other->second));
      }
    }
    return tables;
  };
  air_testing::WriteProductDatabase(folder, "UBvh1",
                                    every({{kSwirlSpacingStage, v.firstStage},
                                           {kSwirlFieldSpacingStage, v.firstStage},
                                           {kSwirlDropStage, v.vH1}}));
  air_testing::WriteProductDatabase(
      folder, "UBvl", every({{kSwirlWallFirstStage, v.firstStage}, {kSwirlWallSecondStage, v.vL}}));
  air_testing::WriteProductDatabase(folder, "UBdt", every({{kSwirlTemperatureRatio, v.ratio}}));
  air_testing::WriteProductDatabase(folder, "UBdpt", every({{kSwirlPressureDrop, v.dpt}}));
  air_testing::WriteProductDatabase(folder, "UBlp", every({{kSwirlSoundPower, v.lw}}));
}

}  // namespace mur5::swirl
