#pragma once
// How the supply air reaches the room through the grilles: from one wall or from two opposite
// walls (Grille_SupplyMode), and the air flow through one grille that follows from it.

#include <string>
#include <vector>

namespace mur5::grille {

inline constexpr int kSupplyOneWall = 0;        // all grilles on one wall
inline constexpr int kSupplyOppositeWalls = 1;  // Grille_nb grilles on each of two facing walls

// The items of the supply-mode box, in mode order: "Одна стена", "Противоположные стены".
std::vector<std::string> GrilleSupplyModeItems();

// Statuses of FlowPerGrille.
inline constexpr int kFlowPerGrilleCurrent = 0;
inline constexpr int kNoGrilles = 1;

// The flow through one grille (l/s) for the room's flow `airFlow` (l/s) through `nb` grilles:
// airFlow / nb from one wall, half of that from opposite walls (each wall carries a row of nb);
// any other supply mode leaves `flowPerGrille` as it is. Returns kFlowPerGrilleCurrent then
// (the value is to be shown), or kNoGrilles for nb below 1, when nothing changes.
int FlowPerGrille(float airFlow, int nb, int supplyMode, float& flowPerGrille);

}  // namespace mur5::grille
