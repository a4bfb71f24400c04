#include "design/forms/ceiling/ceiling_results_form.h"

#include <QAction>
#include <QLabel>

#include "design/ceiling/ceiling_report.h"
#include "design/ceiling/ceiling_result_text.h"
#include "design/ceiling/ceiling_section.h"
#include "design/forms/ceiling/ceiling_plan_form.h"
#include "design/project/project_state.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/qt/forms.h"

namespace mur5 {

CeilingResultsForm::CeilingResultsForm(QWidget* owner, const Settings& settings)
    : ResultsPagesForm(owner, settings.name, "Диффузоры"), m_series(settings.series) {
  setFont(platform::LegacyFont("MS Sans Serif", settings.windowFontHeight));
  PageControl1->setFont(platform::LegacyFont("MS Sans Serif", settings.pageFontHeight));
  AddPrintButtons([this] { Button4Click(); });
  AddPictureMenu("Точка отрыва при охлаждении", settings.separationName);
  connect(Separation, &QAction::triggered, platform::Guard([this] { SeparationClick(); }));
  connect(ShowPlacement1, &QAction::triggered, platform::Guard([this] { ShowPlacement1Click(); }));
  PageControl1->BindShow(TabSheet1, [this] { TabSheet1Show(); });
  PageControl1->BindShow(TabSheet2, [this] { TabSheet2Show(); });
  PageControl1->BindShow(TabSheet3, [this] { TabSheet3Show(); });
}

void CeilingResultsForm::TabSheet1Show() {
  const ProjectState& s = State();
  if (!ceiling::IsCeilingCoolingDesign(s)) return;
  Image1->SetDrawing([series = m_series](platform::Canvas& canvas) {
    section::SectionTarget target = ceiling::ScreenCeilingTarget(canvas);
    ceiling::CeilingCases cases{series};
    (void)ceiling::Calculate_CoolingCeiling(target, State(), cases);
  });
}

void CeilingResultsForm::TabSheet2Show() {
  auto text = ceiling::CeilingResultText(State(), m_series);
  if (!text) {
    platform::Services::Current().ErrorBox(platform::DescribeError(text.error()));
    return;
  }
  platform::SetLabelText(Label1, platform::ToQt(*text));
}

void CeilingResultsForm::TabSheet3Show() {
  platform::SetLabelText(Label2, platform::ToQt(ceiling::CeilingLegendText(m_series)));
}

void CeilingResultsForm::SeparationClick() {
  if (auto message = ceiling::CeilingSeparationMessage(State(), m_series)) {
    platform::ShowMessage(*message, "Информация ", platform::MsgIcon::Information);
  }
}

void CeilingResultsForm::ShowPlacement1Click() { OpenCeilingPlanView(this); }

void CeilingResultsForm::Button4Click() { ceiling::PrintCeilingReport(State(), m_series); }

TForm23::TForm23(QWidget* owner)
    : CeilingResultsForm(
          owner, {"TForm23", ceiling::CeilingSeries::RA5, 13, 13, "SeparationPointforCooling1"}) {}

TForm24::TForm24(QWidget* owner)
    : CeilingResultsForm(
          owner, {"TForm24", ceiling::CeilingSeries::RE1, 14, 15, "SeparationPointforCooling1"}) {}

TForm25::TForm25(QWidget* owner)
    : CeilingResultsForm(
          owner, {"TForm25", ceiling::CeilingSeries::DA1, 13, 15, "PointofSeparationforCooling1"}) {
}

void OpenRa5Results(QWidget* owner) {
  TForm23 form(owner);
  form.exec();
}

void OpenRe1Results(QWidget* owner) {
  TForm24 form(owner);
  form.exec();
}

void OpenDa1Results(QWidget* owner) {
  TForm25 form(owner);
  form.exec();
}

}  // namespace mur5
