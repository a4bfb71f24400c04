#include "design/slot/slot_wall_cooling_drawing.h"

#include <algorithm>
#include <cmath>
#include <expected>
#include <optional>

#include "design/section/distance_walk.h"
#include "design/section/plane_jet.h"
#include "design/slot/slot_bodies.h"
#include "design/slot/slot_edge_pass.h"
#include "design/slot/slot_jet_blocks.h"
#include "design/slot/slot_section_frame.h"
#include "platform/core/numbers.h"

namespace mur5::slot {
namespace {

constexpr double kArcRadius = 2.0;        // m, of both arcs of the attached jet's axis
constexpr double kArcStep = 0.025;        // m of arc
constexpr double kAxis = 3.5;             // vx = 3.5 · v0 · √(b / x)
constexpr double kSeparation = 0.52;      // D = 0.52 · b · (L / b)^1.09
constexpr double kMaxClearance = 0.3;     // m: up to it the jet attaches to the ceiling
constexpr double kSlowestAttached = 0.5;  // m/s
constexpr double kBuoyancy = 0.25;
constexpr double kFallSpread = 0.2;
constexpr double kQuarter = static_cast<double>(platform::kPi) * 0.5;

using platform::D;

// The mounting height leaves the slot under the ceiling: c = H − h − b1/2 ≥ 0.
std::optional<float> Clearance(const ProjectState& s) {
  const float c =
      s.Room_Height - s.SlotDiffuser_MountHeight - SingleSlotWidth(s.SlotDiffuser_Type) / 2.0f;
  if (!(c >= 0)) return std::nullopt;
  return c;
}

// The attached jet of a diffuser in the left wall, x from that wall; the right wall mirrors it.
class Attached {
 public:
  Attached(platform::Canvas& c, const section::SectionFrame& f, const SlotJetStart& start, float va,
           const ProjectState& s, const SlotDrawingOptions& options)
      : m_c(c),
        m_startLines(options.attachedStartLines),
        m_fallPoints(options.attachedFallPointsPerMetre),
        m_f(f),
        m_walks(f),
        m_jet(start, va, 2 * kAxis),
        m_right(s.SlotDiffuser_WallSide == 1),
        m_L(f.length),
        m_H(f.height),
        m_h(s.SlotDiffuser_MountHeight),
        m_b(start.b),
        m_v0(start.v0),
        m_va(va) {
    const double c0 = D(m_H) - m_h;
    m_thetaMax = std::acos((kArcRadius - c0 / 2) / kArcRadius);
    m_w = 2 * kArcRadius * std::sin(m_thetaMax);
    m_D = static_cast<float>(kSeparation * m_b * std::pow(D(m_L) / m_b, 1.09));
    m_run = std::min(m_D, m_L);
  }

  void Draw() {
    Upper();
    Lower();
  }

 private:
  double Px(double x) const { return m_right ? m_f.X(D(m_L) - x) : m_f.X(x); }
  void Line(double x, double pixelY) { m_c.LineTo(Px(x), pixelY); }
  void AtHeight(double x, double z) { Line(x, m_f.Y(z)); }
  void AtDepth(double x, double d) { Line(x, m_f.Depth(d)); }
  float Vx(double x) const {
    return static_cast<float>(section::PlaneJetVelocity(kAxis, m_v0, m_b, 1, x));
  }
  float U(double x, float v) const { return m_jet.OuterEdge(static_cast<float>(x), v); }
  bool Turns() const { return m_L - m_D > 0; }

  // The arc points with vx ≥ va: visit(arc, x, axis height), arc 1 then arc 2.
  template <class Visit>
  void Arcs(Visit&& visit) {
    const double dTheta = kArcStep / kArcRadius;
    long long i = 1;
    for (; static_cast<double>(i) * dTheta <= m_thetaMax; ++i) {
      const double theta = static_cast<double>(i) * dTheta;
      const double x = kArcRadius * std::sin(theta);
      m_lastV = Vx(x);
      if (m_lastV >= m_va) visit(1, x, m_h + kArcRadius * (1 - std::cos(theta)));
    }
    for (long long k = i; k >= 0; --k) {
      const double theta = static_cast<double>(k) * dTheta;
      const double x = m_w - kArcRadius * std::sin(theta);
      m_lastV = Vx(x);
      if (m_lastV >= m_va) visit(2, x, m_H - kArcRadius * (1 - std::cos(theta)));
    }
  }

