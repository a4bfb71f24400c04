#pragma once
// TForm8 "Решетки": the grille results window, opened by "Вычислить" on the grille tab once the
// design passes its checks. It takes nothing but its owner; what it shows is computed from
// ProjectState each time a page is shown, and the only state it writes is the jet case
// (GrilleJetCases) of its picture. It opens on "Воздухораспределение", the room section with
// the supply jets, followed by "Результаты" (the result text) and "Спецификация" (the legend).
// A right click on the picture opens its menu: the separation point of a jet attached to the
// ceiling, and the placement view. The warm jets are not traced yet: a heating design shows the
// section frame alone and no jet velocities. The print buttons are there, disabled, until the
// printed report is built.

#include "design/forms/result_pages/result_pages.h"
#include "platform/qt/legacy_form.h"

class QAction;
class QMenu;
class QWidget;

namespace mur5 {

class TForm8 : public platform::LegacyDialog, public ResultPages {
  Q_OBJECT

 public:
  explicit TForm8(QWidget* owner);

  // The picture of the design's jet: cooling or heating, one wall or opposite walls.
  void TabSheet1Show();
  // The result text, then the low outlet velocity warning when due.
  void TabSheet2Show();
  // The legend.
  void TabSheet3Show();
  // "Закрыть" on each page: closes the window.
  void Button1Click();
  void Button2Click();
  void Button3Click();
  // "Точка отрыва": the separation distance of a cold jet attached to the ceiling.
  void SeparationPointforCooling1Click();
  // "Вид размещения": the placement view TForm9, without the placement check.
  void ShowPlacement1Click();

  // The pages, their labels and buttons: ResultPages.
  QMenu* PopupMenu1 = nullptr;
  QAction* SeparationPointforCooling1 = nullptr;
  QAction* ShowPlacement1 = nullptr;
};

// A fresh results window with `owner` as owner, shown modally and destroyed when it closes.
void OpenGrilleResults(QWidget* owner);

}  // namespace mur5
