/*
 * Gathers the figures of one round slot design by running the jet, throw, pressure drop and sound
 * routines on a project it never changes. The discharge mode leads to cold jets or to a warm
 * throw, so at most one of the two is filled. Each part has its own optional, and a routine that
 * refuses leaves the other parts standing. Only the pressure drop step can end the whole
 * computation with an error, and it does so before the sound is computed.
 */
#include "design/round_slot/round_slot_results.h"

#include "design/round_slot/round_slot_pressure_drop.h"
#include "design/round_slot/round_slot_sound.h"
#include "design/round_slot/round_slot_status.h"
#include "design/round_slot/round_slot_types.h"
#include "design/round_slot/round_slot_velocity.h"

namespace mur5::round_slot {
namespace {

// The routine writes both velocities through its references, and its status is kept unchecked, so
// a refused jet still gives a filled result.
std::optional<RoundSlotCoolingJets> OneJet(const ProjectState& s,
                                           int (*routine)(const ProjectState&, float&, float&)) {
  RoundSlotCoolingJets jets;
  jets.first.status = routine(s, jets.first.vH1, jets.first.vH2);
  return jets;
}

std::optional<RoundSlotCoolingJets> TwoJets(const ProjectState& s, bool opposite) {
  if (s.DuctDiffuser_nl < 1) return std::nullopt;
  const bool one = s.DuctDiffuser_nl == 1;
  RoundSlotCoolingJets jets;
  RoundSlotJetVelocities second;
  // One call computes both jets but returns a status for each, so one may fail while the other
  // keeps its values.
  const JetPairStatus status =
      CoolingJetPair(s, opposite, !one, jets.first.vH1, jets.first.vH2, second.vH1, second.vH2);
  jets.first.status = status.first;
  second.status = status.second;
  jets.second = second;
  jets.secondAgainst = one ? RoundSlotSecondJet::RightWall : RoundSlotSecondJet::ServedSpace;
  return jets;
}

}  // namespace

std::optional<RoundSlotCoolingJets> RoundSlotCoolingJetsOf(const ProjectState& s) {
  switch (s.DuctDiffuser_Mode) {
    case 0:
      return OneJet(s, Diffuser_CoolingOneLeft_vel);
    case 1:
      return OneJet(s, Diffuser_CoolingOneRight_vel);
    case kRoundSlotTwoSidedMode:
      return TwoJets(s, false);
    case 3:
      return TwoJets(s, true);
    default:
      return std::nullopt;
  }
}

std::optional<RoundSlotHeatingThrow> RoundSlotHeatingThrowOf(const ProjectState& s) {
  if (s.DuctDiffuser_Mode != kRoundSlotHeatingMode) return std::nullopt;
  RoundSlotHeatingThrow t;
  if (Diffuser_HeatingVertical_h1(s, t.h1, t.h1max) != kRoundSlotFound) return std::nullopt;
  return t;
}

float RoundSlotMeanVelocity(const ProjectState& s, float pi) {
  const double d = s.DuctDiffuser_Diameter;
  if (s.DuctDiffuser_nl == 0 || d == 0) return 0;
  // Flow per duct over the circle area π·D²/4, in double until the final cast: a flow of 400
  // through 2 ducts of 0.4 m gives 0.8 / π / 0.16, about 1.59 m/s.
  return static_cast<float>(static_cast<double>(s.Air_Flow) / s.DuctDiffuser_nl * 4 * 0.001 / pi /
                            d / d);
}

platform::Result<RoundSlotResults> ComputeRoundSlotResults(const ProjectState& s,
                                                           const lookup::TableSource& tables) {
  RoundSlotResults r;
  r.cooling = RoundSlotCoolingJetsOf(s);
  r.heating = RoundSlotHeatingThrowOf(s);
  float dpt = 0;
  auto status = Diffuser_dpt(s, dpt, tables);
  // An unreadable table arrives as an error, while a design the routine refuses arrives as a
  // status and merely leaves dpt and vd empty.
  if (!status) return std::unexpected(status.error());
  if (*status == kRoundSlotFound) {
    r.dpt = dpt;
    r.vd = RoundSlotMeanVelocity(s);
  }
  RoundSlotSoundLevels level;
  const int heard = Diffuser_Lp(s, level.lw, level.lwa, level.lp, level.lpa, level.nr,
                                s.DuctDiffuser_X1, s.DuctDiffuser_X3, s.Room_OccupiedZoneHeight);
  level.listenerAtSource = heard == kRoundSlotListenerAtSource;
  // A listener at a diffuser still counts as a result, so the power levels survive; any other
  // refusal drops them all.
  if (heard == kRoundSlotFound || level.listenerAtSource) r.sound = level;
  return r;
}

}  // namespace mur5::round_slot
