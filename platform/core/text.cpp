#include "platform/core/text.h"

#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace platform {
namespace {

// The "C" locale, made once; uselocale() switches only this thread, so the process locale
// that Qt sets from the environment is left alone.
locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
  return loc;
}

class CLocaleScope {
 public:
  CLocaleScope() : m_previous(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(m_previous); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t m_previous;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Length of the longest decimal number at the start of `s`; 0 when there is none.
size_t DecimalPrefix(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < s.size() && IsDigit(s[j])) ++j, ++expDigits;
    if (expDigits > 0) i = j;
  }
  return i;
}

double ParseDecimal(std::string_view number) {
  std::string copy(number);
  CLocaleScope scope;
  return std::strtod(copy.c_str(), nullptr);
}

}  // namespace

namespace {

// The number part of a typed text: its first 31 characters, a comma read as a point, the
// leading blanks skipped.
std::string TypedNumber(std::string_view text) {
  // A comma is the decimal point many users type by habit: read as a point, "2,5" is 2.5, not
  // a silent 2. Files are read with ScanNumber and keep their points.
  std::string typed(text.substr(0, kNumberTextLength));
  for (char& c : typed) {
    if (c == ',') c = '.';
  }
  size_t i = 0;
  while (i < typed.size() && IsSpace(typed[i])) ++i;
  return typed.substr(i);
}

}  // namespace

double ReadNumber(std::string_view text) {
  const std::string number = TypedNumber(text);
  const size_t n = DecimalPrefix(number);
  return n == 0 ? 0.0 : ParseDecimal(std::string_view(number).substr(0, n));
}

bool HoldsNumber(std::string_view text) { return DecimalPrefix(TypedNumber(text)) > 0; }

// IEEE conversion rounds to the nearest float; only a value at least half a unit beyond the
// largest float becomes an infinity. (Every double lies between two floats or infinities, so
// the conversion is defined for all of them.)
float ToStoredFloat(double v) { return static_cast<float>(v); }

float ReadFloat(std::string_view text) { return ToStoredFloat(ReadNumber(text)); }

int ReadInt(std::string_view text) {
  double v = std::trunc(ReadNumber(text));
  if (!(v > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (!(v < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

bool IsBlank(std::string_view text) { return text.empty(); }

std::string Format(const char* format, ...) {
  CLocaleScope scope;
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out;
  if (n > 0) {
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(n));
  }
  va_end(args);
  return out;
}

std::string ShortestFloatText(float value) {
  if (std::isinf(value)) return value > 0 ? "1e+39" : "-1e+39";
  std::string text;
  for (int digits = 6; digits <= 9; ++digits) {  // nine digits always read back
    text = Format("%.*g", digits, static_cast<double>(value));
    if (ReadFloat(text) == value) break;
  }
  return text;
}

std::string FormatWithin(std::size_t width, const char* format, double value) {
  std::string text = Format(format, value);
  if (text.size() <= width) return text;
  if (std::isnan(value) || static_cast<double>(static_cast<float>(value)) == value) {
    return ShortestFloatText(static_cast<float>(value));
  }
  for (int digits = 6; digits <= 17; ++digits) {  // seventeen digits always read back
    text = Format("%.*g", digits, value);
    if (ReadNumber(text) == value) break;
  }
  return text;
}

std::optional<double> ScanNumber(std::string_view text, size_t& pos) {
  size_t i = pos;
  while (i < text.size() && IsSpace(text[i])) ++i;
  size_t n = DecimalPrefix(text.substr(i));
  if (n == 0) {
    pos = i;
    return std::nullopt;
  }
  pos = i + n;
  return ParseDecimal(text.substr(i, n));
}

}  // namespace platform
