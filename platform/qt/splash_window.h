#pragma once
// The borderless start-up picture of both programs: shown and painted at once, kept on screen
// until more than five seconds after the main window was built (SplashWait), then closed.

#include <QApplication>
#include <QPixmap>
#include <QWidget>

class QLabel;

namespace platform {

class SplashWindow : public QWidget {
 public:
  // `picture` is the program's own splash picture, shown at 690 × 444 pixels.
  explicit SplashWindow(const QPixmap& picture);

  // Shows the splash centred on the screen and paints it before anything else runs; the client
  // area is 690 × 444 pixels whatever the screen's resolution.
  void FormShow();
  // The wait of the hide: returns when more than five seconds have passed since the call,
  // sleeping rather than spinning; the caller then closes the splash.
  void FormHide();

  QLabel* Image1 = nullptr;

  static constexpr int kWidth = 690;
  static constexpr int kHeight = 444;
};

// The start-up of both programs: the splash is shown and painted, the main window is built,
// the splash waits its five seconds and closes, the main window is shown and made active (a
// window manager would do that; without one the keyboard would go nowhere until a click), then
// the message loop runs until the main window closes. Exceptions go to the caller, which shows
// them in the framework's error box.
template <typename Splash, typename MainWindow>
void RunWithSplash(QApplication& app) {
  Splash splash;
  splash.FormShow();
  MainWindow mainWindow;
  splash.FormHide();
  splash.close();
  mainWindow.show();
  mainWindow.activateWindow();
  app.exec();
}

}  // namespace platform
