#pragma once
// The results windows of the nozzles, opened by "Вычислить" on the nozzle tab once the design
// passes its checks: TForm37 for the walls (Nozzle_Mode 0 and 1), TForm39 for the ceiling (2)
// and TForm40 for the ducts (3 and 4). The three are one design "Сопла": pages
// "Воздухораспределение" (the room section), "Результаты" and "Спецификация", each with a
// "Закрыть" button. Each takes nothing but its owner and reads ProjectState (the nozzle's type,
// size, outlet data, mode, jet angle, placement, mounting height and flow, the room, criteria
// and supply; the ducts also the installation angle and the duct diameter). The section, the
// results and the legend are not built yet: the windows show their pages empty.

#include "platform/qt/legacy_form.h"

class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class ImageBox;
class PageControl;
}  // namespace platform

namespace mur5 {

class NozzleResultsForm : public platform::LegacyDialog {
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
  NozzleResultsForm(QWidget* owner, const char* name);
};

class TForm37 : public NozzleResultsForm {
  Q_OBJECT

 public:
  explicit TForm37(QWidget* owner) : NozzleResultsForm(owner, "TForm37") {}
};

class TForm39 : public NozzleResultsForm {
  Q_OBJECT

 public:
  explicit TForm39(QWidget* owner) : NozzleResultsForm(owner, "TForm39") {}
};

class TForm40 : public NozzleResultsForm {
  Q_OBJECT

 public:
  explicit TForm40(QWidget* owner) : NozzleResultsForm(owner, "TForm40") {}
};

// A fresh window with `owner` as owner, shown modally and destroyed when it closes.
void OpenWallNozzleResults(QWidget* owner);     // TForm37
void OpenCeilingNozzleResults(QWidget* owner);  // TForm39
void OpenDuctNozzleResults(QWidget* owner);     // TForm40

}  // namespace mur5
