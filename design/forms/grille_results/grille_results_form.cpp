#include "design/forms/grille_results/grille_results_form.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "design/forms/plan_view/plan_view_form.h"
#include "design/grille/grille_jet_cases.h"
#include "design/grille/grille_jet_pictures.h"
#include "design/grille/grille_result_text.h"
#include "design/grille/heating_jet.h"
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

  static_cast<ResultPages&>(*this) = MakeResultPages(this, false);
  const PictureMenu menu =
      MakePictureMenu(this, Image1, "Точка отрыва", "SeparationPointforCooling1");
  PopupMenu1 = menu.PopupMenu1;
  SeparationPointforCooling1 = menu.separation;
  ShowPlacement1 = menu.ShowPlacement1;
  connect(SeparationPointforCooling1, &QAction::triggered,
          platform::Guard([this] { SeparationPointforCooling1Click(); }));
  connect(ShowPlacement1, &QAction::triggered, platform::Guard([this] { ShowPlacement1Click(); }));

  platform::BindClick(Button1, [this] { Button1Click(); });
  platform::BindClick(Button2, [this] { Button2Click(); });
  platform::BindClick(Button3, [this] { Button3Click(); });
  PageControl1->BindShow(TabSheet1, [this] { TabSheet1Show(); });
  PageControl1->BindShow(TabSheet2, [this] { TabSheet2Show(); });
  PageControl1->BindShow(TabSheet3, [this] { TabSheet3Show(); });
}

void TForm8::TabSheet1Show() {
  const ProjectState& s = State();
  if (auto failed = JetInputCheck(s)) {
    Image1->Clear(platform::colors::White);
    platform::ShowFailedCheck(this, *failed);
    return;
  }
  platform::Canvas& canvas = Image1->ImageCanvas();
  if (IsHeatingDesign(s)) {
    if (s.Grille_SupplyMode == 0) {
      GrilleSectionFrame(canvas, s, section::GridBands::OneWall);
      ClassifyHeatingJet(MakeGrilleJet(s), JetCases());
    }
    if (s.Grille_SupplyMode == 1) Calculate_Heating_OppJets(canvas, s, JetCases());
  } else if (s.Grille_SupplyMode == 0) {
    Calculate_Cooling(canvas, s, JetCases());
  } else if (s.Grille_SupplyMode == 1) {
    if (Calculate_Cooling_OppJets(canvas, s, JetCases())) {
      platform::ShowMessage(kCoandaWarning, kWarningCaption, platform::MsgIcon::Warning);
    }
  }
  Image1->update();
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
