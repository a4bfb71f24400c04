#pragma once
// The checks of "Вычислить" and "Авто" on the ceiling diffuser tab, run before a results
// window opens, and the messages of its placement edits. The checks read the stored project
// and whether each placement edit holds text.

#include <optional>

#include "design/project/project_state.h"
#include "platform/core/failed_check.h"

namespace mur5::terminal {

// The least spacing between diffuser centres that the count solver accepts without a message,
// m.
inline constexpr double kMinDiffuserSpacing = 1.0;

// "Минимальное расстояние между диффузорами 1.0м !" as an input message, the focus to `focus`.
platform::FailedCheck DiffuserMinimumSpacingMessage(const char* focus);

// The question when a count or spacing leaves one diffuser on an axis that had a spacing:
// "Tarvo MUR разместила один диффузор. Нажмите OK, чобы продолжить." (the program's own
// spelling), captioned "Предупреждение", OK and Cancel, question icon.
extern const char* const kOneDiffuserQuestion;
extern const char* const kOneDiffuserCaption;

// Which placement edits of the tab hold text (true: given).
struct DiffuserPlacementEdits {
  bool x1 = false, x2 = false, x3 = false, x4 = false;  // Edit17 .. Edit20
  bool nl = false, nb = false;                          // Edit21, Edit22
  bool dl = false, db = false;                          // Edit23, Edit24
};

// The two commands differ in the room height they take (2.6..5.0 m for the results, up to
// 4.0 m for the automatic selection) and in the least allowed velocity, which only the results
// check.
enum class DiffuserCommand { Results, AutoSelect };

// The messages of the results check for the wall distances X1 … X4 (Edit17 … Edit20) not
// given, which it also gives for a distance below 0.
extern const char* const kWallDistanceBlank[4];

// The stored values of the tab outside what a ceiling diffuser can be: an allowed velocity
// outside 0.01 … 10 m/s (AllowedVelocityRangeMessage, focus Edit13), a wall distance X1 … X4
// below 0 (kWallDistanceBlank, focus its edit: a diffuser outside the room), a placement
// distance beyond 1000 m (PlacementRangeCheck), a flow per diffuser outside 0 … 10,000 l/s
// (DiffuserFlowRangeMessage), an occupied zone at or above the room (OccupiedZoneRangeMessage,
// as PlausibleRoomCheck; a project file is judged by this check alone), a damper opening outside 0
// … 100 %, more diffusers along the length or the width than fit in the room (FitsInRow with the
// outline size), the row across the width, which the placement check does not add up, not lying
// in the room (PlacementRangeCheck, focus X4). A value of 0 is not judged here (the results check
// asks for it), so a page the project never used passes. Nothing when all fit.
std::optional<platform::FailedCheck> DiffuserRangeCheck(const ProjectState& s);

// The first check that fails, in this order: the room and criteria ranges (PlausibleRoomCheck);
// room height within its bounds (the lower bound
// is 2.599999, so that a stored 2.6 passes); the room tab's least length and width
// (RoomSizeCheck); room temperature given; the supply air not warmer
// than the room (cooling or isothermal supply only); allowed velocity given; at least 0.1 m/s
// (results only); allowed sound level given; the tab's ranges (DiffuserRangeCheck); the length
// axis consistent
// (Diffuser_PlacementCheck); each of the eight placement edits given, X1 to X4, nl, nb, dl,
// db; at least one diffuser on each axis ("Выберите размещение !"), so that no count
// below 1 reaches a results window; and for the results a type of the table and a size of its list
// ("Выберите тип диффузора !", "Выберите размер диффузора !"), so that no index from a damaged
// file or typed text reaches the product tables. "Given" means 0 is missing for the criteria; only
// the edit's text counts for the placement edits. A failed check names the control of the tab that
// gets the focus (none for the room height and the placement check). Nothing when all pass.
std::optional<platform::FailedCheck> DiffuserResultsCheck(const ProjectState& s,
                                                          const DiffuserPlacementEdits& edits,
                                                          DiffuserCommand command);

// The checks of "Вид размещения", which draws the placement: the room and criteria ranges
// (PlausibleRoomCheck), the tab's ranges (DiffuserRangeCheck), the placement check
// ("Несогласованное размещение !"). Nothing when all pass.
std::optional<platform::FailedCheck> DiffuserPlanCheck(const ProjectState& s);

// The ceiling diffuser's type of the seven and a size of its list, as a project file brings
// them: "Выберите тип диффузора !" or "Выберите размер диффузора !" for the first outside its
// list; nothing when both are in.
std::optional<platform::FailedCheck> DiffuserChoiceCheck(const ProjectState& s);

}  // namespace mur5::terminal
