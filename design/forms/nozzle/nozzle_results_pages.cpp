#include "design/forms/nozzle/nozzle_results_pages.h"

#include <QAction>
#include <QLabel>

#include "design/forms/nozzle/nozzle_plan_form.h"
#include "design/nozzle/nozzle_results_text.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/qt/forms.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"

namespace mur5 {

NozzleResultsForm::NozzleResultsForm(QWidget* owner, const Pages& pages)
    : ResultsPagesForm(owner, pages.name, "Сопла"), m_pages(pages) {
  if (pages.print != nullptr) {
    AddPrintButtons([this] { Button4Click(); });
  } else {
    AddPrintButtons();
  }
  ShowPlacement1 = AddPictureMenu({{"Вид размещения", "ShowPlacement1"}})[0];
  connect(ShowPlacement1, &QAction::triggered, platform::Guard([this] { ShowPlacement1Click(); }));
  PageControl1->BindShow(TabSheet1, [this] { TabSheet1Show(); });
  PageControl1->BindShow(TabSheet2, [this] { TabSheet2Show(); });
  PageControl1->BindShow(TabSheet3, [this] { TabSheet3Show(); });
}

void NozzleResultsForm::TabSheet1Show() {
  const auto message = Image1->SetDrawing([picture = m_pages.picture](platform::Canvas& canvas) {
    return picture(canvas, State(), nozzle::NozzleCases());
  });
  if (message) platform::ShowFailedCheck(this, *message);
}

void NozzleResultsForm::TabSheet2Show() {
  auto text = m_pages.text(State(), lookup::KeptTables());
  if (!text) {
    platform::Services::Current().ErrorBox(platform::DescribeError(text.error()));
    return;
  }
  platform::SetLabelText(Label1, platform::ToQt(*text));
}

void NozzleResultsForm::TabSheet3Show() {
  platform::SetLabelText(Label2, platform::ToQt(nozzle::NozzleLegendText(m_pages.legend)));
}

void NozzleResultsForm::ShowPlacement1Click() { OpenNozzlePlanView(this); }

void NozzleResultsForm::Button4Click() { m_pages.print(State(), nozzle::NozzleCases()); }

}  // namespace mur5
