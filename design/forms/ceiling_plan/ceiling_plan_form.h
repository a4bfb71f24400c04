#pragma once
// TForm28 "Разместить": the ceiling diffuser placement plan seen from above, opened by
// "Вид размещения" on the ceiling diffuser tab once its placement check passes, and from the
// picture's menu of the ceiling diffuser result windows without the check; on the frame of the
// placement views (terminal_windows/placement_view_form.h). It takes nothing but its owner,
// reads ProjectState and writes nothing. Showing it draws the plan once and fills the eight
// labels of the placement values under it.

#include "design/forms/terminal_windows/placement_view_form.h"

class QLabel;

namespace mur5 {

class TForm28 : public PlacementViewForm {
  Q_OBJECT

 public:
  explicit TForm28(QWidget* owner);

  void FormShow();  // the plan and the labels

  QLabel* Label1 = nullptr;  // X1
  QLabel* Label2 = nullptr;  // X2
  QLabel* Label3 = nullptr;  // X3
  QLabel* Label4 = nullptr;  // X4
  QLabel* Label5 = nullptr;  // nl
  QLabel* Label6 = nullptr;  // nb
  QLabel* Label7 = nullptr;  // dl
  QLabel* Label8 = nullptr;  // db
};

// A fresh plan with `owner` as owner, shown modally and destroyed when it closes.
void OpenCeilingPlanView(QWidget* owner);

}  // namespace mur5
