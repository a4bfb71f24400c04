#include "design/report/velocity_text.h"

#include <cmath>

#include "design/project/shown_number.h"
#include "platform/core/text.h"

namespace mur5::report {

std::string VelocityText(std::string_view head, float v) {
  std::string text(head);
  // An infinite or absurd velocity (from a design no check should let through) is not shown.
  if (std::isgreaterequal(static_cast<double>(v), 0.1) && !IsShownNumber(v)) {
    return text + " " + kNotComputed;
  }
  // Compared quietly: a velocity that is not a number reads "< 0.10м/с" and raises nothing.
  text += std::isgreaterequal(static_cast<double>(v), 0.1)
              ? platform::Format(" = %1.2fм/с", static_cast<double>(v))
              : " < 0.10м/с";
  return text;
}

}  // namespace mur5::report
