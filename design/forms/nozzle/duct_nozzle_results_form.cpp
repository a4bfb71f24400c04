/*
 * Sets up the shared results window with the duct's drawing, text and report, then refreshes the
 * stored velocity class before exec() shows the form.
 */
#include "design/forms/nozzle/duct_nozzle_results_form.h"

#include "design/nozzle/duct/duct_nozzle_picture.h"
#include "design/nozzle/duct/duct_nozzle_report.h"
#include "design/nozzle/duct/duct_nozzle_results_text.h"

namespace mur5 {

// The pages are built only when shown, after the class has followed the flow.
TForm40::TForm40(QWidget* owner)
    : NozzleResultsForm(owner, {"TForm40", duct_nozzle::DrawDuctNozzlePicture,
                                [](const ProjectState& s, const nozzle::NozzleJetCases&,
                                   const lookup::TableSource& tables) {
                                  // The duct text needs no jet-case flags; the lambda drops them
                                  // to fit the expected signature.
                                  return duct_nozzle::DuctNozzleResultText(s, tables);
                                },
                                nozzle::NozzleWindow::Duct, duct_nozzle::PrintDuctNozzleReport}) {
  // Overwrites the class in the shared state: an Air_Flow giving 5.09 m/s stores 3 over an old 0.
  duct_nozzle::StoreDuctVelocityClass(State());
}

void OpenDuctNozzleResults(QWidget* owner) {
  TForm40 form(owner);
  form.exec();
}

}  // namespace mur5
