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

// A distance from a wall or a plan boundary into `field`: `blank` for an empty edit, `below`
// for a distance under `minimum` (below 0 the terminal would stand outside the room). A refused
// distance stays stored, so that "Вычислить" refuses it again with the same message. True when
// the distance was read and accepted.
bool ReadWallDistance(QLineEdit* edit, float& field, const char* blank, const char* below,
                      double minimum);

}  // namespace mur5
