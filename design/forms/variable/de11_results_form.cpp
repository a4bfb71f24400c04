#include <QLabel>
#include <QPushButton>

#include "design/forms/variable/variable_results_form.h"
#include "design/project/project_state.h"
#include "design/variable/de11_report.h"
#include "design/variable/de11_result_text.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/qt/forms.h"
#include "platform/qt/page_control.h"

namespace mur5 {

TForm26::TForm26(QWidget* owner)
    : VariableResultsForm(owner, "TForm26", "Переменные диффузоры DE-11") {
  platform::BindClick(Button1, [this] { Button1Click(); });
  PageControl1->BindShow(TabSheet1, [this] { TabSheet1Show(); });
  PageControl1->BindShow(TabSheet2, [this] { TabSheet2Show(); });
}

void TForm26::TabSheet1Show() {
  auto page = variable::De11ResultsPageOf(State());
  if (!page) {
    platform::Services::Current().ErrorBox(platform::DescribeError(page.error()));
    return;
  }
  if (!page->pageCaption.empty()) {
    PageControl1->setTabText(PageControl1->indexOf(TabSheet1), platform::ToQt(page->pageCaption));
  }
  for (const platform::MessageRequest& m : page->messages) {
    platform::ShowMessage(m.text, m.caption, m.icon);
  }
  platform::SetLabelText(Label1, platform::ToQt(page->text));
}

void TForm26::TabSheet2Show() {
  platform::SetLabelText(Label2, platform::ToQt(variable::De11LegendText()));
}

void TForm26::Button1Click() { variable::PrintDe11Report(State()); }

void OpenDe11Results(QWidget* owner) {
  TForm26 form(owner);
  form.exec();
}

}  // namespace mur5
