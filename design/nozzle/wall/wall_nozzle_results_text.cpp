#include "design/nozzle/wall/wall_nozzle_results_text.h"

#include "design/nozzle/nozzle_jet.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_types.h"
#include "design/nozzle/wall/wall_nozzle_cooling.h"
#include "design/nozzle/wall/wall_nozzle_heating.h"
#include "design/nozzle/wall/wall_nozzle_opposite_cooling.h"
#include "design/nozzle/wall/wall_nozzle_opposite_heating.h"
#include "design/section/zone_crossing.h"

namespace mur5::wall_nozzle {

namespace {

int ModeVelocities(const ProjectState& s, bool heating, float& vH1, float& vH2) {
  switch (s.Nozzle_Mode) {
    case nozzle::kNozzleOneWall:
      return heating ? Calculate_Heating_vel(s, vH1, vH2) : Calculate_Cooling_vel(s, vH1, vH2);
    case nozzle::kNozzleOppositeWalls:
      return heating ? Calculate_Heating_OppJets_vel(s, vH1, vH2)
                     : Calculate_Cooling_OppJets_vel(s, vH1, vH2);
    default:
      return 1;
  }
}

}  // namespace

int WallJetVelocities(const ProjectState& s, float& vH1, float& vH2) {
  const bool heating = nozzle::IsHeatingSupply(s);
  const int status = ModeVelocities(s, heating, vH1, vH2);
  if (status == 0) {
    const nozzle::WallNozzleJet j = nozzle::WallNozzleJetOf(s);
    section::KeepZoneVelocity(vH1, vH2, section::CrossingOfEdge(j.March(), j.Hn, j.occupiedHeight),
                              heating);
  }
  return status;
}

platform::Result<std::string> WallNozzleResultText(const ProjectState& s,
                                                   const lookup::TableSource& tables) {
  nozzle::NozzleTextParts parts;
  if (s.Nozzle_Mode == nozzle::kNozzleOneWall) parts.supplyLine = "\nПриток воздуха : Одна стена";
  if (s.Nozzle_Mode == nozzle::kNozzleOppositeWalls) {
    parts.supplyLine = "\nПриток воздуха : Противоположные стены";
  }
  parts.velocityStatus = WallJetVelocities(s, parts.vH1, parts.vH2);
  return nozzle::NozzleResultText(nozzle::NozzleWindow::Wall, s, parts, tables);
}

}  // namespace mur5::wall_nozzle
