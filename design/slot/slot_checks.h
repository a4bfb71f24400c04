#pragma once
// The checks of "Вычислить" on the slot diffuser tab, run before its results window opens, and
// the mounting height of a wall diffuser.

#include <optional>
#include <string>

#include "design/project/project_state.h"
#include "platform/core/failed_check.h"

namespace mur5::slot {

// "Минимальное расстояние от потолка - 0.1м !" when a wall diffuser mounted at `height` leaves
// less than 0.1 m below the ceiling; nothing when it fits.
std::optional<std::string> SlotMountHeightMessage(float height, float roomHeight);

// The stored values of the tab outside what a slot diffuser can be: a room below the room
// tab's 2 m (RoomSizeCheck), a placement distance or height beyond 1000 m
// (PlacementRangeCheck), a damper opening outside 0 … 100 %, the diffuser length outside
// its limits (SlotLengthMessages: a refused length may stay stored), a flow per metre beyond
// 1000 l/s·m either way, more diffusers along the length or the width than fit in the room
// (FitsInRow). Nothing when all fit.
std::optional<platform::FailedCheck> SlotRangeCheck(const ProjectState& s);

// The room and criteria ranges first (PlausibleRoomCheck), then the first check that fails,
// each only in its modes ("= 0" is exactly 0), with the allowed velocity at least 0.01 m/s and
// the tab's ranges (SlotRangeCheck) before the placement:
//   1–4 (all)  room temperature, allowed velocity, air rate, allowed sound level given;
//   5, 6 (all) the diffuser length given, the placement adding up (SlotDiffuser_PlacementCheck);
//   7, 8 every wall distance of the mode's page at least 0.1 m (X1 and X2 on the ceiling,
//   X3 and X4 on both pages), and the ceiling page's diffusers across the width, which the
//   placement check does not add up, in the room (PlacementRangeCheck, focus X4);
//   9 (ceiling modes but 8) nl not 0; 10 (0–7) nb not 0;
//   11 (3, 7) the mounting height given, and the slot not above the ceiling (h ≤ H − b1/2,
//   b1 the width of one slot); 12 (0–7) the flow per metre not 0;
//   13 (0–3) the supply not warmer than the room; 14 (4–7) the supply warmer than the room;
//   15 (0) nl at most 2; 16 (8) nl at most 1; 17 (1) not VE-15;
// then a series of the table and a slot count of its list, so that no index from a damaged file
// reaches the results; no spacing below 0 between neighbours (dl in the ceiling modes, db in
// all); and in mode 5 two or four slots of RO-13 or ZU-14. A failed check names the control of
// the tab that gets the focus (none for the placement and the flow per metre on the ceiling
// page, whose edit is not typed in).
// Nothing when all pass.
std::optional<platform::FailedCheck> SlotResultsCheck(const ProjectState& s);

// The checks of "Вид размещения", which draws the placement: the room and criteria ranges
// (PlausibleRoomCheck), every distance and the height within 1000 m, the placement check
// ("Несогласованное размещение !"), the wall distances of the mode's page at least 0.1 m and
// every row in the room, as SlotResultsCheck runs them. Nothing when all pass.
std::optional<platform::FailedCheck> SlotPlanCheck(const ProjectState& s);

// The slot diffuser's series, a slot count of its list and a mode of the nine, as a project
// file brings them: "Выберите тип диффузора !", "Выберите число щелей !" or "Выберите способ
// раздачи воздуха !" for the first outside its list; nothing when all are in.
std::optional<platform::FailedCheck> SlotChoiceCheck(const ProjectState& s);

}  // namespace mur5::slot
