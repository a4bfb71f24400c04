#pragma once
// What the outlines of the one-duct jets draw with, cold or warm: the pen on the target with
// the jet and the room, the outlet strokes, the passes along the edges at the allowed velocity
// in room metres, the wall jet along the far wall, and the outline of a jet that dies out in
// the room, which the cooling and the heating drawing share.

#include <optional>

#include "design/nozzle/duct/duct_nozzle_jet.h"
#include "design/section/jet_march.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"
#include "design/section/wall_jet.h"

namespace mur5::duct_nozzle {

// One outline of the duct's jet: the pen, the jet and the room.
class DuctOutline {
 public:
  // `pen`: the target's cold or warm pen.
  DuctOutline(section::SectionTarget& t, const section::SectionFrame& f, const DuctJet& jet,
              const platform::Pen& jetPen)
      : pen(t, f, jetPen), j(jet), L(jet.length), H(jet.height) {}

  section::OutlinePen pen;
  const DuctJet& j;
  const double L, H;

  // From the outlet to the first (lower) or second (upper) lip.
  void FromOutletTo(int lip);
  void ToEdge(double x, double z) { pen.LineTo(x, z); }
  void ToAxis(const section::JetMarch& m) { pen.LineTo(m.RoomX(), m.RoomY()); }
  void ToFloor(double x) { pen.LineTo(x, 0); }
  void ToCeiling(double x) { pen.LineTo(x, H); }
  void ToWall(double z) { pen.LineTo(L, z); }

  // The edges of a point in room metres.
  struct Edges {
    double xu, yu, xl, yl;
  };
  Edges RoomEdges(const section::Envelope& e) const;

  // A pass on `t` while v ≥ va and `edge` asks for more: `edge(m, e)` gets each point with
  // v ≥ va and its edges at va in room metres, and returns false to stop the pass.
  template <class Edge>
  void WalkEdges(section::Trajectory t, Edge edge) const {
    duct_nozzle::WalkEdges(j, t, [&](const section::JetMarch& m, const section::Envelope& e) {
      return edge(m, RoomEdges(e));
    });
  }
  section::Trajectory Free() const { return j.March().PlainTrajectory(); }
  // The same pass for a visit that takes the edges only where it needs them: `visit(m)` gets
  // each point with v ≥ va, and returns false to stop the pass.
  template <class Visit>
  void WalkPoints(section::Trajectory t, Visit visit) const {
    const float va = j.allowedVelocity;
    section::ForEachPoint(j.March(t), section::AtLeast(va), [&](const section::JetMarch& m) {
      return !(m.Velocity() >= va) || visit(m);
    });
  }
  // The edges of a point at va in room metres; and nothing where `settled(lower, upper)` finds
  // from the bounds of the edges, in room metres, that the point needs none
  // (JetMarch::EdgesUnless). Without `attempt` the bounds are not tried: a walk leaves them out
  // where they would settle nothing (along a stretch of edge it draws).
  Edges EdgesOf(const section::JetMarch& m) const {
    return RoomEdges(m.EdgesAt(j.allowedVelocity));
  }
  template <class Settled>
  std::optional<Edges> EdgesUnless(const section::JetMarch& m, Settled settled,
                                   bool attempt = true) const {
    if (!attempt) return EdgesOf(m);
    const auto e = m.EdgesUnless(j.allowedVelocity, [&](const section::EnvelopeBounds& b) {
      return settled(RoomBox(b.lower), RoomBox(b.upper));
    });
    if (!e) return std::nullopt;
    return RoomEdges(*e);
  }
  // An edge's bounds in room metres.
  struct Box {
    double xMin, xMax, yMin, yMax;
  };
  Box RoomBox(const section::EdgeBox& b) const {
    const auto x = [&](float v) { return static_cast<double>(j.xo()) + v; };
    const auto y = [&](float v) { return static_cast<double>(j.yo()) + v; };
    return {x(b.xMin), x(b.xMax), y(b.yMin), y(b.yMax)};
  }

  // A walk back on `t` from `from` while `go(m)` holds: `visit(m, e)` gets each point with
  // v ≥ va and its edges at va in room metres, taken in the backward direction (so the upper
  // pair is the lower edge of the forward jet).
  template <class Go, class Visit>
  void WalkBack(section::Trajectory t, const section::JetMarch::Point& from, Go go,
                Visit visit) const {
    section::ForEachEnvelopeBack(
        j.March(t), from, j.allowedVelocity, go,
        [&](const section::JetMarch& m, const section::Envelope& e) { visit(m, RoomEdges(e)); });
  }
  // The same walk for a visit that takes the edges only where it needs them (EdgesOf,
  // EdgesUnless): `visit(m)` gets each point with v ≥ va.
  template <class Go, class Visit>
  void WalkBackPoints(section::Trajectory t, const section::JetMarch::Point& from, Go go,
                      Visit visit) const {
    const float va = j.allowedVelocity;
    section::ForEachPointBack(j.March(t), from, go, [&](const section::JetMarch& m) {
      if (m.Velocity() >= va) visit(m);
    });
  }

  // The wall-jet thickness at the distance X along the wall from the arrival height, for the
  // layer `wall`: 0 where the layer is slower than va there (and for X ≤ 0, which the layer
  // never reaches). `fP` gets the layer's velocity.
  double Thickness(const section::WallJet& wall, double X, float& fP) const;

  // The wall jet along the far wall from the arrival height K: outward along its outer boundary
  // for w from `from` while w ≤ `until`, then back along its inner boundary while w > `backTo`;
  // `up` runs it up the wall (heights K + w), otherwise down (K − w).
  void FarWallJet(const section::WallJet& wall, float K, float from, double until, double backTo,
                  bool up);
};

// The jet dying out in the room, a closed outline through its tip: the upper edge forward while
// it lies short of the far wall, the axis at the last such point, the lower edge back to the
// start distance and the outlet stroke of the lower lip.
void DyingJet(DuctOutline& o);

}  // namespace mur5::duct_nozzle
