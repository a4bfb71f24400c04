#include "design/slot/slot_warm_pass.h"

#include "design/section/plane_jet.h"

namespace mur5::warmjet {
namespace {

void LineTo(platform::Canvas& c, double x, double y) { c.LineTo(x, y); }

// The axis end, when the last edge point was drawn.
void ToAxisEnd(platform::Canvas& c, const JetPlace& p, const EdgePass& pass) {
  if (pass.lastInside) LineTo(c, p.Px(pass.axisEnd.x), p.Py(pass.axisEnd.y));
}

bool EndedAbove(const EdgePass& pass) { return pass.last && pass.last->y > 0; }

}  // namespace

EdgePass TraceEdge(platform::Canvas& canvas, const JetPlace& place, long long k0, float v0,
                   float va, const std::function<EdgeStep(long long)>& step) {
  EdgePass pass;
  float v = v0;
  for (long long k = k0; v >= va && k - k0 < section::kMaxWalkSteps; ++k) {
    const EdgeStep s = step(k);
    v = s.v;
    pass.axisEnd = s.axis;
    if (!s.edge) continue;
    const JetPoint e = *s.edge;
    pass.last = e;
    pass.lastInside = false;
    if (!(e.y <= place.ceiling)) continue;
    if (e.x <= place.bound) {
      LineTo(canvas, place.Px(e.x), place.Py(e.y));
      pass.drawn = e;
      pass.lastInside = true;
    } else {
      pass.crossed = true;
    }
  }
  return pass;
}

void CloseUpper(platform::Canvas& c, const JetPlace& p, const EdgePass& upper) {
  if (!upper.drawn) return;
  ToAxisEnd(c, p, upper);
  const JetPoint q = *upper.drawn;
  if (upper.crossed) {
    LineTo(c, p.Px(p.bound), p.Py(q.y));
  } else if (EndedAbove(upper)) {
    LineTo(c, p.Px(q.x), p.frame.top);
  }
}

void CloseLower(platform::Canvas& c, const JetPlace& p, const EdgePass& upper,
                const EdgePass& lower) {
  if (!lower.drawn) return;
  ToAxisEnd(c, p, lower);
  const JetPoint q2 = *lower.drawn;
  const double top = p.frame.top;
  if (lower.crossed) {
    LineTo(c, p.Px(p.bound), p.Py(q2.y));
    if (!upper.drawn) return;
    if (upper.crossed) {
      LineTo(c, p.Px(p.bound), p.Py(upper.drawn->y));
    } else {
      LineTo(c, p.Px(p.bound), top);
      LineTo(c, p.Px(upper.drawn->x), top);
    }
  } else if (EndedAbove(lower)) {
    LineTo(c, p.Px(q2.x), top);
    if (upper.drawn) LineTo(c, p.Px(upper.drawn->x), top);
  }
}

}  // namespace mur5::warmjet
