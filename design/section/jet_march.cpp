#include "design/section/jet_march.h"

namespace mur5::section {

JetQuantities ComputeJetQuantities(const JetOutlet& o) {
  JetQuantities q;
  q.veff = static_cast<float>(static_cast<double>(o.flow) * 0.001 / o.area);
  q.Tr = static_cast<float>(static_cast<double>(o.roomTemperature) + 273);
  q.Ts = o.supplyTemperatureK;
  q.Ar = static_cast<float>(std::sqrt(static_cast<double>(o.area)) *
                            (static_cast<double>(q.Ts) - q.Tr) * kGravity / q.Tr / q.veff / q.veff);
  return q;
}

JetMarch::JetMarch(const JetOutlet& outlet, const JetQuantities& q, Trajectory trajectory)
    : m_outlet(outlet), m_q(q), m_trajectory(trajectory) {
  const double radians = static_cast<double>(outlet.angle) * kPi / 180;
  m_tan = std::tan(radians);
  m_cos = std::cos(radians);
  m_rootArea = std::sqrt(static_cast<double>(outlet.area));
  m_velocityScale = std::sqrt(static_cast<double>(outlet.width) / outlet.height) * q.veff *
                    outlet.height / kSpread;
  x0 = StartDistance(outlet.height);
  x = x0;
  v = q.veff;
}

JetMarch::JetMarch(const JetOutlet& outlet, const JetQuantities& q)
    : JetMarch(outlet, q, Trajectory{1, q.Ar}) {}

float JetMarch::StartDistance(float outletHeight) {
  return static_cast<float>(0.05 * std::ceil(static_cast<double>(outletHeight) / kSpread * 20 / 3));
}

float JetMarch::AxisAt(float at) const {
  const double ratio = at / (m_rootArea * m_cos);
  return static_cast<float>(at * m_tan + m_trajectory.factor * 0.04056 * m_trajectory.ar *
                                             m_rootArea * ratio * ratio * ratio);
}

float JetMarch::VelocityAt(float path) const {
  return static_cast<float>(m_velocityScale / path);
}

void JetMarch::Step() {
  y = AxisAt(x);
  const double dx = static_cast<double>(x) - xp, dy = static_cast<double>(y) - yp;
  s = static_cast<float>(s + std::sqrt(dx * dx + dy * dy));
  v = VelocityAt(s);
}

void JetMarch::Advance() {
  xp = x;
  yp = y;
  x = static_cast<float>(x + 0.01);
}

void JetMarch::StartBack() {
  xp = x;
  yp = y;
  x = static_cast<float>(x - 0.01);
}

void JetMarch::Back() {
  y = AxisAt(x);
  const double dx = static_cast<double>(x) - xp, dy = static_cast<double>(y) - yp;
  s = static_cast<float>(s - std::sqrt(dx * dx + dy * dy));
  v = s > 0 ? VelocityAt(s) : 0;
}

void JetMarch::BackAdvance() { StartBack(); }

float JetMarch::HalfWidth(double limit) const {
  double ratio;
  if (limit == 0.1) {
    ratio = 10.0 * v;
  } else if (limit == 0.2) {
    ratio = 5.0 * v;
  } else {
    ratio = v / limit;
  }
  const double l = std::log(ratio);
  return static_cast<float>(kSpread * static_cast<double>(s) * std::sqrt(0.5 * (l > 0 ? l : 0)));
}

Envelope JetMarch::EdgesAt(double limit) const {
  Envelope e;
  e.r = HalfWidth(limit);
  e.theta = static_cast<float>(std::atan2(static_cast<double>(y) - yp, static_cast<double>(x) - xp));
  const double sn = std::sin(static_cast<double>(e.theta)), cs = std::cos(static_cast<double>(e.theta));
  e.xLower = static_cast<float>(x + e.r * sn);
  e.yLower = static_cast<float>(y - e.r * cs);
  e.xUpper = static_cast<float>(x - e.r * sn);
  e.yUpper = static_cast<float>(y + e.r * cs);
  return e;
}

}  // namespace mur5::section
