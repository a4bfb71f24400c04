// The design program: splash, main window, message loop.
#include <exception>

#include <QApplication>

#include "design/forms/main_window/main_window.h"
#include "design/forms/main_window/splash.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_translations.h"
#include "design/project/wording.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The name only (not a display name, which Qt would append to every window title): the error
  // box takes it as its caption.
  QApplication::setApplicationName("Tarvo MUR");
  // The program speaks Russian, and so do Qt's own buttons and dialogs.
  platform::LoadQtTranslations("ru");
  platform::SetProgramWording(mur5::Wording());
  platform::QtServices services;
  platform::Services::Install(&services);
  try {
    platform::RunWithSplash<mur5::TSplashForm, mur5::TForm1>(app);
  } catch (const std::exception& e) {
    services.ErrorBox(e.what());
  } catch (...) {
    services.ErrorBox(platform::CurrentWording().unknownError);
  }
  return 0;
}
