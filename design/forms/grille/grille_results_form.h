#pragma once
// TForm8 "Решетки": the grille results window, opened by "Вычислить" on the grille tab once the
// design passes its checks. It takes nothing but its owner; what it shows is computed from
// ProjectState: the jet of the design once (its case, its pass, its velocities), for the picture,
// the text, the separation point and the printed page together; it writes nothing. It opens on
// "Воздухораспределение", the room section with the supply jets, followed by "Результаты" (the
// result text) and "Спецификация" (the legend). A right click on the picture opens its menu: the
// separation point of a jet attached to the ceiling, and the placement view. "Напечатать" on the
// first two pages prints the one-page grille report of the same result.
// It is built on the results frame of the terminals (terminal_windows/results_pages_form.h).

#include <optional>

#include "design/forms/terminal_windows/results_pages_form.h"
#include "design/grille/grille_jet_result.h"

namespace mur5 {

class TForm8 : public ResultsPagesForm {
  Q_OBJECT

 public:
  explicit TForm8(QWidget* owner);

  // The picture of the design's jet: cooling or heating, one wall or opposite walls.
  void TabSheet1Show();
  // The result text, then the low outlet velocity warning when due.
  void TabSheet2Show();
  // The legend.
  void TabSheet3Show();
  // "Напечатать" (Button4 and Button5): the grille report, after the print dialog.
  void Button4Click();
  // "Точка отрыва": the separation distance of a cold jet attached to the ceiling.
  void SeparationPointforCooling1Click();
  // "Вид размещения": the placement view TForm9, without the placement check.
  void ShowPlacement1Click();

  // The jet of the design, computed when a page or a command first needs it and shared by the
  // picture, the text, the separation point and the page: the project does not change while the
  // modal window is open.
  const grille::GrilleJetResult& JetResult();

  // The frame's Separation item under its legacy name.
  QAction* SeparationPointforCooling1 = nullptr;

 private:
  std::optional<grille::GrilleJetResult> m_jet;
};

// A fresh results window with `owner` as owner, shown modally and destroyed when it closes.
void OpenGrilleResults(QWidget* owner);

}  // namespace mur5
