#include "design/forms/variable/va8_results_form.h"

#include <QLabel>
#include <QPushButton>

#include "design/project/project_state.h"
#include "design/variable/va8_report.h"
#include "design/variable/va8_result_text.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/qt/forms.h"

namespace mur5 {

TForm29::TForm29(QWidget* owner)
    : VariableResultsForm(owner, "TForm29", "Переменные диффузоры VA-8") {
  platform::BindClick(Button1, [this] { Button1Click(); });
  PageControl1->BindShow(TabSheet1, [this] { TabSheet1Show(); });
  PageControl1->BindShow(TabSheet2, [this] { TabSheet2Show(); });
}

void TForm29::TabSheet1Show() {
  auto results = variable::va8::Va8ResultText(State());
  if (!results) {
    // The label keeps its text.
    platform::Services::Current().ErrorBox(platform::DescribeError(results.error()));
    return;
  }
  variable::va8::StoreVa8WriteBacks(State(), results->stored);
  for (const variable::va8::Va8Message& m : results->messages) {
    if (m.warning) {
      platform::ShowMessage(m.text, "Предупреждение", platform::MsgIcon::Warning);
    } else {
      platform::ShowMessage(m.text, "Информация ", platform::MsgIcon::Information);
    }
  }
  platform::SetLabelText(Label1, platform::ToQt(results->text));
}

void TForm29::TabSheet2Show() {
  platform::SetLabelText(Label2, platform::ToQt(variable::va8::Va8LegendText()));
}

void TForm29::Button1Click() { variable::va8::PrintVa8Report(State()); }

void OpenVa8Results(QWidget* owner) {
  TForm29 form(owner);
  form.exec();
}

}  // namespace mur5
