#include "design/forms/grille/grille_results_form.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "design/forms/grille/plan_view_form.h"
#include "design/forms/terminal_windows/footer_button.h"
#include "design/grille/grille_jet_cases.h"
#include "design/grille/grille_jet_pictures.h"
#include "design/grille/grille_report.h"
#include "design/grille/grille_result_text.h"
#include "design/grille/heating_jet_outlines.h"
#include "design/grille/opposite_heating_jets.h"
#include "design/grille/opposite_cooling_jets.h"
#include "design/project/project_state.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/qt/forms.h"

namespace mur5 {

TForm8::TForm8(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm8");
  platform::SetupFixedDialog(this, 902, 586, "Решетки");
  setFont(platform::LegacyFont("MS Sans Serif", 13));

  PageControl1 = platform::MakePageControl(this, "PageControl1", 0, 0, 902, 586);
  TabSheet1 = platform::AddPage(PageControl1, "TabSheet1", "Воздухораспределение");
  TabSheet2 = platform::AddPage(PageControl1, "TabSheet2", "Результаты");
  TabSheet3 = platform::AddPage(PageControl1, "TabSheet3", "Спецификация");

  Image1 = platform::MakeImageBox(TabSheet1, "Image1", 2, 7, 890, 506);
  Image1->setToolTip("Нажмите правую кнопку мыши !");
  Button4 = MakeFooterButton(TabSheet1, "Button4", "Напечатать", 512);
  Button1 = MakeFooterButton(TabSheet1, "Button1", "Закрыть", 672);
  Label1 = platform::MakeLabel(TabSheet2, "Label1", "", 9, 9);
  Button5 = MakeFooterButton(TabSheet2, "Button5", "Напечатать", 512);
  Button2 = MakeFooterButton(TabSheet2, "Button2", "Закрыть", 672);
  Label2 = platform::MakeLabel(TabSheet3, "Label2", "", 9, 9);
  Button3 = MakeFooterButton(TabSheet3, "Button3", "Закрыть", 672);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  SeparationPointforCooling1 = PopupMenu1->addAction("Точка отрыва");
  SeparationPointforCooling1->setObjectName("SeparationPointforCooling1");
  ShowPlacement1 = PopupMenu1->addAction("Вид размещения");
  ShowPlacement1->setObjectName("ShowPlacement1");
  connect(SeparationPointforCooling1, &QAction::triggered,
          platform::Guard([this] { SeparationPointforCooling1Click(); }));
  connect(ShowPlacement1, &QAction::triggered, platform::Guard([this] { ShowPlacement1Click(); }));
  Image1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Image1, &QWidget::customContextMenuRequested,
          [this](const QPoint& at) { PopupMenu1->popup(Image1->mapToGlobal(at)); });

  platform::BindClick(Button4, [this] { Button4Click(); });
  platform::BindClick(Button5, [this] { Button4Click(); });
  platform::BindClick(Button1, [this] { Button1Click(); });
  platform::BindClick(Button2, [this] { Button2Click(); });
  platform::BindClick(Button3, [this] { Button3Click(); });
  PageControl1->BindShow(TabSheet1, [this] { TabSheet1Show(); });
  PageControl1->BindShow(TabSheet2, [this] { TabSheet2Show(); });
  PageControl1->BindShow(TabSheet3, [this] { TabSheet3Show(); });
  PageControl1->setCurrentWidget(TabSheet1);
}

void TForm8::TabSheet1Show() {
  if (auto failed = JetInputCheck(State())) {
    Image1->Clear(platform::colors::White);
    platform::ShowFailedCheck(this, *failed);
    return;
  }
  const bool coanda = Image1->SetDrawing([](platform::Canvas& canvas) {
    const ProjectState& s = State();
    if (IsHeatingDesign(s)) {
      if (s.Grille_SupplyMode == 0) Calculate_Heating(canvas, s, JetCases());
      if (s.Grille_SupplyMode == 1) Calculate_Heating_OppJets(canvas, s, JetCases());
    } else if (s.Grille_SupplyMode == 0) {
      Calculate_Cooling(canvas, s, JetCases());
    } else if (s.Grille_SupplyMode == 1) {
      return Calculate_Cooling_OppJets(canvas, s, JetCases());
    }
    return false;
  });
  if (coanda) platform::ShowMessage(kCoandaWarning, kWarningCaption, platform::MsgIcon::Warning);
}

void TForm8::TabSheet2Show() {
  const ProjectState& s = State();
  if (auto failed = JetInputCheck(s)) {
    platform::ShowFailedCheck(this, *failed);
    return;
  }
  auto text = GrilleResultText(s);
  if (!text) {
    platform::Services::Current().ErrorBox(platform::DescribeError(text.error()));
    return;
  }
  platform::SetLabelText(Label1, platform::ToQt(*text));
  if (LowOutletVelocity(s)) {
    platform::ShowMessage(kLowVelocityWarning, kWarningCaption, platform::MsgIcon::Warning);
  }
}

void TForm8::TabSheet3Show() { platform::SetLabelText(Label2, platform::ToQt(GrilleLegendText())); }

void TForm8::Button4Click() {
  if (auto failed = PrintGrilleReport(State(), JetCases())) platform::ShowFailedCheck(this, *failed);
}

void TForm8::Button1Click() { close(); }
void TForm8::Button2Click() { close(); }
void TForm8::Button3Click() { close(); }

void TForm8::SeparationPointforCooling1Click() {
  if (auto message = SeparationMessage(State(), JetCases())) {
    platform::ShowMessage(*message, "Информация ", platform::MsgIcon::Information);
  }
}

void TForm8::ShowPlacement1Click() { OpenGrillePlanView(this); }

void OpenGrilleResults(QWidget* owner) {
  TForm8 form(owner);
  form.exec();
}

}  // namespace mur5
