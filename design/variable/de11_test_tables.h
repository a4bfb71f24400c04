#pragma once
// Product tables of the DE-11 / ZA-11VA 315 (size index 4) whose results are easy to follow by
// hand, and a design on them, for the results page, report and window tests:
//   UB11c: stage 1 all 1, stage 2 cell (r, c) = 1 + 0.25 c: cooling throw 1 + 0.05 (a − 30°),
//     1.0 m at 30° … 2.0 m at 50°; attached 1.417 m;
//   UB11h: stage 1 all 2, stage 2 cell (r, c) = 1 + 0.5 c: heating throw 1.0 m at 45°, 1.5 m
//     at 50°, 2.0 m at 60°, 2.5 m at 70°, 3.0 m at 90°;
//   UB11nx: the thermostat turns the blades to 90°, 85°, 80°, 75°, 70° with 0 … 4 washers;
//   UB11dpt: 12.34 Pa; UB11lp: 40 dB in every band.
// The design: a room 10 × 6 × 4 m at 22 °C, occupied zone 1.8 m, 195 l/s per diffuser
// (veff 2.50 m/s), mounted at 3.23 m (H1 = 1.43 m), two diffusers 5 m apart, 45 dB(A) allowed
// (the room gets 41.3 dB(A)).

#include <string>

#include "design/project/project_state.h"
#include "platform/testing/fixture_files.h"

namespace mur5::variable {

inline void WriteDe11Tables(const std::string& folder) {
  using air_testing::ConstantTable;
  using air_testing::RampTable;
  air_testing::WriteProductDatabase(
      folder, "UB11c",
      {ConstantTable("UB11315_1", 5, 10, 1), RampTable("UB11315_2", 19, 5, 1, 0, 0.25)});
  air_testing::WriteProductDatabase(
      folder, "UB11h",
      {ConstantTable("UB11315_3", 4, 8, 2), RampTable("UB11315_4", 11, 5, 1, 0, 0.5)});
  air_testing::WriteProductDatabase(folder, "UB11nx", {RampTable("UB11nx", 21, 5, 90, 0, -5)});
  air_testing::WriteProductDatabase(folder, "UB11dpt", {ConstantTable("UB11315_7", 12, 7, 12.34)});
  air_testing::WriteProductDatabase(
      folder, "UB11lp",
      {ConstantTable("UB11315_8", 12, 7, 40), ConstantTable("UB11315_9", 5, 8, 0)});
}

// The design, cooling by 6 K unless `dtz` says otherwise.
inline ProjectState De11Design(int type = 0, float dtz = -6) {
  ProjectState s;
  s.Room_Length = 10;
  s.Room_Width = 6;
  s.Room_Height = 4;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 295 + dtz;
  s.Room_AllowedVelocity = 0.2f;
  s.Room_AllowedSoundLevel = 45;
  s.Criteria_ReverberationTime = 1;
  s.VarDiffuser_Type = type;
  s.VarDiffuser_SizeIndex = 4;
  s.VarDiffuser_FlowPerDiffuser = 195;
  s.VarDiffuser_MountHeight = 3.23f;
  s.VarDiffuser_BladeAngle = 40;
  s.VarDiffuser_InitialAngle = 30;
  s.VarDiffuser_X1 = 2.5f;
  s.VarDiffuser_X2 = 2.5f;
  s.VarDiffuser_X3 = 3;
  s.VarDiffuser_X4 = 3;
  s.VarDiffuser_nl = 2;
  s.VarDiffuser_nb = 1;
  s.VarDiffuser_dl = 5;
  return s;
}

}  // namespace mur5::variable
