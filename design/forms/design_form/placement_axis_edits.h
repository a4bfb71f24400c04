#pragma once
// The edits of one axis of a terminal tab's placement page (the distances from the two walls,
// the count and the spacing) and the handlers that every terminal tab runs on them the same way:
// the count edit and the spacing edit with their solvers (design/terminal/terminal_placement.h)
// and the one-terminal question. A tab keeps what differs: which fields the axis is, its
// messages, and what follows a solved count or spacing (a spacing test, the flow per terminal).

#include <functional>
#include <optional>
#include <string>

#include "design/project/project_state.h"
#include "design/terminal/diffuser_validation.h"
#include "design/terminal/terminal_placement.h"

class QLineEdit;

namespace mur5 {

struct PlacementAxisEdits {
  QLineEdit* start;          // X1 or X3
  QLineEdit* end;            // X2 or X4
  QLineEdit* count;          // nl or nb
  QLineEdit* spacing;        // dl or db
  const char* countBlank;    // the message of an empty count edit
  const char* spacingBlank;  // the message of an empty spacing edit
  std::string countRefused;  // the message of a count that an int cannot hold
  terminal::TerminalAxis (*read)(const ProjectState&);
  void (*store)(ProjectState&, const terminal::TerminalAxis&);
  float ProjectState::*extent;  // the room's length or width, m
  // How a typed spacing chooses the count, with the length each terminal takes on the axis (the
  // slot diffusers' width axes); the plain rule by default.
  terminal::SpacingChoice choice = {};
  // The one-terminal question; the round slot diffuser tab's ducts ask their own.
  const char* oneQuestion = terminal::kOneDiffuserQuestion;
};

// Shows the stored axis in its four edits ("%1.2f", the count "%d").
void ShowPlacementAxis(const PlacementAxisEdits& edits);

// After the start distance was stored: one terminal without a spacing stands at the start, its
// end distance the rest of the axis (as the count edit derived it); that end is derived again
// from the new start, stored and shown, so that the end edit shows what the commands use.
// Nothing changes for any other layout.
void FollowStart(const PlacementAxisEdits& edits);

// The question when a count or spacing leaves one terminal on an axis that had a spacing
// (`oneQuestion`, "Tarvo MUR разместила один диффузор. …"): OK centres the terminal, stores and
// shows the axis; Cancel gives the focus back to `back`, the edit the question was about.
void AskOneTerminal(const PlacementAxisEdits& edits, QLineEdit* back);

// What a count edit's exit did.
struct CountExitDone {
  terminal::TerminalCountSolved solved;
  terminal::TerminalAxis axis;  // as stored
};

// The count edit's exit: an empty edit gives its message and the focus back; a count beyond the
// int range is refused unstored with `countRefused` (nullopt for both). One terminal while a
// spacing is stored asks the question first: Cancel stores nothing and runs nothing. Otherwise
// the count (truncated) is stored, `afterCount` runs (the tab's flow per terminal), and the axis
// is fitted: one terminal at the start shows its end and spacing, one terminal after OK is
// centred, and a spacing that follows from two or more is stored (whatever minSpacing says) but
// not shown: the tab shows it, after its own test.
std::optional<CountExitDone> CountEditExit(const PlacementAxisEdits& edits, double minSpacing,
                                           const std::function<void()>& afterCount);

// The spacing edit's exit: an empty edit gives its message and the focus back (nullopt). The
// typed spacing chooses the count that comes closest; the axis is stored and shown (count and
// spacing; one terminal at the start also its end), or the question is asked. Refused (no count
// an int can hold) stores nothing and shows nothing: the tab says why.
std::optional<terminal::TerminalSpacingSolved> SpacingEditExit(const PlacementAxisEdits& edits);

}  // namespace mur5
