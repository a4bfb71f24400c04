#pragma once
// The design the ceiling nozzle report tests print: two ZU-4 80 (outlet 0.0050265 m², 60 l/s
// each: veff = 11.94 m/s) mounted axially in the ceiling of a room 8 × 6 × 3.05 m, 4 m from
// the left wall, 1.5 m and 4.5 m from the lower edge of the plan, supplying air at 14 °C into
// a room at 22 °C. Its product tables are those of the nozzle window tests
// (nozzle_window_fixture.h).

#include "design/project/project_state.h"

namespace mur5::testing {

inline ProjectState CeilingNozzleReportDesign() {
  ProjectState s;
  s.Project_Name = "Цех";
  s.Room_Length = 8;
  s.Room_Width = 6;
  s.Room_Height = 3.05f;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 287;
  s.Room_AllowedVelocity = 0.2f;
  s.Room_AllowedSoundLevel = 35;
  s.Air_RatePerArea = 5;
  s.Air_Flow = 120;
  s.Air_ChangeRate = 3;
  s.Criteria_SoundIncrease = 3;
  s.Criteria_ReverberationTime = 1;
  s.Nozzle_Type = 0;
  s.Nozzle_SizeIndex = 0;
  s.Nozzle_Mode = 2;
  s.Nozzle_Mounting = 0;
  s.Nozzle_DuctVelocityClass = 3;
  s.Nozzle_JetAngle = 0;
  s.Nozzle_X1 = 4;
  s.Nozzle_X2 = 4;
  s.Nozzle_X3 = 1.5f;
  s.Nozzle_X4 = 1.5f;
  s.Nozzle_nb = 2;
  s.Nozzle_db = 3;
  s.Nozzle_MountHeight = 3.05f;
  s.Nozzle_FlowPerNozzle = 60;
  s.Nozzle_OutletDiameter = 0.08f;
  s.Nozzle_OutletArea = 0.0050265f;
  return s;
}

}  // namespace mur5::testing
