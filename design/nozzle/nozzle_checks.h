#pragma once
// The messages of the nozzle tab's edits and the checks of "Вычислить", run before a results
// window opens. The checks read the stored project only.

#include <optional>
#include <string>
#include <vector>

#include "design/project/project_state.h"
#include "platform/core/failed_check.h"

namespace mur5::nozzle {

// The question when a count leaves one nozzle while a spacing is stored (caption
// "Предупреждение", OK and Cancel, question icon).
extern const char* const kOneNozzleQuestion;
extern const char* const kOneNozzleCaption;

// "Минимальное расстояние между соплами %1.1fм !" with 2.5 outlet diameters, the focus back to
// the count (Edit111).
platform::FailedCheck NozzleMinimumSpacingMessage(float outletDiameter);

// The message of an installation angle on the duct outside −30° .. 30° (or not a number);
// nothing inside.
std::optional<std::string> InstallAngleMessage(float angle);

// The message of a plan distance below 0.1 m (`lower`: X3, else X4); nothing otherwise.
std::optional<std::string> PlanDistanceMessage(float distance, bool lower);

// The message of a duct closer than 0.5 m to its wall (`left`: X1, else X2).
std::string SideDistanceMessage(bool left);

// The message of the side distance edit left empty (`left`: X1, else X2), which the ceiling and
// the two ducts also give for a distance below 0.
const char* SideDistanceBlank(bool left);

// The least side distance X1, X2 of a mode: 0.5 m for one duct, else 0 (a nozzle or duct
// outside the room below it).
double LeastSideDistance(int mode);

// The messages of the stored mounting height, in order, each test run whatever the one before
// gave: below 2.0 m; for the walls a nozzle closer than 0.1 m to the ceiling
// (Room_Height − H − d/2), for the ducts a duct closer than 0.1 m to it (Room_Height − H − D/2).
// Empty when it passes.
std::vector<std::string> MountHeightMessages(const ProjectState& s);

// "Минимальный диаметр воздуховода %1.3fм !" (focus ComboBox18) when the stored duct is below
// the smallest duct of the nozzle's size; nothing otherwise.
std::optional<platform::FailedCheck> DuctDiameterCheck(const ProjectState& s);

// The stored values outside what the nozzle windows compute: a room below the room tab's 2 m
// (RoomSizeCheck), an allowed velocity beyond 10 m/s (AllowedVelocityRangeMessage), a
// placement distance or height beyond 1000 m (PlacementRangeCheck), a flow per nozzle below 0, a
// mounting height its edit refuses (MountHeightMessages, or not finite), an installation angle of
// the ducts its edit refuses (InstallAngleMessage), an outlet velocity above the pictures' own
// limit (NozzleOutletVelocityCheck: 35 m/s in the ceiling, 30 m/s elsewhere) or, for the ducts,
// below the 3 m/s their velocity lines start at, a count of nozzles that does not fit along the
// room (FitsInRow with the outlet diameter), the ceiling's X1 and X2, which the placement check
// does not add up, not lying in the room (PlacementRangeCheck, focus X2). Nothing when all fit.
std::optional<platform::FailedCheck> NozzleRangeCheck(const ProjectState& s);

// The room and criteria ranges first (PlausibleRoomCheck), then the first check of "Вычислить"
// that fails, in the program's order: the room temperature and
// the supply temperature given, the supply at most 15 K colder or warmer than the room, the
// allowed velocity given and at least 0.1 m/s, the sound level given; then by mode the jet
// angle range for cooling or heating (walls −10° .. 30° cooling, −30° .. 10° heating;
// elsewhere ±30°), every placement value of the mode given (not 0), the wall distances at
// least what their edits take (X3, X4 0.1 m with PlanDistanceMessage's text; X1, X2 of the
// ceiling and the ducts LeastSideDistance, one duct with SideDistanceMessage's text, the others
// with SideDistanceBlank's; focus the edit), the placement check, and
// for the walls the clearance of the nozzle to the ceiling, for the ducts the smallest duct
// diameter. A mode outside the list and a type or size outside the table are refused too, so
// that no index from a damaged file or typed text reaches a results window, and last the
// ranges (NozzleRangeCheck). Each failure names
// the control that gets the focus (none for the placement check). Nothing when all pass.
std::optional<platform::FailedCheck> NozzleResultsCheck(const ProjectState& s);

// The checks of "Вид размещения", which draws the placement: the room and criteria ranges
// (PlausibleRoomCheck), the wall distances as NozzleResultsCheck takes them, every placement
// distance and height within 1000 m and every row in the room (PlacementRangeCheck), the
// placement check ("Несогласованное размещение !"). Nothing when all pass.
std::optional<platform::FailedCheck> NozzlePlanCheck(const ProjectState& s);

// The nozzle's type, a size of its list and a mode that has results, as a project file brings
// them: "Выберите тип сопла !", "Выберите размер сопла !" or "Выберите способ раздачи воздуха !"
// for the first outside its list; nothing when all are in.
std::optional<platform::FailedCheck> NozzleChoiceCheck(const ProjectState& s);

// The notice after the wall checks passed, which does not stop the calculation: with more than
// one nozzle in a row spaced so closely (13.2·db below the room length, for opposite walls
// below half of it) that the parallel jets carry further than computed.
std::optional<platform::FailedCheck> ParallelJetsNotice(const ProjectState& s);

// The results window of a mode.
enum class NozzleResults {
  None,     // a mode outside the list
  Walls,    // modes 0, 1: TForm37
  Ceiling,  // mode 2: TForm39
  Ducts,    // modes 3, 4: TForm40
};
NozzleResults NozzleResultsOf(int mode);

}  // namespace mur5::nozzle
