#pragma once
// Locale-free reading and formatting of numbers, as the legacy programs did them.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The legacy text-to-number rule: at most the first 31 characters count, leading blanks are
// skipped, the longest decimal prefix ([sign] digits [. digits] [e [sign] digits]) is the
// number, and a text without one reads 0. "inf", "nan" and hexadecimal forms are not numbers
// ("0x10" reads 0). An empty edit means "not given": callers test IsBlank() first.
double ReadNumber(std::string_view text);

// The same, stored as the 32-bit float an edit's value is kept in. A number beyond the float
// range becomes an infinity of its sign (a defined conversion, never undefined behaviour);
// range checks then refuse it like any too-large value.
float ReadFloat(std::string_view text);

// Stores a value computed in double as the 32-bit float the program keeps, with the same rule:
// beyond the float range an infinity of its sign.
float ToStoredFloat(double value);

// Integer reading with the same prefix rule (the value truncated toward zero, clamped to int).
int ReadInt(std::string_view text);

// True when the text is empty (the legacy "value not given").
bool IsBlank(std::string_view text);

// printf formatting with '.' as decimal separator whatever the process locale.
// Ties round on the exact binary value, as printf does.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The legacy stream reading of one number from a text: skips white space (line ends too),
// reads the longest decimal prefix; nullopt when no number stands at the position.
// `pos` moves past what was read.
std::optional<double> ScanNumber(std::string_view text, size_t& pos);

}  // namespace platform
