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
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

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

double ReadNumber(std::string_view text) {
  text = text.substr(0, 31);
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  text.remove_prefix(i);
  size_t n = DecimalPrefix(text);
  return n == 0 ? 0.0 : ParseDecimal(text.substr(0, n));
}

float ToStoredFloat(double v) {
  if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (v < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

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
