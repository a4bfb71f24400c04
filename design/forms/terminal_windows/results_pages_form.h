#pragma once
// The frame of the terminals' results windows: pages "Воздухораспределение" (the room
// section), "Результаты" (the results text) and "Спецификация" (the legend), each with a
// "Закрыть" button that closes the window. Each window names itself and gives its caption; it
// opens on the first page. A window may add the print buttons and the picture's menu.

#include <functional>
#include <initializer_list>
#include <vector>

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
  QPushButton* Button4 = nullptr;     // "Напечатать" on the first page, when added
  QPushButton* Button5 = nullptr;     // "Напечатать" on the second page, when added
  QMenu* PopupMenu1 = nullptr;        // the picture's menu, when added
  QAction* Separation = nullptr;      // its separation item
  QAction* ShowPlacement1 = nullptr;  // "Вид размещения"

 protected:
  ResultsPagesForm(QWidget* owner, const char* name, const char* caption);

  // "Напечатать" on the first two pages, disabled until the printed report is built; with
  // `print`, enabled and both running it.
  void AddPrintButtons(std::function<void()> print = {});
  // The picture's right-click menu with `separationItem` (its action named `separationName`)
  // and "Вид размещения", and the picture's hint "Нажмите правую кнопку мыши !". The window
  // connects the items.
  void AddPictureMenu(const char* separationItem, const char* separationName);
  // The same menu and hint with the window's own items (caption, action name), in order; their
  // actions, in the same order.
  struct PictureMenuItem {
    const char* caption;
    const char* name;
  };
  std::vector<QAction*> AddPictureMenu(std::initializer_list<PictureMenuItem> items);
};

}  // namespace mur5
