/*
 * Derives a ceiling jet's constants from the project state and steps along its centre line, giving
 * velocity and envelope at each point. Coordinates are metres from the nozzle axis at the ceiling,
 * y negative downwards. A march is constructed, optionally moved by Continue, then advanced with
 * Next before its point is read.
 */
#include "design/nozzle/ceiling_nozzle_jet.h"

#include <cmath>

namespace mur5::ceiling_nozzle {
namespace {

double D(float v) { return static_cast<double>(v); }
float F(double v) { return static_cast<float>(v); }

// The buoyancy term's root √(|Ar| / K · (ln(2 K s / d) + 1)) before its factor. The march
// takes it only where the logarithm is above −1 (`marchRule`); otherwise it has none where the
// root's argument is negative.
std::optional<double> BuoyancyRoot(const CeilingNozzleJet& j, double s, bool marchRule) {
  if (!(s > 0) || !(j.d > 0) || !(j.K > 0)) return std::nullopt;
  const double l = std::log(2 * D(j.K) * s / j.d);
  // With K = 0.15 and d = 0.08 the march takes the term only beyond s ≈ 0.098 m, where 3.75 s
  // exceeds 1/e. At l = -1 the root is 0, which only the other rule accepts.
  if (marchRule ? !(l > -1) : !(l + 1 >= 0)) return std::nullopt;
  return std::sqrt(std::fabs(D(j.q.Ar)) / j.K * (l + 1));
}

// The term's factor: the warm jet is braked three times as strongly as the cold one is sped up.
double BuoyancyFactor(const CeilingNozzleJet& j) { return j.Heating() ? -3 : 1; }

}  // namespace

bool IsHeating(const ProjectState& s) {
  // Equal temperatures count as cooling: a 22 °C room is 295 K, so a 295 K supply is not heating.
  const float room = F(D(s.Room_Temperature) + 273.0);
  return D(s.Supply_TemperatureK) - room > 0;
}

CeilingNozzleJet CeilingNozzleJetOf(const ProjectState& s, Supply supply) {
  CeilingNozzleJet j;
  j.L = s.Room_Length;
  j.H = s.Room_Height;
  j.hoz = s.Room_OccupiedZoneHeight;
  j.va = s.Room_AllowedVelocity;
  j.X1 = s.Nozzle_X1;
  j.d = s.Nozzle_OutletDiameter;
  j.A = s.Nozzle_OutletArea;
  j.K = s.Nozzle_Type == 1 ? 0.14f : 0.15f;
  j.alpha = s.Nozzle_JetAngle;
  j.supply = supply;
  if (j.Heating()) {
    // A vertical warm jet gets 2.5, one at 60° gets 1.75.
    j.C = F(1 + 1.5 * std::cos(std::fabs(D(j.alpha)) * section::kPi / 180));
  }
  section::JetOutlet o;
  o.area = j.A;
  o.flow = s.Nozzle_FlowPerNozzle;
  o.roomTemperature = s.Room_Temperature;
  o.supplyTemperatureK = s.Supply_TemperatureK;
  // Set ahead of the guard below, which tests Tr, so both temperatures hold even when the outlet
  // quantities are not computed.
  j.q.Tr = F(D(s.Room_Temperature) + 273);
  j.q.Ts = s.Supply_TemperatureK;
  // Without an outlet velocity the Archimedes number would divide by zero; such a jet's
  // marches end on their first point.
  if (j.A > 0 && o.flow > 0 && j.q.Tr > 0) j.q = section::ComputeJetQuantities(o);
  j.law = section::NozzleDecay(j.d, j.K, j.q.veff);
  j.reach = section::RoomReach(j.L, j.H);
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
  // The 270° turn makes α = 0 point straight down; α = 30 gives 300°, to the right and down.
  const double theta = (D(start.angle) + 270) * section::kPi / 180;
  m_tan = std::tan(theta);
  m_cos = std::cos(theta);
  m_rootArea = std::sqrt(D(jet.A));
  // Lets a caller's loop on v pass its first test before Next has run.
  v = jet.q.veff;
}

// Clearing m_first makes the next step advance from this point instead of jumping to the start's
// offset; angle, step and direction stay those of the start.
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
    // The sign of the start offset, not the angle, sets the direction: from -0.1 with step 0.1, x
    // runs -0.1, -0.2, -0.3.
    const double dx = m_start.from < 0 ? -D(m_start.step) : D(m_start.step);
    x = m_first ? m_start.from : F(D(x) + dx);
    if (m_rootArea > 0 && m_cos != 0) {
      y = section::AxisHeight(x, m_tan, m_cos, m_rootArea, {D(m_jet.C), m_jet.q.Ar});
    }
    s = F(D(s) + std::hypot(D(x) - xp, D(y) - yp));
  }
  m_first = false;
  // The negated comparisons also stop on NaN. With v = 0 a loop on a positive limit ends by
  // itself; one with a limit of 0 or less must ask Ended().
  if (!(s > before) || !(s <= m_jet.reach) || !(m_rootArea > 0) || !(m_jet.q.veff > 0)) {
    m_ended = true;
    v = 0;
    return;
  }
  if (const auto root = BuoyancyRoot(m_jet, s, true)) vB = F(BuoyancyFactor(m_jet) * *root);
  v = F(m_jet.law.velocityScale / s + vB);
}

float CeilingJetMarch::HalfWidth(double limit) const { return m_jet.law.HalfWidth(s, v, limit); }

EnvelopePoints CeilingJetMarch::EnvelopeAt(double limit) const {
  const double w = HalfWidth(limit);
  if (m_start.vertical) return {F(w), -s, F(-w), -s};
  const double phi = std::atan2(D(y) - yp, D(x) - xp);
  const double sn = std::sin(phi), cs = std::cos(phi);
  // Left and right are seen along the travel: straight down, φ = -90° puts the left point at x +
  // w, matching the vertical case.
  return {F(x - w * sn), F(y + w * cs), F(x + w * sn), F(y - w * cs)};
}

float CeilingJetMarch::StepDirection() const {
  return F(std::atan2(D(y) - yp, D(x) - xp));
}

float CeilingJetMarch::AngleFromVertical() const {
  if (m_start.vertical) return 0;
  return F(std::atan2(std::fabs(D(x) - xp), std::fabs(D(y) - yp)));
}

// Needs no march and checks no reach; where the root does not exist the caller gets no value.
std::optional<double> CentreVelocity(const CeilingNozzleJet& jet, double s) {
  const auto root = BuoyancyRoot(jet, s, false);
  if (!root) return std::nullopt;
  return jet.law.velocityScale / s + BuoyancyFactor(jet) * *root;
}

}  // namespace mur5::ceiling_nozzle
