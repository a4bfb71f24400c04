#include "design/forms/design_form/grille_tab.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "design/grille/blade_angle.h"
#include "design/grille/grille_catalogue.h"
#include "design/grille/grille_checks.h"
#include "design/grille/grille_selection.h"
#include "design/project/project_state.h"
#include "design/room/room_quantities.h"
#include "platform/core/text.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

GrilleChoiceFields Fields(ProjectState& s) {
  return GrilleChoiceFields{s.Grille_Type, s.Grille_SizeIndex, s.Grille_B,
                            s.Grille_H,    s.Grille_A0,        s.Grille_JetAngle};
}

bool ShowPicture(platform::ImageBox* box, const std::string& name) {
  return platform::ShowCentred(box, name, kGrilleImageWidth, kGrilleImageHeight);
}

}  // namespace

GrilleTab::GrilleTab(QWidget* form) : QWidget(form) {
  Panel1 = platform::MakePanel(this, "Panel1", 4, 4, 460, 540);

  // The comfort inputs and the linked air quantities stand in rows of 28 pixels from y = 8
  // (edits at x = 360); the supply temperature is the second row. The sound-level buttons
  // follow at y = 208.
  platform::MakeLabel(Panel1, "Температура притока   [°C]", 8, 40);
  Edit91 = platform::MakeNumberEdit(Panel1, "Edit91", 360, 36, 90);

  platform::MakeLabel(Panel1, "Тип решетки", 8, 246);
  ComboBox1 = platform::MakeCombo(Panel1, "ComboBox1", 110, 242, 342);
  ComboBox1->setMaxVisibleItems(10);
  platform::FillItems(ComboBox1, GrilleTypeItems());
  platform::SelectItem(ComboBox1, 0);

  Image1 = platform::MakeImageBox(Panel1, "Image1", 8, 276, kGrilleImageWidth,
                                  kGrilleImageHeight);
  // The picture is drawn at the layout's 262 × 214 pixels; on a screen of another resolution
  // the box is scaled with the window, so the picture is shown scaled with it.
  Image1->SetStretch(true);

  platform::MakeLabel(Panel1, "Размеры решетки", 280, 276);
  platform::MakeLabel(Panel1, "BxH [мм]", 280, 294);
  ComboBox12 = platform::MakeCombo(Panel1, "ComboBox12", 280, 312, 172);

  // The supply-mode box stands at y = 342..384 of this column.
  platform::MakeLabel(Panel1, "Угол струи   [°]", 280, 392);
  Edit98 = platform::MakeNumberEdit(Panel1, "Edit98", 392, 388, 60);

  // "Вычислить" stands at y = 424 above "Закрыть".
  Button2 = platform::MakeButton(Panel1, "Button2", "Закрыть", 280, 460, 172, 28);

  PageControl2 = platform::MakePageControl(this, "PageControl2", 470, 4, 416, 540);
  TabSheet4 = platform::AddPage(PageControl2, "TabSheet4", "Разместить");
  TabSheet5 = platform::AddPage(PageControl2, "TabSheet5", "Регулирование");

  platform::BindExit(Edit91, [this] { Edit91Exit(); });
  platform::BindChange(ComboBox1, [this] { ComboBox1Change(); });
  platform::BindChange(ComboBox12, [this] { ComboBox12Change(); });
  platform::BindEnter(Edit98, [this] { Edit98Enter(); });
  platform::BindExit(Edit98, [this] { Edit98Exit(); });
  platform::BindClick(Button2, [this] { Button2Click(); });
}

