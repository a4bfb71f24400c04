#pragma once
// The results of a linear slot diffuser design, computed from the project by the slot formulas
// (slot_velocity.h, slot_heating.h, slot_tables.h, slot_sound.h): the values that the results
// window's text and the printed report show, each in its own words. A value whose routine does
// not find it is left out; readings that a design cannot have at all are told by one line
// (SlotMissing) where they would stand.

#include <optional>
#include <variant>
#include <vector>

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/sound/octave_bands.h"
#include "design/sound/room_sound.h"
#include "platform/core/error.h"

namespace mur5::slot {

// Where a velocity is taken.
enum class SlotVelocityPlace {
  BetweenDiffusers,  // vH1 between neighbours at the depth H1 (modes 0, 1, 2)
  WallJetDepth,      // vH1 of the free wall jet where it reaches the depth H1 (mode 3)
  WallZone,          // vL at the wall, at the top of the occupied zone
  WallFloor,         // vL at the wall, at the floor
  LeftWallZone,      // mode 8: the left wall takes two thirds of the air …
  LeftWallFloor,
  RightWallZone,  // … the right wall one third
  RightWallFloor,
};

struct SlotVelocity {
  SlotVelocityPlace place = SlotVelocityPlace::WallZone;
  float at = 0;  // m: H1 for the vH1 places, else the path L to the place
  float v = 0;   // m/s
};

// After which path a temperature ratio is taken.
enum class SlotRatioPath {
  HalfSpacing,  // L = dl/2 + H1
  X1Zone,       // L = X1 + H1
  X1Floor,      // L = X1 + H
  X2Zone,
  X2Floor,
  WallJet,  // mode 3: the path of the wall jet
};

struct SlotRatio {
  SlotRatioPath path = SlotRatioPath::HalfSpacing;
  float x = 0;      // m
  float ratio = 0;  // dtL / dtz
  float dtL = 0;    // K
};

// Readings a design cannot have, told in one line where they would stand.
enum class SlotMissingReadings {
  UnequalWallVelocities,  // mode 8 with VE-15: no jet data for the four wall velocities
};

struct SlotMissing {
  SlotMissingReadings what = SlotMissingReadings::UnequalWallVelocities;
};

// vH1 between the diffusers where the jets meet faster than the curtain's decay curves reach:
// outside the product data.
struct SlotMeetingOutside {
  float at = 0;             // H1, m
  float vm = 0;             // the meeting velocity, m/s
  float low = 0, high = 0;  // the levels of the curves, m/s
};

// A reading of the cooling jets.
using SlotReading = std::variant<SlotVelocity, SlotRatio, SlotMissing, SlotMeetingOutside>;

struct SlotThrow {
  float h1 = 0;     // m, where the warm jet has slowed to the allowed velocity
  float h1max = 0;  // m, its deepest reach
};

struct SlotSound {
  sound::BandValues lw{};  // dB, one diffuser
  float lwa = 0;           // dB(A)
  sound::RoomSound room;   // at the listener (SlotDiffuser_X1, SlotDiffuser_X3, occupied zone)
  bool listenerAtSource = false;  // no room level: the listener stands at a diffuser
};

struct SlotResults {
  float dtz = 0;  // supply minus room temperature, K (the sum room + 273 held as a float)
  float h1 = 0;   // ceiling to the top of the occupied zone, m
  // In the order of the texts: in mode 3 each velocity followed by its ratio, in the other
  // cooling modes the velocities, then the ratios. Empty in the heating modes.
  std::vector<SlotReading> readings;
  std::optional<SlotThrow> heating;  // modes 4 … 7
  std::optional<float> dpt;          // Pa
  std::optional<SlotSound> sound;
  // The flow lies beyond the sound tables: the window tells the user so.
  bool soundFlowOutside = false;
};

// Runs each routine once, in the order of the texts, for SlotDiffuser_Mode. A product database
// or table that cannot be read is the error.
platform::Result<SlotResults> ComputeSlotResults(
    const ProjectState& s, const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::slot
