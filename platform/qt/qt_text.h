#pragma once
// The one spelling of the conversion between Qt's strings and the program's UTF-8 strings,
// and of a number shown in an edit.

#include <QString>
#include <string>
#include <string_view>

class QLineEdit;

namespace platform {

QString ToQt(std::string_view utf8);
std::string ToUtf8(const QString& text);

// The edit's text, UTF-8.
std::string EditText(const QLineEdit* edit);
// Shows `value` in `edit` with a printf format ("%1.1f"), '.' as the decimal separator. A text
// longer than the edit holds (its maximum length) is shown in the shortest form that reads back
// as the same value (platform::FormatWithin), so that leaving the edit stores what was there.
// The edit remembers the exact value behind the text it now shows (EditNumber).
void ShowNumber(QLineEdit* edit, const char* format, double value);

// The number of the edit's text (ReadNumber). While the edit still holds the text that
// ShowNumber put there and the user has not edited it, the exact value that was shown instead:
// tabbing through an edit that shows a rounded value ("4.00" for 4.004) gives back the value,
// not its rounded text. A blank edit reads 0; callers test IsBlank first.
double EditNumber(const QLineEdit* edit);

// True while the edit still shows what ShowNumber put there, untouched by the user.
bool ShowsProgramNumber(const QLineEdit* edit);

// False when the edit holds text of the user's that holds no number ("abc", "-", "."), which
// EditNumber would read as 0; true for a blank edit, a number, and what ShowNumber put there.
bool EditReadsAsNumber(const QLineEdit* edit);

}  // namespace platform
