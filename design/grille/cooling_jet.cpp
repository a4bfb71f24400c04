/*
 * Sorts a cold jet blown from one wall into a picture case and works out its speed at the top of
 * the occupied zone and at the floor. Both jobs read the outcomes of one plain pass, and the
 * overloads without a pass make it first. The speed case then picks the model: a wall jet
 * continued from the ceiling or the far wall, an attached layer, or the free axis itself. Results
 * are cleared before any branch, so a case that finds nothing leaves zeros.
 */
#include "design/grille/cooling_jet.h"

#include <algorithm>
#include <cmath>

#include "design/grille/cooling_jet_model.h"
#include "design/grille/plain_pass.h"
#include "design/section/march_pass.h"
#include "design/section/wall_jet.h"
#include "platform/core/numbers.h"

namespace mur5::grille {

using section::Envelope;
using section::JetMarch;
using section::Trajectory;
using section::WallBranch;
using section::WallJet;

namespace {

// Has the plain axis flattened below 10° before it reaches the ceiling?
bool Flattened(const GrilleJet& jet) {
  bool flattened = false;
  const double va = jet.allowedVelocity;
  // The ceiling test comes first, so the step that reaches the ceiling cannot set the flag. One
  // flat step is enough: 0.17 rad is 9.7° and sets it, and a later steeper step does not clear it.
  section::ForEachEnvelope(jet.March(), va, section::AtLeast(va),
                           [&](const JetMarch& m, const Envelope& e) {
                             if (jet.Hm + m.Y() >= jet.height) return false;
                             if (e.theta * 180.0 / platform::kPi < 10) flattened = true;
                             return true;
                           });
  return flattened;
}

}  // namespace

void ClassifyCoolingJet(const GrilleJet& jet, GrilleJetCases& c) {
  ClassifyCoolingJet(jet, CoolingPassOf(jet), c);
}

void ClassifyCoolingJet(const GrilleJet& jet, const CoolingPlainPass& pass, GrilleJetCases& c) {
  // Cleared before the near-ceiling branch returns early, or flags from an earlier jet would
  // survive there.
  c.Grille_JetCase1 = c.Grille_JetCase2 = c.Grille_JetCase3 = c.Grille_JetCase4 = 0;
  c.Grille_JetCase5 = c.Grille_JetCase6 = c.Grille_JetCase8 = c.Grille_JetCase9 = 0;
  const float L = jet.length;

  const bool axisC = pass.axisC, upperC = pass.upperC, lowerC = pass.lowerC;
  const bool upperF = pass.upperF, lowerF = pass.lowerF, stays = pass.stays;
  // Needs a march of its own, so it is run only when the axis reaches the ceiling.
  const bool flattened = axisC && Flattened(jet);
  const bool near = NearCeiling(jet);

  const bool noEdge = !upperC && !lowerC && !upperF && !lowerF;
  const bool case2 = upperC && !lowerC && !axisC;
  const bool case3 = noEdge && !stays;
  if (near) {
    // Close under the ceiling, a room of 3 m or more is case 6 whatever the edges do. A shorter
    // one can only be case 2 or 3, and may end with no flag set.
    if (L >= 3) {
      c.Grille_JetCase6 = 1;
    } else {
      c.Grille_JetCase2 = case2;
      c.Grille_JetCase3 = case3;
    }
    return;
  }
  // Flattening matters only below 20°: a flattened jet at 15° is case 4, while the same outcome at
  // 20° is case 1.
  if (jet.outlet.angle < 20) {
    c.Grille_JetCase1 = axisC && upperC && !flattened;
    c.Grille_JetCase4 = axisC && upperC && flattened;
  } else {
    c.Grille_JetCase1 = axisC && upperC;
  }
  c.Grille_JetCase2 = case2;
  c.Grille_JetCase3 = case3;
  c.Grille_JetCase5 = noEdge && stays;
  // An upper edge at the ceiling and a lower edge at the floor can occur together; excluding case
  // 2 here keeps the flags exclusive.
  c.Grille_JetCase8 = lowerF && !upperF && !axisC && !case2;
  c.Grille_JetCase9 = lowerF && upperF && !axisC && !case2;
}

namespace {

enum class VelocityCase { None, C1, C2, C3, C4, C6, CF };

// The order of the tests is the priority: ceiling before wall before floor. Under a near ceiling
// only the length and the wall count, so a 2.5 m room whose axis misses the wall gives None even
// if the axis meets the ceiling.
VelocityCase ClassifyVelocityCase(const GrilleJet& jet, const CoolingPlainPass& pass) {
  const float L = jet.length;
  const bool ceiling = pass.ceiling, floor = pass.floor, wall = pass.wall, graze = pass.graze;
  const bool flattened = ceiling && Flattened(jet);
  if (NearCeiling(jet)) {
    if (L >= 3) return VelocityCase::C6;
    if (wall) return graze ? VelocityCase::C2 : VelocityCase::C3;
    return VelocityCase::None;
  }
  if (ceiling) {
    if (jet.outlet.angle < 20 && flattened) return VelocityCase::C4;
    return VelocityCase::C1;
  }
  if (wall) return graze ? VelocityCase::C2 : VelocityCase::C3;
  if (floor) return VelocityCase::CF;
  return VelocityCase::None;
}

// The axis velocity of the last step whose axis lies at or above `z` (above it with `strictly`),
// marched while v > 0.1 (`strict`) or v ≥ 0.1; 0 when there is none.
float LastAxisVelocityAbove(const GrilleJet& jet, Trajectory t, double z, bool strictly,
                            bool strict) {
  float found = 0;
  const section::PassLimit limit = strict ? section::Above(0.1) : section::AtLeast(0.1);
  // Each match overwrites the one before, so the result belongs to the last step at that height,
  // not the first. With Hm = 2.5, Y = -0.5 and z = 2, the step counts only when `strictly` is
  // false.
  section::ForEachPoint(jet.March(t), limit, [&](const JetMarch& m) {
    const double height = static_cast<double>(jet.Hm) + m.Y();
    if (strictly ? height > z : height >= z) found = m.Velocity();
  });
  return found;
}

// Cases C2 and C3: the jet meets the far wall at height K and runs down it.
void FarWallVelocities(const GrilleJet& jet, Trajectory t, bool damped, float& vH1, float& vH2) {
  // `damped` also selects the strict speed limit, so the meeting state and the axis searches below
  // stop at the same bound.
  const SurfaceState st = FarWallMeeting(jet, t, damped);
  const WallJet wall =
      WallJet::FarWall(st.J, st.b, st.theta, WallBranch::Onward, jet.allowedVelocity);
  // The wall jet is read at the distance run down from K: with K = 2.4 and a zone of 1.8 m, that
  // is 0.6 m for vH1 and 2.4 m for vH2. If the axis is already at or below the zone's top at the
  // wall, the free axis gives the speed instead.
  if (st.K > jet.occupiedHeight) {
    vH1 = wall.HeldU(static_cast<float>(st.K - jet.occupiedHeight));
  } else {
    vH1 = LastAxisVelocityAbove(jet, t, jet.occupiedHeight, false, damped);
  }
  if (st.K > 0) {
    vH2 = wall.HeldU(st.K);
  } else if (damped) {
    vH2 = LastAxisVelocityAbove(jet, t, 0, false, true);
  }
}

// Case C6: the grille close under the ceiling, the attached jet at the far wall.
void AttachedVelocities(const GrilleJet& jet, float& vH1, float& vH2) {
  const double B = jet.outlet.width, Hg = jet.outlet.height, m = section::kSpread;
  const float J6 =
      static_cast<float>(std::sqrt(B / Hg) * jet.q.veff * 1.35 * Hg / (m * jet.length));
  // Keeps the logarithm below positive, since 10 · J6 must exceed 1; the negated form also turns
  // away NaN. For J6 = 0.2 and a 4 m room, b is about 0.34 m.
  if (!(J6 > 0.1)) return;
  const float b = static_cast<float>(0.145 * jet.length * std::sqrt(0.5 * std::log(10.0 * J6)));
  // The layer along the ceiling (θi = 0) with cos(π/2) in double, and its buoyancy term.
  const WallJet layer(J6, b, 0, std::cos(platform::kPi / 2.0), WallBranch::Onward, 1,
                      jet.allowedVelocity);
  const float Pb = static_cast<float>(std::sqrt(B / Hg) * Hg * 0.75 / (m * jet.length));
  const section::CeilingBuoyancy buoyancy{J6, jet.q.Ar, Pb, m,
                                          std::sqrt(static_cast<double>(jet.outlet.area))};
  // J6 and the buoyancy term grow as the room gets shorter; no more than the air leaves with.
  const float veff = jet.q.veff;
  vH1 = std::min(veff, section::BuoyantSpeed(
                           layer, static_cast<double>(jet.height) - jet.occupiedHeight, buoyancy));
  // The room length is already in J6 and b, so the layer is given only the drop down the wall: the
  // full height here, the height less the occupied zone for vH1.
  vH2 = std::min(veff, section::BuoyantSpeed(layer, jet.height, buoyancy));
}

}  // namespace

int Calculate_Cooling_vel(const ProjectState& s, float& vH1, float& vH2) {
  vH1 = vH2 = 0;
  if (JetInputCheck(s)) return kJetVelocitiesRefused;
  const GrilleJet jet = MakeGrilleJet(s);
  return CoolingVelocities(jet, CoolingPassOf(jet), vH1, vH2);
}

int CoolingVelocities(const GrilleJet& jet, const CoolingPlainPass& pass, float& vH1, float& vH2) {
  vH1 = vH2 = 0;
  const float L = jet.length, H = jet.height, Hoz = jet.occupiedHeight;
  switch (ClassifyVelocityCase(jet, pass)) {
    case VelocityCase::C1: {
      const SurfaceState st = CeilingMeeting(jet);
      const WallJet ceiling = WallJet::Ceiling(st.J, st.b, st.theta, 1.5f, jet.allowedVelocity);
      // The path from the meeting point to the far wall, counted from the wall jet's own start Y0.
      // With L = 6, xi = 2 and Y0 = 0.3, E is 4.3; a 3 m room with a 1.8 m zone then reads the
      // speeds at 5.5 and 7.3.
      const float E = static_cast<float>(static_cast<double>(L) - st.xi + ceiling.Y0);
      vH1 = ceiling.HeldU(static_cast<float>(static_cast<double>(E) + H - Hoz));
      vH2 = ceiling.HeldU(static_cast<float>(static_cast<double>(E) + H));
      break;
    }
    case VelocityCase::C2: {
      // The peak comes from the plain march and must be the same one for the exponent search and
      // the final trajectory.
      const Peak peak = PlainPeak(jet);
      const float p = DampingExponent(jet, Damping::Ceiling, peak);
      FarWallVelocities(jet, CeilingDamped(jet, peak, p), true, vH1, vH2);
      break;
    }
    case VelocityCase::C3:
      FarWallVelocities(jet, Trajectory{1, jet.q.Ar}, false, vH1, vH2);
      break;
    case VelocityCase::C4: {
      // The strength and width of the layer come from the plain march, but its starting distance
      // xr comes from the damped one below.
      const SurfaceState st = CeilingMeeting(jet);
      const float p = DampingExponent(jet, Damping::Fixed, {});
      float xr = 0;
      section::ForEachEnvelope(jet.March(FixedDamped(jet, p, false)), jet.allowedVelocity,
                               section::Above(0.1), [&](const JetMarch& m, const Envelope& e) {
                                 // Keeps the last step that is still rising or level with its
                                 // lower edge short of the far wall. Without one, xr stays 0 and
                                 // the layer runs the whole room length.
                                 if (e.xLower < L && e.theta >= 0) xr = m.X();
                               });
      const WallJet ceiling = WallJet::Ceiling(st.J, st.b, st.theta, 1, jet.allowedVelocity);
      const float E = static_cast<float>(static_cast<double>(L) - xr + ceiling.Y0);
      vH1 = ceiling.HeldU(static_cast<float>(static_cast<double>(E) + H - Hoz));
      vH2 = ceiling.HeldU(static_cast<float>(static_cast<double>(E) + H));
      break;
    }
    case VelocityCase::C6:
      AttachedVelocities(jet, vH1, vH2);
      break;
    case VelocityCase::CF:
      vH1 = LastAxisVelocityAbove(jet, Trajectory{1, jet.q.Ar}, Hoz, true, true);
      vH2 = LastAxisVelocityAbove(jet, Trajectory{1, jet.q.Ar}, 0, true, true);
      break;
    case VelocityCase::None:
      break;
  }
  return kJetVelocitiesFound;
}

}  // namespace mur5::grille
