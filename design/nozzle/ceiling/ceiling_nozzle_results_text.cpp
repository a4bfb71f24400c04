/*
 * Composes the results text for a nozzle row in the ceiling. One NozzleTextParts collects the
 * supply line, both velocities with their status, the throw lines of a warm jet and the listener's
 * position, and the shared nozzle text builder turns it into the final text.
 */
#include "design/nozzle/ceiling/ceiling_nozzle_results_text.h"

#include "design/nozzle/ceiling/ceiling_nozzle_cooling.h"
#include "design/nozzle/ceiling/ceiling_nozzle_heating.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/project/shown_number.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::ceiling_nozzle {
namespace {

using platform::D;

}  // namespace

int CeilingJetVelocities(const ProjectState& s, const nozzle::NozzleJetCases& cases, float& vH1,
                         float& vH2) {
  if (nozzle::IsHeatingSupply(s)) return Calculate_Heating_vel(s, vH1, vH2);
  // vH1 and vH2 may already be filled when the landing flag below turns the status to 1, so a
  // caller has to go by the status, not by the values.
  if (Calculate_Cooling_vel(s, vH1, vH2) != 0) return 1;
  return cases.Nozzle_CeilingJetCase2 == 1 ? 0 : 1;
}

std::string ThrowLines(float h1, float h1max, float roomHeight) {
  // The comparison is strict: in an 8 m room a throw of 3.8 prints as "h1 = 3.8м", while exactly 8
  // already takes the ">" form.
  std::string text = h1 < roomHeight
                         ? ShownLine("\nВертикальный выброс сопла : h1 = %1.1fм", D(h1))
                         : ShownLine("\nВертикальный выброс сопла : h1 > %1.1fм", D(roomHeight));
  text += h1max < roomHeight
              ? ShownLine("\nМаксимальный выброс сопла : h1max = %1.1fм", D(h1max))
              : ShownLine("\nМаксимальный выброс сопла : h1max > %1.1fм", D(roomHeight));
  return text;
}

platform::Result<std::string> CeilingNozzleResultText(const ProjectState& s,
                                                      const nozzle::NozzleJetCases& cases,
                                                      const lookup::TableSource& tables) {
  nozzle::NozzleTextParts parts;
  parts.supplyLine = "\nПриток воздуха : Потолок";
  parts.velocityStatus = CeilingJetVelocities(s, cases, parts.vH1, parts.vH2);
  float h1 = 0, h1max = 0;
  if (nozzle::IsHeatingSupply(s) && Calculate_Heating_maxthrow(s, h1, h1max) == 0) {
    parts.afterVelocities = ThrowLines(h1, h1max, s.Room_Height);
  }
  parts.listenerX = s.Nozzle_X1;
  return nozzle::NozzleResultText(nozzle::NozzleWindow::Ceiling, s, parts, tables);
}

}  // namespace mur5::ceiling_nozzle
