#pragma once
// The result of a failed "Вычислить" check, with no Qt in it. A check is a plain function over
// the state record that returns the first check that fails, or nothing when all pass; the form
// only shows it (platform::ShowFailedCheck in platform/qt/input_checks.h: the message box, then
// the focus to the named control). For example, the grille tab's jet angle
// (design/grille/grille_checks.h):
//
//   std::optional<platform::FailedCheck> JetAngleCheck(const ProjectState& s);
//
//   if (auto failed = JetAngleCheck(State())) platform::ShowFailedCheck(this, *failed);

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/program_wording.h"
#include "platform/core/services.h"

namespace platform {

struct FailedCheck {
  std::string text;     // the message
  std::string caption;  // the message box's caption, exact (trailing blanks included)
  MsgIcon icon = MsgIcon::Information;
  std::string focus;  // object name of the control that gets the focus; empty: none
};

// A failed check worded as the running program's input message: its caption and icon.
inline FailedCheck InputCheckFailed(std::string text, std::string focus) {
  const ProgramWording& wording = CurrentWording();
  return FailedCheck{std::move(text), wording.inputCaption, wording.inputIcon, std::move(focus)};
}

// An error that ends a drawing (a product table that cannot be read) as a picture's answer: the
// running program's words for it with the error icon; a window that shows it in its error box
// shows the text alone.
inline FailedCheck ErrorAsFailedCheck(const Error& error) {
  return FailedCheck{DescribeError(error), {}, MsgIcon::Error, {}};
}

// The same as a check block's answer, for `return Fails("…", "Edit12");` (no focus: empty).
inline std::optional<FailedCheck> Fails(std::string text, std::string focus = {}) {
  return InputCheckFailed(std::move(text), std::move(focus));
}

// How the value of a row of a check table fails: compared with the row's limit, quietly (a
// value that is not a number is refused only by NotAbove, as `!(value > limit)` refuses it).
enum class Refused {
  Equal,     // value == limit (a value not given: 0)
  NotAbove,  // !(value > limit)
  Below,     // value < limit
  Above,     // value > limit
  NotBelow,  // value >= limit
};

// A row of a check block's table: when it `applies` and its `value` fails `test` against
// `limit`, the check fails with `text`, the focus to `focus`.
struct CheckRow {
  bool applies;
  double value;
  Refused test;
  double limit;
  const char* text;
  const char* focus;
};

// The first row that applies and fails, in order, as the running program's input message;
// nothing when none does. Each row's test is made only when the rows before it passed.
inline std::optional<FailedCheck> FirstFailedRow(std::initializer_list<CheckRow> rows) {
  for (const CheckRow& r : rows) {
    if (!r.applies) continue;
    bool failed = false;
    switch (r.test) {
      case Refused::Equal:
        failed = r.value == r.limit;
        break;
      case Refused::NotAbove:
        failed = !std::isgreater(r.value, r.limit);
        break;
      case Refused::Below:
        failed = std::isless(r.value, r.limit);
        break;
      case Refused::Above:
        failed = std::isgreater(r.value, r.limit);
        break;
      case Refused::NotBelow:
        failed = std::isgreaterequal(r.value, r.limit);
        break;
    }
    if (failed) return InputCheckFailed(r.text, r.focus);
  }
  return std::nullopt;
}

}  // namespace platform
