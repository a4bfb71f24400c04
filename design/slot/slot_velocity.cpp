#include "design/slot/slot_velocity.h"

#include <algorithm>
#include <cmath>

#include "design/section/jet_march.h"
#include "design/section/plane_jet.h"
#include "design/slot/slot_decay.h"
#include "design/slot/slot_outlet.h"
#include "design/slot/slot_status.h"
#include "design/slot/slot_tables.h"
#include "design/slot/slot_types.h"
#include "platform/core/numbers.h"

namespace mur5::slot {
namespace {

constexpr float kBuoyancy = 0.2f;  // the buoyancy constant of the falling slot jet
constexpr double kNoSpread = 1;    // the slot jets' law v = K · veff · √(b / x)
constexpr double kWallJet = 3.5;
constexpr double kLeftShare = 0.66666;  // as the data sheet writes 2/3 and 1/3
constexpr double kRightShare = 0.33333;
constexpr double kWalkStep = 0.05;  // m along the room
constexpr float kCore = 0.2f;       // the core length b / 0.2 of the free wall jet

// The ceiling jet of an operation: the outlet by the ceiling rule, veff / √2 for two sides
// where the operation says so, and its velocity constant.
struct CeilingCase {
  double k;
  bool twoSidedHalves;
};

int CeilingOutlet(const ProjectState& s, const CeilingCase& c, SlotOutlet& o) {
  if (int status = SlotOutletOf(s, OutletRule::Ceiling, o); status != kSlotFound) return status;
  if (c.twoSidedHalves && s.SlotDiffuser_Mode == kSlotCoolTwoSides) HalveForTwoSides(o);
  return kSlotFound;
}

// Δ after the horizontal run x and the drop y of a jet with the velocity `atRun` at x; 0 where
// the drop is too short for the root (2.83 · √(0.2 · y / b) < 1).
platform::Result<int> Buoyant(const ProjectState& s, const SlotOutlet& o, double atRun, float x,
                              double y, const lookup::TableSource& tables, double& delta) {
  float tq = 0;
  auto ratio = Diffuser_TQ(s, tq, x, tables);
  if (!ratio || *ratio != kSlotFound) return ratio;
  delta = 0;
  section::BuoyantIncrease(atRun, y, kBuoyancy, o.b, static_cast<double>(o.ar) * tq, delta);
  return kSlotFound;
}

platform::Result<int> MeetingVelocity(const ProjectState& s, const CeilingCase& c,
                                      const DecayFamily& family, float& vH1,
                                      const lookup::TableSource& tables) {
  SlotOutlet o;
  if (int status = CeilingOutlet(s, c, o); status != kSlotFound) return status;
  if (!(s.SlotDiffuser_dl > 0)) return kSlotNoJet;
  const auto x = static_cast<float>(s.SlotDiffuser_dl * 0.5);
  const auto vm = static_cast<float>(section::PlaneJetVelocity(c.k, o.veff, o.b, kNoSpread, x));
  if (!family.curves.empty() && vm > family.curves.back().level) {
    vH1 = vm;
    return kSlotMeetingOutside;
  }
  const double h1 = static_cast<double>(s.Room_Height) - s.Room_OccupiedZoneHeight;
  double delta = 0;
  auto buoyant = Buoyant(s, o, vm, x, h1, tables, delta);
  if (!buoyant || *buoyant != kSlotFound) return buoyant;
  vH1 = static_cast<float>(CurtainVelocity(family, vm, h1) + delta);
  return kSlotFound;
}

// vp + Δ of the whole path L after the drop y, with the velocity constant k (shares included).
platform::Result<int> PathVelocity(const ProjectState& s, const SlotOutlet& o, double k, float L,
                                   float y, const lookup::TableSource& tables, float& vL) {
  if (!(y >= 0) || !(L > y)) return kSlotNoJet;
  const double vp = section::PlaneJetVelocity(k, o.veff, o.b, kNoSpread, L);
  const auto run = static_cast<float>(static_cast<double>(L) - y);
  const double atRun = section::PlaneJetVelocity(k, o.veff, o.b, kNoSpread, run);
  double delta = 0;
  auto buoyant = Buoyant(s, o, atRun, run, y, tables, delta);
  if (!buoyant || *buoyant != kSlotFound) return buoyant;
  vL = static_cast<float>(vp + delta);
  return kSlotFound;
}

platform::Result<int> CeilingPathVelocity(const ProjectState& s, const CeilingCase& c, float& vL,
                                          float L, float y, const lookup::TableSource& tables) {
  SlotOutlet o;
  if (int status = CeilingOutlet(s, c, o); status != kSlotFound) return status;
  return PathVelocity(s, o, c.k, L, y, tables, vL);
}

// The unequal sides have no data for the VE-15.
platform::Result<int> SharedPathVelocity(const ProjectState& s, double share, float& vL, float L,
                                         float y, const lookup::TableSource& tables) {
  if (s.SlotDiffuser_Type == kSlotSeriesVE15) return kSlotNoData;
  return CeilingPathVelocity(s, {SlotAxisFactor(share * kWallJet), false}, vL, L, y, tables);
}

}  // namespace

platform::Result<int> Diffuser_Cooling_vH1(const ProjectState& s, float& vH1,
                                           const lookup::TableSource& tables) {
  return MeetingVelocity(s, {SlotAxisFactor(kWallJet), true},
                         MeetingDecayFamily(s.SlotDiffuser_Type), vH1, tables);
}

platform::Result<int> Diffuser_Coolalt3_vH1(const ProjectState& s, float& vH1,
                                            const lookup::TableSource& tables) {
  return MeetingVelocity(s, {SlotAxisFactor(0.5 * kWallJet), false},
                         OppositeDecayFamily(s.SlotDiffuser_Type), vH1, tables);
}

platform::Result<int> Diffuser_Cooling_vL(const ProjectState& s, float& vL, float L, float y,
                                          const lookup::TableSource& tables) {
  return CeilingPathVelocity(s, {SlotAxisFactor(kWallJet), true}, vL, L, y, tables);
}

platform::Result<int> Diffuser_Coolalt_vL(const ProjectState& s, float& vL, float L, float y,
                                          const lookup::TableSource& tables) {
  return CeilingPathVelocity(s, {SlotAxisFactor(0.5 * kWallJet), false}, vL, L, y, tables);
}

platform::Result<int> Diffuser_CoolLeft_vL(const ProjectState& s, float& vL, float L, float y,
                                           const lookup::TableSource& tables) {
  return SharedPathVelocity(s, kLeftShare, vL, L, y, tables);
}

platform::Result<int> Diffuser_CoolRight_vL(const ProjectState& s, float& vL, float L, float y,
                                            const lookup::TableSource& tables) {
  return SharedPathVelocity(s, kRightShare, vL, L, y, tables);
}

double SlotWallTemperatureRatio(float b, float L, bool attached) {
  // Near the outlet the law gives more than the outlet's own difference, which mixing with
  // room air can only lessen.
  return std::min(1.0, std::sqrt(3 * b * (attached ? 0.5 : 0.25) / 0.2 / L));
}

int Diffuser_Wall_vH1(const ProjectState& s, float& vH1, float& dtL, float& L, float& b) {
  SlotOutlet o;
  if (int status = SlotOutletOf(s, OutletRule::FreeWall, o); status != kSlotFound) return status;
  b = o.b;
  if (!(std::fabs(s.SlotDiffuser_JetAngle) < 90)) return kSlotNoJet;
  const double alpha = platform::FloatProductRadians(s.SlotDiffuser_JetAngle);
  const double coefficient = section::TrajectoryCoefficient(kCore);
  const double reach = static_cast<double>(s.SlotDiffuser_MountHeight) - s.Room_OccupiedZoneHeight;
  const auto core = static_cast<float>(o.b / 0.2);
  const double dtz = static_cast<double>(o.t0) - o.tz;
  float xPrev = 0, yPrev = 0, path = 0;
  int passed = kSlotFound;
  const auto first = static_cast<long long>(std::ceil(core * (20.0 / 3)));
  for (long long i = first; std::fabs(yPrev) <= reach && passed == kSlotFound; ++i) {
    if (i - first >= section::kMaxWalkSteps) return kSlotNoJet;
    const auto x = static_cast<float>(static_cast<double>(i) * kWalkStep);
    const auto y = static_cast<float>(section::PlaneJetHeight(x, alpha, coefficient, o.ar, o.b));
    if (std::fabs(y) <= reach) {
      path = static_cast<float>(
          path + std::hypot(static_cast<double>(x) - xPrev, static_cast<double>(y) - yPrev));
      vH1 = static_cast<float>(std::min(1.0, std::sqrt(o.b / 0.2 / path)) * o.veff);
      dtL = static_cast<float>(dtz * SlotWallTemperatureRatio(o.b, path, false));
      L = path;
    }
    xPrev = x;
    yPrev = y;
    if (x > s.Room_Length) passed = kSlotPassedRoom;
  }
  return passed;
}

platform::Result<int> Diffuser_Wall_vL(const ProjectState& s, float& vL, float& dtL, float& b,
                                       float L, float y, const lookup::TableSource& tables) {
  SlotOutlet o;
  if (int status = SlotOutletOf(s, OutletRule::AttachedWall, o); status != kSlotFound) {
    return status;
  }
  b = o.b;
  float v = 0;
  auto found = PathVelocity(s, o, kWallJet, L, y, tables, v);
  if (!found || *found != kSlotFound) return found;
  vL = std::min(v, o.veff);  // a jet just below its outlet is not faster than the outlet
  dtL = static_cast<float>((static_cast<double>(o.t0) - o.tz) *
                           SlotWallTemperatureRatio(o.b, L, true));
  return kSlotFound;
}

}  // namespace mur5::slot
