#pragma once
// The program's input messages on a form: a required number read from an edit, a value the
// form refuses, a failed check. Caption and icon come from the running program's wording
// (program_wording.h): "Информация " with the information icon in the design program,
// "Calculation" with the warning icon in the silencer program, which also empties an edit
// whose value it refuses.

#include <functional>
#include <optional>
#include <string>

#include "platform/core/failed_check.h"

class QLineEdit;
class QWidget;

namespace platform {

// The program's input message: `text` with the program's caption and icon, OK.
void ShowInputMessage(const std::string& text);

// Every reader here takes the edit's number by EditNumber (qt_text.h): an edit that still shows
// what the program put there gives the exact value shown, not its rounded text.

// A number that may be left out: nullopt for a blank edit (not given), else the edit's number.
std::optional<double> ReadGiven(const QLineEdit* edit);

// A required number: the number of the edit's text (ReadNumber). A blank edit is "not given":
// the input message `blankMessage` is shown, the focus goes back to the edit, and the result is
// empty (the caller stops).
std::optional<double> ReadRequired(QLineEdit* edit, const std::string& blankMessage);
// The same into `field`, stored as the program's float (ReadFloat); false for a blank edit,
// which leaves the field as it was.
bool ReadRequired(QLineEdit* edit, float& field, const std::string& blankMessage);

// A rule on a value read: the message of a refused value, nothing when it is accepted.
using ValueRule = std::function<std::optional<std::string>(float value)>;
// What becomes of a value the rule refuses.
enum class RefusedValue { Stored, NotStored };
// ReadRequired held to `rule`: a refused value is refused as RefuseInput does, and stored in
// `field` or not as `refused` says. True when the value was read and accepted.
bool ReadRequired(QLineEdit* edit, float& field, const std::string& blankMessage,
                  const ValueRule& rule, RefusedValue refused);

// A text typed into `edit` that holds no number (EditReadsAsNumber) is refused as RefuseInput
// refuses it, with the edit's own `message`: true then, and the caller stores nothing. For the
// edits that take a blank silently, so that "abc" is neither taken as 0 nor as not given.
bool RefuseNotNumber(QLineEdit* edit, const std::string& message);

// Refuses the value of `edit`: the input message `message`, the edit emptied when the program
// empties refused edits, and the focus back to the edit.
void RefuseInput(QLineEdit* edit, const std::string& message);

// Shows a failed check: its message box, then the focus to the child of `form` whose object
// name the check gives (nothing when there is none of that name).
void ShowFailedCheck(QWidget* form, const FailedCheck& check);

}  // namespace platform
