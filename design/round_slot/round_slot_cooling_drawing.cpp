#include "design/round_slot/round_slot_cooling_drawing.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "design/round_slot/round_slot_jet_march.h"
#include "design/round_slot/round_slot_section_frame.h"
#include "design/round_slot/round_slot_status.h"
#include "design/section/distance_walk.h"
#include "design/section/jet_march.h"
#include "design/section/plane_jet.h"
#include "design/section/wall_jet.h"
#include "platform/core/numbers.h"

namespace mur5::round_slot {
namespace {

constexpr double kReached = 0.1;        // m/s: where a jet counts as arrived
constexpr double kProfile = 0.5;        // the half-width's profile constant
constexpr float kLayerSpread = 0.068f;  // thickness factor of a wall layer
constexpr double kStep = 0.01;          // m along the wall and back along the axis
constexpr double kUpperRule = 40;       // °: steeper arrivals have no upward layer
constexpr double kLowerRule = 35;       // °: steeper arrivals fit the downward layer
constexpr double kUpperNear = 1.2;      // m from the wall where the upper edge meets a layer
constexpr double kLowerNear = 2.0;      // m, the same for the lower edge
constexpr double kClosing = 1.5;        // a layer faster than 1.5 · vw closes on the edge
constexpr double kProfilePeak = 0.16;   // η of the profile's first maximum

class EdgeMemo;

// Where the jet is drawn: room positions of a point at p from the axis towards the boundary.
struct Pen {
  platform::Canvas& canvas;
  const section::SectionFrame& f;
  const RoundSlotCoolingJet& jet;
  section::WalkBudget& walks;  // the drawing's
  EdgeMemo& edges;             // the drawing's

  double At(double p) const { return jet.axis + jet.direction * p; }
  double Boundary() const { return At(jet.reach); }
  double Layer(double t) const { return Boundary() - jet.direction * t; }
  void Move(double x, double z) { canvas.MoveTo(f.X(x), f.Y(z)); }
  void Line(double x, double z) { canvas.LineTo(f.X(x), f.Y(z)); }
  void ToOutlet() { Move(jet.axis, jet.outletHeight); }
};

// An edge point of the envelope at a march point, relative to the outlet.
struct Edge {
  float x = 0, y = 0;
};

// What an edge point needs of its march point, whichever edge: the half-width and the
// direction of the chord from the previous point.
struct EdgeParts {
  bool found = false;
  double r = 0, sin = 0, cos = 0;
};

EdgeParts EdgePartsOf(const RoundSlotOutlet& o, const RoundSlotJetPoint& q, double vt) {
  EdgeParts parts;
  if (!section::PlaneJetHalfWidth(o.c, q.s, kProfile, q.v, vt, parts.r)) return parts;
  const double theta = std::atan2(static_cast<double>(q.y) - q.yp, static_cast<double>(q.x) - q.xp);
  parts.found = true;
  parts.sin = std::sin(theta);
  parts.cos = std::cos(theta);
  return parts;
}

bool EdgeFrom(const RoundSlotJetPoint& q, const EdgeParts& parts, bool upper, Edge& e) {
  if (!parts.found) return false;
  const double side = upper ? 1 : -1;
  e.x = static_cast<float>(q.x - side * parts.r * parts.sin);
  e.y = static_cast<float>(q.y + side * parts.r * parts.cos);
  return true;
}

bool EdgeOf(const RoundSlotOutlet& o, const RoundSlotJetPoint& q, double vt, bool upper, Edge& e) {
  return EdgeFrom(q, EdgePartsOf(o, q, vt), upper, e);
}

// The edge parts of the passes of a drawing, by their place in the pass. Every pass of the
// drawing's jets marches the same outlet from the same first distance, so that a pass mostly
// meets the points an earlier one met at the same place; a part is taken again only when every
// value it is worked out from is the same to the bit, else it is worked out afresh.
class EdgeMemo {
 public:
  const EdgeParts& At(size_t i, const RoundSlotOutlet& o, const RoundSlotJetPoint& q, double vt) {
    const Key key{Bits(q.x), Bits(q.y), Bits(q.xp), Bits(q.yp),
                  Bits(q.s), Bits(q.v), Bits(o.c),  std::bit_cast<uint64_t>(vt)};
    if (i < m_entries.size() && m_entries[i].key == key) return m_entries[i].parts;
    if (i >= m_entries.size()) m_entries.resize(i + 1);
    m_entries[i] = {key, EdgePartsOf(o, q, vt)};
    return m_entries[i].parts;
  }

