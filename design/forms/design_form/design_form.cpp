#include "design/forms/design_form/design_form.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>


#include "design/forms/form_openers.h"
#include "design/forms/form_widgets.h"
#include "design/project/project_state.h"
#include "design/room/room_quantities.h"
#include "platform/core/services.h"
#include "platform/core/text.h"
#include "platform/qt/controls.h"
#include "platform/qt/edit_exit.h"
#include "platform/qt/fonts.h"
#include "platform/qt/geometry.h"
#include "platform/qt/page_control.h"

namespace mur5 {
namespace {

// The legacy limits are decimal constants compared with the stored float.
constexpr double kMinRoomSize = 2.0;
constexpr double kMaxRoomHeight = 35.0;

}  // namespace

using widgets::AddPage;
using widgets::EditText;
using widgets::Inform;
using widgets::MakeButton;
using widgets::MakeNumberEdit;
using widgets::MakePanel;
using widgets::ShowNumber;

TForm7::TForm7(QWidget* owner) : QDialog(owner) {
  setObjectName("TForm7");
  platform::SetupFixedDialog(this, 902, 586, "Расчет воздухораспределения");
  setFont(platform::LegacyFont("MS Sans Serif", 13));

  PageControl1 = widgets::MakePageControl(this, 902, 586);
  auto page = [this](const char* name, const char* caption) {
    return AddPage(PageControl1, name, caption);
  };
  TabSheet1 = page("TabSheet1", "Помещение");
  TabSheet2 = page("TabSheet2", "Решетки");
  TabSheet3 = page("TabSheet3", "Диффузоры");
  TabSheet6 = page("TabSheet6", "Переменные диффузоры");
  TabSheet7 = page("TabSheet7", "Щелевые диффузоры");
  TabSheet10 = page("TabSheet10", "Круглые щелевые диффузоры");
  TabSheet14 = page("TabSheet14", "Сопла");

  BuildRoomTab();
  BuildGrilleTab();
  BuildTerminalPages();
  PageControl1->setCurrentWidget(TabSheet1);
}

void TForm7::BuildRoomTab() {
  Panel2 = MakePanel(TabSheet1, "Panel2", 8, 8, 440, 472);
  struct Row {
    QLineEdit** edit;
    const char* name;
    const char* label;
  };
  const Row rows[] = {
      {&Edit1, "Edit1", "Длина   [м]"},
      {&Edit2, "Edit2", "Ширина   [м]"},
      {&Edit3, "Edit3", "Высота   [м]"},
      {&Edit4, "Edit4", "Площадь   [м2]"},
      {&Edit5, "Edit5", "Объем   [м3]"},
      {&Edit6, "Edit6", "Высота обслуживаемой зоны   [м]"},
  };
  int y = 24;
  for (const Row& row : rows) {
    platform::MakeLabel(Panel2, QString::fromUtf8(row.label), 16, y + 4);
    *row.edit = MakeNumberEdit(Panel2, row.name, 300, y, 121);
    y += 48;
  }
  // Nothing reads the derived values back.
  Edit4->setReadOnly(true);
  Edit5->setReadOnly(true);
  Button7 = MakeButton(Panel2, "Button7", "Закрыть", 16, 424, 153, 28);
  Button6 = MakeButton(TabSheet1, "Button6", "Критерии для расчета", 456, 432, 200, 28);
  Panel6 = MakePanel(TabSheet1, "Panel6", 456, 8, 430, 408);

  platform::BindExit(Edit1, [this] { Edit1Exit(); });
  platform::BindExit(Edit2, [this] { Edit2Exit(); });
  platform::BindExit(Edit3, [this] { Edit3Exit(); });
  platform::BindExit(Edit6, [this] { Edit6Exit(); });
  platform::BindClick(Button7, [this] { Button7Click(); });
  platform::BindClick(Button6, [this] { Button6Click(); });
  PageControl1->BindShow(TabSheet1, [this] { TabSheet1Show(); });
}

void TForm7::BuildTerminalPages() {
  // The pages of the diffusers and nozzles are built by their own folder; here each gets the
  // button that closes the form.
  Button5 = MakeButton(TabSheet3, "Button5", "Закрыть", 8, 520, 153, 24);
  Button10 = MakeButton(TabSheet6, "Button10", "Закрыть", 8, 520, 153, 24);
  Button13 = MakeButton(TabSheet7, "Button13", "Закрыть", 8, 520, 153, 24);
  Button15 = MakeButton(TabSheet10, "Button15", "Закрыть", 8, 520, 153, 24);
  Button28 = MakeButton(TabSheet14, "Button28", "Закрыть", 8, 520, 153, 24);
  platform::BindClick(Button5, [this] { Button5Click(); });
  platform::BindClick(Button10, [this] { Button10Click(); });
  platform::BindClick(Button13, [this] { Button13Click(); });
  platform::BindClick(Button15, [this] { Button13Click(); });
  platform::BindClick(Button28, [this] { Button28Click(); });
}

void TForm7::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// --- room tab ---

void TForm7::TabSheet1Show() {
  const ProjectState& s = State();
  if (s.Room_Length > 0) ShowNumber(Edit1, "%1.1f", s.Room_Length);
  if (s.Room_Width > 0) ShowNumber(Edit2, "%1.1f", s.Room_Width);
  if (s.Room_Height > 0) ShowNumber(Edit3, "%1.1f", s.Room_Height);
  if (s.Room_Length > 0 && s.Room_Width > 0 && s.Room_Height > 0) ShowRoomAreaVolume();
  if (s.Room_OccupiedZoneHeight > 0) ShowNumber(Edit6, "%1.1f", s.Room_OccupiedZoneHeight);
  platform::MoveFocus(Edit1);
}

void TForm7::ShowRoomAreaVolume() {
  ProjectState& s = State();
  const RoomAreaVolume room = ComputeRoomAreaVolume(s.Room_Length, s.Room_Width, s.Room_Height);
  s.Room_Area = room.area;
  ShowNumber(Edit4, "%1.1f", s.Room_Area);
  s.Room_Volume = room.volume;
  ShowNumber(Edit5, "%1.1f", s.Room_Volume);
}

void TForm7::Edit1Exit() {
  if (platform::IsBlank(EditText(Edit1))) {
    Inform("Определите длину помещения !");
    platform::MoveFocus(Edit1);
    return;
  }
  ProjectState& s = State();
  s.Room_Length = platform::ReadFloat(EditText(Edit1));
  if (s.Room_Length < kMinRoomSize) {
    Inform("Минимальная длина помещения 2м !");
    platform::MoveFocus(Edit1);
  }
}

void TForm7::Edit2Exit() {
  if (platform::IsBlank(EditText(Edit2))) {
    Inform("Определите ширину помещения !");
    platform::MoveFocus(Edit2);
    return;
  }
  ProjectState& s = State();
  s.Room_Width = platform::ReadFloat(EditText(Edit2));
  if (s.Room_Width < kMinRoomSize) {
    Inform("Минимальная ширина помещения 2м !");
    platform::MoveFocus(Edit2);
  }
}

// Leaving the height derives the area and the volume from all three edits, which it reads
// again (without their own 2 m test). A height below 2 m is reported but still used; above
// 35 m nothing is derived and the project is not marked modified.
void TForm7::Edit3Exit() {
  ProjectState& s = State();
  Edit4->clear();
  Edit5->clear();
  if (platform::IsBlank(EditText(Edit1))) {
    Inform("Определите длину помещения !");
    platform::MoveFocus(Edit1);
    return;
  }
  s.Room_Length = platform::ReadFloat(EditText(Edit1));
  if (platform::IsBlank(EditText(Edit2))) {
    Inform("Определите ширину помещения !");
    platform::MoveFocus(Edit2);
    return;
  }
  s.Room_Width = platform::ReadFloat(EditText(Edit2));
  if (platform::IsBlank(EditText(Edit3))) {
    Inform("Определите высоту помещения !");
    platform::MoveFocus(Edit3);
    return;
  }
  s.Room_Height = platform::ReadFloat(EditText(Edit3));
  if (s.Room_Height < kMinRoomSize) {
    Inform("Минимальная высота помещения 2м !");
    platform::MoveFocus(Edit3);
  }
  if (s.Room_Height > kMaxRoomHeight) {
    Inform("Максимальная высота помещения 35м !");
    platform::MoveFocus(Edit3);
    return;
  }
  ShowRoomAreaVolume();
  s.Project_Modified = 1;
}

void TForm7::Edit6Exit() {
  if (platform::IsBlank(EditText(Edit6))) {
    Inform("Определите высоту обслуживаемой зоны !");
    platform::MoveFocus(Edit6);
    return;
  }
  State().Room_OccupiedZoneHeight = platform::ReadFloat(EditText(Edit6));
}

void TForm7::Button6Click() {
  State().Criteria_StartPage = 0;
  OpenCriteriaForm(this);
}

void TForm7::Button7Click() { close(); }

// --- the other terminal pages ---

void TForm7::Button5Click() { close(); }
void TForm7::Button10Click() { close(); }
void TForm7::Button13Click() { close(); }
void TForm7::Button28Click() { close(); }

void OpenDesignForm(QWidget* owner) {
  TForm7 form(owner);
  form.exec();
}

}  // namespace mur5
