#include "design/project/shown_number.h"

#include <cmath>
#include <string_view>

#include "platform/core/text.h"

namespace mur5 {

bool IsShownNumber(double value) { return std::isfinite(value) && std::fabs(value) < 1e12; }

std::string ShownLine(const char* format, double value) {
  if (!IsShownNumber(value)) {
    std::string_view head(format);
    head = head.substr(0, head.find('%'));
    while (!head.empty() && (head.back() == ' ' || head.back() == '=' || head.back() == ':')) {
      head.remove_suffix(1);
    }
    return std::string(head) + " " + kNotComputed;
  }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  return platform::Format(format, value);
#pragma GCC diagnostic pop
}

}  // namespace mur5
