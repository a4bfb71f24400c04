#pragma once
// Random ordinary designs for the property tests of the terminal families (tests only): draws
// of a fixed seed, the room with its criteria (or one entered as a user types it), the supply
// air, a row of terminals across a room, the terminals moved out of it, and the loudest room
// level that terminals of a given power can give.

#include <algorithm>
#include <cmath>
#include <random>

#include "design/project/project_state.h"

namespace mur5::random_designs {

class Draws {
 public:
  float Uniform(double low, double high) {
    return static_cast<float>(std::uniform_real_distribution<double>(low, high)(m_random));
  }
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

 private:
  std::mt19937 m_random{20261217};
};

struct RoomRange {
  double minSide = 2, maxSide = 60;       // Room_Length and Room_Width, m
  double minHeight = 2.5, maxHeight = 6;  // Room_Height, m
};

// Drawn in this order: the length, the width, the height, an occupied zone of 1 to 2 m, a
// room at 18 to 26 °C, an allowed velocity of 0.1 to 0.5 m/s, a reverberation time of 0.3 to
// 1.5 s; 35 dB(A) allowed.
inline void DrawRoom(Draws& d, ProjectState& s, const RoomRange& range) {
  s.Room_Length = d.Uniform(range.minSide, range.maxSide);
  s.Room_Width = d.Uniform(range.minSide, range.maxSide);
  s.Room_Height = d.Uniform(range.minHeight, range.maxHeight);
  s.Room_OccupiedZoneHeight = d.Uniform(1, 2);
  s.Room_Temperature = d.Uniform(18, 26);
  s.Room_AllowedVelocity = d.Uniform(0.1, 0.5);
  s.Room_AllowedSoundLevel = 35;
  s.Criteria_ReverberationTime = d.Uniform(0.3, 1.5);
}

// A room entered as a user types it: length, width, height, occupied zone (m), room (°C), supply
// air (K) and allowed velocity (m/s); stored with 35 dB(A) allowed and a reverberation time of
// 1 s.
struct EnteredRoom {
  float L, W, H, zone, room, supplyK, va;
};
inline void StoreRoom(const EnteredRoom& r, ProjectState& s) {
  s.Room_Length = r.L;
  s.Room_Width = r.W;
  s.Room_Height = r.H;
  s.Room_OccupiedZoneHeight = r.zone;
  s.Room_Temperature = r.room;
  s.Supply_TemperatureK = r.supplyK;
  s.Room_AllowedVelocity = r.va;
  s.Room_AllowedSoundLevel = 35;
  s.Criteria_ReverberationTime = 1;
}

// Supply_TemperatureK 0.5 to 10 K above the room when heating, below it when not.
inline void DrawSupply(Draws& d, ProjectState& s, bool heating) {
  const double dT = d.Uniform(0.5, 10);
  s.Supply_TemperatureK = static_cast<float>(s.Room_Temperature + 273 + (heating ? dT : -dT));
}

// 1 to 4 terminals across `room` (m), `spacing` apart (3 m for one, else at least `minSpacing`
// and at most room / n), `near` 0.3 m or more from one wall and `far` the rest to the other.
inline void DrawRow(Draws& d, float room, double minSpacing, int& n, float& spacing, float& near,
                    float& far) {
  n = d.Pick(1, 4);
  spacing =
      n == 1 ? 3.0f : d.Uniform(minSpacing, std::max(minSpacing, static_cast<double>(room) / n));
  const double row = (n - 1) * static_cast<double>(spacing);
  near = d.Uniform(0.3, std::max(0.3, room - row - 0.3));
  far = static_cast<float>(room - near - row);
}

// The terminals moved 0.01 to 3 m past one wall, in one of two ways, of the wall distances x1,
// x2 (along the length) and x3, x4 (across it; the only pair when `acrossOnly`) on one drawn
// pair: one distance put below 0 and its other grown by as much, so that they still add up to
// the room; or one distance grown by the other and more, so that the row reckoned from that
// wall ends past the far one (a distance typed after the counts). The number 1 to 4 of the
// distance put below 0, or minus the number of the distance grown.
inline int MoveOutOfRoom(Draws& d, float& x1, float& x2, float& x3, float& x4,
                         bool acrossOnly = false) {
  float* pairs[2][2] = {{&x1, &x2}, {&x3, &x4}};
  const int pair = acrossOnly ? 1 : d.Pick(0, 1);
  const int side = d.Pick(0, 1);
  const int number = 2 * pair + side + 1;
  float& moved = *pairs[pair][side];
  float& other = *pairs[pair][1 - side];
  if (d.Pick(0, 1) == 0) {
    const float by = moved + d.Uniform(0.01, 3);
    moved -= by;
    other += by;
    return number;
  }
  moved += other + d.Uniform(0.02, 3);
  return -number;
}

// The most that `sources` terminals of `lwa` dB(A) each give a listener next to one of them:
// their powers summed and 3 dB more.
inline double LoudestRoomLevel(float lwa, double sources) {
  return lwa + 10 * std::log10(sources) + 3;
}

}  // namespace mur5::random_designs
