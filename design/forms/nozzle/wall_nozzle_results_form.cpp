/*
 * Sets up the wall nozzle window by handing the shared nozzle form its picture, text, legend and
 * report. The values follow the order of the fields in Pages.
 */
#include "design/forms/nozzle/wall_nozzle_results_form.h"

#include "design/nozzle/wall/wall_nozzle_picture.h"
#include "design/nozzle/wall/wall_nozzle_report.h"
#include "design/nozzle/wall/wall_nozzle_results_text.h"

namespace mur5 {

TForm37::TForm37(QWidget* owner)
    : NozzleResultsForm(owner, {"TForm37", wall_nozzle::DrawWallNozzlePicture,
                                [](const ProjectState& s, const nozzle::NozzleJetCases&,
                                   const lookup::TableSource& tables) {
                                  // The wall text does not take the jet case, so this lambda drops
                                  // it to fit the common signature; capturing nothing, it converts
                                  // to the plain function pointer.
                                  return wall_nozzle::WallNozzleResultText(s, tables);
                                },
                                nozzle::NozzleWindow::Wall, wall_nozzle::PrintWallNozzleReport}) {}

void OpenWallNozzleResults(QWidget* owner) {
  TForm37 form(owner);
  form.exec();
}

}  // namespace mur5