// Restores the tab from the project: the supply temperature, the type with its size list and
// the chosen size (whose width, height and effective area become the current ones), the jet
// angle (the blade angle for the thermostatic types) and the type's picture. A picture that
// cannot be loaded is reported and the rest of the tab is still restored.
void GrilleTab::TabSheet2Show() {
  ProjectState& s = State();
  if (s.Supply_TemperatureK > 0) {
    platform::ShowNumber(Edit91, "%1.1f", SupplyTemperatureCelsius(s.Supply_TemperatureK));
  }

  platform::SelectItem(ComboBox1, s.Grille_Type);
  if (IsGrilleType(s.Grille_Type)) {
    // A type outside the catalogue has no size labels; the box then keeps what it holds.
    const std::vector<std::string> labels = GrilleSizeLabels(s.Grille_Type);
    if (!labels.empty()) platform::FillItems(ComboBox12, labels);
    platform::SelectItem(ComboBox12, s.Grille_SizeIndex);
    Grille_SizeData(s.Grille_Type, s.Grille_SizeIndex, s.Grille_B, s.Grille_H, s.Grille_A0);
  }

  if (IsThermostaticGrille(s.Grille_Type)) {
    Grille_AngleBlades(s.Supply_TemperatureK, s.Grille_JetAngle);
    Edit98->setReadOnly(true);
  } else {
    Edit98->setReadOnly(false);
  }
  platform::ShowNumber(Edit98, "%1.0f", s.Grille_JetAngle);

  ShowGrilleTypePicture();
}

bool GrilleTab::ShowGrilleTypePicture() {
  const std::string_view file = GrillePictureFile(State().Grille_Type);
  if (file.empty()) return true;
  return ShowPicture(Image1, std::string(file));
}

// Leaving the supply temperature stores it in K (°C + 273) and, for the thermostatic types,
// shows the blade angle that follows from it at once.
void GrilleTab::Edit91Exit() {
  const std::optional<double> celsius =
      platform::ReadRequired(Edit91, "Определите температуру приточного воздуха !");
  if (!celsius) return;
  ProjectState& s = State();
  s.Supply_TemperatureK = SupplyTemperatureKelvin(*celsius);
  platform::SelectItem(ComboBox1, s.Grille_Type);
  if (IsThermostaticGrille(s.Grille_Type)) {
    Grille_AngleBlades(s.Supply_TemperatureK, s.Grille_JetAngle);
    platform::ShowNumber(Edit98, "%1.0f", s.Grille_JetAngle);
  }
}

// A new type: its picture, its size list with the first size current, and for the
// thermostatic types the blade angle in a read-only angle edit. Text typed into the box that
// names no type (index −1) is stored as the type and changes nothing else. The first size is
// current even when the picture cannot be shown (that is reported).
void GrilleTab::ComboBox1Change() {
  ProjectState& s = State();
  const std::optional<GrilleTypeShown> shown =
      ChangeGrilleType(ComboBox1->currentIndex(), s.Supply_TemperatureK, Fields(s));
  if (!shown) return;
  ShowPicture(Image1, shown->pictureFile);
  platform::FillItems(ComboBox12, shown->sizeLabels);
  platform::SelectItem(ComboBox12, 0);
  Edit98->setReadOnly(shown->angleReadOnly);
  if (shown->angleText) Edit98->setText(platform::ToQt(*shown->angleText));
}

// A size chosen or typed: its index is stored whatever it is; width, height and effective
// area follow only for a size of the type's list.
void GrilleTab::ComboBox12Change() {
  ProjectState& s = State();
  ChangeGrilleSize(ComboBox12->currentIndex(), Fields(s));
}

// Entering the (read-only) angle edit of a thermostatic grille shows its blade
// characteristic in the picture box, with the current supply temperature and angle marked,
// until the edit is left.
void GrilleTab::Edit98Enter() {
  const ProjectState& s = State();
  if (!IsThermostaticGrille(s.Grille_Type)) return;
  Image1->SetImageSize(kGrilleImageWidth, kGrilleImageHeight);
  Grille_CharacteristicCurve(Image1->ImageCanvas(), s.Supply_TemperatureK, s.Grille_JetAngle);
}

// Leaving the angle edit stores the angle at once (a refused value stays stored, the focus
// returns so that it is corrected): PN-6 takes only 0°, PN-7 only +15° or −15°. For the
// thermostatic types the edit shows the whole-degree blade angle, which is what is stored.
// In every case the type's picture replaces the chart.
void GrilleTab::Edit98Exit() {
  if (platform::ReadRequired(Edit98, State().Grille_JetAngle, "Определите угол выпуска струи !")) {
    if (auto failed = JetAngleCheck(State())) platform::ShowFailedCheck(this, *failed);
  }
  ShowGrilleTypePicture();
}

void GrilleTab::Button2Click() { window()->close(); }

}  // namespace mur5
