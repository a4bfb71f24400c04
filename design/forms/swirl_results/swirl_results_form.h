#pragma once
// TForm12 "Расчет диффузоров": the results window of the swirl diffusers RU-4, VA-7, ZA-8 and
// ZU-9 (Diffuser_Type 0, 2, 3, 4), opened by "Вычислить" on the ceiling diffuser tab once the
// design passes its checks. It takes nothing but its owner and reads ProjectState when a page
// is shown. It opens on "Результаты", with "Спецификация" after it. The results text and the
// legend are not built yet: the window shows its pages empty, and its "Закрыть" buttons close
// it.

#include "platform/qt/legacy_form.h"

class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class PageControl;
}  // namespace platform

namespace mur5 {

class TForm12 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  explicit TForm12(QWidget* owner);

  // "Закрыть" on each page: closes the window.
  void Button1Click();
  void Button3Click();

  platform::PageControl* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // "Результаты"
  QLabel* Label1 = nullptr;      // the results text
  QPushButton* Button1 = nullptr;
  QWidget* TabSheet3 = nullptr;  // "Спецификация"
  QLabel* Label2 = nullptr;      // the legend
  QPushButton* Button3 = nullptr;
};

// A fresh results window with `owner` as owner, shown modally and destroyed when it closes.
void OpenSwirlResults(QWidget* owner);

}  // namespace mur5
