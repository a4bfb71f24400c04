#include "design/project/cooled_room_fixture.h"

namespace mur5 {

ProjectState CooledRoomWithCriteria(float length, float width, float height) {
  ProjectState s;
  s.Room_Length = length;
  s.Room_Width = width;
  s.Room_Height = height;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 16 + 273.0f;
  s.Room_AllowedVelocity = 0.2f;
  s.Room_AllowedSoundLevel = 35;
  return s;
}

}  // namespace mur5
