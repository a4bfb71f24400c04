#pragma once
// The grille jet designs of the jet, result and report tests: a grille 0.5 × 0.2 m of effective
// area 0.05 m² in a room 6 m wide and 3 m high with 22 °C air and an occupied zone of 1.8 m,
// and the constant product tables of the result and report tests.

#include <string>

#include "platform/testing/fixture_files.h"

#include "design/grille/grille_jet_cases.h"
#include "design/project/project_state.h"

namespace mur5::grille {

struct Design {
  float length, mount, angle, flow, dT, va;
  int mode = 0;
};

inline ProjectState StateOf(const Design& d) {
  ProjectState s{};
  s.Room_Length = d.length;
  s.Room_Width = 6;
  s.Room_Height = 3;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 295 + d.dT;
  s.Room_AllowedVelocity = d.va;
  s.Grille_B = 0.5f;
  s.Grille_H = 0.2f;
  s.Grille_A0 = 0.05f;
  s.Grille_JetAngle = d.angle;
  s.Grille_MountHeight = d.mount;
  s.Grille_FlowPerGrille = d.flow;
  s.Grille_SupplyMode = d.mode;
  return s;
}

// The set flags as digits 1 … 9, "" for none.
inline std::string Flags(const GrilleJetCases& c) {
  const int f[] = {c.Grille_JetCase1, c.Grille_JetCase2, c.Grille_JetCase3,
                   c.Grille_JetCase4, c.Grille_JetCase5, c.Grille_JetCase6,
                   c.Grille_JetCase7, c.Grille_JetCase8, c.Grille_JetCase9};
  std::string out;
  for (int i = 0; i < 9; ++i) {
    if (f[i] == 1) out += static_cast<char>('1' + i);
  }
  return out;
}

// Constant product tables in `folder`: pressure drop `f` Pa (T and F) and `e` Pa (E), sound
// power 40 dB in every band, the 50 % sound table ending at its fifth row (6 m/s).
inline void WriteConstantGrilleTables(const std::string& folder, double f = 12, double e = 30) {
  using air_testing::ConstantTable;
  air_testing::WriteProductDatabase(
      folder, "PNdpt",
      {ConstantTable("dpt_supply_F", 11, 3, f), ConstantTable("dpt_supply_E", 11, 9, e)});
  air_testing::WriteProductDatabase(
      folder, "PNlw",
      {ConstantTable("pn_100%_supply", 7, 8, 40), ConstantTable("pn_50%_supply", 5, 8, 40),
       ConstantTable("pn_25%_supply", 4, 8, 40), ConstantTable("pn_E_supply", 5, 8, 40)});
}

}  // namespace mur5::grille
