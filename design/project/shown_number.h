#pragma once
// A number as a results text or a report shows it. A value that is not finite, or so large
// that no design gives it (10^12 and more: a 39-digit float from a damaged file), is not shown
// as a number: its line says "не вычисляется" instead, never "inf", "nan" or the digits.

#include <string>

namespace mur5 {

inline constexpr const char* kNotComputed = "не вычисляется";

// True for a finite value below 10^12 in size.
bool IsShownNumber(double value);

// platform::Format(format, value) for a value IsShownNumber takes (`format` holds exactly one
// floating-point conversion); else the line is left with the text before the conversion, less
// a closing "=" or ":", and kNotComputed: "длина = %1.1fм" gives "длина не вычисляется".
std::string ShownLine(const char* format, double value);

// The same for a line of two numbers (`format` holds exactly two floating-point conversions),
// both shown or neither: "Vol = %1.1fл/с   ( %1.1fм3/час )" gives "Vol не вычисляется" when
// either is one IsShownNumber refuses.
std::string ShownPairLine(const char* format, double first, double second);

// The same for a line whose one number stands in a bracket that names it, "… ( L=%1.1fм ) : vL":
// for a value IsShownNumber refuses the bracket reads "( L не вычисляется )" and the rest of
// the line stays.
std::string ShownPlaceLine(const char* format, double value);

}  // namespace mur5
