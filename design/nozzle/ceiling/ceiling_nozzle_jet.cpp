#include "design/nozzle/ceiling/ceiling_nozzle_jet.h"

#include <algorithm>
#include <cmath>

#include "design/nozzle/nozzle_jet.h"
#include "platform/core/numbers.h"

namespace mur5::ceiling_nozzle {
namespace {

using platform::D;
using platform::F;

// The buoyancy term's root √(|Ar| / K · (ln(2 K s / d) + 1)) before its factor. The march
// takes it only where the logarithm is above −1 (`marchRule`); otherwise it has none where the
// root's argument is negative.
std::optional<double> BuoyancyRoot(const CeilingNozzleJet& j, double s, bool marchRule) {
  if (!(s > 0) || !(j.d > 0) || !(j.K > 0)) return std::nullopt;
  const double l = std::log(2 * D(j.K) * s / j.d);
  if (marchRule ? !(l > -1) : !(l + 1 >= 0)) return std::nullopt;
  return std::sqrt(std::fabs(D(j.q.Ar)) / j.K * (l + 1));
}

// The term's factor: the warm jet is braked three times as strongly as the cold one is sped up.
double BuoyancyFactor(const CeilingNozzleJet& j) { return j.Heating() ? -3 : 1; }

// Near the outlet the decay law with a cold jet's buoyancy gives more than the air leaves the
// nozzle with; the centre velocity is held at veff.
double CappedVelocity(const CeilingNozzleJet& jet, double v) {
  return std::min(v, static_cast<double>(jet.q.veff));
}

}  // namespace

CeilingNozzleJet CeilingNozzleJetOf(const ProjectState& s, Supply supply) {
  // The room, the outlet and its jet quantities as every nozzle window reads them.
  const nozzle::WallNozzleJet nozzle = nozzle::WallNozzleJetOf(s);
  CeilingNozzleJet j;
  static_cast<section::RoomJet&>(j) = nozzle;
  j.d = nozzle.d;
  j.A = nozzle.A;
  j.K = nozzle.K;
  j.X1 = s.Nozzle_X1;
  j.alpha = s.Nozzle_JetAngle;
  j.supply = supply;
  if (j.Heating()) {
    j.C = F(1 + 1.5 * std::cos(std::fabs(D(j.alpha)) * platform::kPi / 180));
  }
  return j;
}

MarchStart Vertical(float from) { return MarchStart{true, 0, from, 0.1f}; }

MarchStart Inclined(float angle, float from, float step) {
  return MarchStart{false, angle, from, step};
}

MarchStart AlongTheJet(const CeilingNozzleJet& jet, float verticalFrom) {
  if (!jet.Inclined()) return Vertical(verticalFrom);
  return Inclined(jet.alpha, jet.Lean() * 0.1f);
}

CeilingJetMarch::CeilingJetMarch(const CeilingNozzleJet& jet, const MarchStart& start)
    : m_jet(jet), m_start(start) {
  // The direction in radians is one of the jet's 32-bit working values.
  const double theta = F((D(start.angle) + 270) * platform::kPi / 180);
  m_tan = std::tan(theta);
  m_cos = std::cos(theta);
  m_rootArea = std::sqrt(D(jet.A));
  v = jet.q.veff;
}

void CeilingJetMarch::Continue(float atX, float atY, float path) {
  x = atX;
  y = atY;
  s = path;
  m_first = false;
}

void CeilingJetMarch::Next() {
  if (m_ended) return;
  const float before = s;
  if (!m_first) {
    xp = x;
    yp = y;
  }
  if (m_start.vertical) {
    s = m_first ? m_start.from : F(D(s) + 0.1);
    x = 0;
    y = -s;
  } else {
    const double dx = m_start.from < 0 ? -D(m_start.step) : D(m_start.step);
    x = m_first ? m_start.from : F(D(x) + dx);
    if (m_rootArea > 0 && m_cos != 0) {
      y = section::AxisHeight(x, m_tan, m_cos, m_rootArea, {D(m_jet.C), m_jet.q.Ar});
    }
    s = F(D(s) + std::hypot(D(x) - xp, D(y) - yp));
  }
  m_first = false;
  if (!(s > before) || !(s <= m_jet.outlet.reach) || !(m_rootArea > 0) || !(m_jet.q.veff > 0)) {
    m_ended = true;
    v = 0;
    return;
  }
  if (const auto root = BuoyancyRoot(m_jet, s, true)) vB = F(BuoyancyFactor(m_jet) * *root);
  v = F(CappedVelocity(m_jet, m_jet.law.velocityScale / s + vB));
}

float CeilingJetMarch::HalfWidth(double limit) const { return m_jet.law.HalfWidth(s, v, limit); }

EnvelopePoints CeilingJetMarch::EnvelopeAt(double limit) const {
  const double w = HalfWidth(limit);
  if (m_start.vertical) return {F(w), -s, F(-w), -s};
  const double phi = std::atan2(D(y) - yp, D(x) - xp);
  const double sn = std::sin(phi), cs = std::cos(phi);
  return {F(x - w * sn), F(y + w * cs), F(x + w * sn), F(y - w * cs)};
}

float CeilingJetMarch::StepDirection() const { return F(std::atan2(D(y) - yp, D(x) - xp)); }

float CeilingJetMarch::AngleFromVertical() const {
  if (m_start.vertical) return 0;
  return F(std::atan2(std::fabs(D(x) - xp), std::fabs(D(y) - yp)));
}

void CentreLineVelocities(const CeilingNozzleJet& j, const MarchStart& start, float& vH1,
                          float& vH2) {
  for (CeilingJetMarch m(j, start); m.v > 0.1;) {
    m.Next();
    const double h = D(j.height) + m.y;
    if (h > j.occupiedHeight) vH1 = m.v;
    if (!(h > 0)) break;
    vH2 = m.v;
  }
}

section::EdgeCrossing ZoneCrossingOf(const CeilingNozzleJet& j, const MarchStart& start) {
  section::EdgeCrossing c;
  bool first = true;
  for (CeilingJetMarch m(j, start); m.v > 0.1;) {
    m.Next();
    if (!(m.v > 0.1)) break;
    const bool above = D(j.height) + m.y > j.occupiedHeight;
    if (above || first) c.v = m.v;
    if (first) c.fromStart = !above;
    if (first && !above) c.start = m.v;
    first = false;
    if (!above) break;
  }
  return c;
}

std::optional<double> CentreVelocity(const CeilingNozzleJet& jet, double s) {
  const auto root = BuoyancyRoot(jet, s, false);
  if (!root) return std::nullopt;
  return CappedVelocity(jet, jet.law.velocityScale / s + BuoyancyFactor(jet) * *root);
}

}  // namespace mur5::ceiling_nozzle
