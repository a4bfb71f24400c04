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

float ProfileInnerBoundary(double u, double thickness, double va, const WallProfile& p) {
  if (!(thickness > 0)) return 0;
  const double limit = va + p.stop;
  float found = 0;
  float n = 0;
  for (int i = 0; i < p.depthCount; ++i) {
    if (p.depths == ProfileDepths::Centimetres) n = static_cast<float>(i * 0.01);
    const double w = n * p.depthFactor / thickness;
    const double profile =
        u * 1.48 * std::pow(w, p.exponent) * (1 - SeriesErf(0.68 * w, p.twoOverRootPi));
    if (!(profile < limit)) break;
    found = n;
    if (p.depths == ProfileDepths::Sum) n = static_cast<float>(n + 0.01);
    if (p.depths == ProfileDepths::FloatSum) n += 0.01f;
  }
  return found;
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
