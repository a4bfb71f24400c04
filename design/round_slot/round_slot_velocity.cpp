#include "design/round_slot/round_slot_velocity.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "design/round_slot/round_slot_jet_march.h"
#include "design/round_slot/round_slot_status.h"
#include "design/section/wall_jet.h"
#include "design/section/zone_crossing.h"

namespace mur5::round_slot {
namespace {

constexpr double kStop = 0.1;         // m/s: the cooling marches end below it
constexpr double kWallWidth = 0.7;    // K of a jet at a wall
constexpr double kInnerWidth = 0.5;   // K of a jet meeting its neighbour's
constexpr double kWallProfile = 0.5;  // the half-width's profile constant

// The surface a jet runs at: the jet's x (from the duct axis) plus `offset` compared with `at`.
struct JetWall {
  double offset = 0;
  double at = 0;
  double k = kWallWidth;

  bool Beyond(float x) const { return offset + x > at; }
  bool Before(float x) const { return offset + x < at; }
};

JetWall LeftWall(const ProjectState& s) { return {0, s.DuctDiffuser_X1, kWallWidth}; }
JetWall RightWall(const ProjectState& s) { return {s.DuctDiffuser_X1, s.Room_Length, kWallWidth}; }
JetWall MidPlane(const ProjectState& s) { return {0, s.DuctDiffuser_dl * 0.5, kInnerWidth}; }

struct Design {
  RoundSlotOutlet outlet;
  float zb = 0;  // the duct's underside above the floor, m
  float zone = 0;
  float allowed = 0;
};

int DesignOf(const ProjectState& s, RoundSlotDischarge jet, Design& d) {
  if (int status = RoundSlotOutletOf(s, jet, d.outlet); status != kRoundSlotFound) return status;
  if (!(d.outlet.v0 >= kStop) || !(s.Room_AllowedVelocity > 0)) return kRoundSlotNoJet;
  const auto radius = static_cast<float>(s.DuctDiffuser_Diameter * 0.5);
  d.zb = s.DuctDiffuser_MountHeight - radius;
  d.zone = s.Room_OccupiedZoneHeight;
  d.allowed = s.Room_AllowedVelocity;
  return kRoundSlotFound;
}

// The last value a pass saw where its condition held.
struct LastSeen {
  bool seen = false;
  float v = 0;
  void Take(float value) {
    seen = true;
    v = value;
  }
};

// The point the wall jet starts from: velocity, height, direction and half-width.
struct WallPoint {
  float v = 0, z = 0, theta = 0, w = 0;
};

struct Passes {
  bool reachesWall = false, reachesFloor = false, diesInRoom = true;
  std::optional<WallPoint> wallPoint;
  LastSeen freeZone, freeFloor;  // down to 0.1 m/s
  // Down to 0.1 m/s: the velocity the jet crosses the zone's edge with (zone_crossing.h).
  LastSeen crossing;
  bool crossed = false;
};

bool RunPasses(const Design& d, const JetWall& wall, Passes& p) {
  const RoundSlotOutlet& o = d.outlet;
  const bool fast = MarchRoundSlotJet(o, kStop, [&](const RoundSlotJetPoint& q) {
    const float z = d.zb + q.y;
    if (wall.Beyond(q.x) && z > 0) p.reachesWall = true;
    if (wall.Before(q.x) && z < 0) p.reachesFloor = true;
    if (q.v >= kStop && !wall.Beyond(q.x)) {
      double w = 0;
      section::PlaneJetHalfWidth(o.c, q.s, kWallProfile, q.v, kStop, w);
      const double theta =
          std::atan2(static_cast<double>(q.y) - q.yp, static_cast<double>(q.x) - q.xp);
      p.wallPoint = WallPoint{q.v, z, static_cast<float>(theta), static_cast<float>(wall.k * w)};
    }
    if (z >= d.zone) p.freeZone.Take(q.v);
    if (z >= 0) p.freeFloor.Take(q.v);
    if (!p.crossed && (z >= d.zone || !p.crossing.seen)) p.crossing.Take(q.v);
    if (z < d.zone) p.crossed = true;
  });
  const bool slow = MarchRoundSlotJet(o, d.allowed, [&](const RoundSlotJetPoint& q) {
    const float z = d.zb + q.y;
    if (wall.Beyond(q.x) || z < 0) p.diesInRoom = false;
  });
  return fast && slow;
}

int WallCase(const Design& d, const Passes& p, float& vH1, float& vH2) {
  if (!p.wallPoint) return kRoundSlotNoWallPoint;
  const WallPoint& at = *p.wallPoint;
  const section::WallJet jet =
      section::WallJet::FarWall(at.v, at.w, at.theta, section::WallBranch::Onward, d.allowed);
  const double top = static_cast<double>(at.z) + jet.Y0;  // zw + D
  // Held at the velocity the jet meets the wall with, near zw + D as well.
  auto along = [&](double depth) { return jet.HeldU(static_cast<float>(depth)); };
  // The layer runs down the wall from where the jet meets it. A jet that meets the wall at or
  // above the zone's edge enters the zone as that layer; one that meets it lower has crossed
  // the edge on its way there, with the velocity it crosses with. The two meet where the jet
  // meets the wall on the edge: the layer is held at the velocity it arrives with there.
  if (at.z >= d.zone && top > d.zone) {
    vH1 = along(top - d.zone);
  } else {
    vH1 = p.crossing.v;
  }
  if (!(top > 0)) return kRoundSlotNoFloorVelocity;
  vH2 = along(top);
  return kRoundSlotFound;
}

int JetVelocities(const Design& d, const JetWall& wall, float& vH1, float& vH2) {
  Passes p;
  if (!RunPasses(d, wall, p)) return kRoundSlotNoJet;
  // A jet that slows to the allowed velocity in the room yet still meets the wall at 0.1 m/s,
  // above the floor and before reaching it, runs on as a layer down that wall: the points of
  // its free path past the wall lie outside the room, so the wall case reads it.
  const bool fadesAtWall = p.diesInRoom && p.reachesWall && !p.reachesFloor;
  const bool wallCase = p.reachesWall && (!p.diesInRoom || fadesAtWall);
  const bool floorOrFree = !fadesAtWall && ((p.reachesFloor && !p.diesInRoom) || p.diesInRoom);
  if (!wallCase && !floorOrFree) return kRoundSlotNoCase;
  int status = kRoundSlotFound;
  if (wallCase) status = WallCase(d, p, vH1, vH2);
  if (floorOrFree) {
    // The floor-or-free values replace the wall case's, and with them its shortcomings.
    if (p.freeZone.seen) vH1 = p.freeZone.v;
    if (p.freeFloor.seen) vH2 = p.freeFloor.v;
    status = kRoundSlotFound;
  }
  if (status == kRoundSlotFound) section::KeepZoneVelocity(vH1, vH2, p.crossing.v, d.outlet.Ar > 0);
  return status;
}

int OneJet(const ProjectState& s, const JetWall& wall, float& vH1, float& vH2) {
  vH1 = vH2 = 0;
  Design d;
  if (int status = DesignOf(s, RoundSlotDischarge::OneSide, d); status != kRoundSlotFound)
    return status;
  return JetVelocities(d, wall, vH1, vH2);
}

JetPairStatus TwoJets(const ProjectState& s, RoundSlotDischarge jet, const JetWall& second,
                      float& firstH1, float& firstH2, float& secondH1, float& secondH2) {
  firstH1 = firstH2 = secondH1 = secondH2 = 0;
  Design d;
  if (int status = DesignOf(s, jet, d); status != kRoundSlotFound) return {status, status};
  return {JetVelocities(d, LeftWall(s), firstH1, firstH2),
          JetVelocities(d, second, secondH1, secondH2)};
}

// The legacy routines' one status: the first jet's when it is not found, else the second's.
int OneStatus(JetPairStatus p) { return p.first != kRoundSlotFound ? p.first : p.second; }

}  // namespace

int Diffuser_CoolingOneLeft_vel(const ProjectState& s, float& vH1, float& vH2) {
  return OneJet(s, LeftWall(s), vH1, vH2);
}

int Diffuser_CoolingOneRight_vel(const ProjectState& s, float& vH1, float& vH2) {
  return OneJet(s, RightWall(s), vH1, vH2);
}

int Diffuser_CoolingTwo_vel(const ProjectState& s, float& leftH1, float& leftH2, float& rightH1,
                            float& rightH2) {
  return OneStatus(
      TwoJets(s, RoundSlotDischarge::TwoSides, RightWall(s), leftH1, leftH2, rightH1, rightH2));
}

int Diffuser_CoolingTwoInt_vel(const ProjectState& s, float& leftH1, float& leftH2, float& innerH1,
                               float& innerH2) {
  return OneStatus(
      TwoJets(s, RoundSlotDischarge::TwoSides, MidPlane(s), leftH1, leftH2, innerH1, innerH2));
}

int Diffuser_CoolingAlternate_vel(const ProjectState& s, float& leftH1, float& leftH2,
                                  float& rightH1, float& rightH2) {
  return OneStatus(
      TwoJets(s, RoundSlotDischarge::Opposite, RightWall(s), leftH1, leftH2, rightH1, rightH2));
}

int Diffuser_CoolingAlternateInt_vel(const ProjectState& s, float& leftH1, float& leftH2,
                                     float& innerH1, float& innerH2) {
  return OneStatus(
      TwoJets(s, RoundSlotDischarge::Opposite, MidPlane(s), leftH1, leftH2, innerH1, innerH2));
}

JetPairStatus CoolingJetPair(const ProjectState& s, bool opposite, bool severalDucts,
                             float& firstH1, float& firstH2, float& secondH1, float& secondH2) {
  return TwoJets(s, opposite ? RoundSlotDischarge::Opposite : RoundSlotDischarge::TwoSides,
                 severalDucts ? MidPlane(s) : RightWall(s), firstH1, firstH2, secondH1, secondH2);
}

int Diffuser_HeatingVertical_h1(const ProjectState& s, float& h1, float& h1max) {
  h1 = h1max = 0;
  RoundSlotOutlet o;
  if (int status = RoundSlotOutletOf(s, RoundSlotDischarge::Heating, o); status != kRoundSlotFound)
    return status;
  if (!section::WarmJetDepths(o.b, o.v0, o.Ar, s.Room_AllowedVelocity, h1, h1max)) {
    return kRoundSlotNoJet;
  }
  return kRoundSlotFound;
}

}  // namespace mur5::round_slot
