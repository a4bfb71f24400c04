#include "design/nozzle/ceiling/ceiling_nozzle_turning.h"

#include <algorithm>
#include <cmath>

#include "design/section/distance_walk.h"
#include "design/section/outline_pen.h"
#include "platform/core/numbers.h"

namespace mur5::ceiling_nozzle {
namespace {

using platform::D;
using platform::F;

// The envelope point an outline follows: the outer one lies away from the lean (the left point
// for a jet leaning right) and traces the outside of the bend, the inner one the other.
enum class Edge { Outer, Inner };

struct Point {
  float x = 0, y = 0;
};

Point EdgePoint(const EnvelopePoints& e, float lean, Edge edge) {
  const bool left = (lean > 0) == (edge == Edge::Outer);
  return left ? Point{e.xL, e.yL} : Point{e.xR, e.yR};
}

// One outline of a turning jet.
struct TurningSide {
  float lean = 1;  // +1 leaning right, −1 left
  Edge edge = Edge::Outer;
  float angle = 0;                  // the trace's angle, degrees
  float x0 = 0;                     // its first point, m
  std::optional<float> dottedFrom;  // the centre x beyond which the outline is dotted
  bool steep = false;
  std::optional<InnerMerge> merge;  // the inner outline of a steep jet
};

// Where an outline ended: its last envelope point (once it had one) and its end marks.
struct SideEnd {
  std::optional<Point> last;
  bool wall = false, ceiling = false;
};

class TurningPen {
 public:
  TurningPen(section::SectionTarget& target, const section::SectionFrame& frame,
             const CeilingNozzleJet& jet)
      : m_target(target), m_pen(target, frame, target.pens.warm), m_jet(jet), m_walks(frame) {}

  // The outline of `side`: the stroke along the ceiling from the axis to the outlet's edge, then
  // its envelope points while v ≥ va and neither end is marked, until the march ends (past the
  // jet's reach) or the drawing's points are spent: with va ≤ 0 an ended march, whose v is 0,
  // would otherwise never fall below it.
  SideEnd Draw(const TurningSide& side);

  // The closing lines, in room metres from the nozzle axis (`x`) or at the lean-side wall.
  void ToWall(const SideEnd& end, bool limited, float lean) {
    float y = end.last->y;
    if (limited && std::fabs(D(y)) > m_jet.height) y = -m_jet.height;
    m_pen.LineTo(WallX(lean), D(m_jet.height) + y);
  }
  void ToCeilingCorner(float lean) { m_pen.LineTo(WallX(lean), m_jet.height); }
  void ToCeilingAbove(const SideEnd& end) { m_pen.LineTo(D(m_jet.X1) + end.last->x, m_jet.height); }
  void ToAxis() { m_pen.LineTo(m_jet.X1, m_jet.height); }

 private:
  double WallX(float lean) const { return lean > 0 ? D(m_jet.length) : 0.0; }
  // The wall the lean-side tests stop at: the wall drawn on the lean side.
  double WallDistance(float lean) const {
    return lean > 0 ? D(m_jet.length) - m_jet.X1 : D(m_jet.X1);
  }