  void Upper() {
    m_c.MoveTo(Px(0), m_f.Y(m_h));
    if (m_startLines) AtHeight(0, m_h + D(m_b));
    std::optional<double> xLast;
    Arcs([&](int arc, double x, double axis) {
      const double z = axis + U(x, m_lastV);
      if (z >= m_H) {
        if (arc == 2) return;
        AtHeight(x, m_H);
      } else {
        AtHeight(x, z);
      }
      xLast = x;
    });
    if (!xLast) return;
    float R = 0;
    const auto k0 = static_cast<long long>(std::ceil(20 * *xLast));
    for (section::GridWalk w(k0, 0.05, m_walks); w.On(); w.Next()) {
      const double x = w.At();
      if (!(x <= m_run)) break;
      m_lastV = Vx(x);
      if (!(m_lastV > m_va)) continue;
      R = m_jet.InnerSide(static_cast<float>(x), m_lastV);
      AtDepth(x, R);
      m_upperCeiling = m_upperLast = {x, D(R)};
    }
    if (!(m_lastV > m_va) || !Turns()) return;
    const double radius = D(m_L) - m_D;
    const auto j0 = static_cast<long long>(std::ceil(40 * D(m_D)));
    for (section::GridWalk w(j0, kArcStep, m_walks); w.On(); w.Next()) {
      const double theta = static_cast<double>(w.k - j0) * kArcStep / radius;
      if (!(theta <= kQuarter)) break;
      if (!(Vx(w.At()) >= m_va)) continue;
      m_upperLast = {m_D + radius * std::sin(theta), R + radius * (1 - std::cos(theta))};
      AtDepth(m_upperLast->x, m_upperLast->d);
    }
  }

  void Lower() {
    m_c.MoveTo(Px(0), m_f.Y(m_h));
    if (m_startLines) AtHeight(0, m_h - D(m_b));
    bool any = false;
    Arcs([&](int, double x, double axis) {
      AtHeight(x, axis - U(x, m_lastV));
      any = true;
    });
    if (!any) return;
    const auto k0 = static_cast<long long>(std::ceil(40 * m_w));
    for (section::GridWalk w(k0, kArcStep, m_walks); w.On(); w.Next()) {
      const double x = w.At();
      if (!(x <= m_run)) break;
      m_lastV = Vx(x);
      if (m_lastV >= m_va) AtDepth(x, U(x, m_lastV));
    }
    if (!(m_lastV > m_va) || !Turns()) {
      if (m_upperCeiling) AtDepth(m_upperCeiling->x, m_upperCeiling->d);
      return;
    }
    const double radius = D(m_L) - m_D;
    const double step = m_right ? 0.05 : kArcStep;
    const auto j0 = static_cast<long long>(std::ceil(D(m_D) / step));
    bool round = false;
    for (section::GridWalk w(j0, step, m_walks); w.On(); w.Next()) {
      const double theta = static_cast<double>(w.k - j0) * step / radius;
      const double s = w.At();
      if (!(theta <= kQuarter)) {
        round = true;
        break;
      }
      m_lastV = Vx(s);
      if (!(m_lastV >= m_va)) break;
      const double inside = radius - U(s, m_lastV);
      AtDepth(m_D + inside * std::sin(theta), radius - inside * std::cos(theta));
    }
    if (round && m_lastV > m_va) {
      FarWall(radius);
    } else if (m_upperLast) {
      AtDepth(m_upperLast->x, m_upperLast->d);
    }
  }

  // Down the far wall, sped up by the negative buoyancy, then closed along the wall.
  void FarWall(double radius) {
    const double K = m_D + kQuarter * radius;
    const float vK = Vx(K);
    const double c1 = std::sqrt(3 * m_b * 0.5 / kFallSpread / K);
    // 1.0 / 40 and 1.0 / 20 are the doubles 0.025 and 0.05.
    const double step = 1.0 / m_fallPoints;
    const auto k0 = static_cast<long long>(std::ceil(m_fallPoints * K));
    double sLast = K;
    for (section::GridWalk w(k0, step, m_walks); w.On(); w.Next()) {
      const double s = w.At();
      const double l = step * static_cast<double>(w.k - k0);
      double v = Vx(s);
      double gain = 0;
      if (w.k > k0 && section::BuoyantIncrease(vK, l, kBuoyancy, m_b, m_ar * c1, gain)) v += gain;
      if (!(v >= m_va) || !(l <= m_H)) break;
      const double d = radius + (s - K);
      if (d <= m_H) {
        AtDepth(D(m_L) - U(s, static_cast<float>(v)), d);
        sLast = s;
      }
    }
    AtDepth(m_L, radius + sLast - K);
    AtDepth(m_L, radius);
  }

  struct Spot {
    double x = 0, d = 0;
  };

