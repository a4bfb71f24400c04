#pragma once
// Test fixture: the five swirl product databases with every table of every size holding one
// constant, so that a design inside the grids gets known results whatever its size: the
// velocity between the diffusers `vH1`, near the wall `vL`, the temperature ratio `ratio`, the
// pressure drop `dpt` (Pa) and the sound power `lw` (dB) in every band.

#include <string>
#include <vector>

#include "design/swirl/swirl_catalogue.h"
#include "design/swirl/swirl_tables.h"
#include "platform/testing/fixture_files.h"

namespace mur5::swirl_testing {

struct ConstantSwirlValues {
  double firstStage = 0.3;  // m/s, the first-stage velocity of both velocities
  double vH1 = 0.25;
  double vL = 0.2;
  double ratio = 0.05;
  double dpt = 20;
  double lw = 40;
};

inline void WriteConstantSwirlTables(const std::string& folder,
                                     const ConstantSwirlValues& v = {}) {
  // More rows and columns than any kind is keyed by: the tables are read by position.
  constexpr int kRows = 40, kFields = 16;
  const std::vector<SwirlSize> sizes = SizesWithOwnTables();
  auto every = [&](std::initializer_list<std::pair<int, double>> kinds) {
    std::vector<air_testing::FixtureTable> tables;
    for (const SwirlSize& size : sizes) {
      for (const auto& [kind, value] : kinds) {
        tables.push_back(air_testing::ConstantTable(SwirlTableName(size, kind), kRows, kFields,
                                                    value));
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

}  // namespace mur5::swirl_testing
