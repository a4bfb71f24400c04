#pragma once
// The placement of the supply grilles in one row along the left wall of the plan, across the
// room width: the distances X3 and X4 from the end walls, the count nb and the clear spacing db
// between neighbouring grilles. Grille i (from 0) covers X3 + i·(B + db) to X3 + i·(B + db) + B
// along the wall; the row fills the wall when X3 + nb·B + (nb − 1)·db + X4 = the room width.
// Here are the automatic placement, the count and spacing solvers of the placement page, the
// checks of its edits and Grille_PlacementCheck. Lengths in m, flows in l/s; every formula is
// evaluated in double from the stored floats and stored as float.

#include <optional>
#include <string>

#include "design/project/project_state.h"
#include "design/terminal/terminal_placement.h"
#include "platform/core/failed_check.h"

namespace mur5::grille {

// The placement along the wall, as Grille_X3, Grille_X4, Grille_nb and Grille_db hold it: an
// axis of terminals whose own length is the grille width B (start X3, end X4, count nb, clear
// spacing db).
terminal::TerminalAxis RowOf(const ProjectState& s);
void StoreRow(ProjectState& s, const terminal::TerminalAxis& row);

// The smallest clear spacing between grilles, m.
inline constexpr double kMinGrilleSpacing = 0.1;

// --- "Разместить" ---

struct AutoPlacement {
  terminal::TerminalAxis row;
  float mountHeight = 0;
  float flowPerGrille = 0;
};

// The automatic placement of the room flow `airFlow` through grilles of effective area `a0`
// (m²), width `b` and height `h` on a wall `width` wide in a room `height` high: the fewest
// grilles whose air velocity through the effective area, flow / nb · 0.001 / a0 (m/s, held as a
// float), is at most 2.5 m/s; the wall's free length split into equal gaps, half a gap at each
// end wall; the grilles' top edge 0.11 m below the ceiling; the flow per grille by the supply
// mode (FlowPerGrille; left at `flowPerGrille` for a mode other than 0 and 1).
// Fails (nullopt: the warning NoPlacementMessage, nothing changes) when the gap between the
// grilles of that count is below 0.5 m, and also when no count can carry the flow: an
// effective area that is not positive, a flow that is not finite, or a count beyond the int
// range. The count is found without trying every count in turn, so that it always ends.
std::optional<AutoPlacement> PlaceGrilles(float airFlow, float a0, float b, float h, float width,
                                          float height, int supplyMode, float flowPerGrille);

// "Не найден вариант  размещения ...", captioned "Предупреждение" with the warning icon.
platform::FailedCheck NoPlacementMessage();

// --- the count solver (Edit94) ---

// The count typed: the number truncated toward zero, or nullopt for a count beyond the int
// range, which is refused with MinimumSpacingMessage (such a row cannot keep 0.1 m between its
// grilles) and not stored.
std::optional<int> TypedGrilleCount(double typed);

enum class CountSolved {
  NoGrilles,      // a count below 1: nothing more to do
  OneGrilleAtX3,  // one grille after X3, X4 is the rest of the wall (spacing 0)
  AskOneGrille,   // one grille while the spacing is not 0: OneGrilleQuestion, then CentreOneGrille
  Spaced,         // db follows from the count and is at least 0.1 m
  TooClose,       // db follows from the count but is below 0.1 m: MinimumSpacingMessage
};

// Fits the row of `row.nb` grilles (the count just typed) of width `b` to a wall `width` wide:
// for one grille with spacing 0 X4 becomes the rest of the wall; for more grilles the spacing
// db = (width − X3 − X4 − nb·b) / (nb − 1). Writes the fields it changes into `row`.
CountSolved SolveGrilleCount(float width, float b, terminal::TerminalAxis& row);

// One grille in the middle of the wall: X3 = X4 = (width − b) / 2, nb 1, db 0.
void CentreOneGrille(float width, float b, terminal::TerminalAxis& row);

// "Тарво MUR разместила одну решетку. Нажмите OK, чтобы продолжить !", captioned
// "Предупреждение", OK and Cancel, question icon.
extern const char* const kOneGrilleQuestion;
extern const char* const kOneGrilleCaption;

// "Минимальное расстояние между решетками 0.1м !" as an input message, the focus to `focus`.
platform::FailedCheck MinimumSpacingMessage(const char* focus);

// --- the spacing solver (Edit95) ---

// The count that comes closest to the typed spacing `typed` (m) between grilles of width `b` on
// a wall `width` wide from X3 to X4 (`row`), and the spacing that follows from it. A typed 0,
// or no room for a second grille, gives one grille; of the counts below and above the exact
// fit the one whose spacing lies closer to the typed one wins (a tie goes to the larger), but
// only when both keep at least 0.1 m, otherwise the count stays. One grille: X4 becomes the
// rest of the wall and db 0; two or more: db follows from the count. The typed value itself is
// never stored.
// Fails (false: MinimumSpacingMessage, nothing changes) for a negative spacing, for one that
// with the grille width makes no step along the wall (typed + b not above 0), and when the
// counts it gives are not finite or beyond the int range.
bool SolveGrilleSpacing(float typed, float width, float b, terminal::TerminalAxis& row);

// --- the checks of the placement edits, on the stored values (focus to the edit) ---

// X3 and X4: at least 0.1 m from the end walls.
std::optional<platform::FailedCheck> LowerWallDistanceCheck(const ProjectState& s);
std::optional<platform::FailedCheck> UpperWallDistanceCheck(const ProjectState& s);
// The gap between the grille's top edge and the ceiling, Room_Height − Grille_MountHeight −
// Grille_H / 2, at least 0.1 m.
std::optional<platform::FailedCheck> MountHeightCheck(const ProjectState& s);

// --- the placement check ---

// 1 when the row fits the room width: W − 0.1 < nb·B + X3 + (nb − 1)·db + X4 < W + 0.1 (both
// bounds strict); 0 when it does not, when the total is not a number, and for a row that
// cannot stand: a negative count, X3 or X4 below 0, or overlapping grilles (db below 0 with
// two or more). Shows nothing.
int Grille_PlacementCheck(const ProjectState& s);

}  // namespace mur5::grille
