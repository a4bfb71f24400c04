/*
 * Fills the pages of a nozzle results window through the functions its Pages record names. The
 * picture decides the jet case while drawing, and the text and the report get that case from
 * Cases(), which draws off screen if no section has been drawn yet. The design is read from
 * State() at each use, while the case is kept in the window.
 */
#include "design/forms/nozzle/nozzle_results_pages.h"

#include <QAction>
#include <QLabel>

#include <algorithm>

#include "design/forms/nozzle/nozzle_plan_form.h"
#include "design/nozzle/nozzle_results_text.h"
#include "platform/core/program_wording.h"
#include "platform/core/recording_canvas.h"
#include "platform/core/services.h"
#include "platform/qt/forms.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"

namespace mur5 {

NozzleResultsForm::NozzleResultsForm(QWidget* owner, const Pages& pages)
    : ResultsPagesForm(owner, pages.name, "Сопла"), m_pages(pages) {
  // Button4Click calls the print pointer without testing it, so it is connected only when the
  // window has a report.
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
  // The box draws again when its size changes; the design, and so the case, stays the same.
  const auto message = Image1->SetDrawing([this](platform::Canvas& canvas) {
    // Each drawing starts from a cleared record, so a flag left by an earlier drawing cannot stand
    // beside the new ones.
    m_cases = nozzle::NozzleJetCases{};
    m_decided = true;
    return m_pages.picture(canvas, State(), m_cases);
  });
  if (message) platform::ShowFailedCheck(this, *message);
}

const nozzle::NozzleJetCases& NozzleResultsForm::Cases() {
  if (!m_decided) {
    // The sides are at least 1, so a box 0 pixels wide still gives a canvas to draw on. The
    // drawing's message is dropped here, as showing it belongs to the section page.
    platform::RecordingCanvas canvas(std::max(Image1->width(), 1), std::max(Image1->height(), 1));
    (void)m_pages.picture(canvas, State(), m_cases);
    m_decided = true;
  }
  return m_cases;
}

void NozzleResultsForm::TabSheet2Show() {
  auto text = m_pages.text(State(), Cases(), lookup::KeptTables());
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

void NozzleResultsForm::Button4Click() { m_pages.print(State(), Cases()); }

}  // namespace mur5
