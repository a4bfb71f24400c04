#pragma once
// TForm8 "Решетки": the grille results window, opened by "Вычислить" on the grille tab once the
// design passes its checks. It takes nothing but its owner and builds only its layout; what it
// shows is computed from ProjectState when a page is shown. It opens on its first page,
// "Воздухораспределение" (the room section), with "Результаты" and "Спецификация" after it.
// The room section, the result text and the legend are not drawn yet: the window shows its
// pages empty, and its "Закрыть" buttons close it.

#include "platform/qt/legacy_form.h"

class QLabel;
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

  // "Закрыть" on each page: closes the window.
  void Button1Click();
  void Button2Click();
  void Button3Click();

  platform::PageControl* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // "Воздухораспределение"
  platform::ImageBox* Image1 = nullptr;  // the room section
  QPushButton* Button1 = nullptr;
  QWidget* TabSheet2 = nullptr;  // "Результаты"
  QLabel* Label1 = nullptr;      // the result text
  QPushButton* Button2 = nullptr;
  QWidget* TabSheet3 = nullptr;  // "Спецификация"
  QLabel* Label2 = nullptr;      // the legend
  QPushButton* Button3 = nullptr;
};

// A fresh results window with `owner` as owner, shown modally and destroyed when it closes.
void OpenGrilleResults(QWidget* owner);

}  // namespace mur5
