#pragma once
// The jet-type window "Тип струи" of the slot diffusers' results: a ready-made picture of the
// jet directions of the current discharge mode, centred at its own size (a larger one is cut
// at the edges, not shrunk), with the directions' letters in the caption once the picture has
// loaded. Each terminal family names the window and gives its table of pictures by mode; the
// window has no buttons and is closed by its title bar. Every showing loads the file again.

#include <optional>

#include "design/project/project_state.h"
#include "design/terminal/jet_type_picture.h"
#include "platform/qt/legacy_form.h"

namespace platform {
class ImageBox;
}  // namespace platform

namespace mur5 {

class JetTypeForm : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // The picture of the mode in ProjectState; nothing leaves the window empty.
  using PictureOf = std::optional<terminal::JetTypePicture> (*)(const ProjectState&);

  JetTypeForm(QWidget* owner, const char* name, PictureOf pictureOf);

  // Loads the mode's picture from the program folder and then sets the caption; a missing or
  // unreadable file is reported and leaves the window empty under "Тип струи".
  void FormShow();

  platform::ImageBox* Image1 = nullptr;

 private:
  PictureOf m_pictureOf;
};

// TForm33: the slot diffusers' window, by SlotDiffuser_Mode.
class TForm33 : public JetTypeForm {
  Q_OBJECT

 public:
  explicit TForm33(QWidget* owner);
};

// TForm36: the round slot diffusers' window, by DuctDiffuser_Mode.
class TForm36 : public JetTypeForm {
  Q_OBJECT

 public:
  explicit TForm36(QWidget* owner);
};

// A fresh TForm33 (TForm36) with `owner` as owner, shown modally and destroyed when it closes.
void OpenSlotJetType(QWidget* owner);
void OpenDuctJetType(QWidget* owner);

}  // namespace mur5
