#pragma once
// The checks of "Вычислить" on the variable diffuser tab, run before its results window opens.

#include <optional>

#include "design/project/project_state.h"
#include "platform/core/failed_check.h"

namespace mur5::variable {

// The first check that fails, and whether the blade angle was brought to its limit.
struct VarDiffuserCheck {
  std::optional<platform::FailedCheck> failed;
  // The blade angle limit (50° or 45°) that the tab stores in VarDiffuser_BladeAngle with the
  // message, so that the next "Вычислить" passes.
  std::optional<float> limitedAngle;
};

// The messages of the wall distance edits X1 … X4 (Edit36 … Edit39) left empty, which they
// also give for a distance below 0.
extern const char* const kVarWallDistanceBlank[4];

// The stored values of the tab outside what a variable diffuser can be: an allowed velocity
// outside 0.01 … 10 m/s (AllowedVelocityRangeMessage, focus Edit31), a wall distance X1 … X4
// below 0 (its edit's message and focus: a diffuser outside the room), a placement distance or
// mounting height beyond 1000 m (PlacementRangeCheck), a mounting height above the room
// ("Высота установки диффузора превышает высоту помещения !", as its edit says, focus Edit46),
// a flow per diffuser outside 0 … 10,000 l/s (DiffuserFlowRangeMessage), an occupied zone at or
// above the room (OccupiedZoneRangeMessage, as PlausibleRoomCheck), more diffusers along
// the length or the width than fit in the room (FitsInRow with the face size), the row across
// the width, which the placement check does not add up, not lying in the room
// (PlacementRangeCheck, focus X4). A value of 0 is not
// judged here (the results check asks for it), so a page the project never used passes. Nothing
// when all fit.
std::optional<platform::FailedCheck> VarDiffuserRangeCheck(const ProjectState& s);

// The checks in this order, only the first failure reported (an input message): the room and
// criteria ranges (PlausibleRoomCheck) and the room tab's least sizes (RoomSizeCheck), then
//  1. Room_Temperature given (not 0), focus Edit30;  2. Room_AllowedVelocity, Edit31;
//  3. Room_AllowedSoundLevel, Edit35;  4. VarDiffuser_MountHeight, Edit46;
//  5. DE-11 with a fixed angle in cooling: at most 50°, 6. in heating: at least 45°; either
//     gives the limit (limitedAngle) for the tab to store, so that a second run passes;
//  the tab's ranges (VarDiffuserRangeCheck);
//  7. X1 … X4 given and at least one diffuser on each axis ("Выберите размещение !");
//  8. VariableDiffuser_PlacementCheck ("Несогласованное размещение !");
//  9. a kind of the table and a size of its list ("Выберите тип диффузора !", focus ComboBox2;
//     "Выберите размер диффузора !", focus ComboBox5), so that no index from a damaged file or
//     typed text reaches the product tables of the results.
// Nothing failed when all pass.
VarDiffuserCheck VarDiffuserResultsCheck(const ProjectState& s);

// The checks of "Вид размещения", which draws the placement: the room and criteria ranges
// (PlausibleRoomCheck), the tab's ranges (VarDiffuserRangeCheck, which judges no value that
// is not given), then the placement check ("Несогласованное размещение !"). Nothing when all
// pass.
std::optional<platform::FailedCheck> VarDiffuserPlanCheck(const ProjectState& s);

// Check 9 alone, for a project file as it opens.
std::optional<platform::FailedCheck> VarDiffuserChoiceCheck(const ProjectState& s);

// The results window of a kind.
enum class VarDiffuserResults {
  None,  // no kind of the table: nothing opens
  De11,  // DE-11 and ZA-11VA: TForm26
  Va8,   // VA-8: TForm29
};
VarDiffuserResults VarDiffuserResultsOf(int type);

}  // namespace mur5::variable
