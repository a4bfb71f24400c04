#include "design/forms/variable/variable_results_form.h"

#include <QLabel>
#include <QPushButton>

#include "design/forms/terminal_windows/footer_button.h"
#include "platform/qt/forms.h"

namespace mur5 {

VariableResultsForm::VariableResultsForm(QWidget* owner, const char* name, const char* caption)
    : platform::LegacyDialog(owner) {
  setObjectName(name);
  platform::SetupFixedDialog(this, 902, 586, caption);
  setFont(platform::LegacyFont("MS Sans Serif", 13));

  PageControl1 = platform::MakePageControl(this, "PageControl1", 0, 0, 902, 586);
  TabSheet1 = platform::AddPage(PageControl1, "TabSheet1", "Результаты");
  TabSheet2 = platform::AddPage(PageControl1, "TabSheet2", "Спецификация");

  Label1 = platform::MakeLabel(TabSheet1, "Label1", "", 9, 9);
  Button1 = MakeFooterButton(TabSheet1, "Button1", "Напечатать", 512);
  Button3 = MakeFooterButton(TabSheet1, "Button3", "Закрыть", 672);
  Label2 = platform::MakeLabel(TabSheet2, "Label2", "", 9, 9);
  Button4 = MakeFooterButton(TabSheet2, "Button4", "Закрыть", 672);
  platform::BindClick(Button3, [this] { Button3Click(); });
  platform::BindClick(Button4, [this] { Button4Click(); });
  PageControl1->setCurrentWidget(TabSheet1);
}

void VariableResultsForm::Button3Click() { close(); }
void VariableResultsForm::Button4Click() { close(); }

}  // namespace mur5