 private:
  static uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }
  struct Key {
    uint32_t x, y, xp, yp, s, v, c;
    uint64_t vt;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct Entry {
    Key key;
    EdgeParts parts;
  };
  std::vector<Entry> m_entries;
};

// Marches the jet down to the allowed velocity and visits each point at or above it with its
// edge point, upper or lower.
template <class Visit>
void MarchEdge(Pen& pen, bool upper, Visit&& visit) {
  const RoundSlotCoolingJet& jet = pen.jet;
  size_t place = 0;
  MarchRoundSlotJet(jet.outlet, jet.allowed, pen.walks, [&](const RoundSlotJetPoint& q) {
    Edge e;
    if (q.v >= jet.allowed &&
        EdgeFrom(q, pen.edges.At(place++, jet.outlet, q, jet.allowed), upper, e)) {
      visit(q, e);
    }
  });
}

// The point the wall jets start from: the last one before the boundary faster than 0.1 m/s.
struct Arrival {
  float v = 0, w = 0, z = 0, theta = 0;
};

std::optional<Arrival> ArrivalOf(const RoundSlotCoolingJet& jet) {
  std::optional<Arrival> at;
  MarchRoundSlotJet(jet.outlet, kReached, [&](const RoundSlotJetPoint& q) {
    double r = 0;
    if (q.x > jet.reach ||
        !section::PlaneJetHalfWidth(jet.outlet.c, q.s, kProfile, q.v, kReached, r)) {
      return;
    }
    const double theta =
        std::atan2(static_cast<double>(q.y) - q.yp, static_cast<double>(q.x) - q.xp);
    at = Arrival{q.v, static_cast<float>(jet.widthFactor * r),
                 static_cast<float>(jet.outletHeight + q.y), static_cast<float>(theta)};
  });
  return at;
}

// One wall layer from the arrival: velocity, outer edge and inner edge at d along the wall.
struct Layer {
  section::WallJet wall;
  double allowed, addend;
  float k = kLayerSpread;

  bool Fast(float d, float& u) const {
    u = wall.U(d);
    return u >= allowed;
  }
  float Outer(float d) const { return wall.Thickness(d, k, addend); }
  float Inner(float d, float u) const {
    section::WallProfile profile;
    profile.exponent = 0.14285715f;
    profile.depths = section::ProfileDepths::Centimetres;
    profile.twoOverRootPi = 2 / std::sqrt(static_cast<double>(platform::kPi));
    // Where the 0.01 m grid steps over the narrow peak the search ends at the peak.
    const double peak = kProfilePeak * k * (14.0 * wall.P + d);
    profile.depthCount = static_cast<int>(std::min(1000.0, std::max(0.0, peak / kStep))) + 1;
    return wall.InnerBoundary(d, u, k, profile);
  }
};

// d = start, start ± 0.01, … while `more(d)`, a walk on the drawing's budget.
template <class More, class Visit>
void WalkWall(section::WalkBudget& walks, float start, double step, More&& more, Visit&& visit) {
  for (section::DistanceWalk d(start, step, walks); d.On() && more(d.t); d.Next()) visit(d.t);
}

class WallCase {
 public:
  WallCase(Pen& pen, const Arrival& at)
      : m_pen(pen),
        m_jet(pen.jet),
        m_at(at),
        m_degrees(std::fabs(static_cast<double>(at.theta)) * 180 / platform::kPi),
        m_up{section::WallJet::FarWall(at.v, at.w, at.theta, section::WallBranch::Back,
                                       static_cast<float>(pen.jet.allowed)),
             pen.jet.allowed, pen.jet.addend},
        m_down{section::WallJet::FarWall(at.v, at.w, at.theta, section::WallBranch::Onward,
                                         static_cast<float>(pen.jet.allowed)),
               pen.jet.allowed, pen.jet.addend} {}

