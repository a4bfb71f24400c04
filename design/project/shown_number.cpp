#include "design/project/shown_number.h"

#include <cmath>

#include "platform/core/text.h"

namespace mur5 {

bool IsShownNumber(double value) { return std::isfinite(value) && std::fabs(value) < 1e12; }

std::string ShownNumber(const char* format, double value) {
  if (!IsShownNumber(value)) return kNotComputed;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  return platform::Format(format, value);
#pragma GCC diagnostic pop
}

}  // namespace mur5
