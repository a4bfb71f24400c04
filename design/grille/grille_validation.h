#pragma once
// The checks of "Вычислить" on the grille tab: a complete grille design before the results
// open. Every check reads the stored project only; none moves the focus but the wall
// distances', which go back to their edits.

#include <optional>

#include "design/project/project_state.h"
#include "platform/core/failed_check.h"

namespace mur5::grille {

// The first check that the grille design in `s` fails, in this order: the room and criteria
// ranges (PlausibleRoomCheck) and the room tab's least sizes (RoomSizeCheck); room temperature and
// supply temperature given; the supply-to-room difference within −15..+15 K; allowed velocity
// given and at least 0.1 m/s; allowed sound level given; the jet angle within 0..30° for cooling
// and −30..0° for heating (the thermostatic types any angle of their blades, −53..−10°), and no
// angle beyond ±90° in any supply; a grille type of the
// catalogue and a size chosen (its height and effective area known); a placement (X3, X4, the
// count and a mounting height above 0 all given); X3 and X4 at least the 0.1 m their edits
// take (LowerWallDistanceCheck, UpperWallDistanceCheck, focus the edit); every distance and
// the height within 1000 m (PlacementRangeCheck); the placement check (Grille_PlacementCheck);
// an outlet velocity (flow per grille over the effective area) of at most 50 m/s; at least
// 0.1 m between the grilles' top edge and the ceiling. Nothing when all pass.
std::optional<platform::FailedCheck> GrilleResultsCheck(const ProjectState& s);

// The checks of "Вид размещения", which draws the placement: the room and criteria ranges
// (PlausibleRoomCheck), the wall distances, the placement ranges and the placement check as
// GrilleResultsCheck runs them. Nothing when all pass.
std::optional<platform::FailedCheck> GrillePlanCheck(const ProjectState& s);

// The grille's choices as a project file brings them: a type of the catalogue ("Выберите тип
// решетки !"), a size of its list ("Выберите размер решетки !") and a supply mode of the two
// ("Выберите способ раздачи воздуха !"), the first outside its list; nothing when all are in.
std::optional<platform::FailedCheck> GrilleChoiceCheck(const ProjectState& s);

}  // namespace mur5::grille
