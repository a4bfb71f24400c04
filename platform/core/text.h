#pragma once
// Locale-free reading and formatting of numbers, as the legacy programs did them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The number of characters a number is read from, and so the length of a number edit.
inline constexpr std::size_t kNumberTextLength = 31;

// The legacy text-to-number rule: at most the first 31 characters count, leading blanks are
// skipped, the longest decimal prefix ([sign] digits [. digits] [e [sign] digits]) is the
// number, and a text without one reads 0. "inf", "nan" and hexadecimal forms are not numbers
// ("0x10" reads 0). A comma counts as the decimal point ("2,5" reads 2.5, "1,5,3" 1.5), as a
// user who writes decimals with a comma means it. An empty edit means "not given": callers
// test IsBlank() first.
double ReadNumber(std::string_view text);

// True when the text holds a number by that rule ("5", " 2,5", "5abc", "1e"); false for a
// text that reads 0 only because it holds none ("abc", "-", ".", "inf", blanks, "").
bool HoldsNumber(std::string_view text);

// The same, stored as the 32-bit float an edit's value is kept in, rounded to the nearest float
// (so "3.40282347e+38" reads as the largest float). A number beyond the float range becomes an
// infinity of its sign (a defined conversion, never undefined behaviour); range checks then
// refuse it like any too-large value.
float ReadFloat(std::string_view text);

// Stores a value computed in double as the 32-bit float the program keeps, with the same rule:
// the nearest float, beyond the float range an infinity of its sign.
float ToStoredFloat(double value);

// Integer reading with the same prefix rule (the value truncated toward zero, clamped to int).
int ReadInt(std::string_view text);

// True when the text is empty (the legacy "value not given").
bool IsBlank(std::string_view text);

// printf formatting with '.' as decimal separator whatever the process locale.
// Ties round on the exact binary value, as printf does.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The shortest general form ("%g", 6 to 9 significant digits) of `value` that ReadFloat reads
// back as the same float: "500", "62.5", "3.4028235e+38". An infinity is written as a number
// that reads back as that infinity ("1e+39", "-1e+39"); NaN, which no text reads back as, as
// "nan".
std::string ShortestFloatText(float value);

// Format(format, value) when that text has at most `width` characters, else the shortest text
// that reads back as the same value: ShortestFloatText when `value` is a float, else the
// shortest "%g" form of the double (at most 24 characters). For an edit that holds `width`
// characters, so that showing a value and leaving the edit never changes what is stored.
std::string FormatWithin(std::size_t width, const char* format, double value);

// The legacy stream reading of one number from a text: skips white space (line ends too),
// reads the longest decimal prefix; nullopt when no number stands at the position.
// `pos` moves past what was read.
std::optional<double> ScanNumber(std::string_view text, size_t& pos);

}  // namespace platform
