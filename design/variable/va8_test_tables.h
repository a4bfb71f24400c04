#pragma once
// VA-8 tables of the sizes 425 and 1050 for the results text, report and window tests, in
// ramps easy to follow by hand (cell (r, c) = start + r · rowStep + c · fieldStep):
//   HM8vh1 kind 10 = 0.5 + 0.5 r + 0.25 c, kind 11 = 0.1 + 0.1 r + 0.01 c;
//   HM8vl kind 5 = 1 + 0.5 r + 0.25 c, kind 6 = 0.2 + 0.1 r + 0.01 c;
//   HM8h1 kind k all k, so h1(a) = 1 + (a − 45°) / 15°;
//   HM8lp kind 8 = 20 + 2 r (base level and pressure drop alike), kind 9 = −10 + r + b.
// And a design of two by two VA-8 425 at 400 l/s in a room 10 × 6 × 3.8 m, 3 m from the
// side walls and 1.5 m from the others, 4 m and 3 m apart, cooling by 6 K.

#include <string>

#include "design/project/project_state.h"
#include "platform/testing/fixture_files.h"

namespace mur5::variable::va8 {

inline void WriteVa8TestTables(const std::string& folder) {
  using air_testing::ConstantTable;
  using air_testing::RampTable;
  air_testing::WriteProductDatabase(
      folder, "HM8vh1",
      {RampTable("HM8425_10", 6, 9, 0.5, 0.5, 0.25), RampTable("HM8425_11", 5, 9, 0.1, 0.1, 0.01),
       RampTable("HM81050_10", 8, 9, 0.5, 0.5, 0.25),
       RampTable("HM81050_11", 5, 9, 0.1, 0.1, 0.01)});
  air_testing::WriteProductDatabase(
      folder, "HM8vl",
      {RampTable("HM8425_5", 6, 9, 1, 0.5, 0.25), RampTable("HM8425_6", 4, 8, 0.2, 0.1, 0.01),
       RampTable("HM81050_5", 8, 9, 1, 0.5, 0.25), RampTable("HM81050_6", 4, 8, 0.2, 0.1, 0.01)});
  std::vector<air_testing::FixtureTable> heating;
  for (int k = 1; k <= 4; ++k) {
    heating.push_back(ConstantTable("HM8425_" + std::to_string(k), 6, 4, k));
    heating.push_back(ConstantTable("HM81050_" + std::to_string(k), 9, 4, k));
  }
  air_testing::WriteProductDatabase(folder, "HM8h1", heating);
  air_testing::WriteProductDatabase(
      folder, "HM8lp",
      {RampTable("HM8425_8", 6, 4, 20, 2, 0), RampTable("HM8425_9", 6, 8, -10, 1, 1),
       RampTable("HM81050_8", 9, 4, 20, 2, 0), RampTable("HM81050_9", 5, 8, -10, 1, 1)});
}

inline void UseVa8TestDesign(ProjectState& s) {
  s.VarDiffuser_Type = 2;
  s.VarDiffuser_SizeIndex = 0;
  s.VarDiffuser_FlowPerDiffuser = 400;
  s.VarDiffuser_nl = 2;
  s.VarDiffuser_nb = 2;
  s.VarDiffuser_dl = 4;
  s.VarDiffuser_db = 3;
  s.VarDiffuser_X1 = 3;
  s.VarDiffuser_X2 = 3;
  s.VarDiffuser_X3 = 1.5f;
  s.VarDiffuser_X4 = 1.5f;
  s.VarDiffuser_MountHeight = 3.8f;
  s.VarDiffuser_BladeAngle = 30;
  s.VarDiffuser_AutoHeatAngle = 1;
  s.Room_Length = 10;
  s.Room_Width = 6;
  s.Room_Height = 3.8f;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 289;
  s.Room_AllowedVelocity = 0.4f;
  s.Room_AllowedSoundLevel = 35;
  s.Criteria_ReverberationTime = 1;
}

}  // namespace mur5::variable::va8
