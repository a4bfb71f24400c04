/*
 * Fills and prints the results window of the swirl diffusers. The base class builds the pages and
 * buttons; this class exposes them under its own names and binds printing and the two page-show
 * handlers. Showing the results page finds the size, computes with it and turns both into text,
 * and the first step that fails ends the chain in the error box. Printing starts again from the
 * project state, so it does not depend on what the page last showed.
 */
#include "design/forms/swirl/swirl_results_form.h"

#include <QLabel>
#include <QPushButton>

#include "design/project/project_state.h"
#include "design/swirl/swirl_catalogue.h"
#include "design/swirl/swirl_report.h"
#include "design/swirl/swirl_results.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/qt/forms.h"
#include "platform/qt/page_control.h"

namespace mur5 {
namespace {

void ShowError(const platform::Error& error) {
  platform::Services::Current().ErrorBox(platform::DescribeError(error));
}

}  // namespace

// The base constructor has already made the controls when these initialisers run, so the public
// pointers can copy the base's. The two closing buttons are bound there as well.
TForm12::TForm12(QWidget* owner)
    : TwoPageResultsForm(owner, "TForm12", "Расчет диффузоров",
                         {.resultsPage = "TabSheet1",
                          .printButton = "Button2",
                          .resultsCloseButton = "Button1",
                          .legendPage = "TabSheet3",
                          .legendCloseButton = "Button3"}),
      PageControl1(m_pages),
      TabSheet1(m_resultsPage),
      Label1(m_resultsText),
      Button2(m_print),
      Button1(m_resultsClose),
      TabSheet3(m_legendPage),
      Label2(m_legendText),
      Button3(m_legendClose) {
  platform::BindClick(Button2, [this] { Button2Click(); });
  PageControl1->BindShow(TabSheet1, [this] { TabSheet1Show(); });
  PageControl1->BindShow(TabSheet3, [this] { TabSheet3Show(); });
}

void TForm12::TabSheet1Show() {
  const ProjectState& s = State();
  auto size = swirl::ResultsWindowSize(s);
  if (!size) return ShowError(size.error());
  auto results = swirl::ComputeSwirlResults(s, *size);
  if (!results) return ShowError(results.error());
  platform::SetLabelText(Label1, platform::ToQt(swirl::SwirlResultText(s, *size, *results)));
}

void TForm12::TabSheet3Show() {
  platform::SetLabelText(Label2, platform::ToQt(swirl::SwirlLegendText()));
}

void TForm12::Button2Click() {
  const ProjectState& s = State();
  auto size = swirl::ResultsWindowSize(s);
  if (!size) return ShowError(size.error());
  swirl::PrintSwirlReport(s, *size);
}

void OpenSwirlResults(QWidget* owner) {
  // exec() returns only after the dialog is closed, so the form can live on the stack.
  TForm12 form(owner);
  form.exec();
}

}  // namespace mur5