  platform::Canvas& m_c;
  bool m_startLines;
  int m_fallPoints;
  const section::SectionFrame& m_f;
  section::WalkBudget m_walks;
  CeilingJet m_jet;
  bool m_right;
  float m_L, m_H, m_h, m_b, m_v0, m_va;
  double m_ar = m_jet.ar;
  double m_thetaMax = 0, m_w = 0;
  float m_D = 0, m_run = 0;
  float m_lastV = 0;
  std::optional<Spot> m_upperCeiling, m_upperLast;
};

// The frame of a mode 3 drawing and its jet start, or nothing to draw beyond the frame.
std::expected<std::optional<SlotSection>, platform::FailedCheck> Framed(section::SectionTarget& t,
                                                                        const ProjectState& s,
                                                                        SlotDrawing drawing,
                                                                        SlotCases& cases) {
  const auto drawn = SlotPictureFrame(t, s, drawing, cases);
  if (!drawn) return std::unexpected(drawn.error());
  if (!drawn->jet || !(s.Room_AllowedVelocity > 0) || !Clearance(s)) {
    return std::optional<SlotSection>{};
  }
  t.canvas.pen = t.pens.cold;
  return std::optional<SlotSection>{*drawn};
}

}  // namespace

bool IsFreeSlotWallJet(const ProjectState& s) {
  const std::optional<float> c = Clearance(s);
  return c && *c > kMaxClearance;
}

std::optional<platform::FailedCheck> DrawCoolingWallByClearance(section::SectionTarget& target,
                                                                const ProjectState& s,
                                                                SlotCases& cases) {
  if (IsFreeSlotWallJet(s)) return Calculate_CoolingWallJet(target, s, cases);
  return Calculate_CoolingWallCoanda(target, s, cases);
}

std::optional<platform::FailedCheck> Calculate_CoolingWallCoanda(section::SectionTarget& t,
                                                                 const ProjectState& s,
                                                                 SlotCases& cases) {
  auto made = Framed(t, s, SlotDrawing::CoolingWallCoanda, cases);
  if (!made) return made.error();
  if (!*made || !((*made)->jet->v0 >= kSlowestAttached)) return std::nullopt;
  Attached(t.canvas, (*made)->frame, *(*made)->jet, s.Room_AllowedVelocity, s, cases.options)
      .Draw();
  return std::nullopt;
}

std::optional<platform::FailedCheck> Calculate_CoolingWallJet(section::SectionTarget& t,
                                                              const ProjectState& s,
                                                              SlotCases& cases) {
  auto made = Framed(t, s, SlotDrawing::CoolingWallJet, cases);
  if (!made) return made.error();
  if (!*made) return std::nullopt;
  const section::SectionFrame& f = (*made)->frame;
  const SlotJetStart& start = *(*made)->jet;
  const InclinedJet jet(start, s.Room_AllowedVelocity, s.SlotDiffuser_JetAngle, 0.05, 1);
  if (!jet.Valid()) return std::nullopt;
  const bool right = s.SlotDiffuser_WallSide == 1;
  const double h = s.SlotDiffuser_MountHeight;
  const JetPlace place{f, right ? D(f.length) : 0.0, right ? -1 : +1, h, D(f.length), 1e30, -h};
  platform::Canvas& c = t.canvas;
  const double wall = place.Px(place.bound), floor = f.Floor();
  section::WalkBudget walks(f);
  auto pass = [&](int side) {
    c.MoveTo(place.Px(0), place.Py(0));
    c.LineTo(place.Px(0), place.Py(side * (start.b / 2.0)));
    EdgePass p = jet.Pass(c, walks, place, side);
    if (p.lastInside) c.LineTo(place.Px(p.axisEnd.x), place.Py(p.axisEnd.y));
    return p;
  };
  const EdgePass upper = pass(+1);
  const auto& q1 = upper.drawn;
  if (!upper.lastInside && q1) {
    if (upper.crossed) {
      c.LineTo(wall, place.Py(q1->y));
    } else if (upper.last && h + upper.last->y < 0) {
      c.LineTo(place.Px(q1->x), floor);
    }
  }
  const EdgePass lower = pass(-1);
  const auto& q2 = lower.drawn;
  if (lower.lastInside || !q2) return std::nullopt;
  if (!lower.crossed) {
    c.LineTo(place.Px(q2->x), floor);
    if (!q1) return std::nullopt;
    if (upper.crossed) {
      c.LineTo(wall, floor);
      c.LineTo(wall, place.Py(q1->y));
    } else {
      c.LineTo(place.Px(q1->x), floor);
    }
  } else {
    c.LineTo(wall, place.Py(q2->y));
    if (upper.crossed && q1) c.LineTo(wall, place.Py(q1->y));
  }
  return std::nullopt;
}

}  // namespace mur5::slot
