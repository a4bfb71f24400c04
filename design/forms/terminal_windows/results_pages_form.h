#pragma once
// The frame of the terminals' results windows: pages "Воздухораспределение" (the room
// section), "Результаты" (the results text) and "Спецификация" (the legend), each with a
// "Закрыть" button that closes the window. Each window names itself and gives its caption; it
// opens on the first page. A window may add the print buttons, the picture's menu and the
// angle controls under the picture.

#include <functional>

#include "platform/qt/legacy_form.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QWidget;

namespace platform {
class ImageBox;
class PageControl;
}  // namespace platform

namespace mur5 {

class ResultsPagesForm : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // "Закрыть" on each page: closes the window.
  void Button1Click();
  void Button2Click();
  void Button3Click();

  platform::PageControl* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;          // "Воздухораспределение"
  platform::ImageBox* Image1 = nullptr;  // the room section
  QPushButton* Button1 = nullptr;
  QWidget* TabSheet2 = nullptr;  // "Результаты"
  QLabel* Label1 = nullptr;      // the results text
  QPushButton* Button2 = nullptr;
  QWidget* TabSheet3 = nullptr;  // "Спецификация"
  QLabel* Label2 = nullptr;      // the legend
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;  // "Напечатать" on the first page, when added
  QPushButton* Button5 = nullptr;  // "Напечатать" on the second page, when added
  QMenu* PopupMenu1 = nullptr;     // the picture's menu, when added
  QAction* Separation = nullptr;   // its separation item
  QAction* ShowPlacement1 = nullptr;  // "Вид размещения"
  QLabel* Label3 = nullptr;           // the angle's caption on the first page, when added
  QSlider* TrackBar5 = nullptr;       // the angle, when added
  QLabel* StaticText1 = nullptr;      // the angle's text, when added

 protected:
  ResultsPagesForm(QWidget* owner, const char* name, const char* caption);

  // "Напечатать" on the first two pages, disabled until the printed report is built; with
  // `print`, enabled and both running it.
  void AddPrintButtons(std::function<void()> print = {});
  // The picture's right-click menu with `separationItem` (its action named `separationName`)
  // and "Вид размещения", and the picture's hint "Нажмите правую кнопку мыши !". The window
  // connects the items.
  void AddPictureMenu(const char* separationItem, const char* separationName);
  // The picture's right-click menu and its hint, without items; then each item in its order.
  void AddPictureMenu();
  QAction* AddPictureMenuItem(const char* text, const char* name);

  // The angle of a jet under the picture: the caption Label3 at (9, 527), `caption.width` wide,
  // the horizontal track bar TrackBar5 (no tick marks, 0 … `maximum`, at 0) from `trackX`, 524,
  // `trackWidth` wide, and the text StaticText1 at (`textX`, 527), sized to its text.
  struct AngleControls {
    const char* caption;
    int captionWidth;
    int trackX;
    int trackWidth;
    int maximum;
    int textX;
  };
  void AddAngleControls(const AngleControls& layout);
};

}  // namespace mur5
