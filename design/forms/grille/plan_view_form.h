#pragma once
// TForm9 "Разместить": the placement view of the grille row, the wall that carries the grilles
// seen from the middle of the room, with the placement values under it, on the frame of the
// placement views (terminal_windows/placement_view_form.h). It only reads the project, draws
// once per opening and changes nothing. Its five labels hold X3, X4, nb, db and the mounting
// height.

#include "design/forms/terminal_windows/placement_view_form.h"

namespace mur5 {

class TForm9 : public PlacementViewForm {
  Q_OBJECT

 public:
  explicit TForm9(QWidget* owner);

  // Draws the view and fills the labels from the project as it is now.
  void FormShow();
};

// A fresh view with `owner` as owner, shown modally and destroyed when it closes.
void OpenGrillePlanView(QWidget* owner);

}  // namespace mur5
