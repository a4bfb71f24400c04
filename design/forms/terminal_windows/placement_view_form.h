#pragma once
// The frame of the terminals' placement views "Разместить": the picture of the layout over the
// window and, below it, a bar with the "Закрыть" button that closes the window.

#include "platform/qt/legacy_form.h"

class QFrame;
class QPushButton;

namespace platform {
class ImageBox;
}  // namespace platform

namespace mur5 {

class PlacementViewForm : public platform::LegacyDialog {
  Q_OBJECT

 public:
  void Button1Click();  // "Закрыть"

  QFrame* Panel2 = nullptr;
  platform::ImageBox* Image1 = nullptr;  // the layout
  QFrame* Panel1 = nullptr;
  QPushButton* Button1 = nullptr;

 protected:
  PlacementViewForm(QWidget* owner, const char* name);
};

}  // namespace mur5
