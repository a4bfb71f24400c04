/*
 * Divides the room's air flow among its grilles and supplies the layout names to choose from.
 */
#include "design/grille/grille_supply.h"

#include "platform/core/text.h"

namespace mur5::grille {

std::vector<std::string> GrilleSupplyModeItems() { return {"Одна стена", "Противоположные стены"}; }

int FlowPerGrille(float airFlow, int nb, int supplyMode, float& flowPerGrille) {
  // Returning here keeps a zero count out of the division below.
  if (nb < 1) return kNoGrilles;
  const double perGrille = static_cast<double>(airFlow) / nb;
  if (supplyMode == kSupplyOneWall) flowPerGrille = platform::ToStoredFloat(perGrille);
  // 200 l/s over 3 grilles is 66.67, halved to 33.33.
  if (supplyMode == kSupplyOppositeWalls) flowPerGrille = platform::ToStoredFloat(perGrille * 0.5);
  return kFlowPerGrilleCurrent;
}

}  // namespace mur5::grille
