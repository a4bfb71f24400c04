/*
 * Loads the logo matching the screen's resolution into a label, or reports the path that failed.
 */
#include "platform/qt/program_logo.h"

#include <QLabel>
#include <QPixmap>
#include <string>

#include "platform/core/program_folder.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/core/splash_rules.h"
#include "platform/qt/qt_text.h"

namespace platform {

bool ShowProgramLogo(QLabel* image) {
  // The two parts are joined as they are, with no separator added between folder and file name.
  const std::string path =
      ProgramFolder() + LogoFileName(Services::Current().ScreenPixelsPerInch());
  QPixmap logo;
  if (!logo.load(ToQt(path))) {
    Services::Current().ErrorBox(
        DescribeError(Error{.code = ErrorCode::PictureNotOpened, .file = path}));
    return false;
  }
  image->setPixmap(logo);
  return true;
}

}  // namespace platform
