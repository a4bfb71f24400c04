#include "design/section/wall_jet.h"

#include <algorithm>
#include <cmath>

#include "design/section/jet_march.h"
#include "design/section/log_bound.h"
#include "platform/core/numbers.h"

namespace mur5::section {

double SeriesErf(double a, double twoOverRootPi) {
  const double a2 = a * a;
  return twoOverRootPi * std::exp(-a2) * (a + 2 * a2 * a / 3 + 4 * a2 * a2 * a / 15);
}

namespace {

// The profile velocity at the depth n, for the wall jet's velocity u and the thickness.
double ProfileVelocity(double u, float n, double thickness, const WallProfile& p) {
  const double w = n * p.depthFactor / thickness;
  return u * 1.48 * std::pow(w, p.exponent) * (1 - SeriesErf(0.68 * w, p.twoOverRootPi));
}

// The shortcut's margins: far above every rounding of the values it compares (a few units in
// the last place of a double), far below any difference a drawing could show.
constexpr double kClear = 1e-9;

}  // namespace

float ProfileInnerBoundary(double u, double thickness, double va, const WallProfile& p) {
  if (!(thickness > 0)) return 0;
  const double limit = va + p.stop;
  float found = 0;
  float n = 0;
  for (int i = 0; i < p.depthCount; ++i) {
    if (p.depths == ProfileDepths::Centimetres) n = static_cast<float>(i * 0.01);
    const double profile = ProfileVelocity(u, n, thickness, p);
    if (!(profile < limit)) break;
    found = n;
    if (p.depths == ProfileDepths::Sum) n = static_cast<float>(n + 0.01);
    if (p.depths == ProfileDepths::FloatSum) n += 0.01f;
  }
  return found;
}

bool BoundaryRises(double a, const WallProfile& p) {
  const double e = p.exponent, c = p.twoOverRootPi;
  if (!(a >= 0 && a <= 1 && e > 0 && c > 0)) return false;
  const double a2 = a * a;
  return e - c * (e * (a + 2 * a2 * a / 3 + 4 * a2 * a2 * a / 15) + a) > kClear;
}

InnerBoundaryWalk::InnerBoundaryWalk(double va, const WallProfile& profile)
    : m_p(profile), m_va(va), m_limit(va + profile.stop) {
  m_sound = std::isfinite(m_limit) && m_limit > 0 && m_p.depthFactor > 0 &&
            std::isfinite(m_p.depthFactor) && m_p.depthCount > 0 && m_p.exponent > 0 &&
            m_p.exponent <= 1 && BoundaryRises(0, m_p);
  if (!m_sound) return;
  // The depths of the search, as its loop makes them.
  m_depths.resize(static_cast<size_t>(m_p.depthCount));
  float n = 0;
  for (int i = 0; i < m_p.depthCount; ++i) {
    if (m_p.depths == ProfileDepths::Centimetres) n = static_cast<float>(i * 0.01);
    m_depths[static_cast<size_t>(i)] = n;
    if (m_p.depths == ProfileDepths::Sum) n = static_cast<float>(n + 0.01);
    if (m_p.depths == ProfileDepths::FloatSum) n += 0.01f;
  }
  // The farthest a at which BoundaryRises holds, within 1e-6: the bound it tests falls with a,
  // so it holds at every a before that too.
  double rises = 0, fails = 1.001;
  while (fails - rises > 1e-6) {
    const double a = (rises + fails) / 2;
    (BoundaryRises(a, m_p) ? rises : fails) = a;
  }
  m_risesUntil = rises;
}

double InnerBoundaryWalk::Velocity(int i, double u, double thickness) const {
  return ProfileVelocity(u, m_depths[static_cast<size_t>(i)], thickness, m_p);
}

InnerBoundaryWalk::Stop InnerBoundaryWalk::Search(double u, double thickness) const {
  Stop s;
  for (s.index = 0; s.index < m_p.depthCount; ++s.index) {
    const double value = Velocity(s.index, u, thickness);
    if (!(value < m_limit)) {
      s.value = value;
      return s;
    }
    s.found = m_depths[static_cast<size_t>(s.index)];
    s.before = Above(value);
  }
  return s;
}

double InnerBoundaryWalk::Above(double value) {
  // At least the exact velocity of which `value` is the computed one (a few roundings off).
  return value * (1 + 1e-12);
}

bool InnerBoundaryWalk::FromLast(double u, double thickness, Stop& stop) const {
  if (!(u >= m_u && m_u > 0 && thickness <= m_thickness && std::isfinite(u))) return false;
  int k = m_last.index;
  // Every depth up to the stop lies where the profile rises with the depth.
  const double w = m_depths[static_cast<size_t>(k)] * m_p.depthFactor / thickness;
  if (!(0.68 * w <= m_risesUntil)) return false;
  // The stop's velocity has only grown since it was found: clearly at or above the limit then,
  // it is so now; otherwise it is taken again.
  double value = m_last.value;
  if (!(value >= m_limit * (1 + kClear))) {
    value = Velocity(k, u, thickness);
    if (value < m_limit) return false;
  }
  if (k == 0) {
    stop = {0, 0, value, kUnknown};
    return true;
  }
  // The depth before the stop, clearly below the limit, clears every depth before it. Its
  // velocity grows at most as u and as w^e (the factor 1 − S only falls while S rises), and
  // w^e ≤ 1 + e (w / w_last − 1) for e ≤ 1, with w / w_last the ratio of the thicknesses (and
  // the roundings of both w): so a bound of it at the last call, carried over, may clear it
  // without taking it again.
  const double ratio = m_thickness / thickness * (1 + 1e-15);
  const double carried = m_last.before * (u / m_u) * (1 + m_p.exponent * (ratio - 1)) * (1 + 1e-14);
  if (carried * (1 + kClear) < m_limit) {
    stop = {m_depths[static_cast<size_t>(k - 1)], k, value, carried};
    return true;
  }
  // Down from the stop while the depth before it is not below the limit either.
  for (int steps = 0; steps < 8; ++steps) {
    if (k == 0) {
      stop = {0, 0, value, kUnknown};
      return true;
    }
    const double before = Velocity(k - 1, u, thickness);
    if (before * (1 + kClear) < m_limit) {
      stop = {m_depths[static_cast<size_t>(k - 1)], k, value, Above(before)};
      return true;
    }
    if (before < m_limit) return false;
    --k;
    value = before;
  }
  return false;
}

float InnerBoundaryWalk::At(double u, double thickness) {
  if (!(thickness > 0)) return 0;
  if (!m_sound) return ProfileInnerBoundary(u, thickness, m_va, m_p);
  Stop stop;
  if (!(m_known && FromLast(u, thickness, stop))) stop = Search(u, thickness);
  m_known = stop.index < m_p.depthCount && std::isfinite(thickness);
  m_u = u;
  m_thickness = thickness;
  m_last = stop;
  return stop.found;
}

WallJet::WallJet(float J, float b, float thetaI, double cosPhi, WallBranch branch, float k,
                 float va)
    : m_J(J), m_b(b), m_k(k), m_va(va) {
  const double sign = branch == WallBranch::Onward ? 1 : -1;
  P = static_cast<float>(b * (0.34 + sign * 0.39 * cosPhi) / 0.8);
  const double cosTheta = std::cos(static_cast<double>(thetaI));
  R = static_cast<float>((1 + cosTheta) * 0.8 * b);
  Y0 = static_cast<float>(0.76 * 0.8 * b * cosTheta);
}

WallJet WallJet::FarWall(float J, float b, float thetaI, WallBranch branch, float va) {
  const float cosPhi =
      static_cast<float>(std::cos(platform::kPi / 2.0 - std::fabs(static_cast<double>(thetaI))));
  return WallJet(J, b, thetaI, cosPhi, branch, 1, va);
}

WallJet WallJet::Ceiling(float J, float b, float thetaI, float k, float va) {
  return WallJet(J, b, thetaI, static_cast<float>(std::cos(static_cast<double>(thetaI))),
                 WallBranch::Onward, k, va);
}

WallJet WallJet::NozzleLayer(float vw, float J, float phiW, WallBranch branch, float va) {
  return WallJet(vw, J, phiW, std::cos(platform::kPi / 2.0 - std::fabs(static_cast<double>(phiW))),
                 branch, 1, va);
}

double WallJet::Speed(double t) const {
  if (!(t > 0) || !(R > 0) || P == 0) return 0;
  const double radicand = 0.22 * (static_cast<double>(m_b) / P) * (t / R - 1) + 1;
  if (!(radicand > 0)) return 0;
  return m_k * m_J * std::sqrt(static_cast<double>(R) / t) / std::sqrt(radicand);
}

bool WallJet::StaysBelow(float t, float va) const {
  if (!(t > 0) || !(R > 0) || P == 0) return false;
  if (!(static_cast<double>(m_b) / P >= 0) || !(m_k * m_J >= 0)) return false;
  // Below va by far more than the rounding of Speed and of its 32-bit value.
  const double v = Speed(t);
  return v > 0 && v < va * (1 - 1e-6);
}
float WallJet::HeldU(float t) const { return std::min(m_J, U(t)); }

float WallJet::Eta(float u, double etaAdd) const {
  const double l = std::log(static_cast<double>(u) / m_va);
  return static_cast<float>(std::sqrt((l > 0 ? l : 0) / 0.937) + etaAdd);
}

double WallJet::EtaBound(float u, double etaAdd) const {
  // The last factor covers the rounding of Eta's other steps and of its 32-bit result.
  return (std::sqrt(LogBound(static_cast<double>(u) / m_va) / 0.937) + etaAdd) * (1 + 1e-6);
}

float WallJet::Thickness(float t, float c, double etaAdd) const {
  return ThicknessAt(t, U(t), c, etaAdd);
}

float WallJet::ThicknessAt(float t, float u, float c, double etaAdd) const {
  return static_cast<float>((14.0 * P + t) * Eta(u, etaAdd) * c);
}

float WallJet::OuterDepth(float t, float u, double inverse0937) const {
  return LayerOuterDepth(14.0 * P + t, u, m_va, inverse0937);
}

float LayerOuterDepth(double length, float u, double va, double inverse0937) {
  const double l = std::log(static_cast<double>(u) / va);
  return static_cast<float>(length * 0.068 * (std::sqrt(inverse0937 * (l > 0 ? l : 0)) + 0.14));
}

float WallJet::CeilingCoefficient(float gap) const {
  const float u0 = U(Y0);
  if (!(u0 >= m_va)) return 0;
  const double length = 14.0 * P + Y0;
  if (length == 0) return 0;
  return static_cast<float>(gap / static_cast<double>(Eta(u0)) / length);
}

float WallJet::InnerBoundary(float t, float u, float c, const WallProfile& profile) const {
  return ProfileInnerBoundary(u, static_cast<double>(c) * (14.0 * P + t), m_va, profile);
}

float WallJet::InnerBoundary(float t, float u, float c, InnerBoundaryWalk& walk) const {
  return walk.At(u, static_cast<double>(c) * (14.0 * P + t));
}

InnerBoundaryWalk WallJet::InnerWalk(const WallProfile& profile) const {
  return InnerBoundaryWalk(m_va, profile);
}

bool CeilingBuoyancy::Term(double t, double& term) const {
  const double root = std::fabs(static_cast<double>(Ar) * D) / spread *
                      (2.83 * std::sqrt(t * spread / rootArea) - 1);
  if (root < 0) return false;
  term = 0.25 * J * std::sqrt(root);
  return true;
}

float BuoyantSpeed(const WallJet& wall, double t, const CeilingBuoyancy& buoyancy) {
  const double u = wall.Speed(t);
  double term = 0;
  if (u == 0 || !buoyancy.Term(t, term)) return 0;
  return static_cast<float>(u + term);
}

}  // namespace mur5::section
