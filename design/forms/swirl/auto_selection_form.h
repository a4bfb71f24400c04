#pragma once
// TForm13 "Расчет диффузоров": the automatic selection over the types and sizes of the swirl
// diffusers, opened by "Авто" on the ceiling diffuser tab once the design passes that
// command's checks. It takes nothing but its owner and reads ProjectState (the room, the
// criteria, the flow and the placement, not the chosen type or size) when a page is shown.
// "Результаты" runs the whole selection each time it is shown, lists the accepted candidates
// and describes the first; a click in the list describes another; "Напечатать" prints the one
// on show. "Спецификация" holds the legend. It writes only the candidate list
// (swirl::AutoSelection).

#include "platform/qt/legacy_form.h"

class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class ListBox;
class PageControl;
}  // namespace platform

namespace mur5 {

class TForm13 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  explicit TForm13(QWidget* owner);

  // The selection with the project as it is now: the list, its first entry selected and
  // described, or the no-candidate text. A product table that cannot be read is shown in the
  // error box and leaves the list and the text empty.
  void TabSheet1Show();
  // The selected entry becomes the candidate on show; its text is computed afresh.
  void ListBox1Click();
  // The legend.
  void TabSheet2Show();
  // "Закрыть" on each page: closes the window.
  void Button1Click();
  // "Напечатать": the report of the candidate on show (the print dialog first). Enabled only
  // while the list holds a candidate.
  void Button2Click();

  platform::PageControl* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // "Результаты"
  QLabel* Label1 = nullptr;      // the candidate's text
  QLabel* Label2 = nullptr;      // "Список :"
  platform::ListBox* ListBox1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button1 = nullptr;
  QWidget* TabSheet2 = nullptr;  // "Спецификация"
  QLabel* Label3 = nullptr;      // the legend
  QPushButton* Button3 = nullptr;

 private:
  // The text of the candidate on show into Label1.
  void ShowCandidate();
};

// A fresh selection window with `owner` as owner, shown modally and destroyed when it closes.
void OpenAutoSelection(QWidget* owner);

}  // namespace mur5
