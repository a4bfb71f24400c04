#include "silencer/core/wording.h"

namespace rq {

platform::ProgramWording Wording() {
  platform::ProgramWording wording;
  wording.inputCaption = "Calculation";
  wording.inputIcon = platform::MsgIcon::Warning;
  wording.clearRefusedEdit = true;
  wording.unknownError = "Unknown error";
  return wording;
}

}  // namespace rq
