#include "design/round_slot/round_slot_results.h"

#include "design/round_slot/round_slot_pressure_drop.h"
#include "design/round_slot/round_slot_sound.h"
#include "design/round_slot/round_slot_status.h"
#include "design/round_slot/round_slot_types.h"
#include "design/round_slot/round_slot_velocity.h"

namespace mur5::round_slot {
namespace {

std::optional<DuctCoolingJets> OneJet(const ProjectState& s,
                                      int (*routine)(const ProjectState&, float&, float&)) {
  DuctCoolingJets jets;
  jets.first.status = routine(s, jets.first.vH1, jets.first.vH2);
  return jets;
}

std::optional<DuctCoolingJets> TwoJets(const ProjectState& s, bool opposite) {
  if (s.DuctDiffuser_nl < 1) return std::nullopt;
  const bool one = s.DuctDiffuser_nl == 1;
  DuctCoolingJets jets;
  DuctJetVelocities second;
  const JetPairStatus status =
      CoolingJetPair(s, opposite, !one, jets.first.vH1, jets.first.vH2, second.vH1, second.vH2);
  jets.first.status = status.first;
  second.status = status.second;
  jets.second = second;
  jets.secondAgainst = one ? DuctSecondJet::RightWall : DuctSecondJet::ServedSpace;
  return jets;
}

}  // namespace

std::optional<DuctCoolingJets> DuctCoolingJetsOf(const ProjectState& s) {
  switch (s.DuctDiffuser_Mode) {
    case 0:
      return OneJet(s, Diffuser_CoolingOneLeft_vel);
    case 1:
      return OneJet(s, Diffuser_CoolingOneRight_vel);
    case kDuctTwoSidedMode:
      return TwoJets(s, false);
    case 3:
      return TwoJets(s, true);
    default:
      return std::nullopt;
  }
}

std::optional<DuctHeatingThrow> DuctHeatingThrowOf(const ProjectState& s) {
  if (s.DuctDiffuser_Mode != kDuctHeatingMode) return std::nullopt;
  DuctHeatingThrow t;
  if (Diffuser_HeatingVertical_h1(s, t.h1, t.h1max) != kDuctFound) return std::nullopt;
  return t;
}

float DuctMeanVelocity(const ProjectState& s, float pi) {
  const double d = s.DuctDiffuser_Diameter;
  if (s.DuctDiffuser_nl == 0 || d == 0) return 0;
  return static_cast<float>(static_cast<double>(s.Air_Flow) / s.DuctDiffuser_nl * 4 * 0.001 / pi /
                            d / d);
}

platform::Result<DuctResults> ComputeDuctResults(const ProjectState& s,
                                                 const lookup::TableSource& tables) {
  DuctResults r;
  r.cooling = DuctCoolingJetsOf(s);
  r.heating = DuctHeatingThrowOf(s);
  float dpt = 0;
  auto status = Diffuser_dpt(s, dpt, tables);
  if (!status) return std::unexpected(status.error());
  if (*status == kDuctFound) {
    r.dpt = dpt;
    r.vd = DuctMeanVelocity(s);
  }
  DuctSoundLevels level;
  const int heard = Diffuser_Lp(s, level.lw, level.lwa, level.lp, level.lpa, level.nr,
                                s.DuctDiffuser_X1, s.DuctDiffuser_X3, s.Room_OccupiedZoneHeight);
  level.listenerAtSource = heard == kDuctListenerAtSource;
  if (heard == kDuctFound || level.listenerAtSource) r.sound = level;
  return r;
}

}  // namespace mur5::round_slot
