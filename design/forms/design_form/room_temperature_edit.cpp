/*
 * Stores a typed room temperature in the project and sets the modified flag only after the read
 * has succeeded.
 */
#include "design/forms/design_form/room_temperature_edit.h"

#include "design/project/project_state.h"
#include "platform/qt/forms.h"

namespace mur5 {

void RoomTemperatureExit(QLineEdit* edit) {
  ProjectState& s = State();
  if (!platform::ReadRequired(edit, s.Room_Temperature,
                              "Определите оптимальную температуру помещения !")) {
    return;
  }
  s.Project_Modified = 1;
}

}  // namespace mur5
