#pragma once
// What the nozzle results windows share on the results frame of the terminals
// (terminal_windows/results_pages_form.h): the section of the design's jet with the drawing's
// message, the results text (a product table that cannot be read is reported and the text
// stays), the legend, "Вид размещения" in the picture's menu opening the placement view
// TForm38, and the two "Напечатать" buttons, which print the window's report (disabled while it
// has none). Each page is rebuilt from ProjectState when it is shown; the window writes nothing.
// A nozzle picture decides its jet's case while it draws: the window keeps the case its picture
// decided (its own record, fresh with every window) and hands that to its text and its page, so
// the page draws the case the window shows. A window names its picture, its text, its legend and
// its report.

#include <optional>
#include <string>

#include "design/forms/terminal_windows/results_pages_form.h"
#include "design/lookup/table_source.h"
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
  // The results text.
  void TabSheet2Show();
  // The legend.
  void TabSheet3Show();
  // "Вид размещения": the placement view TForm38.
  void ShowPlacement1Click();
  // "Напечатать": the window's report.
  void Button4Click();

 protected:
  struct Pages {
    const char* name;
    std::optional<platform::FailedCheck> (*picture)(platform::Canvas&, const ProjectState&,
                                                    nozzle::NozzleJetCases&);
    // The text, with the case the picture decided (the ceiling text reads it).
    platform::Result<std::string> (*text)(const ProjectState&, const nozzle::NozzleJetCases&,
                                          const lookup::TableSource&);
    nozzle::NozzleWindow legend;
    // "Напечатать" of both pages: the window's one-page report of the design, drawing the case
    // that the picture decided; none: the buttons stay disabled.
    bool (*print)(const ProjectState& s, const nozzle::NozzleJetCases& cases) = nullptr;
  };
  NozzleResultsForm(QWidget* owner, const Pages& pages);

 public:
  // The case of the window's jet: what its picture decided, drawn off screen first when the
  // picture has not been shown yet.
  const nozzle::NozzleJetCases& Cases();

 private:
  Pages m_pages;
  nozzle::NozzleJetCases m_cases;
  bool m_decided = false;
};

}  // namespace mur5
