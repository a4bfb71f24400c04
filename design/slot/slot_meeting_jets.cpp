#include "design/slot/slot_meeting_jets.h"

#include <algorithm>
#include <cmath>

#include "design/section/distance_walk.h"
#include "design/section/plane_jet.h"
#include "design/slot/slot_ceiling_passes.h"
#include "design/slot/slot_decay.h"

namespace mur5::slot {
namespace {

constexpr double kMeetingRun = 0.52;    // straight-run coefficient of the meeting jets
constexpr double kCurtainSpread = 0.1;  // of the curtain's half-width
constexpr double kInverse0937 = 1.0672358591248665;

struct TurnStep {
  double above;  // u0 > above · va
  double factor;
};
constexpr TurnStep kTurnSteps[] = {{1.25, 1.0}, {1.2, 0.88},  {1.15, 0.76},
                                   {1.1, 0.64}, {1.05, 0.52}, {1.0, 0.4}};

// The multiple of 0.05 m at or above `m` metres, with its step count; a depth beyond what a
// grid walk can index (a length no check lets through) is taken at the walk's last index.
long long StepsUp(double m) {
  constexpr double kLastIndex = 0x1p62;
  const double k = std::ceil(20 * m);
  if (std::isnan(k)) return 0;
  return static_cast<long long>(std::clamp(k, -kLastIndex, kLastIndex));
}
float Steps(long long k) { return static_cast<float>(static_cast<double>(k) * kStep); }

// One half of a pair: the jet from `slot` in `direction` to the midpoint `middle`.
struct Half {
  JetSketch& sketch;
  const CeilingJet& jet;
  const MeetingTurn& turn;
  const CurtainRule& rule;
  float tq;

  // u = J(I, depth) + the buoyant gain; false where the gain has no root (no velocity, so
  // below va).
  bool Curtain(double depth, float& u) const {
    float gain = 0;
    if (!jet.Buoyancy(turn.I, depth + rule.buoyancyDepthOffset, tq, gain)) return false;
    u = static_cast<float>(static_cast<double>(CurtainVelocity(rule.family, turn.I, depth)) + gain);
    return true;
  }
  // The curtain's half-width at `depth` for its velocity u ≥ va.
  float Width(double depth, float u) const {
    double w = 0;
    section::PlaneJetHalfWidth(kCurtainSpread, turn.half + depth, kInverse0937, u, jet.va, w);
    return static_cast<float>(w);
  }

  void Draw(double slot, int direction, double middle) {
    const CeilingPass inner = InnerSidePass(sketch, jet, slot, direction, turn.half);
    if (!(turn.I > jet.va)) {
      // Too slow where the jets meet: the outer edge to the midpoint, closed to the inner side.
      OuterEdgePass(sketch, jet, slot, direction, turn.half);
      sketch.LineTo(inner.last);
      return;
    }
    const auto beforeTurn = static_cast<float>(static_cast<double>(turn.half) - turn.extent);
    const CeilingPass outer = OuterEdgePass(sketch, jet, slot, direction, beforeTurn);
    const long long first = StepsUp(turn.extent);
    float u = 0;
    if (!Curtain(Steps(first), u) || u < jet.va) {
      sketch.LineTo(sketch.At(middle, outer.depth));
      return;
    }
    Turn(slot, direction, middle, outer, Steps(first), u);
    Fall(direction, middle, first);
  }

  // The quarter ellipse centred below the end of the ceiling edge (M, X) at the curtain's top
  // depth G, from that end down to the curtain's edge, whose velocity there is u; the pen then
  // stands at the curtain's edge.
  void Turn(double slot, int direction, double middle, const CeilingPass& outer, float G, float u) {
    const double M = outer.s, X = outer.depth;
    const double O = Width(G, u);
    const Pixel edge = sketch.At(middle - direction * O, G);
    const Pixel ceilingEnd = sketch.At(slot + direction * M, X);
    const Pixel box1 = sketch.At(middle - direction * O, 2.0 * G - X);
    const Pixel box2 = sketch.At(slot + direction * (2 * M - turn.half + O), X);
    // Anticlockwise: the upper right quarter of the right-going half, the upper left of the other.
    const Pixel from = direction > 0 ? edge : ceilingEnd;
    const Pixel to = direction > 0 ? ceilingEnd : edge;
    sketch.canvas.Arc(box1.x, box1.y, box2.x, box2.y, from.x, from.y, to.x, to.y);
    sketch.MoveTo(edge);
  }

  // The curtain's edge from the depth first · 0.05 m down, while the velocity of the step before
  // is at least va and the depth within the room height, closed to the midpoint.
  void Fall(int direction, double middle, long long first) {
    const float roomHeight = sketch.frame.height;
    float last = Steps(first);
    float u = turn.I;
    for (section::GridWalk w(first, kStep, sketch.walks); w.On() && u >= jet.va; w.Next()) {
      const float depth = Steps(w.k);
      if (depth > roomHeight) break;
      if (!Curtain(depth, u)) u = 0;
      if (!(u >= jet.va)) continue;
      sketch.LineTo(sketch.At(middle - direction * static_cast<double>(Width(depth, u)), depth));
      last = depth;
    }
    sketch.LineTo(sketch.At(middle, last));
  }
};

}  // namespace

double TurnFactor(float u0, float va) {
  for (const TurnStep& step : kTurnSteps) {
    if (u0 > step.above * va) return step.factor;
  }
  return 0;
}

MeetingTurn MeetingTurnOf(const CeilingJet& jet, float dl) {
  MeetingTurn t;
  t.half = static_cast<float>(dl / 2.0);
  t.I = jet.Um(t.half);
  const float run = StraightRun(kMeetingRun, jet.b, dl / 2.0);
  const auto before = static_cast<float>(t.half - run);
  const float u0 = jet.Um(Steps(StepsUp(t.half)));
  const auto extent = static_cast<float>(before * TurnFactor(u0, jet.va));
  t.extent = extent > 0 ? extent : 0;
  return t;
}

void MeetingPair(JetSketch& sketch, const CeilingJet& jet, const MeetingTurn& turn,
                 const CurtainRule& rule, float left, float tq) {
  Half half{sketch, jet, turn, rule, tq};
  const auto right = static_cast<float>(static_cast<double>(left) + 2.0 * turn.half);
  const auto middle = static_cast<float>(static_cast<double>(left) + turn.half);
  half.Draw(left, 1, middle);
  half.Draw(right, -1, middle);
}

}  // namespace mur5::slot
