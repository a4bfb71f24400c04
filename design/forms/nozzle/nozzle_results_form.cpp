#include "design/forms/nozzle/nozzle_results_form.h"

#include <QAction>
#include <QLabel>

#include "design/forms/nozzle/nozzle_plan_form.h"
#include "design/nozzle/duct_nozzle_picture.h"
#include "design/nozzle/duct_nozzle_results_text.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/project/project_state.h"
#include "platform/core/services.h"
#include "platform/qt/forms.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"

namespace mur5 {

void OpenWallNozzleResults(QWidget* owner) {
  TForm37 form(owner);
  form.exec();
}

void OpenCeilingNozzleResults(QWidget* owner) {
  TForm39 form(owner);
  form.exec();
}

TForm40::TForm40(QWidget* owner) : ResultsPagesForm(owner, "TForm40", "Сопла") {
  nozzle::RefreshDuctVelocityClass(State());
  AddPrintButtons();
  AddPictureMenu();
  connect(ShowPlacement1, &QAction::triggered, platform::Guard([this] { ShowPlacement1Click(); }));
  PageControl1->BindShow(TabSheet1, [this] { TabSheet1Show(); });
  PageControl1->BindShow(TabSheet2, [this] { TabSheet2Show(); });
  PageControl1->BindShow(TabSheet3, [this] { TabSheet3Show(); });
}

void TForm40::TabSheet1Show() {
  const auto message = Image1->SetDrawing([](platform::Canvas& canvas) {
    return DrawDuctNozzlePicture(canvas, State(), NozzleCases());
  });
  if (message) platform::ShowFailedCheck(this, *message);
}

void TForm40::TabSheet2Show() {
  auto text = nozzle::DuctNozzleResultText(State());
  if (!text) {
    platform::Services::Current().ErrorBox(platform::DescribeError(text.error()));
    return;
  }
  platform::SetLabelText(Label1, platform::ToQt(*text));
}

void TForm40::TabSheet3Show() {
  platform::SetLabelText(Label2, platform::ToQt(nozzle::NozzleLegendText(nozzle::NozzleWindow::Duct)));
}

void TForm40::ShowPlacement1Click() { OpenNozzlePlanView(this); }

void OpenDuctNozzleResults(QWidget* owner) {
  TForm40 form(owner);
  form.exec();
}

}  // namespace mur5
