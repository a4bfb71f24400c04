// The silencer program: splash, main window, message loop.
#include <exception>

#include <QApplication>

#include "platform/qt/qt_services.h"
#include "silencer/core/main_window.h"
#include "silencer/core/splash.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  rq::NameApplication();
  platform::QtServices services;
  platform::Services::Install(&services);
  try {
    rq::TSplashForm splash;
    splash.FormShow();
    rq::TForm1 mainWindow;
    // The splash stays more than five seconds after the main window was built.
    splash.FormHide();
    splash.close();
    mainWindow.show();
    app.exec();
  } catch (const std::exception& e) {
    services.ErrorBox(e.what());
  } catch (...) {
    services.ErrorBox("Unknown error");
  }
  return 0;
}
