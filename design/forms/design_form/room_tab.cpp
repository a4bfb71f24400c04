#include "design/forms/design_form/room_tab.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <string>

#include "design/forms/form_openers.h"
#include "design/project/plausible_ranges.h"
#include "design/project/project_state.h"
#include "design/room/room_quantities.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

// The legacy limits are decimal constants compared with the stored float.
constexpr double kMinRoomSize = 2.0;
constexpr double kMaxRoomHeight = 35.0;

// The rule of the length and the width: at least 2 m, else `message`, and at most 1000 m.
platform::ValueRule AtLeastTwoMetres(const char* message, bool length) {
  return [message, length](float value) -> std::optional<std::string> {
    if (value < kMinRoomSize) return message;
    return RoomExtentRangeMessage(value, length);
  };
}

}  // namespace

RoomTab::RoomTab(QWidget* form) : QWidget(form) {
  Panel2 = platform::MakePanel(this, "Panel2", 8, 8, 440, 472);
  struct Row {
    QLineEdit** edit;
    const char* name;
    const char* label;
  };
  const Row rows[] = {
      {&Edit1, "Edit1", "Длина   [м]"},  {&Edit2, "Edit2", "Ширина   [м]"},
      {&Edit3, "Edit3", "Высота   [м]"}, {&Edit4, "Edit4", "Площадь   [м2]"},
      {&Edit5, "Edit5", "Объем   [м3]"}, {&Edit6, "Edit6", "Высота обслуживаемой зоны   [м]"},
  };
  const platform::RowLayout layout{.labelX = 16, .editX = 300, .editWidth = 121};
  int y = 24;
  for (const Row& row : rows) {
    *row.edit = platform::MakeEditRow(Panel2, layout, "", row.label, row.name, y).edit;
    y += 48;
  }
  // Nothing reads the derived values back.
  Edit4->setReadOnly(true);
  Edit5->setReadOnly(true);
  Button7 = platform::MakeButton(Panel2, "Button7", "Закрыть", 16, 424, 153, 28);
  Button6 = platform::MakeButton(this, "Button6", "Критерии для расчета", 456, 432, 200, 28);
  Panel6 = platform::MakePanel(this, "Panel6", 456, 8, 430, 408);

  platform::BindExit(Edit1, [this] { Edit1Exit(); });
  platform::BindExit(Edit2, [this] { Edit2Exit(); });
  platform::BindExit(Edit3, [this] { Edit3Exit(); });
  platform::BindExit(Edit6, [this] { Edit6Exit(); });
  platform::BindClick(Button7, [this] { Button7Click(); });
  platform::BindClick(Button6, [this] { Button6Click(); });
}

void RoomTab::TabSheet1Show() {
  const ProjectState& s = State();
  if (s.Room_Length > 0) platform::ShowNumber(Edit1, "%1.1f", s.Room_Length);
  if (s.Room_Width > 0) platform::ShowNumber(Edit2, "%1.1f", s.Room_Width);
  if (s.Room_Height > 0) platform::ShowNumber(Edit3, "%1.1f", s.Room_Height);
  if (s.Room_Length > 0 && s.Room_Width > 0 && s.Room_Height > 0) ShowRoomAreaVolume();
  if (s.Room_OccupiedZoneHeight > 0) {
    platform::ShowNumber(Edit6, "%1.1f", s.Room_OccupiedZoneHeight);
  }
  platform::MoveFocus(Edit1);
}

void RoomTab::ShowRoomAreaVolume() {
  ProjectState& s = State();
  const room::RoomAreaVolume room =
      room::ComputeRoomAreaVolume(s.Room_Length, s.Room_Width, s.Room_Height);
  s.Room_Area = room.area;
  platform::ShowNumber(Edit4, "%1.1f", s.Room_Area);
  s.Room_Volume = room.volume;
  platform::ShowNumber(Edit5, "%1.1f", s.Room_Volume);
}

// A length or width below 2 m or beyond 1000 m is reported and still stored ("Вычислить"
// refuses the latter).
void RoomTab::Edit1Exit() {
  platform::ReadRequired(Edit1, State().Room_Length, "Определите длину помещения !",
                         AtLeastTwoMetres("Минимальная длина помещения 2м !", true),
                         platform::RefusedValue::Stored);
}

void RoomTab::Edit2Exit() {
  platform::ReadRequired(Edit2, State().Room_Width, "Определите ширину помещения !",
                         AtLeastTwoMetres("Минимальная ширина помещения 2м !", false),
                         platform::RefusedValue::Stored);
}

// Leaving the height derives the area and the volume from all three edits, which it reads
// again (without their own 2 m test). A height below 2 m or above 35 m is refused and stored
// (so that "Вычислить" refuses it again); a refused height derives nothing and does not mark
// the project modified.
void RoomTab::Edit3Exit() {
  ProjectState& s = State();
  Edit4->clear();
  Edit5->clear();
  if (!platform::ReadRequired(Edit1, s.Room_Length, "Определите длину помещения !") ||
      !platform::ReadRequired(Edit2, s.Room_Width, "Определите ширину помещения !") ||
      !platform::ReadRequired(Edit3, s.Room_Height, "Определите высоту помещения !")) {
    return;
  }
  if (s.Room_Height < kMinRoomSize) {
    platform::RefuseInput(Edit3, "Минимальная высота помещения 2м !");
    return;
  }
  if (s.Room_Height > kMaxRoomHeight) {
    platform::RefuseInput(Edit3, "Максимальная высота помещения 35м !");
    return;
  }
  ShowRoomAreaVolume();
  s.Project_Modified = 1;
}

// A zone at or above the room's height (no throw to any jet from above) is refused and stays
// stored, so that every "Вычислить" refuses it again.
void RoomTab::Edit6Exit() {
  const ProjectState& s = State();
  platform::ReadRequired(
      Edit6, State().Room_OccupiedZoneHeight, "Определите высоту обслуживаемой зоны !",
      [&s](float zone) { return OccupiedZoneRangeMessage(zone, s.Room_Height); },
      platform::RefusedValue::Stored);
}

void RoomTab::Button6Click() {
  State().Criteria_StartPage = 0;
  OpenCriteriaForm(window());
}

void RoomTab::Button7Click() { window()->close(); }

}  // namespace mur5
