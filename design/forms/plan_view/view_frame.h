#pragma once
// The frame of the placement plans and elevations that the terminal tabs open: one picture over
// the window with a hint that says what it shows, and a "Закрыть" button in a strip below. Each
// view is a class of its own (TForm28, TForm31, …) that reads ProjectState and draws into
// Image1; the frame closes the window.

#include "platform/qt/legacy_form.h"

class QFrame;
class QPushButton;

namespace platform {
class ImageBox;
}  // namespace platform

namespace mur5 {

class ViewFrame : public platform::LegacyDialog {
  Q_OBJECT

 public:
  void Button1Click();  // "Закрыть"

  QFrame* Panel2 = nullptr;
  platform::ImageBox* Image1 = nullptr;  // the view
  QFrame* Panel1 = nullptr;
  QPushButton* Button1 = nullptr;

 protected:
  // The window `name` titled "Разместить", the picture's hint `hint` (none when empty).
  ViewFrame(QWidget* owner, const char* name, const char* hint);
};

}  // namespace mur5
