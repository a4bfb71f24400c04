/*
 * Runs the count, spacing and start-distance edits of one placement axis against the project. Each
 * handler works on a copy of the axis taken with `edits.read`, has a terminal solver fit it, and
 * writes it back with `edits.store`. The count exit settles the one-terminal question before it
 * stores anything, then stores the bare count, runs the caller's callback and stores the fitted
 * axis last. The outcome goes back to the tab, which adds its own messages and refreshes.
 */
#include "design/forms/design_form/placement_axis_edits.h"

#include <QLineEdit>

#include "design/forms/design_form/tab_edits.h"
#include "design/terminal/diffuser_validation.h"
#include "platform/core/services.h"
#include "platform/core/text.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

void ShowLength(QLineEdit* edit, float value) { platform::ShowNumber(edit, "%1.2f", value); }

}  // namespace

// Takes its values from the project, not from a caller's copy, so an axis just changed must be
// stored before this call.
void ShowPlacementAxis(const PlacementAxisEdits& edits) {
  const terminal::TerminalAxis axis = edits.read(State());
  ShowLength(edits.start, axis.start);
  ShowLength(edits.end, axis.end);
  ShowCount(edits.count, axis.count);
  ShowLength(edits.spacing, axis.spacing);
}

namespace {

// The one-terminal question; Cancel gives the focus back to `back` and returns false.
bool ConfirmOneTerminal(const PlacementAxisEdits& edits, QLineEdit* back) {
  if (platform::ShowMessage(edits.oneQuestion, terminal::kOneDiffuserCaption,
                            platform::MsgIcon::Question,
                            platform::MsgButtons::OkCancel) == platform::MsgAnswer::Ok) {
    return true;
  }
  platform::MoveFocus(back);
  return false;
}

// Centres the one terminal of the axis, stores and shows the axis.
void CentreAndShowOne(const PlacementAxisEdits& edits) {
  ProjectState& s = State();
  terminal::TerminalAxis axis = edits.read(s);
  terminal::CentreOneTerminal(s.*edits.extent, axis, edits.choice.unit);
  edits.store(s, axis);
  ShowPlacementAxis(edits);
}

}  // namespace

// Question and centring are separate helpers because CountEditExit has to store the count and run
// its callback between the two.
void AskOneTerminal(const PlacementAxisEdits& edits, QLineEdit* back) {
  if (ConfirmOneTerminal(edits, back)) CentreAndShowOne(edits);
}

void FollowStart(const PlacementAxisEdits& edits) {
  ProjectState& s = State();
  terminal::TerminalAxis axis = edits.read(s);
  if (axis.count != 1 || axis.spacing != 0) return;
  // The least spacing is passed as 0: with a single terminal there is no gap to test against a
  // minimum.
  if (terminal::SolveTerminalCount(s.*edits.extent, 0, axis, edits.choice.unit) !=
      terminal::TerminalCountSolved::OneAtStart) {
    return;
  }
  edits.store(s, axis);
  ShowLength(edits.end, axis.end);
}

std::optional<CountExitDone> CountEditExit(const PlacementAxisEdits& edits, double minSpacing,
                                           const std::function<void()>& afterCount) {
  const std::optional<double> typed = platform::ReadRequired(edits.count, edits.countBlank);
  if (!typed) return std::nullopt;
  const std::optional<int> count = terminal::TypedTerminalCount(*typed);
  if (!count) {
    platform::RefuseInput(edits.count, edits.countRefused);
    return std::nullopt;
  }
  ProjectState& s = State();
  // Two copies are kept: `typedAxis` differs from the project in the count alone, while `axis`
  // also takes whatever the solver changes.
  terminal::TerminalAxis typedAxis = edits.read(s);
  typedAxis.count = *count;
  terminal::TerminalAxis axis = typedAxis;
  const terminal::TerminalCountSolved solved =
      terminal::SolveTerminalCount(s.*edits.extent, minSpacing, axis, edits.choice.unit);
  // Asked before anything is stored: Cancel leaves the layout and its flow as they were.
  if (solved == terminal::TerminalCountSolved::AskOne && !ConfirmOneTerminal(edits, edits.count)) {
    // Cancel returns a result with `solved` set to AskOne, as OK does; nullopt is kept for a count
    // that could not be used.
    return CountExitDone{solved, edits.read(s)};
  }
  // The callback sees the new count together with the old distances and spacing, since the fitted
  // axis is stored only afterwards. It must not rely on the fitted values.
  edits.store(s, typedAxis);
  afterCount();
  switch (solved) {
    case terminal::TerminalCountSolved::NoTerminals:
      break;
    case terminal::TerminalCountSolved::OneAtStart:
      edits.store(s, axis);
      ShowLength(edits.end, axis.end);
      ShowLength(edits.spacing, axis.spacing);
      break;
    case terminal::TerminalCountSolved::AskOne:
      CentreAndShowOne(edits);
      break;
    case terminal::TerminalCountSolved::Spaced:
    case terminal::TerminalCountSolved::TooClose:
      edits.store(s, axis);
      break;
  }
  // Read back from the project because CentreAndShowOne stores its own copy, which `axis` here
  // does not follow.
  return CountExitDone{solved, edits.read(s)};
}

std::optional<terminal::TerminalSpacingSolved> SpacingEditExit(const PlacementAxisEdits& edits) {
  const std::optional<double> typed = platform::ReadRequired(edits.spacing, edits.spacingBlank);
  if (!typed) return std::nullopt;
  ProjectState& s = State();
  terminal::TerminalAxis axis = edits.read(s);
  const terminal::TerminalSpacingSolved solved =
      SolveTerminalSpacing(platform::ToStoredFloat(*typed), s.*edits.extent, axis, edits.choice);
  switch (solved) {
    case terminal::TerminalSpacingSolved::OneAtStart:
      edits.store(s, axis);
      ShowLength(edits.end, axis.end);
      ShowCount(edits.count, axis.count);
      ShowLength(edits.spacing, axis.spacing);
      break;
    case terminal::TerminalSpacingSolved::AskOne:
      // The question works from the stored axis, so the solver's copy is dropped and Cancel leaves
      // the project untouched.
      AskOneTerminal(edits, edits.spacing);
      break;
    case terminal::TerminalSpacingSolved::Spaced:
      edits.store(s, axis);
      ShowCount(edits.count, axis.count);
      ShowLength(edits.spacing, axis.spacing);
      break;
    case terminal::TerminalSpacingSolved::Refused:
      break;
  }
  return solved;
}

}  // namespace mur5
