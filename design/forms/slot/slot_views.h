#pragma once
// The two placement views of the slot diffuser tab: TForm31, the diffusers in the ceiling seen
// from above ("Вид размещения" on the page "Потолок", once the length axis adds up), and
// TForm32, the wall that carries them ("Вид размещения" on the page "Стена", without a check).
// Each takes nothing but its owner and reads ProjectState; they will write only the unsaved
// drawing sizes SlotDiffuser_FaceWidth and SlotDiffuser_FaceHeight. The drawings are not built
// yet: the windows open empty and their "Закрыть" buttons close them.

#include "design/forms/terminal_windows/placement_view_form.h"

namespace mur5 {

class TForm31 : public PlacementViewForm {
  Q_OBJECT

 public:
  explicit TForm31(QWidget* owner);
};

class TForm32 : public PlacementViewForm {
  Q_OBJECT

 public:
  explicit TForm32(QWidget* owner) : PlacementViewForm(owner, "TForm32") {}
};

// A fresh view with `owner` as owner, shown modally and destroyed when it closes.
void OpenSlotCeilingView(QWidget* owner);  // TForm31
void OpenSlotWallView(QWidget* owner);     // TForm32

}  // namespace mur5
