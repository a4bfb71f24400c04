#include "design/project/wording.h"

namespace mur5 {

platform::ProgramWording Wording() {
  platform::ProgramWording wording;
  wording.inputCaption = "Информация ";
  wording.inputIcon = platform::MsgIcon::Information;
  wording.clearRefusedEdit = false;
  wording.unknownError = "Неизвестная ошибка";
  return wording;
}

}  // namespace mur5
