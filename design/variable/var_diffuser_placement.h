#pragma once
// The placement of the variable diffusers (VarDiffuser_X1 … X4, nl, nb, dl, db): the placement
// check of the tab, the minimum spacing message of its count edits, and the automatic placement
// ("Разместить") with its flow bands and its density warning.
//
// The automatic placement visits the grids (nl, nb) row by row, nb = 1, 2, …, and within a row
// nl = nb, nb + 1, …; the first grid accepted wins. A grid is in band when the flow per diffuser
// Air_Flow / nl / nb lies within the band of the kind and size (l/s). DE-11 and ZA-11VA accept
// a grid in band whose cells L / nl and W / nb are both at least the minimum distance of
// Diffuser_MinimumDistance; a flow above the band passes the grid over, a flow below it ends
// the search. VA-8 accepts a grid in band whose cells are both at least 2.0 m and whose
// velocity vH1 (Diffuser_Placement_vH1) does not exceed Room_AllowedVelocity. A row ends once
// its cells along the length are too short; the search ends when a row ends while the cells
// across the width are too short too. An accepted grid puts every diffuser in the middle of an
// equal cell of L / nl by W / nb.

#include <optional>

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/terminal/terminal_placement.h"
#include "platform/core/error.h"
#include "platform/core/failed_check.h"

namespace mur5::variable {

// The length and the width axis of the variable diffusers (VarDiffuser_X1, X2, nl, dl and
// VarDiffuser_X3, X4, nb, db).
terminal::TerminalAxis VarDiffuserLengthAxis(const ProjectState& s);
terminal::TerminalAxis VarDiffuserWidthAxis(const ProjectState& s);
void StoreVarDiffuserLengthAxis(ProjectState& s, const terminal::TerminalAxis& axis);
void StoreVarDiffuserWidthAxis(ProjectState& s, const terminal::TerminalAxis& axis);

// 1 when the length axis of the variable diffusers fits Room_Length within 1 mm
// (TerminalAxisCheck); the width axis is not checked. 0 otherwise.
int VariableDiffuser_PlacementCheck(const ProjectState& s);

// "Минимальное расстояние между диффузорами %1.1fм !" with the minimum distance (m), an input
// message that moves no focus.
platform::FailedCheck VarMinimumDistanceMessage(float minimum);

// The flow band of a kind and size (l/s, both ends included).
struct VarFlowBand {
  double lo = 0;
  double hi = 0;
};
// Nothing for a kind or size outside the tables.
std::optional<VarFlowBand> VarDiffuserFlowBand(int type, int sizeIndex);

enum class VarAutoPlacement {
  Placed,    // the placement fields and the flow per diffuser hold the grid found
  NotFound,  // nothing was changed
};

// The automatic placement over Room_Length and Room_Width with the current Air_Flow, kind and
// size. Placed writes the grid (dl, db 0 for a single diffuser on the axis), X1 = X2 = L / nl /
// 2, X3 = X4 = W / nb / 2, and its flow per diffuser. NotFound leaves the project as it was, the
// flow per diffuser included: also for a room without a floor area, a flow that is not a finite
// number, a kind or size outside the tables, and a search that would need more than
// kVarMaxDiffusersPerAxis diffusers along an axis. A look-up error (a missing database or
// table) is the error, with the project as it was.
platform::Result<VarAutoPlacement> PlaceVarDiffusersAutomatically(
    ProjectState& s, const lookup::TableSource& tables = lookup::KeptTables());

// The search gives up beyond this many diffusers along one axis.
inline constexpr int kVarMaxDiffusersPerAxis = 1000;

// True when the placed grid is denser than its floor area allows: more than 0.1 diffusers per m²
// below 100 m², 0.05 from 100 m² to below 500 m², 0.02 from 500 m² on. False for a room without
// a floor area.
bool VarDiffuserDensityTooHigh(const ProjectState& s);

// The automatic placement's messages, captioned kVarPlacementCaption with the warning icon.
extern const char* const
    kVarPlacementNotFound;  // "Не найден вариант размещения для заданных условий."
extern const char* const kVarDensityWarning;
extern const char* const kVarPlacementCaption;  // "Предупреждение"

}  // namespace mur5::variable
