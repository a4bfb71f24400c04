// The silencer program: splash, main window, message loop.
#include <exception>

#include <QApplication>

#include "platform/qt/qt_services.h"
#include "silencer/core/wording.h"
#include "silencer/forms/main_window.h"
#include "silencer/forms/splash.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  rq::NameApplication();
  platform::SetProgramWording(rq::Wording());
  platform::QtServices services;
  platform::Services::Install(&services);
  try {
    platform::RunWithSplash<rq::TSplashForm, rq::TForm1>(app);
  } catch (const std::exception& e) {
    services.ErrorBox(e.what());
  } catch (...) {
    services.ErrorBox(platform::CurrentWording().unknownError);
  }
  return 0;
}
