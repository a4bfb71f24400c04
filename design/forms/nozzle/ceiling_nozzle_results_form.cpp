/*
 * Hands the shared results window the ceiling's drawing, text and report functions; the
 * constructor adds nothing of its own to the base.
 */
#include "design/forms/nozzle/ceiling_nozzle_results_form.h"

#include "design/nozzle/ceiling/ceiling_nozzle_picture.h"
#include "design/nozzle/ceiling/ceiling_nozzle_report.h"
#include "design/nozzle/ceiling/ceiling_nozzle_results_text.h"

namespace mur5 {

TForm39::TForm39(QWidget* owner)
    : NozzleResultsForm(owner,
                        {"TForm39", ceiling_nozzle::DrawCeilingNozzlePicture,
                         // The text reads the case its section decided.
                         ceiling_nozzle::CeilingNozzleResultText, nozzle::NozzleWindow::Ceiling,
                         ceiling_nozzle::PrintCeilingNozzleReport}) {}

void OpenCeilingNozzleResults(QWidget* owner) {
  // A stack object is enough, because exec() returns only after the window has closed.
  TForm39 form(owner);
  form.exec();
}

}  // namespace mur5