  void Draw() {
    if (m_jet.meetingPlane) {
      UpperToPlane();
    } else {
      Upper();
    }
    Lower();
    Downward();
  }

 private:
  double Gap(float p) const { return m_jet.reach - p; }

  // The layer test of an edge point at F along the layer: its outer edge, or 0 where the layer
  // is slow there or closes on the edge point (it is then faster than 1.5 · vw).
  float LayerAt(const Layer& layer, float F, float edge, bool& closed) const {
    float u = 0;
    if (!(F > 0) || !layer.Fast(F, u)) return 0;
    const float t = layer.Outer(F);
    if (u > kClosing * m_at.v && Gap(edge) < t) {
      closed = true;
      return 0;
    }
    return t;
  }

  void Upper() {
    m_pen.ToOutlet();
    bool stopped = false, closed = false;
    float t = 0, F = 0;
    bool tried = false;
    MarchEdge(m_pen, true, [&](const RoundSlotJetPoint& q, const Edge& e) {
      if (stopped) return;
      t = 0;
      const double z = m_jet.outletHeight + e.y;
      if (m_degrees < kUpperRule && Gap(q.x) < kUpperNear && !closed) {
        F = static_cast<float>(z - m_at.z);
        tried = true;
        t = LayerAt(m_up, F, e.x, closed);
      }
      if (Gap(e.x) >= t) {
        m_pen.Line(m_pen.At(e.x), z);
        if (tried) m_upStart = F;
      } else {
        stopped = true;
        if (t == 0) {
          m_pen.Line(m_pen.Boundary(), z);
          m_pen.Line(m_pen.Boundary(), m_at.z);
        }
      }
    });
    if (t > 0 && m_degrees < kUpperRule && m_upStart) Upward(*m_upStart);
  }

  void Upward(float start) {
    float last = 0, u = 0;
    bool drew = false;
    const double ceiling = m_jet.roomHeight - m_at.z;
    WalkWall(
        m_pen.walks, start, kStep, [&](float d) { return d <= ceiling; },
        [&](float d) {
          if (!m_up.Fast(d, u)) return;
          m_pen.Line(m_pen.Layer(m_up.Outer(d)), m_at.z + d);
          last = d;
          drew = true;
        });
    if (!drew) return;
    WalkWall(
        m_pen.walks, last, -kStep, [&](float d) { return d > start; },
        [&](float d) {
          if (m_up.Fast(d, u)) m_pen.Line(m_pen.Layer(m_up.Inner(d, u)), m_at.z + d);
        });
    m_pen.Line(m_pen.Boundary(), m_at.z);
  }

  // The meeting plane: the upper edge up to the plane, then across to it; no layer.
  void UpperToPlane() {
    m_pen.ToOutlet();
    bool stopped = false, any = false;
    double z = 0;
    MarchEdge(m_pen, true, [&](const RoundSlotJetPoint&, const Edge& e) {
      if (stopped) return;
      z = m_jet.outletHeight + e.y;
      any = true;
      const bool beyond = m_jet.stopsOnPlane ? e.x >= m_jet.reach : e.x > m_jet.reach;
      if (beyond) {
        stopped = true;
      } else {
        m_pen.Line(m_pen.At(e.x), z);
      }
    });
    if (any) m_pen.Line(m_pen.Boundary(), z);
  }

