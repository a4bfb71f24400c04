#pragma once
// TForm35 "Разместить": the ducts and their round slot diffusers seen from above, opened by
// "Размещение диффузоров" in the results window's picture menu and by "Вид размещения" on the
// round slot diffuser tab once the ducts fill the room length. It takes nothing but its owner,
// draws the plan once when shown (design/round_slot/round_slot_plan.h) and fills the labels of the
// eight placement values; of the project it writes only the unsaved slot geometry the plan leaves
// (DuctDiffuser_Radius, _SlotAngle, _SpreadAngle, _JetX). It names its picture's panel Panel1
// and its bar Panel2.

#include "design/forms/terminal_windows/placement_view_form.h"

namespace mur5 {

class TForm35 : public PlacementViewForm {
  Q_OBJECT

 public:
  explicit TForm35(QWidget* owner);

  void FormShow();  // the plan and the eight labels
};

// A fresh plan with `owner` as owner, shown modally and destroyed when it closes.
void OpenDuctPlanView(QWidget* owner);

}  // namespace mur5
