/*
 * Reads numbers from edits and answers bad input with a message box followed by a focus move. The
 * readers build on one another: ReadGiven tells blank from filled, the first ReadRequired adds the
 * message, and the later ones add storing and a rule. Caption, icon and the emptying of refused
 * edits are looked up in the current wording at each use.
 */
#include "platform/qt/input_checks.h"

#include <QLineEdit>
#include <QWidget>

#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/core/text.h"
#include "platform/qt/edit_exit.h"
#include "platform/qt/qt_text.h"

namespace platform {

void ShowInputMessage(const std::string& text) {
  const ProgramWording& wording = CurrentWording();
  ShowMessage(text, wording.inputCaption, wording.inputIcon);
}

std::optional<double> ReadGiven(const QLineEdit* edit) {
  if (IsBlank(EditText(edit))) return std::nullopt;
  return EditNumber(edit);
}

std::optional<double> ReadRequired(QLineEdit* edit, const std::string& blankMessage) {
  if (std::optional<double> number = ReadGiven(edit)) return number;
  ShowInputMessage(blankMessage);
  MoveFocus(edit);
  return std::nullopt;
}

bool ReadRequired(QLineEdit* edit, float& field, const std::string& blankMessage) {
  const std::optional<double> number = ReadRequired(edit, blankMessage);
  if (!number) return false;
  field = ToStoredFloat(*number);
  return true;
}

bool ReadRequired(QLineEdit* edit, float& field, const std::string& blankMessage,
                  const ValueRule& rule, RefusedValue refused) {
  // Reading into a local keeps field untouched until the rule has judged the value, in the same
  // float form that would be stored.
  float value = field;
  if (!ReadRequired(edit, value, blankMessage)) return false;
  const std::optional<std::string> refusal = rule(value);
  // Storing happens before RefuseInput, so a kept value is already in the field while the message
  // shows.
  if (!refusal || refused == RefusedValue::Stored) field = value;
  if (!refusal) return true;
  RefuseInput(edit, *refusal);
  return false;
}

bool RefuseNotNumber(QLineEdit* edit, const std::string& message) {
  if (EditReadsAsNumber(edit)) return false;
  RefuseInput(edit, message);
  return true;
}

void RefuseInput(QLineEdit* edit, const std::string& message) {
  ShowInputMessage(message);
  if (CurrentWording().clearRefusedEdit) edit->clear();
  MoveFocus(edit);
}

void ShowFailedCheck(QWidget* form, const FailedCheck& check) {
  ShowMessage(check.text, check.caption, check.icon);
  if (check.focus.empty()) return;
  if (auto* control = form->findChild<QWidget*>(ToQt(check.focus))) MoveFocus(control);
}

}  // namespace platform
