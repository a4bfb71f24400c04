#pragma once
// The frame of the terminals' results windows: pages "Воздухораспределение" (the room
// section), "Результаты" (the results text) and "Спецификация" (the legend), each with a
// "Закрыть" button that closes the window. Each window names itself and gives its caption; it
// opens on the first page.

#include "platform/qt/legacy_form.h"

class QLabel;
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

 protected:
  ResultsPagesForm(QWidget* owner, const char* name, const char* caption);
};

}  // namespace mur5
