/*
 * Shows the jet picture that belongs to the project's current discharge mode. The base form keeps
 * a function that turns the project state into a picture and calls it on showing; the two derived
 * forms differ in their object name and in the mode field and table their function reads.
 */
#include "design/forms/terminal_windows/jet_type_form.h"

#include "design/round_slot/round_slot_jet_types.h"
#include "design/slot/slot_jet_types.h"
#include "platform/qt/forms.h"
#include "platform/qt/image_box.h"

namespace mur5 {

namespace {
constexpr int kWidth = 487;
constexpr int kHeight = 347;
}  // namespace

JetTypeForm::JetTypeForm(QWidget* owner, const char* name, PictureOf pictureOf)
    : platform::LegacyDialog(owner), m_pictureOf(pictureOf) {
  setObjectName(name);
  platform::SetupFixedDialog(this, kWidth, kHeight, "Тип струи");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  Image1 = platform::MakeImageBox(this, "Image1", 0, 0, kWidth, kHeight);
  // Bound for every show, so a form shown again picks up a mode changed in between.
  Hooks().BindShow(platform::ShowPolicy::EveryShow, [this] { FormShow(); });
}

void JetTypeForm::FormShow() {
  const std::optional<terminal::JetTypePicture> picture = m_pictureOf(State());
  // A mode without a picture ends here, before the image or the caption is touched.
  if (!picture) return;
  // Centred in the box as the screen shows it: the picture keeps its own pixels.
  if (platform::ShowCentred(Image1, picture->file, Image1->width(), Image1->height())) {
    setWindowTitle(platform::ToQt(picture->caption));
  }
}

// The lambda captures nothing, which is what lets it convert to the plain function pointer the
// base stores.
TForm33::TForm33(QWidget* owner)
    : JetTypeForm(owner, "TForm33", [](const ProjectState& s) {
        return slot::SlotJetTypePicture(s.SlotDiffuser_Mode);
      }) {}

void OpenSlotJetType(QWidget* owner) {
  TForm33 form(owner);
  form.exec();
}

TForm36::TForm36(QWidget* owner)
    : JetTypeForm(owner, "TForm36", [](const ProjectState& s) {
        return round_slot::RoundSlotJetTypePicture(s.DuctDiffuser_Mode);
      }) {}

void OpenDuctJetType(QWidget* owner) {
  TForm36 form(owner);
  form.exec();
}

}  // namespace mur5
