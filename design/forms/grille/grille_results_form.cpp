#include "design/forms/grille/grille_results_form.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "design/forms/grille/plan_view_form.h"
#include "design/grille/grille_jet_cases.h"
#include "design/grille/grille_jet_pictures.h"
#include "design/grille/grille_report.h"
#include "design/grille/grille_result_text.h"
#include "design/grille/opposite_cooling_jets.h"
#include "design/project/project_state.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/qt/forms.h"

namespace mur5 {

TForm8::TForm8(QWidget* owner) : ResultsPagesForm(owner, "TForm8", "Решетки") {
  AddPrintButtons([this] { Button4Click(); });
  // On this window's pages "Напечатать" comes before "Закрыть" among the page's controls.
  Button4->stackUnder(Button1);
  Button5->stackUnder(Button2);
  AddPictureMenu("Точка отрыва", "SeparationPointforCooling1");
  SeparationPointforCooling1 = Separation;
  connect(Separation, &QAction::triggered,
          platform::Guard([this] { SeparationPointforCooling1Click(); }));
  connect(ShowPlacement1, &QAction::triggered, platform::Guard([this] { ShowPlacement1Click(); }));
  PageControl1->BindShow(TabSheet1, [this] { TabSheet1Show(); });
  PageControl1->BindShow(TabSheet2, [this] { TabSheet2Show(); });
  PageControl1->BindShow(TabSheet3, [this] { TabSheet3Show(); });
}

void TForm8::TabSheet1Show() {
  if (auto failed = grille::JetInputCheck(State())) {
    Image1->Clear(platform::colors::White);
    platform::ShowFailedCheck(this, *failed);
    return;
  }
  // The box draws again when its size changes: it keeps its own copy of the result.
  const auto message = Image1->SetDrawing([jet = JetResult()](platform::Canvas& canvas) {
    // The picture decides the case the result holds already.
    grille::GrilleJetCases drawn;
    return grille::DrawGrilleJetPicture(canvas, State(), jet, drawn);
  });
  if (message) platform::ShowFailedCheck(this, *message);
}

void TForm8::TabSheet2Show() {
  const ProjectState& s = State();
  if (auto failed = grille::JetInputCheck(s)) {
    platform::ShowFailedCheck(this, *failed);
    return;
  }
  auto text = grille::GrilleResultText(s, JetResult());
  if (!text) {
    platform::Services::Current().ErrorBox(platform::DescribeError(text.error()));
    return;
  }
  platform::SetLabelText(Label1, platform::ToQt(*text));
  if (grille::LowOutletVelocity(s)) {
    platform::ShowMessage(grille::kLowVelocityWarning, grille::kWarningCaption,
                          platform::MsgIcon::Warning);
  }
}

void TForm8::TabSheet3Show() {
  platform::SetLabelText(Label2, platform::ToQt(grille::GrilleLegendText()));
}

void TForm8::Button4Click() {
  if (auto failed = grille::PrintGrilleReport(State(), JetResult()))
    platform::ShowFailedCheck(this, *failed);
}

void TForm8::SeparationPointforCooling1Click() {
  if (auto message = grille::SeparationMessage(State(), JetResult().cases)) {
    platform::ShowMessage(*message, "Информация ", platform::MsgIcon::Information);
  }
}

void TForm8::ShowPlacement1Click() { OpenGrillePlanView(this); }

const grille::GrilleJetResult& TForm8::JetResult() {
  if (!m_jet) m_jet = grille::ComputeGrilleJetResult(State());
  return *m_jet;
}

void OpenGrilleResults(QWidget* owner) {
  TForm8 form(owner);
  form.exec();
}

}  // namespace mur5
