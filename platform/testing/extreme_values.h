#pragma once
// For tests that feed a results text the values a damaged project file can hold: the values,
// the check that no text shows them as numbers, and the floating-point traps of the test main
// switched off while such values run through the calculation (inf − inf and comparisons with a
// NaN are what they are meant to meet there; the text is the thing under test).

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <string>

namespace air_testing {

inline constexpr float kExtremeFloats[] = {INFINITY, -INFINITY, NAN,     1e30f,
                                           -1e30f,   FLT_MAX,   -FLT_MAX};

// Whether `text` shows a number no design gives: "inf", "nan" or a run of 13 digits or more.
inline bool ShowsAbsurdNumber(const std::string& text) {
  if (text.find("inf") != std::string::npos || text.find("nan") != std::string::npos) return true;
  int digits = 0;
  for (const char c : text) {
    digits = c >= '0' && c <= '9' ? digits + 1 : 0;
    if (digits >= 13) return true;
  }
  return false;
}

// The traps off for its lifetime; on again, with no flag left raised, after it.
class QuietFloatingPoint {
 public:
  QuietFloatingPoint() : m_traps(fegetexcept()) { fedisableexcept(FE_ALL_EXCEPT); }
  ~QuietFloatingPoint() {
    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(m_traps);
  }
  QuietFloatingPoint(const QuietFloatingPoint&) = delete;
  QuietFloatingPoint& operator=(const QuietFloatingPoint&) = delete;

 private:
  int m_traps;
};

}  // namespace air_testing
