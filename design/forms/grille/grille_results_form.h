#pragma once
// TForm8 "Решетки": the grille results window, opened by "Вычислить" on the grille tab once the
// design passes its checks. It takes nothing but its owner; what it shows is computed from
// ProjectState each time a page is shown, and the only state it writes is the jet case
// (GrilleJetCases) of its picture. It opens on "Воздухораспределение", the room section with
// the supply jets, followed by "Результаты" (the result text) and "Спецификация" (the legend).
// A right click on the picture opens its menu: the separation point of a jet attached to the
// ceiling, and the placement view. "Напечатать" on the first two pages prints the one-page
// grille report with the picture of the recorded jet case.

#include "platform/qt/legacy_form.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace platform {
class ImageBox;
class PageControl;
}  // namespace platform

namespace mur5 {

class TForm8 : public platform::LegacyDialog {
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
  // "Закрыть" on each page: closes the window.
  void Button1Click();
  void Button2Click();
  void Button3Click();
  // "Точка отрыва": the separation distance of a cold jet attached to the ceiling.
  void SeparationPointforCooling1Click();
  // "Вид размещения": the placement view TForm9, without the placement check.
  void ShowPlacement1Click();

  platform::PageControl* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // "Воздухораспределение"
  platform::ImageBox* Image1 = nullptr;  // the room section
  QPushButton* Button4 = nullptr;  // "Напечатать"
  QPushButton* Button1 = nullptr;
  QWidget* TabSheet2 = nullptr;  // "Результаты"
  QLabel* Label1 = nullptr;      // the result text
  QPushButton* Button5 = nullptr;  // "Напечатать"
  QPushButton* Button2 = nullptr;
  QWidget* TabSheet3 = nullptr;  // "Спецификация"
  QLabel* Label2 = nullptr;      // the legend
  QPushButton* Button3 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* SeparationPointforCooling1 = nullptr;
  QAction* ShowPlacement1 = nullptr;
};

// A fresh results window with `owner` as owner, shown modally and destroyed when it closes.
void OpenGrilleResults(QWidget* owner);

}  // namespace mur5
