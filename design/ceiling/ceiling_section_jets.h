#pragma once
// What the RA-5 and the register (RE-1, DA-1) section drawings share: the jet of the design's
// diffuser with the allowed velocity, the mapping to the picture, the edges of the fast zone of
// a ceiling jet, the trace along the ceiling and the jet of an outer diffuser to its wall and
// down it. Used only by the ceiling section drawings.

#include <cmath>

#include "design/ceiling/ceiling_jet.h"
#include "design/ceiling/ceiling_section.h"
#include "design/section/outline_pen.h"

namespace mur5::ceiling::detail {

// The most points of one trace or fall: 1 km in centimetres. Only an edited project reaches it;
// it keeps such a design from hanging the window (a 32-bit sum stops growing beyond 2^18 m).
inline constexpr int kMaxTracePoints = 100000;

// Where the two drawings trace differently.
struct TraceRules {
  bool accumulate = false;  // x and depths as 32-bit sums of 0.01 (RA-5) or whole centimetres
  int firstStep = 0;        // the first trace point, in centimetres
  double upperMargin = 0;   // the upper edge only where vx > va + this
  double innerStop = 0;     // its depth search stops at a velocity ≥ va + this
  double wallReach = 0;     // a jet reaches its wall when vx there > this · va
};

struct SectionJets {
  section::SectionTarget& target;  // the jets in its cold pen, set on its canvas
  const ProjectState& s;
  CeilingSeries series;
  section::SectionFrame f;
  CeilingJet jet;  // the constants of the jet to the walls
  double va = 0;   // Room_AllowedVelocity
  double faceWidth = 0;
  double flowLabelY = 0;
  TraceRules rules;
  // The corner depth of the last jet that fell after its ceiling part; carried from one trace
  // to the next.
  float zc = 0;
  bool writeLabel = true;               // the RA-5's flow label (or its flow range) among its jets
  platform::Canvas& c = target.canvas;  // the arcs of the merged jets, the labels
  // The outlines, in metres along the room and below the ceiling, in the target's cold pen.
  section::OutlinePen pen{target, f, target.pens.cold, section::Mirror::None,
                          section::Vertical::Depth};

  double Px(double m) const { return f.X(m); }
  double Py(double d) const { return f.Depth(d); }

  // vx(x) as a 32-bit value; false within the jet's origin.
  bool Vx(double x, float& v) const;
  // The lower (outer) edge at x for vx(x) ≥ va: 0.068 (x + 14 b0) (0.14 + √(ln(vx / va) / 0.937)),
  // the grille drawing's `JetOuterEdge`.
  float OuterEdge(double x, float vx) const;
  // The upper (inner) edge at x for the axis velocity vx: the depth tried before the first
  // whose wall-jet profile reaches va + innerStop: the grille drawing's `JetInnerEdge`.
  float InnerEdge(double x, float vx) const;
  // The buoyant increase of a falling jet; 0 where its root is negative.
  float Buoyant(double depth, float tau, float vref) const;
  // Diffuser_tq at x; 0 where the fit has no value.
  float Tau(float x) const;
  // The half-width of the merged jet at `depth` for its velocity v ≥ va.
  float MergedHalfWidth(double halfSpacing, double depth, float v) const;

  // Visits the trace points x ≤ limit of a trace with steps of `stepCm` centimetres (the
  // accumulating trace always steps 1 cm) and returns the first point beyond the limit.
  template <class Visit>
  float Trace(float limit, Visit&& visit, int stepCm = 1) const {
    if (rules.accumulate) {
      float x = static_cast<float>(rules.firstStep * 0.01);
      for (int k = 0; x <= limit && k < kMaxTracePoints; x += 0.01f, ++k) visit(x);
      return x;
    }
    int n = static_cast<int>(std::ceil(rules.firstStep / static_cast<double>(stepCm)));
    float x = static_cast<float>(n * stepCm * 0.01);
    for (int k = 0; x <= limit && k < kMaxTracePoints; ++k) {
      visit(x);
      x = static_cast<float>(++n * stepCm * 0.01);
    }
    return x;
  }

  // The upper edge of the jet from the diffuser at `origin`, in direction `dir` (+1 to the
  // right, −1 to the left) up to `limit` m: a polyline from the ceiling at the diffuser. True
  // when a point beyond limit − 0.01 was drawn (the jet reaches the limit); the last point
  // drawn goes to lastX, lastZ (untouched when none was).
  bool UpperEdge(double origin, int dir, float limit, float& lastX, float& lastZ);

  // The merged jet of a pair half from the diffuser at `origin` going `dir` to the middle
  // `mid`, `half` m away, whose lower edge ended at (xl, zl): the arc that bends the edge down
  // to the merged jet's edge 0.5 m below the ceiling (its velocity v5 ≥ va there), the edge
  // down to the first depth whose velocity(depth) falls below va, and the closing line to the
  // middle from the last point drawn.
  template <class Velocity>
  void MergedJet(double origin, int dir, double mid, float half, float xl, float zl, float v5,
                 Velocity&& velocity) {
    const double w5 = MergedHalfWidth(half, 0.5, v5);
    const double edge = mid - dir * w5;
    const double axis = origin + dir * static_cast<double>(xl);
    const double far = origin + dir * (2.0 * xl - half + w5);
    if (dir > 0) {
      c.Arc(Px(edge), Py(1 - zl), Px(far), Py(zl), Px(edge), Py(0.5), Px(axis), Py(zl));
    } else {
      c.Arc(Px(edge), Py(1 - zl), Px(far), Py(zl), Px(axis), Py(zl), Px(edge), Py(0.5));
    }
    pen.MoveTo(edge, 0.5);
    bool drawn = false;
    float noted = 0;
    float y = 0.5f;
    for (int k = 0; y < f.height && k < kMaxTracePoints; y += 0.01f, ++k) {
      const float v = velocity(y);
      if (!(v >= va)) break;
      pen.LineTo(mid - dir * static_cast<double>(MergedHalfWidth(half, y, v)), y);
      noted = y;
      drawn = true;
    }
    if (drawn) pen.LineTo(mid, noted);
  }

  // The jet of the outer diffuser at `origin` to its wall `wall` m away in `dir`: upper edge,
  // lower edge (up to the wall's jet when it reaches the wall, noting zc) and the jet falling
  // down the wall, closed against the wall. Returns the first trace point beyond the wall.
  float WallJet(double origin, int dir, float wall);
};

// The RA-5's jets and its flow label; with `jets` false only the label.
void DrawRa5Jets(SectionJets& m, bool jets);
// The RE-1's and the DA-1's jets.
void DrawRegisterJets(SectionJets& m);

}  // namespace mur5::ceiling::detail
