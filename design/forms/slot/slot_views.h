#pragma once
// The two placement views of the slot diffusers, on the frame of the placement views
// (terminal_windows/placement_view_form.h): TForm31, the diffusers in the ceiling seen from
// above ("Вид размещения" on the page "Потолок", once the length axis adds up), and TForm32,
// the wall that carries them ("Вид размещения" on the page "Стена", without a check). Each
// takes nothing but its owner, draws once when shown from ProjectState and fills the labels of
// the placement values; it writes only the unsaved face sizes SlotDiffuser_FaceWidth and
// SlotDiffuser_FaceHeight. Both name their picture's panel Panel1 and their bar Panel2.

#include "design/forms/terminal_windows/placement_view_form.h"

namespace mur5 {

class TForm31 : public PlacementViewForm {
  Q_OBJECT

 public:
  explicit TForm31(QWidget* owner);

  void FormShow();  // the plan and the eight labels
};

class TForm32 : public PlacementViewForm {
  Q_OBJECT

 public:
  explicit TForm32(QWidget* owner);

  void FormShow();  // the wall, the picture's hint by wall side and the five labels
};

// A fresh view with `owner` as owner, shown modally and destroyed when it closes.
void OpenSlotCeilingView(QWidget* owner);  // TForm31
void OpenSlotWallView(QWidget* owner);     // TForm32

}  // namespace mur5
