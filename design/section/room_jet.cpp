#include "design/section/room_jet.h"

namespace mur5::section {

RoomJet RoomJetOf(const ProjectState& s) {
  RoomJet j;
  j.length = s.Room_Length;
  j.height = s.Room_Height;
  j.occupiedHeight = s.Room_OccupiedZoneHeight;
  j.allowedVelocity = s.Room_AllowedVelocity;
  j.outlet.roomTemperature = s.Room_Temperature;
  j.outlet.supplyTemperatureK = s.Supply_TemperatureK;
  j.outlet.reach = RoomReach(s.Room_Length, s.Room_Height);
  return j;
}

}  // namespace mur5::section
