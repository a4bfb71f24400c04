#include "design/forms/nozzle/wall_nozzle_results_form.h"

#include <QAction>
#include <QLabel>

#include "design/forms/nozzle/nozzle_plan_form.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/nozzle/wall_nozzle_report.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/wall_nozzle_picture.h"
#include "design/nozzle/wall_nozzle_results_text.h"
#include "design/project/project_state.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/qt/forms.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"

namespace mur5 {

TForm37::TForm37(QWidget* owner) : ResultsPagesForm(owner, "TForm37", "Сопла") {
  AddPrintButtons([this] { Button4Click(); });
  ShowPlacement1 = AddPictureMenu({{"Вид размещения", "ShowPlacement1"}})[0];
  connect(ShowPlacement1, &QAction::triggered, platform::Guard([this] { ShowPlacement1Click(); }));
  PageControl1->BindShow(TabSheet1, [this] { TabSheet1Show(); });
  PageControl1->BindShow(TabSheet2, [this] { TabSheet2Show(); });
  PageControl1->BindShow(TabSheet3, [this] { TabSheet3Show(); });
}

void TForm37::TabSheet1Show() {
  const auto message = Image1->SetDrawing([](platform::Canvas& canvas) {
    return DrawWallNozzlePicture(canvas, State(), NozzleCases());
  });
  if (message) platform::ShowFailedCheck(this, *message);
}

void TForm37::TabSheet2Show() {
  auto text = nozzle::WallNozzleResultText(State());
  if (!text) {
    platform::Services::Current().ErrorBox(platform::DescribeError(text.error()));
    return;
  }
  platform::SetLabelText(Label1, platform::ToQt(*text));
}

void TForm37::TabSheet3Show() {
  platform::SetLabelText(Label2,
                         platform::ToQt(nozzle::NozzleLegendText(nozzle::NozzleWindow::Wall)));
}

void TForm37::ShowPlacement1Click() { OpenNozzlePlanView(this); }

void TForm37::Button4Click() { wall_nozzle::PrintWallNozzleReport(State(), NozzleCases()); }

void OpenWallNozzleResults(QWidget* owner) {
  TForm37 form(owner);
  form.exec();
}

}  // namespace mur5
