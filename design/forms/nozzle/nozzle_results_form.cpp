/*
 * Runs the ceiling nozzle results window and prints its report. Showing the first page draws the
 * section with the record from NozzleCases(), and the print buttons pass that same record to the
 * report, which therefore relies on the section having been drawn.
 */
#include "design/forms/nozzle/nozzle_results_form.h"

#include "design/nozzle/ceiling_nozzle_picture.h"
#include "design/nozzle/ceiling_nozzle_report.h"
#include "design/project/project_state.h"
#include "platform/qt/forms.h"
#include "platform/qt/image_box.h"
#include "platform/qt/input_checks.h"
#include "platform/qt/page_control.h"

namespace mur5 {

TForm39::TForm39(QWidget* owner) : ResultsPagesForm(owner, "TForm39", "Сопла") {
  PageControl1->BindShow(TabSheet1, [this] { TabSheet1Show(); });
  AddPrintButtons([this] { Button4Click(); });
}

void TForm39::TabSheet1Show() {
  const auto message = Image1->SetDrawing([](platform::Canvas& canvas) {
    return DrawCeilingNozzlePicture(canvas, State(), NozzleCases());
  });
  // Shown once the drawing call has returned, so the message box never opens in the middle of
  // painting.
  if (message) platform::ShowFailedCheck(this, *message);
}

void TForm39::Button4Click() {
  ceiling_nozzle::PrintCeilingNozzleReport(State(), NozzleCases());
}

void OpenCeilingNozzleResults(QWidget* owner) {
  TForm39 form(owner);
  form.exec();
}

}  // namespace mur5
