#include "silencer/core/length_setting_text.h"

#include "platform/core/text.h"

namespace rq {

std::string LengthSettingText(float millimetres) {
  // "%g" drops trailing zeros; more digits only when six do not read back as the same float
  // (nine always do).
  std::string text;
  for (int digits = 6; digits <= 9; ++digits) {
    text = platform::Format("%.*g", digits, static_cast<double>(millimetres));
    if (platform::ReadFloat(text) == millimetres) break;
  }
  return text;
}

}  // namespace rq
