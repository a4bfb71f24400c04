// The grille tab "Решетки" of the design form TForm7: its frame (the left panel with the
// supply temperature, the grille type and size, the jet angle and the picture; the placement
// and regulation pages on the right), the type and size choice, and the jet angle with the
// blade characteristic of the thermostatic grilles.
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "design/grille/blade_angle.h"
#include "design/grille/grille_catalogue.h"
#include "design/grille/grille_selection.h"
#include "design/forms/design_form/design_form.h"
#include "design/forms/form_widgets.h"
#include "design/project/project_state.h"
#include "design/room/room_quantities.h"
#include "platform/core/program_folder.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/core/text.h"
#include "platform/qt/controls.h"
#include "platform/qt/edit_exit.h"
#include "platform/qt/geometry.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"

namespace mur5 {
namespace {

using widgets::Inform;

GrilleChoiceFields Fields(ProjectState& s) {
  return GrilleChoiceFields{s.Grille_Type, s.Grille_SizeIndex, s.Grille_B,
                            s.Grille_H,    s.Grille_A0,        s.Grille_JetAngle};
}

QString Formatted(const char* format, double value) {
  return QString::fromStdString(platform::Format(format, value));
}

// Loads the BMP file `name` of the program folder into `box`, centred in the box's own size.
// A missing or unreadable file is reported in the error box and the box keeps its picture.
bool ShowCentred(platform::ImageBox* box, const std::string& name) {
  const std::string path = platform::ProgramFolder() + name;
  auto loaded = box->LoadPicture(path);
  if (!loaded) {
    platform::Services::Current().ErrorBox(platform::DescribeError(loaded.error()));
    return false;
  }
  const int w = box->ImageCanvas().Width();
  const int h = box->ImageCanvas().Height();
  if (w != kGrilleImageWidth || h != kGrilleImageHeight) {
    const int x = (kGrilleImageWidth - w) / 2;
    const int y = (kGrilleImageHeight - h) / 2;
    box->SetImageSize(kGrilleImageWidth, kGrilleImageHeight);
    box->ImageCanvas().StretchDraw(platform::Rect{x, y, x + w, y + h},
                                   platform::Bitmap{path, w, h});
  }
  return true;
}

// The size box filled with the type's labels; a type outside the catalogue has none, and the
// box then keeps what it holds.
void FillSizeBox(QComboBox* box, int type) {
  const std::vector<std::string> labels = Grille_SizeLabels(type);
  if (labels.empty()) return;
  box->clear();
  for (const std::string& label : labels) box->addItem(QString::fromStdString(label));
}

// The item `index` of a box, none when the index is not one of its items (a value from a
// project file can be anything).
void SelectItem(QComboBox* box, int index) {
  box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

}  // namespace

void TForm7::BuildGrilleTab() {
  using widgets::MakeButton;
  using widgets::MakeNumberEdit;
  Panel1 = widgets::MakePanel(TabSheet2, "Panel1", 4, 4, 460, 540);

  // The comfort inputs and the linked air quantities stand in rows of 28 pixels from y = 8
  // (edits at x = 360); the supply temperature is the second row. The sound-level buttons
  // follow at y = 208.
  platform::MakeLabel(Panel1, "Температура притока   [°C]", 8, 40);
  Edit91 = MakeNumberEdit(Panel1, "Edit91", 360, 36, 90);

  platform::MakeLabel(Panel1, "Тип решетки", 8, 246);
  ComboBox1 = new QComboBox(Panel1);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  ComboBox1->setMaxVisibleItems(10);
  for (const std::string& item : Grille_TypeItems()) {
    ComboBox1->addItem(QString::fromStdString(item));
  }
  ComboBox1->setCurrentIndex(0);
  platform::SetLegacyGeometry(ComboBox1, 110, 242, 342, 24);

  Image1 = new platform::ImageBox(kGrilleImageWidth, kGrilleImageHeight, Panel1);
  Image1->setObjectName("Image1");
  platform::SetLegacyGeometry(Image1, 8, 276, kGrilleImageWidth, kGrilleImageHeight);
  // The picture is drawn at the layout's 262 × 214 pixels; on a screen of another resolution
  // the box is scaled with the window, so the picture is shown scaled with it.
  Image1->SetStretch(true);

  platform::MakeLabel(Panel1, "Размеры решетки", 280, 276);
  platform::MakeLabel(Panel1, "BxH [мм]", 280, 294);
  ComboBox12 = new QComboBox(Panel1);
  ComboBox12->setObjectName("ComboBox12");
  ComboBox12->setEditable(true);
  platform::SetLegacyGeometry(ComboBox12, 280, 312, 172, 24);

  // The supply-mode box stands at y = 342..384 of this column.
  platform::MakeLabel(Panel1, "Угол струи   [°]", 280, 392);
  Edit98 = MakeNumberEdit(Panel1, "Edit98", 392, 388, 60);

  // "Вычислить" stands at y = 424 above "Закрыть".
  Button2 = MakeButton(Panel1, "Button2", "Закрыть", 280, 460, 172, 28);

  PageControl2 = new platform::PageControl(TabSheet2);
  PageControl2->setObjectName("PageControl2");
  platform::SetLegacyGeometry(PageControl2, 470, 4, 416, 540);
  TabSheet4 = new QWidget;
  TabSheet4->setObjectName("TabSheet4");
  PageControl2->addTab(TabSheet4, "Разместить");
  TabSheet5 = new QWidget;
  TabSheet5->setObjectName("TabSheet5");
  PageControl2->addTab(TabSheet5, "Регулирование");

  platform::BindExit(Edit91, [this] { Edit91Exit(); });
  platform::BindChange(ComboBox1, [this] { ComboBox1Change(); });
  platform::BindChange(ComboBox12, [this] { ComboBox12Change(); });
  platform::BindEnter(Edit98, [this] { Edit98Enter(); });
  platform::BindExit(Edit98, [this] { Edit98Exit(); });
  platform::BindClick(Button2, [this] { Button2Click(); });
  PageControl1->BindShow(TabSheet2, [this] { TabSheet2Show(); });
}

// Restores the tab from the project: the supply temperature, the type with its size list and
// the chosen size (whose width, height and effective area become the current ones), the jet
// angle (the blade angle for the thermostatic types) and the type's picture. A picture that
// cannot be loaded is reported and the rest of the tab is still restored.
void TForm7::TabSheet2Show() {
  ProjectState& s = State();
  if (s.Supply_TemperatureK > 0) {
    Edit91->setText(Formatted("%1.1f", SupplyTemperatureCelsius(s.Supply_TemperatureK)));
  }

  SelectItem(ComboBox1, s.Grille_Type);
  if (Grille_IsType(s.Grille_Type)) {
    FillSizeBox(ComboBox12, s.Grille_Type);
    SelectItem(ComboBox12, s.Grille_SizeIndex);
    Grille_SizeData(s.Grille_Type, s.Grille_SizeIndex, s.Grille_B, s.Grille_H, s.Grille_A0);
  }

  if (Grille_IsThermostatic(s.Grille_Type)) {
    Grille_AngleBlades(s.Supply_TemperatureK, s.Grille_JetAngle);
    Edit98->setReadOnly(true);
  } else {
    Edit98->setReadOnly(false);
  }
  Edit98->setText(Formatted("%1.0f", s.Grille_JetAngle));

  ShowGrilleTypePicture();
}

bool TForm7::ShowGrilleTypePicture() {
  const std::string_view file = Grille_PictureFile(State().Grille_Type);
  if (file.empty()) return true;
  return ShowCentred(Image1, std::string(file));
}

// Leaving the supply temperature stores it in K (°C + 273) and, for the thermostatic types,
// shows the blade angle that follows from it at once.
void TForm7::Edit91Exit() {
  const std::string text = Edit91->text().toStdString();
  if (platform::IsBlank(text)) {
    Inform("Определите температуру приточного воздуха !");
    platform::MoveFocus(Edit91);
    return;
  }
  ProjectState& s = State();
  s.Supply_TemperatureK = SupplyTemperatureKelvin(platform::ReadNumber(text));
  SelectItem(ComboBox1, s.Grille_Type);
  if (Grille_IsThermostatic(s.Grille_Type)) {
    Grille_AngleBlades(s.Supply_TemperatureK, s.Grille_JetAngle);
    Edit98->setText(Formatted("%1.0f", s.Grille_JetAngle));
  }
}

// A new type: its picture, its size list with the first size current, and for the
// thermostatic types the blade angle in a read-only angle edit. Text typed into the box that
// names no type (index −1) is stored as the type and changes nothing else. The first size is
// current even when the picture cannot be shown (that is reported).
void TForm7::ComboBox1Change() {
  ProjectState& s = State();
  const std::optional<GrilleTypeShown> shown =
      Grille_TypeChange(ComboBox1->currentIndex(), s.Supply_TemperatureK, Fields(s));
  if (!shown) return;
  ShowCentred(Image1, shown->pictureFile);
  ComboBox12->clear();
  for (const std::string& label : shown->sizeLabels) {
    ComboBox12->addItem(QString::fromStdString(label));
  }
  ComboBox12->setCurrentIndex(0);
  Edit98->setReadOnly(shown->angleReadOnly);
  if (shown->angleText) Edit98->setText(QString::fromStdString(*shown->angleText));
}

// A size chosen or typed: its index is stored whatever it is; width, height and effective
// area follow only for a size of the type's list.
void TForm7::ComboBox12Change() {
  ProjectState& s = State();
  Grille_SizeChange(ComboBox12->currentIndex(), Fields(s));
}

// Entering the (read-only) angle edit of a thermostatic grille shows its blade
// characteristic in the picture box, with the current supply temperature and angle marked,
// until the edit is left.
void TForm7::Edit98Enter() {
  const ProjectState& s = State();
  if (!Grille_IsThermostatic(s.Grille_Type)) return;
  Image1->SetImageSize(kGrilleImageWidth, kGrilleImageHeight);
  Grille_CharacteristicCurve(Image1->ImageCanvas(), s.Supply_TemperatureK, s.Grille_JetAngle);
}

// Leaving the angle edit stores the angle at once (a refused value stays stored, the focus
// returns so that it is corrected): PN-6 takes only 0°, PN-7 only +15° or −15°. For the
// thermostatic types the edit shows the whole-degree blade angle, which is what is stored.
// In every case the type's picture replaces the chart.
void TForm7::Edit98Exit() {
  ProjectState& s = State();
  const std::string text = Edit98->text().toStdString();
  if (platform::IsBlank(text)) {
    Inform("Определите угол выпуска струи !");
    platform::MoveFocus(Edit98);
  } else {
    s.Grille_JetAngle = platform::ReadFloat(text);
    if (s.Grille_Type == 2 && s.Grille_JetAngle != 0) {
      Inform("Возможный угол выпуска струи 0° !");
      platform::MoveFocus(Edit98);
    }
    if (s.Grille_Type == 3 && s.Grille_JetAngle != 15 && s.Grille_JetAngle != -15) {
      Inform("Возможный угол выпуска струи от +15° до -15° !");
      platform::MoveFocus(Edit98);
    }
  }
  ShowGrilleTypePicture();
}

void TForm7::Button2Click() { close(); }

}  // namespace mur5
