#include "silencer/forms/help_dialog.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/core/program_folder.h"
#include "platform/core/services.h"
#include "platform/core/text_file.h"
#include "platform/qt/forms.h"
#include "silencer/core/wording.h"

namespace rq {

HelpDialog::HelpDialog(QWidget* owner, const QString& html, const std::string& folder)
    : QDialog(owner) {
  setObjectName("HelpDialog");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  setWindowTitle("Tarvo RQ - Help");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  TextBrowser1 = new QTextBrowser(this);
  TextBrowser1->setObjectName("TextBrowser1");
  TextBrowser1->setOpenExternalLinks(false);
  TextBrowser1->setSearchPaths({platform::ToQt(folder)});
  TextBrowser1->setHtml(html);

  Button1 = platform::MakeButton(this, "Button1", "Close", 0, 0, 100, 30);
  Button1->setFixedSize(Button1->size());
  platform::BindClick(Button1, [this] { accept(); });

  // The page takes what the window gives it; the window may be resized.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TextBrowser1);
  layout->addWidget(Button1, 0, Qt::AlignRight);

  resize(platform::Px(720), platform::Px(556));
  platform::CenterOnScreen(this);
}

void ShowHelp(QWidget* owner) {
  const std::string folder = platform::ProgramFolder();
  const std::string path = folder + kHelpFileName;
  auto page = platform::ReadWholeFile(path);
  if (!page) {
    platform::ShowMessage(
        "Error: Can not open the help file !\n" + path + ": " + DescribeFileReason(page.error()),
        kErrorCaption, platform::MsgIcon::Warning);
    return;
  }
  HelpDialog help(owner, platform::ToQt(*page), folder);
  help.exec();
}

}  // namespace rq
