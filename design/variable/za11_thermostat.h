#pragma once
// The two searches of the thermostatic ZA-11VA, over the thermostat angle Diffuser_AngleBlades
// (design/terminal) and the throw look-ups (de11_cooling.h, de11_heating.h), with
// h = VarDiffuser_MountHeight − Room_OccupiedZoneHeight: an angle or washer count is accepted
// when its throw stays strictly below h. They write nothing into the project; outputs are
// written only with kVarFound. kVarNoData and kVarUnknownSize as in variable_status.h.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::variable {

// The start angle: the largest angle of the unbroken run of whole degrees from 30° upwards (to
// 50° at most) whose cooling throw stays below h, returned as the start angle and as the blade
// angle, with its throw. A cooling-throw status 1 … 5 at any angle tried ends the search with
// that status; kVarNoStartAngle when 30° already throws to h or further.
platform::Result<int> Diffuser_Cooling_StartingAngle(
    const ProjectState& s, float& startAngle, float& bladeAngle, float& h1,
    const lookup::TableSource& tables = lookup::KeptTables());

// What the results window says for kVarNoStartAngle (caption "Информация ", information icon):
// the blades cannot start below 30°, so only a lower mounting height helps. Nothing is written
// back then.
inline constexpr const char* kNoStartAngleMessage =
    "Ограничения по углу поворота лопаток. Минимальный угол для охлаждения - 30°.\n"
    "Высота установки воздухораспределителя должна быть уменьшена.";

// No washer count 0 … 4 gives a heating throw below h.
inline constexpr int kVarNoWasherCount = 5;

// Whether the washer search's status says that no count gives the throw: kVarNoWasherCount, or
// a thermostat angle below the heating angles (kHeatAngleOutside), which more washers do not
// raise. The results window says kNoWasherCountMessage for both, the report prints it.
bool NoWasherCount(int status);
inline constexpr const char* kNoWasherCountMessage = "Не найдено решение для заданных условий.";

// The washer count: the smallest of 0 … 4 whose thermostat angle at the supply temperature
// gives a heating throw below h, with that angle and throw. A heating-throw status 1 … 4 ends
// the search with that status; a count whose s lies outside the heating table is passed over;
// kVarNoWasherCount when no count fits; kVarNoData also for a thermostat table shorter than its
// 21 rows.
platform::Result<int> Diffuser_Heating_MetalRings(
    const ProjectState& s, int& washers, float& bladeAngle, float& h1,
    const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::variable
