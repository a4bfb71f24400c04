#pragma once
// The silencer program's help: its own page "Rq3.html" beside the program, shown in a window
// of its own.

#include <QDialog>
#include <string>

class QTextBrowser;
class QPushButton;

namespace rq {

// The program's help page, which lies beside the program.
inline constexpr const char* kHelpFileName = "Rq3.html";

// A modal window with the help page and a "Close" button; links inside the page follow
// within the window.
class HelpDialog : public QDialog {
  Q_OBJECT

 public:
  // `html` is the page's text; `folder` (trailing '/') is where its links and pictures lie.
  HelpDialog(QWidget* owner, const QString& html, const std::string& folder);

  QTextBrowser* TextBrowser1 = nullptr;
  QPushButton* Button1 = nullptr;
};

// Opens the help page of the program folder modally with `owner` as owner. When the page cannot
// be read, says so in a "Calculation" warning that names the file, and opens nothing.
void ShowHelp(QWidget* owner);

}  // namespace rq
