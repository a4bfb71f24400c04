#pragma once
// The results of a round slot diffuser design, computed from the project by the jet, pressure
// drop and sound routines: what the results window's text and the printed report show, each in
// its own words. The discharge mode alone chooses the jets (the design tab has matched it to
// the temperatures); a pressure drop or sound level whose routine refuses (a status other than
// kRoundSlotFound) is left empty, so that neither shows a line for it, while a cold jet keeps its
// routine's status, for which both show one line saying why.

#include <optional>

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/round_slot/round_slot_status.h"
#include "design/sound/octave_bands.h"
#include "platform/core/error.h"
#include "platform/core/numbers.h"

namespace mur5::round_slot {

// The velocities of one cold jet at the top of the occupied zone and at the floor, m/s, and the
// status of its routine (round_slot_status.h): a jet it cannot compute keeps 0 and says why.
// kRoundSlotNoFloorVelocity keeps vH1 with vH2 = 0.
struct RoundSlotJetVelocities {
  float vH1 = 0;
  float vH2 = 0;
  int status = kRoundSlotFound;
};

// What the second jet of the modes blowing to two sides runs against: the right wall (one
// duct) or its neighbour's jet, half-way to the next duct (several).
enum class RoundSlotSecondJet { RightWall, ServedSpace };

struct RoundSlotCoolingJets {
  RoundSlotJetVelocities first;  // the one jet of modes 0 and 1, the left-wall jet of modes 2 and 3
  std::optional<RoundSlotJetVelocities> second;  // modes 2 and 3
  RoundSlotSecondJet secondAgainst = RoundSlotSecondJet::RightWall;
};

// The vertical throw of the warm jet and its rest depth, m.
struct RoundSlotHeatingThrow {
  float h1 = 0;
  float h1max = 0;
};

struct RoundSlotSoundLevels {
  sound::BandValues lw{};
  float lwa = 0;
  sound::BandValues lp{};  // at the listener (DuctDiffuser_X1, DuctDiffuser_X3, zone height)
  float lpa = 0;
  int nr = 0;
  bool listenerAtSource = false;  // no room level: the listener stands at a diffuser
};

struct RoundSlotResults {
  std::optional<RoundSlotCoolingJets> cooling;   // modes 0 to 3
  std::optional<RoundSlotHeatingThrow> heating;  // mode 4
  std::optional<float> vd;                       // mean velocity in one duct, m/s, given with dpt
  std::optional<float> dpt;                      // Pa
  std::optional<RoundSlotSoundLevels> sound;
};

// The jets of DuctDiffuser_Mode 0 to 3: one routine by mode and, in modes 2 and 3, by
// DuctDiffuser_nl (one duct, or more); nothing in another mode or with no duct in modes 2 and
// 3. A jet its routine cannot compute keeps that routine's status, jet by jet. The routines
// take the duct's radius from its diameter, so the values do not hang on which picture was
// drawn before.
std::optional<RoundSlotCoolingJets> RoundSlotCoolingJetsOf(const ProjectState& s);

// h1 and h1max of mode 4; nothing in another mode or when the routine refuses (supply air at
// room temperature has no rest depth).
std::optional<RoundSlotHeatingThrow> RoundSlotHeatingThrowOf(const ProjectState& s);

// vd = Air_Flow / nl · 4 · 0.001 / π / D², π and the result held as 32-bit floats; 0 for no
// duct or no diameter. The window's π is 3.1415927 (platform::kDuctAndSoundPi), the printed
// page's 3.141593 (platform::kPi).
float RoundSlotMeanVelocity(const ProjectState& s, float pi = platform::kDuctAndSoundPi);

// Every routine once, in the order of the results text. A pressure-drop database or table that
// cannot be read is the error.
platform::Result<RoundSlotResults> ComputeRoundSlotResults(
    const ProjectState& s, const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::round_slot
