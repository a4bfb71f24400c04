#pragma once
// TForm13 "Расчет диффузоров": the automatic selection over the types and sizes of the swirl
// diffusers, opened by "Авто" on the ceiling diffuser tab once the design passes that
// command's checks. It takes nothing but its owner and reads ProjectState (the room, the
// criteria, the flow and the placement, not the chosen type or size). The selection itself is
// not built yet: the window opens empty and its "Закрыть" button closes it.

#include "platform/qt/legacy_form.h"

class QPushButton;

namespace mur5 {

class TForm13 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  explicit TForm13(QWidget* owner);

  void Button1Click();  // "Закрыть"

  QPushButton* Button1 = nullptr;
};

// A fresh selection window with `owner` as owner, shown modally and destroyed when it closes.
void OpenAutoSelection(QWidget* owner);

}  // namespace mur5
