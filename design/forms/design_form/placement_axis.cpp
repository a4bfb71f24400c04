/*
 * Turns a count or a spacing typed for one axis into a fitted layout in the project. Both exits
 * read the edit, take a working copy of the axis with `edits.read`, let a solver change that copy,
 * and then act on the outcome: store the copy and show the edits it changed, ask the one-terminal
 * question, or report. The solver's result reaches ProjectState only through `edits.store`, so a
 * branch without that call drops it.
 */
#include "design/forms/design_form/placement_axis.h"

#include <QLineEdit>
#include <optional>

#include "design/forms/design_form/tab_edits.h"
#include "design/terminal/diffuser_validation.h"
#include "platform/core/services.h"
#include "platform/core/text.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

void ShowLength(QLineEdit* edit, float value) { platform::ShowNumber(edit, "%1.2f", value); }

void ShowAxis(const PlacementAxis& edits, const TerminalAxis& axis) {
  ShowLength(edits.start, axis.start);
  ShowLength(edits.end, axis.end);
  ShowCount(edits.count, axis.count);
  ShowLength(edits.spacing, axis.spacing);
}

// The one-terminal question; on OK the one terminal is centred on the axis and shown, on
// Cancel the focus goes back to `back`, the edit the question was about.
void AskOne(const PlacementAxis& edits, QLineEdit* back) {
  if (platform::ShowMessage(edits.oneQuestion, kOneDiffuserCaption, platform::MsgIcon::Question,
                            platform::MsgButtons::OkCancel) != platform::MsgAnswer::Ok) {
    platform::MoveFocus(back);
    return;
  }
  // The axis is read again here because the caller's solved copy is not passed in: centring starts
  // from what is stored, which after a count exit already holds the new count.
  ProjectState& s = State();
  TerminalAxis axis = edits.read(s);
  CentreOneTerminal(edits.extent, axis, edits.choice.unit);
  edits.store(s, axis);
  ShowAxis(edits, axis);
}

}  // namespace

bool PlacementCountExit(QWidget* tab, const PlacementAxis& edits) {
  const std::optional<double> typed = platform::ReadRequired(edits.count, edits.countBlank);
  if (!typed) return false;
  const std::optional<int> count = TypedTerminalCount(*typed);
  if (!count) {
    platform::ShowFailedCheck(tab, edits.tooClose);
    return false;
  }
  ProjectState& s = State();
  TerminalAxis axis = edits.read(s);
  axis.count = *count;
  // Stored before the solver runs, so the typed count stays in the project even when the user then
  // cancels the one-terminal question.
  edits.store(s, axis);
  switch (SolveTerminalCount(edits.extent, edits.minSpacing, axis, edits.choice.unit)) {
    case TerminalCountSolved::NoTerminals:
      break;
    case TerminalCountSolved::OneAtStart:
      edits.store(s, axis);
      ShowLength(edits.end, axis.end);
      ShowLength(edits.spacing, axis.spacing);
      break;
    case TerminalCountSolved::AskOne:
      AskOne(edits, edits.count);
      break;
    case TerminalCountSolved::Spaced:
      edits.store(s, axis);
      ShowLength(edits.spacing, axis.spacing);
      break;
    case TerminalCountSolved::TooClose:
      edits.store(s, axis);
      platform::ShowFailedCheck(tab, edits.tooClose);
      break;
  }
  return true;
}

void PlacementSpacingExit(QWidget* tab, const PlacementAxis& edits) {
  const std::optional<double> typed = platform::ReadRequired(edits.spacing, edits.spacingBlank);
  if (!typed) return;
  ProjectState& s = State();
  TerminalAxis axis = edits.read(s);
  switch (SolveTerminalSpacing(platform::ToStoredFloat(*typed), edits.extent, axis, edits.choice)) {
    case TerminalSpacingSolved::OneAtStart:
      edits.store(s, axis);
      ShowLength(edits.end, axis.end);
      ShowCount(edits.count, axis.count);
      ShowLength(edits.spacing, axis.spacing);
      break;
    case TerminalSpacingSolved::AskOne:
      AskOne(edits, edits.spacing);
      break;
    case TerminalSpacingSolved::Spaced:
      edits.store(s, axis);
      ShowCount(edits.count, axis.count);
      ShowLength(edits.spacing, axis.spacing);
      break;
    // Nothing is stored on this branch, so the axis keeps its former count and spacing.
    case TerminalSpacingSolved::Refused:
      if (edits.choice.leastSpacing <= 0) platform::ShowFailedCheck(tab, edits.refused);
      break;
  }
}

}  // namespace mur5
