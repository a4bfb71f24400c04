#pragma once
// The placement of the nozzles: nb nozzles across the room width, X3 from the lower plan
// boundary to the first, db apart, X4 from the last to the upper boundary (the width axis of
// terminal_placement.h); along the room length the ceiling and the ducts stand X1 from the left
// and X2 from the right wall, the two ducts Nozzle_DuctGap apart. Lengths in m.

#include "design/project/project_state.h"
#include "design/terminal/terminal_placement.h"

namespace mur5::nozzle {

// The width axis: Nozzle_X3, Nozzle_X4, Nozzle_nb, Nozzle_db.
terminal::TerminalAxis NozzleWidthAxis(const ProjectState& s);
void StoreNozzleWidthAxis(ProjectState& s, const terminal::TerminalAxis& axis);

// The least spacing of neighbouring nozzles that the count solver accepts without a message:
// 2.5 outlet diameters, m.
double NozzleMinimumSpacing(float outletDiameter);

// --- the spacing solver: the user's db gives nb ---

enum class NozzleSpacingSolved {
  One,        // one nozzle: X4 = width − X3, db = 0 (no question)
  Spaced,     // two or more: db = S / (nb − 1), with no minimum
  NoNozzles,  // the stored count is below 1 and stays: nothing changes
};

// Fits the width axis to the typed spacing `typed` (never stored itself) over the span
// S = width − X3 − X4: a typed 0, or a span not above the outlet diameter, gives one nozzle;
// otherwise of the two SpacingCandidatesFor the one whose spacing lies closer to the typed one
// (a tie to the ceiling candidate), but only when both candidates' spacings are at least
// 0.1 m; else, or when no candidate follows, the stored count stays and the spacing is fitted
// to it. Writes the axis but for NoNozzles.
NozzleSpacingSolved SolveNozzleSpacing(float typed, float width, float outletDiameter,
                                       terminal::TerminalAxis& axis);

// --- the side distances X1 and X2 ---

enum class SideDistanceSolved {
  Stored,        // the walls and the ceiling: nothing follows
  OtherFollows,  // one duct: the other distance is the rest of the room length
  TooClose,      // one duct, closer than 0.5 m to its wall: reported, the other unchanged
  GapFollows,    // two ducts: Nozzle_DuctGap = length − X1 − X2
};

// What follows from a side distance just stored (`left`: X1, else X2) in the stored mode.
SideDistanceSolved SolveSideDistance(ProjectState& s, bool left);

// --- the placement check ---

// 1 when the placement of the stored mode adds up within 1 mm, with strict bounds, computed
// from the stored fields: across the width (nb − 1)·db + X3 + X4 against Room_Width in every
// mode; along the length for one duct X1 + X2 and for two ducts X1 + Nozzle_DuctGap + X2
// against Room_Length (not tested for the walls and the ceiling). Else 0. Shows nothing.
int Nozzle_PlacementCheck(const ProjectState& s);

}  // namespace mur5::nozzle
