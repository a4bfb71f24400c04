/*
 * Builds a fixed-size window with a results page and a legend page, each holding an empty label
 * and a closing button. The page control is made first, then its pages, then the controls on them,
 * because each step needs the widget from the one before. Both buttons close the dialog, which
 * ends the modal loop in the opening function.
 */
#include "design/forms/swirl_results/swirl_results_form.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/forms.h"

namespace mur5 {

TForm12::TForm12(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm12");
  platform::SetupFixedDialog(this, 902, 586, "Расчет диффузоров");
  setFont(platform::LegacyFont("MS Sans Serif", 13));

  PageControl1 = platform::MakePageControl(this, "PageControl1", 0, 0, 902, 586);
  TabSheet1 = platform::AddPage(PageControl1, "TabSheet1", "Результаты");
  TabSheet3 = platform::AddPage(PageControl1, "TabSheet3", "Спецификация");
  Label1 = platform::MakeLabel(TabSheet1, "Label1", "", 9, 9);
  Button1 = platform::MakeButton(TabSheet1, "Button1", "Закрыть", 672, 526, 153, 24);
  Label2 = platform::MakeLabel(TabSheet3, "Label2", "", 9, 9);
  Button3 = platform::MakeButton(TabSheet3, "Button3", "Закрыть", 672, 526, 153, 24);
  platform::BindClick(Button1, [this] { Button1Click(); });
  platform::BindClick(Button3, [this] { Button3Click(); });
  // Selects the first page explicitly, so the opening page does not depend on how pages are added.
  PageControl1->setCurrentWidget(TabSheet1);
}

void TForm12::Button1Click() { close(); }
void TForm12::Button3Click() { close(); }

void OpenSwirlResults(QWidget* owner) {
  TForm12 form(owner);
  form.exec();
}

}  // namespace mur5