  void Lower() {
    m_pen.ToOutlet();
    bool stopped = false, closed = false;
    float F = 0;
    bool tried = false;
    const double top = static_cast<double>(m_at.z) + m_down.wall.Y0;  // zw + D
    MarchEdge(m_pen, false, [&](const RoundSlotJetPoint& q, const Edge& e) {
      if (stopped) return;
      m_lowerT = 0;
      const double z = m_jet.outletHeight + e.y;
      if (m_degrees >= kLowerRule) {
        if (Gap(e.x) > 0 && z > m_at.z) {
          m_pen.Line(m_pen.At(e.x), z);
          m_fitGap = static_cast<float>(Gap(e.x));
        }
        return;
      }
      if (Gap(q.x) < kLowerNear && Gap(e.x) > 0 && !closed) {
        F = static_cast<float>(top - z);
        tried = true;
        m_lowerT = LayerAt(m_down, F, e.x, closed);
      }
      if (Gap(e.x) > m_lowerT && z > 0) {
        m_pen.Line(m_pen.At(e.x), z);
        if (tried) m_downStart = F;
      } else {
        stopped = true;
        if (m_lowerT == 0 && !m_jet.meetingPlane) {
          m_pen.Line(m_pen.Boundary(), z);
          m_pen.Line(m_pen.Boundary(), m_at.z);
        }
      }
    });
  }

  void Downward() {
    Layer layer = m_down;
    const float D = layer.wall.Y0;
    float start = 0;
    if (m_degrees >= kLowerRule) {
      // The thickness factor that puts the layer's start on the last drawn lower edge point;
      // a layer already slower than the allowed velocity at its start has none.
      float u = 0;
      if (!m_fitGap || !layer.Fast(D, u)) return;
      const double length = 14.0 * layer.wall.P + D;
      const double eta = layer.wall.Eta(u, layer.addend);
      if (!(length > 0) || !(eta > 0)) return;
      layer.k = static_cast<float>(*m_fitGap / eta / length);
      start = D;
    } else {
      if (!(m_lowerT > 0) || !m_downStart) return;
      start = *m_downStart;
    }
    const double top = static_cast<double>(m_at.z) + D;  // zw + D
    const double bound = top + kStep;
    const bool inclusive = m_jet.floorReachInclusive;
    float last = 0, u = 0;
    bool drew = false;
    WalkWall(
        m_pen.walks, start, kStep, [&](float d) { return inclusive ? d <= bound : d < bound; },
        [&](float d) {
          if (!layer.Fast(d, u)) return;
          m_pen.Line(m_pen.Layer(layer.Outer(d)), top - d);
          last = d;
          drew = true;
        });
    if (!drew) return;
    if (m_jet.meetingPlane) {
      m_pen.Line(m_pen.Boundary(), top - last);
      return;
    }
    WalkWall(
        m_pen.walks, last, -kStep, [&](float d) { return d > 0; },
        [&](float d) {
          if (layer.Fast(d, u)) m_pen.Line(m_pen.Layer(layer.Inner(d, u)), top - d);
        });
  }