  section::SectionTarget& m_target;
  section::OutlinePen m_pen;
  const CeilingNozzleJet& m_jet;
  section::WalkBudget m_walks;  // the points of all outlines of the drawing
};

SideEnd TurningPen::Draw(const TurningSide& side) {
  const CeilingNozzleJet& j = m_jet;
  const double edgeSign = (side.edge == Edge::Outer) ? -side.lean : side.lean;
  m_pen.MoveTo(j.X1, j.height);
  m_pen.LineTo(D(j.X1) + edgeSign * j.d / 2.0, j.height);
  const double Dw = WallDistance(side.lean);
  const bool mayDot = !side.steep || std::fabs(D(j.alpha)) < 20;
  SideEnd end;
  for (CeilingJetMarch m(j, Inclined(side.angle, side.x0, 0.001f));
       m.v >= j.allowedVelocity && !end.wall && !end.ceiling;) {
    m.Next();
    if (m.Ended() || !(m.v >= j.allowedVelocity) || !m_walks.Take()) break;
    const Point e = EdgePoint(m.EnvelopeAt(j.allowedVelocity), side.lean, side.edge);
    end.last = e;
    if (mayDot && side.dottedFrom && side.lean * (D(m.x) - *side.dottedFrom) > 0) {
      m_target.canvas.pen.style = platform::PenStyle::Dot;
    }
    const double xE = std::fabs(D(e.x)), yE = e.y;
    bool inRoom = xE < Dw && yE < 0;
    if (side.edge == Edge::Outer) inRoom = inRoom && std::fabs(yE) < j.height;
    if (inRoom) {
      const bool merged =
          side.merge && (side.lean > 0 ? m.x >= side.merge->xA && m.x <= side.merge->xB
                                       : m.x <= side.merge->xA && m.x >= side.merge->xB);
      if (!merged) m_pen.LineTo(D(j.X1) + e.x, D(j.height) + yE);
      continue;
    }
    end.wall = xE > Dw;
    end.ceiling = yE > 0;
  }
  return end;
}

// The closing lines of a single outline: up the wall or to the ceiling, then back to the axis.
void CloseSingle(TurningPen& pen, const SideEnd& end, float lean) {
  if (end.wall) {
    pen.ToWall(end, true, lean);
    pen.ToCeilingCorner(lean);
  }
  if (end.ceiling) pen.ToCeilingAbove(end);
  pen.ToAxis();
}

// One outer outline leaning `lean` on the angle `angle` from x0, dotted beyond `dottedFrom`.
void DrawSingle(TurningPen& pen, float lean, float angle, float x0,
                std::optional<float> dottedFrom) {
  TurningSide side{lean, Edge::Outer, angle, x0, dottedFrom, false, std::nullopt};
  CloseSingle(pen, pen.Draw(side), lean);
}

// The steep jet: both outlines joined along the wall and the ceiling. Leaning right the inner
// outline comes first, leaning left the outer one.
void DrawSteep(TurningPen& pen, const CeilingNozzleJet& j,
               const std::optional<LowestPoint>& lowest) {
  const float lean = j.Lean();
  const std::optional<InnerMerge> merge = FindInnerMerge(j, lowest);
  std::optional<float> lowestX;
  if (lowest) lowestX = lowest->x;
  const TurningSide inner{
      lean, Edge::Inner, j.alpha, lean * 0.1f, merge ? std::optional<float>(merge->xB) : lowestX,
      true, merge};
  const TurningSide outer{lean, Edge::Outer, j.alpha, lean * 0.1f, lowestX, true, std::nullopt};
  if (lean > 0) {
    const SideEnd in = pen.Draw(inner);
    if (in.wall) pen.ToWall(in, false, lean);
    if (in.ceiling) pen.ToCeilingAbove(in);
    const SideEnd out = pen.Draw(outer);
    if (out.wall) {
      pen.ToWall(out, true, lean);
      if (in.ceiling) pen.ToCeilingCorner(lean);
    }
    if (out.ceiling) pen.ToCeilingAbove(out);
    if (in.wall) pen.ToWall(in, false, lean);
    if (in.ceiling) pen.ToCeilingAbove(in);
    return;
  }
  const SideEnd out = pen.Draw(outer);
  if (out.wall) pen.ToWall(out, true, lean);
  if (out.ceiling) pen.ToCeilingAbove(out);
  const SideEnd in = pen.Draw(inner);
  if (in.wall) pen.ToWall(in, false, lean);
  if (in.ceiling) {
    pen.ToCeilingAbove(in);
    if (out.wall) pen.ToCeilingCorner(lean);
  }
  if (out.wall) pen.ToWall(out, true, lean);
  if (out.ceiling) pen.ToCeilingAbove(out);
}

}  // namespace

std::optional<InnerMerge> FindInnerMerge(const CeilingNozzleJet& j,
                                         const std::optional<LowestPoint>& lowest) {
  if (!lowest) return std::nullopt;
  const float lean = j.Lean();
  std::optional<InnerMerge> merge;
  double g = j.length;
  for (CeilingJetMarch m(j, Inclined(j.alpha, lean * 0.1f)); m.v >= 0.1;) {
    m.Next();
    if (!(m.v >= j.allowedVelocity)) continue;
    const double xI = EdgePoint(m.EnvelopeAt(j.allowedVelocity), lean, Edge::Inner).x;
    // The counterpart on the rising branch: the centre line on from the lowest point, to the
    // point after the one closest in height to this falling point.
    CeilingJetMarch c(j, Inclined(j.alpha, lean * 0.1f));
    c.Continue(lowest->x, lowest->y, lowest->s);
    double smallest = j.height;
    for (;;) {
      c.Next();
      const double gap = std::fabs(D(c.y) - m.y);
      if (c.Ended() || !(gap < smallest)) break;
      smallest = gap;
    }
    if (!(c.v >= j.allowedVelocity)) continue;
    const double w = c.HalfWidth(j.allowedVelocity);
    const double xM = 2 * D(lowest->x) - m.x - lean * w * std::sin(D(c.StepDirection()));
    const double gap = std::fabs(xM - xI);
    if (!(gap < g)) break;
    g = gap;
    merge = InnerMerge{F(D(m.x) - lean * 0.05), F(D(c.x) + lean * 0.01)};
  }
  return merge;
}

void DrawTurningJet(section::SectionTarget& target, const section::SectionFrame& frame,
                    const CeilingNozzleJet& j, const std::optional<LowestPoint>& lowest) {
  TurningPen pen(target, frame, j);
  const float a = std::fabs(j.alpha);
  if (a <= 1) {
    for (const float lean : {1.0f, -1.0f}) {
      const auto fine = TraceWarmJet(j, Inclined(lean, lean * 0.01f, 0.001f), 0.1).lowest;
      DrawSingle(pen, lean, lean, lean * 0.01f,
                 fine ? std::optional<float>(fine->x) : std::nullopt);
    }
    return;
  }
  if (a <= 3) {
    DrawSingle(pen, j.Lean(), j.alpha, j.Lean() * 0.1f,
               lowest ? std::optional<float>(lowest->x) : std::nullopt);
    return;
  }
  DrawSteep(pen, j, lowest);
}

}  // namespace mur5::ceiling_nozzle
