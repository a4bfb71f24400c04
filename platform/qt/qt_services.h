#pragma once
// The program's Services on Qt: message boxes (QMessageBox), the framework's error box, Qt's
// own (non-native) file dialogs, the print dialog, the primary screen's resolution and the
// monotonic clock. The program installs one at start-up:
//   platform::QtServices services;  platform::Services::Install(&services);
// Boxes and dialogs are modal to the active window.

#include <QStringList>
#include <string>

#include "platform/core/services.h"

class QWidget;

namespace platform {

class QtServices : public Services {
 public:
  // Also makes a closing box or dialog give the activation back (ReturnActivationAfterModals).
  QtServices();

  // Caption, icon and buttons as asked; the button labels are Qt's own (translated with the
  // program's Qt translations). Closing the box answers Cancel where there is one, No for
  // Yes/No, otherwise OK.
  MsgAnswer MessageBox(const MessageRequest& request) override;
  // A critical box with `text`, under the application's display name.
  void ErrorBox(const std::string& text) override;
  // The chosen path with the default extension added when the typed name has none; the
  // folder becomes the current directory when the request asks for it. nullopt on cancel.
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
  // A QtPrinterJob on the printer chosen, nullptr on cancel.
  std::unique_ptr<PrintJob> PrintDialog() override;
  // The primary screen's logical dots per inch, rounded (96 without a screen).
  int ScreenPixelsPerInch() override;
  Clock::time_point Now() override { return Clock::now(); }
  void Sleep(Clock::duration d) override;
};

// The legacy filter "description|patterns|description|patterns..." (patterns separated by ';')
// as Qt name filters "description (patterns)"; "*.*" becomes "*", which is what it meant.
// Pairs without a pattern are dropped.
QStringList QtNameFilters(const std::string& legacyFilter);

// The window a box or dialog is modal to: the active modal dialog, else the active window.
QWidget* DialogParent();

}  // namespace platform
