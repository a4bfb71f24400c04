#pragma once
// The layout that the results windows of the terminals share: a page control over the whole
// window with "Воздухораспределение" (the picture with its hint, "Напечатать" and "Закрыть"),
// "Результаты" (the result text, "Напечатать", "Закрыть") and "Спецификация" (the legend,
// "Закрыть"), and the picture's right-click menu with the separation item and
// "Вид размещения". Each window keeps the controls under their legacy names and binds its own
// handlers.

#include <QString>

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

// The windows inherit it, so the controls are their members.
struct ResultPages {
  platform::PageControl* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;          // "Воздухораспределение"
  platform::ImageBox* Image1 = nullptr;  // the room section
  QPushButton* Button4 = nullptr;        // "Напечатать"
  QPushButton* Button1 = nullptr;        // "Закрыть"
  QWidget* TabSheet2 = nullptr;          // "Результаты"
  QLabel* Label1 = nullptr;              // the result text
  QPushButton* Button5 = nullptr;        // "Напечатать"
  QPushButton* Button2 = nullptr;        // "Закрыть"
  QWidget* TabSheet3 = nullptr;          // "Спецификация"
  QLabel* Label2 = nullptr;              // the legend
  QPushButton* Button3 = nullptr;        // "Закрыть"
};

// The pages on `form` (902 × 586); the labels start empty, or with their names as designed
// ("Label1", "Label2") when `namedLabels`; a `pageFontHeight` above 0 gives the page control
// and what it holds their own "MS Sans Serif" of that height. The print buttons are disabled
// until the printed reports are built.
ResultPages MakeResultPages(QWidget* form, bool namedLabels, int pageFontHeight = 0);

// The picture's menu "PopupMenu1": `separationItem` with the action name `separationName`, then
// "Вид размещения" (ShowPlacement1); a right click on `image` opens it.
struct PictureMenu {
  QMenu* PopupMenu1 = nullptr;
  QAction* separation = nullptr;
  QAction* ShowPlacement1 = nullptr;
};
PictureMenu MakePictureMenu(QWidget* form, platform::ImageBox* image, const QString& separationItem,
                            const char* separationName);

}  // namespace mur5
