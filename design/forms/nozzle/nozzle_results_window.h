#pragma once
// The frame the wall and ceiling nozzle windows share ("Сопла", on the results frame of the
// terminals, terminal_windows/results_pages_form.h): the section of the design's jet first (the
// window opens on it; its drawing decides the jet case into the nozzle flags and may have a
// message), then the results text and the legend, each rebuilt when its page is shown; "Вид
// размещения" in the picture's menu opens the placement view TForm38; the two "Напечатать"
// buttons print the window's report, or stay disabled while it has none. A window brings its
// name, its section, its text, its legend and its report.

#include <optional>
#include <string>

#include "design/forms/terminal_windows/results_pages_form.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/nozzle/nozzle_room_sound.h"
#include "design/project/project_state.h"
#include "platform/core/canvas.h"
#include "platform/core/error.h"
#include "platform/core/failed_check.h"

namespace mur5 {

class NozzleResultsForm : public ResultsPagesForm {
  Q_OBJECT

 public:
  // The section of the design's jet, with the drawing's message when it has one.
  void TabSheet1Show();
  // The results text; a product table that cannot be read is reported and the text stays.
  void TabSheet2Show();
  // The legend.
  void TabSheet3Show();
  // "Вид размещения": the placement view TForm38.
  void ShowPlacement1Click();
  // "Напечатать": the window's report.
  void Button4Click();

 protected:
  struct Settings {
    const char* name;
    // The window's section on its picture, deciding the case into the flags.
    std::optional<platform::FailedCheck> (*picture)(platform::Canvas& canvas,
                                                    const ProjectState& s,
                                                    NozzleJetCases& cases);
    // The text of "Результаты", after the section has decided the case.
    platform::Result<std::string> (*text)(const ProjectState& s, const NozzleJetCases& cases);
    nozzle::NozzleWindow legend;
    // "Напечатать" of both pages: the window's one-page report of the design, drawing the case
    // that the section left; none: the buttons stay disabled.
    bool (*print)(const ProjectState& s, const NozzleJetCases& cases) = nullptr;
  };
  NozzleResultsForm(QWidget* owner, const Settings& settings);

 private:
  Settings m_settings;
};

}  // namespace mur5
