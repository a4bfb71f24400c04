#pragma once
// The design the nozzle window tests share: two ZU-4 100 (d = 0.1 m, outlet 0.007543 m²) 3 m
// apart from 1.5 m, 3 m up the wall of a room 10 × 6 × 4 m with its zone at 1.8 m, 100 l/s
// each (veff = 13.26 m/s), supply 16 °C into 22 °C, 0.2 m/s allowed, T = 1 s; the ceiling and
// the ducts 3 m from each wall (ducts of 500 mm, 4 m apart). And constant product tables.

#include <string>

#include "design/project/project_state.h"
#include "platform/testing/fixture_files.h"

namespace mur5::testing {

inline ProjectState NozzleRowDesign() {
  ProjectState s;
  s.Room_Length = 10;
  s.Room_Width = 6;
  s.Room_Height = 4;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 289;
  s.Room_AllowedVelocity = 0.2f;
  s.Criteria_ReverberationTime = 1;
  s.Nozzle_Type = 0;
  s.Nozzle_SizeIndex = 1;
  s.Nozzle_OutletDiameter = 0.1f;
  s.Nozzle_OutletArea = 0.007543f;
  s.Nozzle_FlowPerNozzle = 100;
  s.Nozzle_MountHeight = 3;
  s.Nozzle_nb = 2;
  s.Nozzle_X1 = s.Nozzle_X2 = 3;
  s.Nozzle_DuctGap = 4;
  s.Nozzle_X3 = s.Nozzle_X4 = 1.5f;
  s.Nozzle_db = 3;
  s.Nozzle_DuctDiameter = 0.5f;
  s.Nozzle_DuctVelocityClass = 3;
  return s;
}

// GY4lw with every sound power cell 50 dB and GY4dpt with every pressure drop cell `dpt` Pa,
// in `folder`.
inline void WriteNozzleTables(const std::string& folder, double dpt) {
  air_testing::WriteProductDatabase(folder, "GY4lw",
                                    {air_testing::ConstantTable("GY4_lw", 8, 8, 50)});
  air_testing::WriteProductDatabase(folder, "GY4dpt",
                                    {air_testing::ConstantTable("GY4_dpt", 10, 6, dpt)});
}

}  // namespace mur5::testing