  Pen& m_pen;
  const RoundSlotCoolingJet& m_jet;
  Arrival m_at;
  double m_degrees;
  Layer m_up, m_down;
  std::optional<float> m_upStart, m_downStart, m_fitGap;
  float m_lowerT = 0;
};

// A point of an edge that stayed in the room, relative to the outlet.
struct Inside {
  bool found = false;
  float x = 0;
  double z = 0;
};

void FloorCase(Pen& pen) {
  const RoundSlotCoolingJet& jet = pen.jet;
  // One edge: draws its points inside the room; true when its last point lies outside.
  auto edge = [&](bool upper, Inside& last, bool& beyond) {
    pen.ToOutlet();
    bool outside = false, below = false;
    MarchEdge(pen, upper, [&](const RoundSlotJetPoint&, const Edge& e) {
      const double z = jet.outletHeight + e.y;
      const bool inRoom = jet.reach - e.x >= 0 && z >= 0;
      if (inRoom) {
        pen.Line(pen.At(e.x), z);
        last = {true, e.x, z};
      }
      if (e.x > jet.reach && z >= 0) beyond = true;
      outside = !inRoom;
      below = z < 0;
    });
    return std::pair{outside, below};
  };
  Inside up, low;
  bool wall = false, lowerBeyond = false;
  const auto [upOut, upBelow] = edge(true, up, wall);
  if (upOut && up.found) {
    if (wall) {
      pen.Line(pen.Boundary(), up.z);
    } else if (upBelow) {
      pen.Line(pen.At(up.x), 0);
    }
  }
  const auto [lowOut, lowBelow] = edge(false, low, lowerBeyond);
  (void)lowBelow;
  if (!lowOut || !low.found || (jet.floorNeedsLowerInRoom && lowerBeyond)) return;
  pen.Line(pen.At(low.x), 0);
  if (wall) {
    pen.Line(pen.Boundary(), 0);
    if (!jet.meetingPlane && up.found) pen.Line(pen.Boundary(), up.z);
  } else if (up.found) {
    pen.Line(pen.At(up.x), 0);
  }
}

void FreeCase(Pen& pen) {
  const RoundSlotCoolingJet& jet = pen.jet;
  const RoundSlotOutlet& o = jet.outlet;
  pen.ToOutlet();
  std::optional<RoundSlotJetPoint> tip;
  MarchEdge(pen, true, [&](const RoundSlotJetPoint& q, const Edge& e) {
    if (jet.reach - e.x < 0) return;
    pen.Line(pen.At(e.x), jet.outletHeight + e.y);
    tip = q;
  });
  if (!tip) return;  // no envelope to close
  pen.Line(pen.At(tip->x), jet.outletHeight + tip->y);
  // Back along the axis to the outlet: the lower edge of the way out, seen from the tip.
  const float first = RoundSlotJetFirstDistance(o);
  float s = tip->s;
  RoundSlotJetPoint prev = *tip;
  for (section::DistanceWalk x(static_cast<float>(tip->x - kStep), -kStep, pen.walks);
       x.On() && x.t >= first; x.Next()) {
    RoundSlotJetPoint q;
    q.x = x.t;
    q.xp = prev.x;
    q.yp = prev.y;
    RoundSlotJetStep(o, q);  // q.s is the chord back to the previous point
    s = static_cast<float>(s - q.s);
    q.s = s;
    q.v = s > 0 ? static_cast<float>(section::PlaneJetVelocity(1, o.v0, o.b, o.c, s)) : 0.0f;
    Edge e;
    if (q.v >= jet.allowed && EdgeOf(o, q, jet.allowed, true, e))
      pen.Line(pen.At(e.x), jet.outletHeight + e.y);
    prev = q;
  }
  pen.Line(jet.axis, jet.outletHeight);
}

void DrawCoolingJet(platform::Canvas& canvas, const section::SectionFrame& frame,
                    section::WalkBudget& walks, EdgeMemo& edges, const RoundSlotCoolingJet& jet,
                    const RoundSlotJetCases& cases) {
  Pen pen{canvas, frame, jet, walks, edges};
  if (cases.wall) {
    if (const auto at = ArrivalOf(jet)) WallCase(pen, *at).Draw();
  }
  if (cases.floor) FloorCase(pen);
  if (cases.free) FreeCase(pen);
}

}  // namespace

RoundSlotJetCases ClassifyRoundSlotCoolingJet(const RoundSlotCoolingJet& jet) {
  bool reachesBoundary = false, reachesFloor = false, dies = true;
  const bool fast = MarchRoundSlotJet(jet.outlet, kReached, [&](const RoundSlotJetPoint& q) {
    const double z = jet.outletHeight + q.y;
    if (q.x > jet.reach && z > 0) reachesBoundary = true;
    if (q.x < jet.reach && z < 0) reachesFloor = true;
  });
  const bool slow = MarchRoundSlotJet(jet.outlet, jet.allowed, [&](const RoundSlotJetPoint& q) {
    if (q.x > jet.reach || jet.outletHeight + q.y < 0) dies = false;
  });
  if (!fast || !slow) return {};
  return {reachesBoundary && !dies, reachesFloor && !dies, dies};
}

void DrawRoundSlotCoolingJet(platform::Canvas& canvas, const section::SectionFrame& frame,
                             section::WalkBudget& walks, const RoundSlotCoolingJet& jet,
                             const RoundSlotJetCases& cases) {
  EdgeMemo edges;
  DrawCoolingJet(canvas, frame, walks, edges, jet, cases);
}

namespace {

// The jet of the duct at `axis` blowing in `direction` to a wall `reach` away.
RoundSlotCoolingJet WallJetOf(const ProjectState& s, const RoundSlotSection& drawn,
                              const RoundSlotOutlet& o, double axis, int direction, double reach) {
  RoundSlotCoolingJet jet;
  jet.outlet = o;
  jet.axis = axis;
  jet.outletHeight = static_cast<double>(s.DuctDiffuser_MountHeight) - drawn.geometry.R;
  jet.direction = direction;
  jet.reach = reach;
  jet.allowed = s.Room_AllowedVelocity;
  jet.roomHeight = s.Room_Height;
  return jet;
}

void DrawJet(platform::Canvas& canvas, const section::SectionFrame& f, section::WalkBudget& walks,
             EdgeMemo& edges, const RoundSlotCoolingJet& jet) {
  DrawCoolingJet(canvas, f, walks, edges, jet, ClassifyRoundSlotCoolingJet(jet));
}

// The orientation cross on the duct axis, two strokes of 2.6 R turned by DuctDiffuser_Angle.
void DrawCross(platform::Canvas& canvas, const section::SectionFrame& f, const ProjectState& s,
               double R) {
  const double phi = s.DuctDiffuser_Angle * static_cast<double>(platform::kPi) / 180;
  const double p = 1.3 * R * std::sin(phi), q = 1.3 * R * std::cos(phi);
  const double x = s.DuctDiffuser_X1, z = s.DuctDiffuser_MountHeight;
  canvas.MoveTo(f.X(x - p), f.Y(z + q));
  canvas.LineTo(f.X(x + p), f.Y(z - q));
  canvas.MoveTo(f.X(x - q), f.Y(z - p));
  canvas.LineTo(f.X(x + q), f.Y(z + p));
}

std::optional<platform::FailedCheck> CoolingOne(section::SectionTarget& target,
                                                const ProjectState& s, RoundSlotPictureCases& cases,
                                                int direction) {
  cases = {};
  const auto drawn = DuctSectionFrame(
      target, s,
      direction < 0 ? RoundSlotDrawing::CoolingOneLeft : RoundSlotDrawing::CoolingOneRight);
  if (!drawn) return drawn.error();
  cases.geometry = true;
  platform::Canvas& canvas = target.canvas;
  const section::SectionFrame& f = drawn->frame;
  canvas.pen = target.pens.body;
  if (s.DuctDiffuser_nl == 1) DrawCross(canvas, f, s, drawn->geometry.R);
  canvas.pen = target.pens.cold;
  RoundSlotOutlet o;
  if (s.DuctDiffuser_nl != 1 ||
      RoundSlotOutletOf(s, RoundSlotDischarge::OneSide, o) != kRoundSlotFound)
    return std::nullopt;
  const double x1 = s.DuctDiffuser_X1;
  RoundSlotCoolingJet jet =
      WallJetOf(s, *drawn, o, x1, direction, direction < 0 ? x1 : s.Room_Length - x1);
  jet.floorReachInclusive = direction > 0;
  section::WalkBudget walks(f);
  EdgeMemo edges;
  DrawJet(canvas, f, walks, edges, jet);
  return std::nullopt;
}

// How the two-sided drawings differ: the outlet and the rules of the opposite-sides picture.
struct PairRules {
  RoundSlotDischarge outlet;
  bool opposite;  // the downward layer's bound always exclusive, the floor case's lower test,
                  // both inner jets stop only beyond the plane
};

std::optional<platform::FailedCheck> CoolingPairs(section::SectionTarget& target,
                                                  const ProjectState& s,
                                                  RoundSlotPictureCases& cases,
                                                  RoundSlotDrawing drawing,
                                                  const PairRules& rules) {
  cases = {};
  const auto drawn = DuctSectionFrame(target, s, drawing);
  if (!drawn) return drawn.error();
  cases.geometry = true;
  platform::Canvas& canvas = target.canvas;
  const section::SectionFrame& f = drawn->frame;
  canvas.pen = target.pens.cold;
  RoundSlotOutlet o;
  const int nl = s.DuctDiffuser_nl;
  if (nl <= 0 || RoundSlotOutletOf(s, rules.outlet, o) != kRoundSlotFound) return std::nullopt;
  const double x1 = s.DuctDiffuser_X1, dl = s.DuctDiffuser_dl, L = s.Room_Length;
  auto wallJet = [&](double axis, int direction) {
    RoundSlotCoolingJet jet =
        WallJetOf(s, *drawn, o, axis, direction, direction < 0 ? axis : L - axis);
    jet.floorReachInclusive = !rules.opposite && direction > 0;
    jet.floorNeedsLowerInRoom = rules.opposite;
    return jet;
  };
  section::WalkBudget walks(f);
  EdgeMemo edges;  // the jets of the pair and the wall jets share their outlet
  DrawJet(canvas, f, walks, edges, wallJet(x1, -1));
  if (nl > 1) {
    // The facing jets of the first two ducts meet half-way; the first decides the case of both.
    RoundSlotCoolingJet first = wallJet(x1, +1);
    first.reach = dl * 0.5;
    first.meetingPlane = true;
    first.widthFactor = 0.5;
    first.addend = 0.1;
    RoundSlotCoolingJet second = first;
    second.axis = static_cast<float>(x1 + dl);
    second.direction = -1;
    second.floorReachInclusive = false;
    second.stopsOnPlane = !rules.opposite;
    const RoundSlotJetCases pair = ClassifyRoundSlotCoolingJet(first);
    DrawCoolingJet(canvas, f, walks, edges, first, pair);
    DrawCoolingJet(canvas, f, walks, edges, second, pair);
  }
  if (nl == 1) DrawJet(canvas, f, walks, edges, wallJet(x1, +1));
  if (nl == 2) DrawJet(canvas, f, walks, edges, wallJet(static_cast<float>(x1 + dl), +1));
  return std::nullopt;
}

}  // namespace

std::optional<platform::FailedCheck> Calculate_CoolingOneLeft(section::SectionTarget& target,
                                                              const ProjectState& s,
                                                              RoundSlotPictureCases& cases) {
  return CoolingOne(target, s, cases, -1);
}

std::optional<platform::FailedCheck> Calculate_CoolingOneRight(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               RoundSlotPictureCases& cases) {
  return CoolingOne(target, s, cases, +1);
}

std::optional<platform::FailedCheck> Calculate_CoolingTwo(section::SectionTarget& target,
                                                          const ProjectState& s,
                                                          RoundSlotPictureCases& cases) {
  return CoolingPairs(target, s, cases, RoundSlotDrawing::CoolingTwo,
                      {RoundSlotDischarge::TwoSides, false});
}

std::optional<platform::FailedCheck> Calculate_CoolingAlternate(section::SectionTarget& target,
                                                                const ProjectState& s,
                                                                RoundSlotPictureCases& cases) {
  return CoolingPairs(target, s, cases, RoundSlotDrawing::CoolingAlternate,
                      {RoundSlotDischarge::Opposite, true});
}

}  // namespace mur5::round_slot
