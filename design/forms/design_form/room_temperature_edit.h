#pragma once
// The optimal room temperature that every terminal page of the design form edits again (the
// grille tab's Edit7; the edits of the diffuser and nozzle pages store into the same field).

class QLineEdit;

namespace mur5 {

// Leaving a room-temperature edit: an empty edit is refused with "Определите оптимальную
// температуру помещения !" and keeps the focus, the stored value unchanged; otherwise its
// number goes into Room_Temperature (no range) and the project is marked modified.
void RoomTemperatureExit(QLineEdit* edit);

}  // namespace mur5
