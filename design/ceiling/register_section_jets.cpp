// The RE-1's and the DA-1's jets in the room section: the left wall jet, the meeting jets of
// each pair (slow meetings close on the upper edge, fast ones fall as one jet; the right half
// of a pair traces its lower edge every 5 cm) and the right wall jet, on the trace of whole
// centimetres from the first beyond the jet's origin.
#include <algorithm>
#include <cmath>

#include "design/ceiling/ceiling_fits.h"
#include "design/ceiling/ceiling_section_jets.h"

namespace mur5::ceiling::detail {
namespace {

// The share of the half spacing the lower edges of fast meeting jets keep off the middle, by
// the velocity vr at the half spacing rounded up to 5 cm.
double SeparationFactor(float vr, double va) {
  struct Band {
    double above, f;
  };
  static constexpr Band kBands[] = {{1.25, 1.0},  {1.2, 0.88}, {1.15, 0.76}, {1.1, 0.64},
                                    {1.05, 0.52}, {1.0, 0.4},  {0.95, 0.28}, {0.9, 0.16}};
  for (const Band& b : kBands) {
    if (vr > b.above * va) return b.f;
  }
  return 0.04;
}

struct Meeting {
  SectionJets& m;
  float half = 0;  // dl / 2
  float vc = 0;    // vx(dl / 2)
  float tau = 0;   // at dl / 2
  double sep = 0;
  float v5 = 0;  // the falling jet 0.5 m below the ceiling

  float Velocity(double depth) const {
    return static_cast<float>(RegisterDepthDecay(m.series, vc, depth) + m.Buoyant(depth, tau, vc));
  }

  // The half of the pair at `origin` going `dir` to the middle `mid`, its lower edge every
  // `stepCm` centimetres.
  void Half(double origin, int dir, double mid, int stepCm) {
    float xm = 0, zm = 0;
    bool upper = false;
    {
      float lastX = 0, lastZ = 0;
      m.UpperEdge(origin, dir, half, lastX, lastZ);
      upper = lastX > 0;
      xm = lastX;
      zm = lastZ;
    }
    const bool fast = vc > m.va;
    const float limit = fast ? static_cast<float>(half - sep) : half;
    m.pen.MoveTo(origin, 0);
    bool lower = false;
    float sl = 0;
    m.Trace(
        limit,
        [&](float x) {
          float vx = 0;
          if (!m.Vx(x, vx) || !(vx >= m.va)) return;
          const float zo = m.OuterEdge(x, vx);
          m.pen.LineTo(origin + dir * static_cast<double>(x), zo);
          if (fast) {
            sl = x;
            m.zc = zo;
            lower = true;
          }
        },
        stepCm);
    if (!fast) {
      if (upper) m.pen.LineTo(origin + dir * static_cast<double>(xm), zm);
      return;
    }
    if (!lower) return;
    if (v5 < m.va) {
      m.pen.LineTo(mid, m.zc);
      return;
    }
    m.MergedJet(origin, dir, mid, half, sl, m.zc, v5, [this](float y) { return Velocity(y); });
  }
};

}  // namespace

void DrawRegisterJets(SectionJets& m) {
  const ProjectState& s = m.s;
  const float r0 = static_cast<float>(m.jet.c.r0);
  m.rules = TraceRules{false, static_cast<int>(std::ceil(100.0 * r0)), 0, -0.0005, 1.05};
  const float X1 = s.Diffuser_X1;
  m.WallJet(X1, -1, X1);

  Meeting meeting{m};
  meeting.half = static_cast<float>(s.Diffuser_dl * 0.5);
  if (s.Diffuser_nl > 1 && m.Vx(meeting.half, meeting.vc)) {
    meeting.tau = m.Tau(meeting.half);
    const float xr = static_cast<float>(0.05 * std::ceil(20.0 * meeting.half));
    float vr = 0;
    const double f = m.Vx(xr, vr) ? SeparationFactor(vr, m.va) : 0.04;
    const double b0 = m.jet.c.b0;
    meeting.sep = (meeting.half - 0.52 * b0 * std::pow(meeting.half / b0, 1.09)) * f;
    meeting.v5 = meeting.Velocity(0.5);
    const int gaps = std::min(s.Diffuser_nl, m.c.Width()) - 1;
    for (int j = 0; j < gaps; ++j) {
      const float P = static_cast<float>(X1 + static_cast<double>(j) * s.Diffuser_dl);
      const double mid = P + static_cast<double>(meeting.half);
      meeting.Half(P, 1, mid, 1);
      meeting.Half(P + static_cast<double>(s.Diffuser_dl), -1, mid, 5);
    }
  }
  const int last = std::min(s.Diffuser_nl, m.c.Width()) - 1;
  const float Pn = static_cast<float>(X1 + static_cast<double>(last) * s.Diffuser_dl);
  m.WallJet(Pn, 1, s.Diffuser_X2);
}

}  // namespace mur5::ceiling::detail
