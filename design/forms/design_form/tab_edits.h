#pragma once
// How the tabs of the design form show and read their number edits.

#include <optional>

class QLineEdit;

namespace mur5 {

// Shows `value` with a printf format when it is greater than 0; otherwise the edit keeps its
// text.
void ShowPositive(QLineEdit* edit, const char* format, float value);

// Shows a count ("%d").
void ShowCount(QLineEdit* edit, int count);

// The number of an edit that may be left empty, as the program's float; nullopt when the edit
// is blank (not given). An edit that still shows what the program put there gives the value
// shown (platform::EditNumber).
std::optional<float> ReadGivenFloat(const QLineEdit* edit);

}  // namespace mur5
