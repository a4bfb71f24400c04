#include "design/slot/slot_corner.h"

#include <cmath>

#include "design/section/distance_walk.h"
#include "platform/core/numbers.h"

namespace mur5::slot {
namespace {

// The steps through the corner: per metre and their length, m of path.
struct Steps {
  double perMetre, length;
};
constexpr Steps kInnerSteps{40, 0.025};
constexpr Steps kOuterSteps{20, kStep};
constexpr float kQuarter = platform::kPi * 0.5f;

// Walks the corner from the path ceil(perMetre · d) · length on: visit(θ, s) until visit
// returns false. The angle grows by length / R > 0 at each step, so a visit that stops beyond
// 90° ends the walk.
template <class Visit>
void Walk(section::WalkBudget& walks, const Corner& c, Steps steps, Visit&& visit) {
  const double step = steps.length;
  const auto first = static_cast<long long>(std::ceil(steps.perMetre * c.d));
  for (section::GridWalk w(first, step, walks); w.On(); w.Next()) {
    const auto theta = static_cast<float>(static_cast<double>(w.k - first) * step / c.R);
    const auto s = static_cast<float>(w.At());
    if (!visit(theta, s)) break;
  }
}

}  // namespace

float Corner::EndPath() const {
  return static_cast<float>(static_cast<double>(platform::kPi) * 0.5 * R + d);
}

Corner CornerOf(const SideWall& wall, double cd, float b, float X) {
  Corner c;
  c.wall = wall;
  c.X = X;
  c.d = StraightRun(cd, b, X);
  c.R = X - c.d;
  return c;
}

void InnerSideThroughCorner(JetSketch& sketch, const CeilingJet& jet, const Corner& c,
                            Pixel& last) {
  if (!c.Exists()) return;
  const double R = c.R;
  Walk(sketch.walks, c, kInnerSteps, [&](float theta, float s) {
    if (theta > kQuarter) return false;
    if (jet.Um(s) >= jet.va) {
      last = sketch.At(c.wall.X(R - R * std::sin(theta)), R - R * std::cos(theta));
      sketch.LineTo(last);
    }
    return true;
  });
}

float OuterEdgeThroughCorner(JetSketch& sketch, const CeilingJet& jet, const Corner& c) {
  float um = 0;
  if (!c.Exists()) return um;
  const double R = c.R;
  Walk(sketch.walks, c, kOuterSteps, [&](float theta, float s) {
    um = jet.Um(s);
    if (theta > kQuarter || um < jet.va) return false;
    const double inside = R - jet.OuterEdge(s, um);
    sketch.LineTo(sketch.At(c.wall.X(R - inside * std::sin(theta)), R - inside * std::cos(theta)));
    return true;
  });
  return um;
}

}  // namespace mur5::slot
