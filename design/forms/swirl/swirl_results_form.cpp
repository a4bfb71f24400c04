#include "design/forms/swirl/swirl_results_form.h"

#include <QLabel>
#include <QPushButton>

#include "design/forms/terminal_windows/footer_button.h"
#include "design/project/project_state.h"
#include "design/swirl/swirl_catalogue.h"
#include "design/swirl/swirl_report.h"
#include "design/swirl/swirl_results.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

void ShowError(const platform::Error& error) {
  platform::Services::Current().ErrorBox(platform::DescribeError(error));
}

}  // namespace

TForm12::TForm12(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm12");
  platform::SetupFixedDialog(this, 902, 586, "Расчет диффузоров");
  setFont(platform::LegacyFont("MS Sans Serif", 13));

  PageControl1 = platform::MakePageControl(this, "PageControl1", 0, 0, 902, 586);
  TabSheet1 = platform::AddPage(PageControl1, "TabSheet1", "Результаты");
  TabSheet3 = platform::AddPage(PageControl1, "TabSheet3", "Спецификация");
  Label1 = platform::MakeLabel(TabSheet1, "Label1", "", 9, 9);
  Button2 = MakeFooterButton(TabSheet1, "Button2", "Напечатать", 512);
  Button1 = MakeFooterButton(TabSheet1, "Button1", "Закрыть", 672);
  Label2 = platform::MakeLabel(TabSheet3, "Label2", "", 9, 9);
  Button3 = MakeFooterButton(TabSheet3, "Button3", "Закрыть", 672);
  platform::BindClick(Button2, [this] { Button2Click(); });
  platform::BindClick(Button1, [this] { Button1Click(); });
  platform::BindClick(Button3, [this] { Button3Click(); });
  PageControl1->BindShow(TabSheet1, [this] { TabSheet1Show(); });
  PageControl1->BindShow(TabSheet3, [this] { TabSheet3Show(); });
  PageControl1->setCurrentWidget(TabSheet1);
}

void TForm12::TabSheet1Show() {
  const ProjectState& s = State();
  auto size = ResultsWindowSize(s);
  if (!size) return ShowError(size.error());
  auto results = ComputeSwirlResults(s, *size);
  if (!results) return ShowError(results.error());
  platform::SetLabelText(Label1, platform::ToQt(SwirlResultText(s, *size, *results)));
}

void TForm12::TabSheet3Show() { platform::SetLabelText(Label2, platform::ToQt(SwirlLegendText())); }

void TForm12::Button2Click() {
  const ProjectState& s = State();
  auto size = ResultsWindowSize(s);
  if (!size) return ShowError(size.error());
  PrintSwirlReport(s, *size);
}

void TForm12::Button1Click() { close(); }
void TForm12::Button3Click() { close(); }

void OpenSwirlResults(QWidget* owner) {
  TForm12 form(owner);
  form.exec();
}

}  // namespace mur5
