#pragma once
// The placement of ceiling terminals in a rectangular grid, shared by the diffuser and nozzle
// tabs of the design form. Each axis of the room plan holds `count` terminals whose centres lie
// `spacing` apart, the first `start` from one wall and the last `end` from the other: along the
// room length X1, dl (nl terminals), X2; along the width X3, db (nb terminals), X4. The axis
// fits the room when (count − 1)·spacing + start + end equals the room's extent. Terminals that
// take a length of their own on the axis (slot diffusers lie with their length along the room
// width) pass that `unit` length: the spacing is then the gap between their ends, and the axis
// fits when count·unit + (count − 1)·spacing + start + end equals the extent.
//
// Here are the count and spacing solvers of the placement edits and the placement check. The
// free length F = extent − start − end is formed in double from the stored floats; counts are
// whole numbers, spacings are stored as the program's floats. Lengths in m.

#include <optional>

#include "design/project/project_state.h"
#include "platform/core/failed_check.h"

namespace mur5::terminal {

// One axis of the grid as the project stores it.
struct TerminalAxis {
  float start = 0;    // X1 or X3
  float end = 0;      // X2 or X4
  int count = 0;      // nl or nb
  float spacing = 0;  // dl or db
};

// Where a tab's axis lives in the project: its four fields.
struct TerminalAxisFields {
  float ProjectState::*start;
  float ProjectState::*end;
  int ProjectState::*count;
  float ProjectState::*spacing;
};
TerminalAxis ReadTerminalAxis(const ProjectState& s, const TerminalAxisFields& fields);
void StoreTerminalAxis(ProjectState& s, const TerminalAxisFields& fields, const TerminalAxis& axis);

// The length and the width axis of the ceiling diffusers (Diffuser_X1, X2, nl, dl and
// Diffuser_X3, X4, nb, db).
TerminalAxis DiffuserLengthAxis(const ProjectState& s);
TerminalAxis DiffuserWidthAxis(const ProjectState& s);
void StoreDiffuserLengthAxis(ProjectState& s, const TerminalAxis& axis);
void StoreDiffuserWidthAxis(ProjectState& s, const TerminalAxis& axis);

// A count typed into a count edit: the number truncated toward zero, or nullopt for a count
// that an int cannot hold (not a number, or beyond its range).
std::optional<int> TypedTerminalCount(double typed);

// --- the count solver: the user's count gives the spacing ---

enum class TerminalCountSolved {
  NoTerminals,  // a count below 1: nothing more follows from it
  OneAtStart,   // one terminal while the spacing is 0: the end distance becomes the rest
  AskOne,       // one terminal while a spacing is stored: ask, then CentreOneTerminal on OK
  Spaced,       // the spacing follows from the count and is at least the minimum
  TooClose,     // the spacing follows from the count but lies below the minimum
};

// Fits `axis` (its count just typed) into `extent`: one terminal with spacing 0 gets
// end = extent − start − unit; two or more get spacing = (F − count·unit) / (count − 1). The
// spacing is written also when it is too close (the program keeps it stored and only reports
// it). Writes only the fields it changes.
TerminalCountSolved SolveTerminalCount(float extent, double minSpacing, TerminalAxis& axis,
                                       float unit = 0);

// One terminal in the middle of the axis: start = end = (extent − unit) / 2, count 1,
// spacing 0.
void CentreOneTerminal(float extent, TerminalAxis& axis, float unit = 0);

// The free length of the axis, extent − start − end, formed in double from the stored floats.
double AxisFreeLength(float extent, const TerminalAxis& axis);
// The spacing of `count` terminals (at least 2) of `unit` length each over the free length,
// (free − count·unit) / (count − 1), as the stored float.
float AxisSpacing(double free, int count, float unit = 0);

// --- the spacing solver: the user's spacing gives the count ---

// The two counts that a typed spacing suggests for the free length of terminals `unit` long:
// with q = (free − unit) / (typed + unit), the floor candidate floor(q) + 1 and the ceiling
// candidate ceil(q) + 1, each at least 1 (no free length left, or a negative spacing, counts as
// one terminal), each with its spacing AxisSpacing (0 for one terminal). nullopt when typed +
// unit is 0 (no divisor) and for a quotient that is not finite or whose counts an int cannot
// hold.
struct SpacingCandidates {
  int floorCount = 1;
  float floorSpacing = 0;
  int ceilCount = 1;
  float ceilSpacing = 0;
};
std::optional<SpacingCandidates> SpacingCandidatesFor(double free, float typed, float unit = 0);

enum class TerminalSpacingSolved {
  OneAtStart,  // one terminal at the start: end = extent − start − unit, spacing 0
  AskOne,      // one terminal while a spacing is stored: ask, then CentreOneTerminal on OK
  Spaced,      // two or more: the count and the spacing that follows from it
  Refused,     // no count follows (see below): nothing changes
};

// How the spacing solver of an axis chooses. The defaults are the plain rule of the ceiling
// terminals.
struct SpacingChoice {
  float unit = 0;  // the length each terminal takes on the axis
  // Above 0: the candidates are chosen between only when both spacings are at least this;
  // otherwise the stored count stays (and its spacing is worked out again).
  double leastSpacing = 0;
  // A free length that holds no terminal (F − unit ≤ 0) gives one terminal.
  bool oneWhenNoRoom = false;
  // One terminal while a spacing is stored asks first (AskOne); else it is placed at once.
  bool askBeforeOne = true;
};

// The count that comes closest to the typed spacing `typed`: a typed 0 gives one terminal;
// otherwise of the two SpacingCandidatesFor (with the unit length) the one whose spacing lies
// closer to the typed one wins, a tie going to the ceiling candidate. OneAtStart and Spaced
// write the axis; AskOne writes nothing (the caller centres on OK, so that Cancel changes
// nothing). The typed spacing itself is never stored.
// No candidates (see SpacingCandidatesFor): with a least spacing the stored count stays, else
// Refused. Refused also when the count that stays is below 1.
TerminalSpacingSolved SolveTerminalSpacing(float typed, float extent, TerminalAxis& axis,
                                           const SpacingChoice& choice = {});

// --- the placement check ---

// 1 when the axis fits its extent within `tolerance` (1 mm unless told): extent − tolerance <
// count·unit + start + (count − 1)·spacing + end < extent + tolerance, both bounds strict,
// computed from the stored values; else 0, also when the total is not a number. Shows nothing.
int TerminalAxisCheck(float extent, const TerminalAxis& axis, float unit = 0,
                      double tolerance = 0.001);

// "Несогласованное размещение !" (input message, no focus): the placement check of any tab
// failed.
platform::FailedCheck InconsistentPlacementMessage();

// The ceiling diffuser tab's check: only the length axis (nl, dl, X1, X2 against Room_Length);
// the width axis is not checked.
int Diffuser_PlacementCheck(const ProjectState& s);

}  // namespace mur5::terminal
