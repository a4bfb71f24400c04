/*
 * Fills a jet's room and outlet temperatures from the project state, and finds by linear
 * interpolation which surface a corner-crossing step meets first.
 */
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

bool ChordMeetsFloorOrCeilingFirst(double xp, double yp, double x, double y, double length,
                                   double height) {
  const double surface = y <= 0 ? 0 : height;
  // A level chord would divide by zero, so its end x stands in. From (5, 1) to (7, -1) the floor
  // is met at x = 6, before a wall at 6.5.
  const double at = yp == y ? x : xp + (x - xp) * (yp - surface) / (yp - y);
  return at < length;
}

}  // namespace mur5::section
