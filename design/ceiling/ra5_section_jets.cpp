// The RA-5's jets in the room section: the left wall jet, the flow label, the meeting jets of
// each pair and the right wall jet, on the 1 cm trace that starts one centimetre beyond the
// jet's origin.
#include <algorithm>
#include <array>
#include <cmath>

#include "design/ceiling/ceiling_section_jets.h"
#include "design/ceiling/ceiling_status.h"
#include "design/project/shown_number.h"
#include "design/ceiling/ra5_flow_fit.h"
#include "platform/core/text.h"

namespace mur5::ceiling::detail {
namespace {

constexpr std::array<const char*, 5> kFlowRanges = {
    "Vol = ( 40 ... 110 ) л/с", "Vol = ( 60 ... 175 ) л/с", "Vol = ( 70 ... 210 ) л/с",
    "Vol = ( 100 ... 300 ) л/с", "Vol = ( 100 ... 300 ) л/с"};

// The share of the half spacing the lower edges keep off the middle, by the velocity at the
// 5 cm point after the left wall trace.
double SeparationFactor(float vr, double va) {
  if (vr > 1.25 * va) return 0.9;
  if (vr > 1.2 * va) return 0.85;
  if (vr > 1.15 * va) return 0.8;
  if (vr > 1.1 * va) return 0.75;
  if (vr > 1.05 * va) return 0.7;
  return 0.65;
}

// The meeting jets of the pairs; their values are the same for every pair.
struct Meeting {
  SectionJets& m;
  float half;  // dl / 2
  float r;     // of the flow fit
  float tau;   // at dl / 2
  float vc;    // vx(dl / 2)
  float vm;    // the merged jet 0.5 m below the ceiling
  double sep;

  float Velocity(double depth) const {
    return static_cast<float>(Ra5DepthDecay(r, depth) + m.Buoyant(depth, tau, vc));
  }

  // The half of the pair at `origin` going `dir` to the middle `mid`.
  void Half(double origin, int dir, double mid) {
    float ux = 0, uz = 0;
    const bool reached = m.UpperEdge(origin, dir, half, ux, uz);
    if (!reached) sep = 0;
    m.pen.MoveTo(origin, 0);
    bool lower = false;
    float xl = 0, zl = 0;
    m.Trace(static_cast<float>(half - sep), [&](float x) {
      float vx = 0;
      if (!m.Vx(x, vx) || !(vx >= m.va)) return;
      const float zo = m.OuterEdge(x, vx);
      m.pen.LineTo(origin + dir * static_cast<double>(x), zo);
      xl = x;
      zl = zo;
      lower = true;
    });
    if (!reached || !(vm >= m.va) || !lower) return;
    m.MergedJet(origin, dir, mid, half, xl, zl, vm, [this](float y) { return Velocity(y); });
  }
};

}  // namespace

void DrawRa5Jets(SectionJets& m, bool jets) {
  const ProjectState& s = m.s;
  const float r0 = static_cast<float>(m.jet.c.r0);
  m.rules = TraceRules{true, static_cast<int>(std::ceil(100.0 * r0)) + 1, 0.001, 0, 1.06};
  const bool pairs = s.Diffuser_nl > 1;
  const float X1 = s.Diffuser_X1;
  const float beyond = jets ? m.WallJet(X1, -1, X1) : 0;

  Meeting meeting{m, static_cast<float>(s.Diffuser_dl * 0.5), 0, 0, 0, 0, 0};
  bool between = false;
  if (pairs) {
    const double labelX = m.Px(X1 + 0.75 * m.faceWidth);
    const int fit = Ra5FlowFit(s, meeting.r, s.Diffuser_dl, s.Diffuser_db);
    if (m.writeLabel && fit == kCeilingValueFound) {
      m.c.TextOut(labelX, m.flowLabelY,
                  ShownLine("Vol = %1.1f l/s", static_cast<double>(s.Diffuser_FlowPerDiffuser)));
    } else if (m.writeLabel) {
      m.c.TextOut(labelX, m.flowLabelY, kFlowRanges[static_cast<size_t>(s.Diffuser_SizeIndex)]);
    }
    between = jets && fit == kCeilingValueFound && m.Vx(meeting.half, meeting.vc);
  }
  if (between) {
    const float xr = static_cast<float>(0.05 * std::ceil(20.0 * beyond));
    float vr = 0;
    const double f = m.Vx(xr, vr) ? SeparationFactor(vr, m.va) : 0.65;
    const double b0 = m.jet.c.b0;
    const double e = 0.52 * b0 * std::pow(s.Diffuser_dl / (2 * b0), 1.09);
    meeting.sep = (meeting.half - e) * f;
    meeting.tau = m.Tau(meeting.half);
    meeting.vm = meeting.Velocity(0.5);
    if (meeting.vm < m.va) meeting.sep = 0;
    const int gaps = std::min(s.Diffuser_nl, m.c.Width()) - 1;
    for (int j = 0; j < gaps; ++j) {
      const float P = static_cast<float>(X1 + static_cast<double>(j) * s.Diffuser_dl);
      const double mid = P + static_cast<double>(meeting.half);
      meeting.Half(P, 1, mid);
      meeting.Half(P + static_cast<double>(s.Diffuser_dl), -1, mid);
    }
  }
  if (!jets) return;
  const int last = std::min(s.Diffuser_nl, m.c.Width()) - 1;
  const float Pn = static_cast<float>(X1 + static_cast<double>(last) * s.Diffuser_dl);
  m.WallJet(Pn, 1, s.Diffuser_X2);
}

}  // namespace mur5::ceiling::detail
