#pragma once
// The count and spacing edits of one placement axis on the ceiling, slot and round slot tabs:
// what leaving a count or a spacing edit does, with the solvers of terminal_placement.h. The
// tab describes the axis (its edits, how it is read from and stored in ProjectState, the
// room's extent, the length each terminal takes, the least spacing and the messages) and runs
// its own flow refresh after a count.

#include "design/project/project_state.h"
#include "design/terminal/terminal_placement.h"
#include "platform/core/failed_check.h"

class QLineEdit;
class QWidget;

namespace mur5 {

struct PlacementAxis {
  QLineEdit* start;          // X1 or X3
  QLineEdit* end;            // X2 or X4
  QLineEdit* count;          // nl or nb
  QLineEdit* spacing;        // dl or db
  const char* countBlank;    // the message of an empty count edit
  const char* spacingBlank;  // the message of an empty spacing edit
  TerminalAxis (*read)(const ProjectState&);
  void (*store)(ProjectState&, const TerminalAxis&);
  float extent;                    // the room's length or width, m
  double minSpacing;               // the least spacing a count gives without a message
  platform::FailedCheck tooClose;  // the message of a spacing below it (focus: the count edit)
  SpacingChoice choice;            // how a typed spacing chooses the count (with the unit length)
  const char* oneQuestion;         // the question before one terminal is centred
  // Shown when a typed spacing gives no count along an axis without a least spacing (a count
  // an int cannot hold); the axes with one keep their count and say nothing.
  platform::FailedCheck refused;
};

// Leaving the count edit: an empty edit gives its message and false. Otherwise the count
// (truncated) is stored and the axis refitted: one terminal with no spacing takes the rest of
// the axis; one with a spacing stored asks first (OK centres it, Cancel gives the focus back to
// the count edit); two or more get the spacing that follows, reported but kept when below the
// least. True when a count was stored: the caller refreshes its flow then.
bool PlacementCountExit(QWidget* tab, const PlacementAxis& axis);

// Leaving the spacing edit: the count whose spacing comes closest to the typed one, and the
// spacing that follows from it in place of the typed one. One terminal with a spacing stored
// asks first; Cancel gives the focus back to the spacing edit.
void PlacementSpacingExit(QWidget* tab, const PlacementAxis& axis);

}  // namespace mur5
