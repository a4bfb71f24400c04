/*
 * Turns a results line's printf format and its values into text, testing the values before
 * anything is formatted. A refused value never reaches platform::Format; the line is instead cut
 * out of the format string itself.
 */
#include "design/project/shown_number.h"

#include <cmath>
#include <string_view>

#include "platform/core/text.h"

namespace mur5 {

// The bound is strict, so 1e12 itself is refused while 999999999999 passes, with either sign.
bool IsShownNumber(double value) { return std::isfinite(value) && std::fabs(value) < 1e12; }

namespace {

// The text before the first conversion, less a closing "=" or ":", and kNotComputed.
std::string NotComputedLine(const char* format) {
  std::string_view head(format);
  head = head.substr(0, head.find('%'));
  // Spaces and signs are stripped in any mix, so "Vol = " ends as "Vol"; a format that starts with
  // its conversion leaves an empty head.
  while (!head.empty() && (head.back() == ' ' || head.back() == '=' || head.back() == ':')) {
    head.remove_suffix(1);
  }
  return std::string(head) + " " + kNotComputed;
}

}  // namespace

std::string ShownLine(const char* format, double value) {
  if (!IsShownNumber(value)) return NotComputedLine(format);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  return platform::Format(format, value);
#pragma GCC diagnostic pop
}

std::string ShownPlaceLine(const char* format, double value) {
  const std::string_view f(format);
  const size_t conversion = f.find('%');
  const size_t open = f.rfind("( ", conversion);
  const size_t equals = f.rfind('=', conversion);
  const size_t close = f.find(" )", conversion);
  // An "=" before the bracket belongs to other text, so that line goes to ShownLine, as does one
  // without a complete bracket.
  if (IsShownNumber(value) || conversion == std::string_view::npos ||
      open == std::string_view::npos || equals == std::string_view::npos || equals < open ||
      close == std::string_view::npos) {
    return ShownLine(format, value);
  }
  // Cuts from the "=" up to the " )": "( L=%1.1fм ) : vL" keeps "( L" and " ) : vL".
  return std::string(f.substr(0, equals)) + " " + kNotComputed + std::string(f.substr(close));
}

std::string ShownPairLine(const char* format, double first, double second) {
  if (!IsShownNumber(first) || !IsShownNumber(second)) return NotComputedLine(format);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  return platform::Format(format, first, second);
#pragma GCC diagnostic pop
}

}  // namespace mur5
