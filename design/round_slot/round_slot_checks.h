#pragma once
// The checks of "Вычислить" on the round slot diffuser tab, run before its results window
// opens, and the mounting height of the ducts.

#include <optional>
#include <string>

#include "design/project/project_state.h"
#include "platform/core/failed_check.h"

namespace mur5::round_slot {

// "Минимальная высота установки диффузора составляет 2.0м !" for a duct mounted below 2.0 m.
std::optional<std::string> RoundSlotMountHeightMessage(float height);

// The stored values of the tab outside what a round slot diffuser can be: a room below the
// room tab's 2 m (RoomSizeCheck), a placement distance, size or height beyond 1000 m
// (PlacementRangeCheck), a duct below the smallest of every size (0.15 m, with the size's
// RoundSlotDiameterMessage), a flow per metre beyond 2000 l/s·m either way, more ducts of their
// diameter along the room length or more diffusers of their length along the width than fit
// (FitsInRow), the diffusers of a duct across the width, which the placement check does not
// add up, not lying in the room (PlacementRangeCheck: X3 + (nb − 1)·db + X4 no longer than the
// width, focus X4). Nothing when all fit.
std::optional<platform::FailedCheck> RoundSlotRangeCheck(const ProjectState& s);

// The room and criteria ranges first (PlausibleRoomCheck), then the first check that fails:
// the supply not warmer than the room in the cooling modes 0 to 3 (equal passes), warmer in
// the heating mode 4; an allowed velocity above 0 (0 or less is refused as not given) and at
// least 0.01 m/s; the duct diameter given; X1, X2, X3, X4, nl, nb and the mounting height each
// given ("Выберите размещение !"); no wall distance X1 … X4 below 0 (the edit's own
// message: a diffuser outside the room); what the edits refuse and keep: a diameter outside
// the size's range (RoundSlotDiameterMessage), a mounting height below 2.0 m
// (RoundSlotMountHeightMessage); a slotted length and a flow per metre above 0; the tab's ranges
// (RoundSlotRangeCheck); the ducts filling the room length (DuctDiffuser_PlacementCheck); the
// mounting height not above the room; one duct only for the one-sided modes 0 and 1; then the
// one series, a size and a mode of the lists, so that no index from a damaged file reaches the
// results. A failed check names the control of the tab that gets the focus (none for the
// placement and the flow per metre). Nothing when all pass.
std::optional<platform::FailedCheck> RoundSlotResultsCheck(const ProjectState& s);

// The checks of "Вид размещения", which draws the placement: the room and criteria ranges
// (PlausibleRoomCheck), the wall distances X1 … X4 at least 0 (as RoundSlotResultsCheck), every
// placement distance, size and height within 1000 m and every row in the room
// (PlacementRangeCheck), and the placement check ("Несогласованное размещение !"). Nothing when
// all pass.
std::optional<platform::FailedCheck> RoundSlotPlanCheck(const ProjectState& s);

// The last three checks of RoundSlotResultsCheck alone (the series with sizes, a size of its list,
// a mode of the list), for a project file as it opens.
std::optional<platform::FailedCheck> RoundSlotChoiceCheck(const ProjectState& s);

}  // namespace mur5::round_slot
