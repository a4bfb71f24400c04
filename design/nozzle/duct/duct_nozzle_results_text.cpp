/*
 * Computes the duct jet velocities and builds the results text from them, from the project's
 * stored values and from the product tables. The velocity function selects a routine by mode and
 * temperature, then adjusts its result with the point where the jet crosses the occupied zone. The
 * text is appended in display order, and a failed velocity routine only drops its lines, while a
 * table error discards the whole text.
 */
#include "design/nozzle/duct/duct_nozzle_results_text.h"

#include "design/nozzle/duct/duct_nozzle_cooling.h"
#include "design/nozzle/duct/duct_nozzle_heating.h"
#include "design/nozzle/duct/duct_nozzle_opposite_cooling.h"
#include "design/nozzle/duct/duct_nozzle_opposite_heating.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_rules.h"
#include "design/nozzle/nozzle_types.h"
#include "design/section/zone_crossing.h"
#include "design/project/shown_number.h"
#include "platform/core/text.h"

namespace mur5::duct_nozzle {

namespace {

int ModeVelocities(const ProjectState& s, bool heating, float& vH1, float& vH2) {
  switch (s.Nozzle_Mode) {
    case nozzle::kNozzleOneDuct:
      return heating ? duct_nozzle::Calculate_Heating_vel(s, vH1, vH2)
                     : duct_nozzle::Calculate_Cooling_vel(s, vH1, vH2);
    case nozzle::kNozzleTwoDucts:
      return heating ? duct_nozzle::Calculate_Heating_OppJets_vel(s, vH1, vH2)
                     : duct_nozzle::Calculate_Cooling_OppJets_vel(s, vH1, vH2);
    default:
      // Neither velocity is written here, so callers must look at the status before they use them.
      return 1;
  }
}

}  // namespace

int DuctJetVelocities(const ProjectState& s, float& vH1, float& vH2) {
  // Read once, so the routine chosen and the zone correction treat the jet as the same kind, cold
  // or warm.
  const bool heating = nozzle::IsHeatingSupply(s);
  const int status = ModeVelocities(s, heating, vH1, vH2);
  // Any other status skips the correction, which would otherwise work on velocities the routine
  // did not declare valid.
  if (status == kDuctJetVelocitiesFound) {
    const bool opposite = s.Nozzle_Mode == nozzle::kNozzleTwoDucts;
    const DuctJet jet = MakeDuctJet(s, opposite);
    // The far wall, or the middle where the opposite jets meet, from the outlet.
    const double farWall = static_cast<double>(opposite ? jet.middleX : jet.length) - jet.xo();
    section::KeepZoneVelocity(
        vH1, vH2, section::CrossingOfEdge(jet.March(), jet.yo(), jet.occupiedHeight, farWall),
        heating);
  }
  return status;
}

int DuctNozzleSizeLine(const ProjectState& s, std::string& line) {
  // Must precede the name and label lookups, which use the type and index; `line` is left
  // untouched, so a caller can preset a fallback.
  if (!nozzle::IsNozzleSize(s.Nozzle_Type, s.Nozzle_SizeIndex)) return 1;
  line = platform::Format("Тип сопла : %s   Размер : %s",
                          std::string(nozzle::NozzleTypeName(s.Nozzle_Type)).c_str(),
                          nozzle::NozzleSizeLabel(s).c_str());
  return 0;
}

void StoreDuctVelocityClass(ProjectState& s) {
  float vk = 0;
  // The result goes to a local first, so the project changes only when the velocity is current.
  // With 400 l/s in a 0.4 m duct it is 3.18 m/s, class 2; two ducts halve it to 1.59 m/s, class 1.
  if (nozzle::DuctVelocity(s.Air_Flow, s.Nozzle_Mode, s.Nozzle_DuctDiameter, vk) !=
      nozzle::kDuctVelocityCurrent) {
    return;
  }
  s.Nozzle_DuctVelocity = vk;
  s.Nozzle_DuctVelocityClass = nozzle::DuctVelocityClassOf(vk);
}

platform::Result<std::string> DuctNozzleResultText(const ProjectState& s,
                                                   const lookup::TableSource& tables) {
  std::string text = nozzle::kNozzleSizeUnknownLine;
  // The status can be ignored: on failure `text` still holds the unknown-size line set above.
  DuctNozzleSizeLine(s, text);
  if (s.Nozzle_Mode == nozzle::kNozzleOneDuct) text += "\nПриток воздуха : Один воздуховод";
  if (s.Nozzle_Mode == nozzle::kNozzleTwoDucts)
    text += "\nПриток воздуха : Противоположные воздуховоды";
  text += ShownLine("\nУгол установки : %1.0f°", static_cast<double>(s.Nozzle_InstallAngle));
  text += nozzle::JetAngleLine(s);
  text += nozzle::SupplyCriteriaLines(s);
  text += nozzle::OutletLines(s);
  float vH1 = 0, vH2 = 0;
  if (DuctJetVelocities(s, vH1, vH2) == 0) text += nozzle::JetVelocityLines(vH1, vH2);
  auto data = nozzle::NozzleDataLines(nozzle::NozzleWindow::Duct, s, s.Nozzle_X1, tables);
  if (!data) return std::unexpected(data.error());
  return text + *data;
}

}  // namespace mur5::duct_nozzle
