#include "silencer/core/length_setting_text.h"

#include "platform/core/text.h"

namespace rq {

std::string LengthSettingText(float millimetres) {
  return platform::ShortestFloatText(millimetres);
}

}  // namespace rq
