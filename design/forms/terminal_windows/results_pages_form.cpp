#include "design/forms/terminal_windows/results_pages_form.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/forms.h"

namespace mur5 {

ResultsPagesForm::ResultsPagesForm(QWidget* owner, const char* name, const char* caption)
    : platform::LegacyDialog(owner) {
  setObjectName(name);
  platform::SetupFixedDialog(this, 902, 586, caption);
  setFont(platform::LegacyFont("MS Sans Serif", 13));

  PageControl1 = platform::MakePageControl(this, "PageControl1", 0, 0, 902, 586);
  TabSheet1 = platform::AddPage(PageControl1, "TabSheet1", "Воздухораспределение");
  TabSheet2 = platform::AddPage(PageControl1, "TabSheet2", "Результаты");
  TabSheet3 = platform::AddPage(PageControl1, "TabSheet3", "Спецификация");

  const QFont buttonFont = platform::LegacyFont("Arial", 18);
  auto closer = [&](QWidget* page, const char* buttonName) {
    QPushButton* b = platform::MakeButton(page, buttonName, "Закрыть", 672, 526, 153, 24);
    b->setFont(buttonFont);
    return b;
  };
  Image1 = platform::MakeImageBox(TabSheet1, "Image1", 2, 7, 890, 506);
  Button1 = closer(TabSheet1, "Button1");
  Label1 = platform::MakeLabel(TabSheet2, "Label1", "", 9, 9);
  Button2 = closer(TabSheet2, "Button2");
  Label2 = platform::MakeLabel(TabSheet3, "Label2", "", 9, 9);
  Button3 = closer(TabSheet3, "Button3");
  platform::BindClick(Button1, [this] { Button1Click(); });
  platform::BindClick(Button2, [this] { Button2Click(); });
  platform::BindClick(Button3, [this] { Button3Click(); });
  PageControl1->setCurrentWidget(TabSheet1);
}

void ResultsPagesForm::Button1Click() { close(); }
void ResultsPagesForm::Button2Click() { close(); }
void ResultsPagesForm::Button3Click() { close(); }

}  // namespace mur5
