#pragma once
// The results windows of the ceiling diffusers computed from curve fits: TForm23 for RA-5
// (Diffuser_Type 1), TForm24 for RE-1 (5) and TForm25 for DA-1 (6), opened by "Вычислить" on
// the ceiling diffuser tab once the design passes its checks. The three are one design
// "Диффузоры" with per-series settings: pages "Воздухораспределение" (the room section),
// "Результаты" and "Спецификация", each with a "Закрыть" button. Each takes nothing but its
// owner and reads ProjectState (RA-5 the connection box and the opening, RE-1 and DA-1 the
// register and the opening). The section, the results and the legend are not built yet: the
// windows show their pages empty. The slot and round slot diffusers' results windows have the
// same three pages under their own titles.

#include "platform/qt/legacy_form.h"

class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class ImageBox;
class PageControl;
}  // namespace platform

namespace mur5 {

class CeilingResultsForm : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // "Закрыть" on each page: closes the window.
  void Button1Click();
  void Button2Click();
  void Button3Click();

  platform::PageControl* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // "Воздухораспределение"
  platform::ImageBox* Image1 = nullptr;  // the room section
  QPushButton* Button1 = nullptr;
  QWidget* TabSheet2 = nullptr;  // "Результаты"
  QLabel* Label1 = nullptr;      // the results text
  QPushButton* Button2 = nullptr;
  QWidget* TabSheet3 = nullptr;  // "Спецификация"
  QLabel* Label2 = nullptr;      // the legend
  QPushButton* Button3 = nullptr;

 protected:
  CeilingResultsForm(QWidget* owner, const char* name, const char* title = "Диффузоры");
};

class TForm23 : public CeilingResultsForm {
  Q_OBJECT

 public:
  explicit TForm23(QWidget* owner) : CeilingResultsForm(owner, "TForm23") {}
};

class TForm24 : public CeilingResultsForm {
  Q_OBJECT

 public:
  explicit TForm24(QWidget* owner) : CeilingResultsForm(owner, "TForm24") {}
};

class TForm25 : public CeilingResultsForm {
  Q_OBJECT

 public:
  explicit TForm25(QWidget* owner) : CeilingResultsForm(owner, "TForm25") {}
};

// A fresh window with `owner` as owner, shown modally and destroyed when it closes.
void OpenRa5Results(QWidget* owner);  // TForm23
void OpenRe1Results(QWidget* owner);  // TForm24
void OpenDa1Results(QWidget* owner);  // TForm25

}  // namespace mur5
