#include "design/section/jet_march.h"

#include "design/section/log_bound.h"

namespace mur5::section {
namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
}  // namespace

JetQuantities ComputeJetQuantities(const JetOutlet& o) {
  JetQuantities q;
  q.veff = static_cast<float>(static_cast<double>(o.flow) * 0.001 / o.area);
  q.Tr = static_cast<float>(static_cast<double>(o.roomTemperature) + 273);
  q.Ts = o.supplyTemperatureK;
  q.Ar = static_cast<float>(std::sqrt(static_cast<double>(o.area)) *
                            (static_cast<double>(q.Ts) - q.Tr) * o.constants.gravity / q.Tr /
                            q.veff / q.veff);
  return q;
}

float RoomReach(float length, float height) {
  return static_cast<float>(100.0 * (static_cast<double>(length) + height));
}

double DecayLaw::Ratio(double velocity, double limit) const {
  if (form == HalfWidthForm::GrilleLimits && limit == 0.1) return 10.0 * velocity;
  if (form == HalfWidthForm::GrilleLimits && limit == 0.2) return 5.0 * velocity;
  return velocity / limit;
}

float DecayLaw::HalfWidth(double path, double velocity, double limit) const {
  const double l = std::log(Ratio(velocity, limit));
  return static_cast<float>(spread * path * std::sqrt(0.5 * (l > 0 ? l : 0)));
}

double DecayLaw::HalfWidthBound(double path, double velocity, double limit) const {
  // The last factor covers the rounding of HalfWidth's other steps and of its 32-bit result.
  const double bound =
      spread * path * std::sqrt(0.5 * LogBound(Ratio(velocity, limit))) * (1 + 1e-6);
  return bound >= 0 ? bound : kInfinity;  // also for a bound that is not a number
}

DecayLaw GrilleDecay(const JetOutlet& outlet, float veff, double factor) {
  DecayLaw law;
  law.spread = kSpread;
  law.velocityScale = std::sqrt(static_cast<double>(outlet.width) / outlet.height) * veff * factor *
                      outlet.height / kSpread;
  law.startDistance =
      static_cast<float>(0.05 * std::ceil(static_cast<double>(outlet.height) / kSpread * 20 / 3));
  law.form = HalfWidthForm::GrilleLimits;
  law.topVelocity = veff;
  return law;
}

DecayLaw NozzleDecay(float d, float K, float veff, double factor) {
  DecayLaw law;
  law.spread = K;
  law.velocityScale = factor * veff * d / K;
  law.startDistance = static_cast<float>(0.05 * std::ceil(static_cast<double>(d) / K * 6.6666667));
  law.form = HalfWidthForm::Ratio;
  law.topVelocity = veff;
  return law;
}

JetMarch::JetMarch(const JetOutlet& outlet, const JetQuantities& q, const DecayLaw& law,
                   Trajectory trajectory)
    : m_outlet(outlet), m_q(q), m_law(law), m_trajectory(trajectory) {
  double radians = static_cast<double>(outlet.angle) * platform::kPi / 180;
  if (outlet.constants.radiansAs32Bit) radians = static_cast<float>(radians);
  m_tan = std::tan(radians);
  m_cos = std::cos(radians);
  m_rootArea = std::sqrt(static_cast<double>(outlet.area));
  m_x0 = law.startDistance;
  m_x = m_x0;
  m_v = q.veff;
}

JetMarch::JetMarch(const JetOutlet& outlet, const JetQuantities& q, const DecayLaw& law)
    : JetMarch(outlet, q, law, Trajectory{1, q.Ar}) {}

float AxisHeight(double x, double tanA, double cosA, double rootArea, Trajectory t) {
  const double ratio = x / (rootArea * cosA);
  return static_cast<float>(x * tanA +
                            t.factor * 0.04056 * t.ar * rootArea * ratio * ratio * ratio);
}

float JetMarch::AxisAt(float at) const {
  return AxisHeight(at, m_tan, m_cos, m_rootArea, m_trajectory);
}

float JetMarch::VelocityAt(float path) const { return m_law.VelocityAt(path); }

void JetMarch::Step() {
  m_y = AxisAt(m_x);
  const double dx = static_cast<double>(m_x) - m_xp, dy = static_cast<double>(m_y) - m_yp;
  m_s = static_cast<float>(m_s + std::sqrt(dx * dx + dy * dy));
  m_v = m_law.VelocityAt(m_s);
}

void JetMarch::Advance(double step) {
  const float next = static_cast<float>(m_x + step);
  // From 2^18 m a step of 0.01 m no longer moves a float distance: a march there would stand
  // still for ever, whatever its reach, so it ends as one beyond its reach does.
  if (!(m_x <= m_outlet.reach) || next == m_x) {
    m_ended = true;
    m_v = 0;
  }
  m_xp = m_x;
  m_yp = m_y;
  m_x = next;
}

void JetMarch::StartBack() { BackAdvance(0.01); }

void JetMarch::Back() {
  m_y = AxisAt(m_x);
  const double dx = static_cast<double>(m_x) - m_xp, dy = static_cast<double>(m_y) - m_yp;
  m_s = static_cast<float>(m_s - std::sqrt(dx * dx + dy * dy));
  m_v = m_s > 0 ? VelocityAt(m_s) : 0;
}

void JetMarch::BackAdvance(double step) {
  const float next = static_cast<float>(m_x - step);
  if (next == m_x) {
    m_ended = true;
    m_v = 0;
  }
  m_xp = m_x;
  m_yp = m_y;
  m_x = next;
}

void JetMarch::Restore(const Point& p) {
  m_x = p.x;
  m_y = p.y;
  m_s = p.s;
  m_v = p.v;
  m_xp = p.xp;
  m_yp = p.yp;
  m_ended = false;
}

float JetMarch::HalfWidth(double limit) const { return m_law.HalfWidth(m_s, m_v, limit); }

float JetMarch::ProfileVelocity(double g) const {
  const double width = m_law.spread * m_s;
  if (!(width > 0)) return g == 0 ? m_v : 0.0f;
  return static_cast<float>(m_v * std::exp(-2 * (g / width) * (g / width)));
}

Envelope JetMarch::EdgesWith(float r) const {
  Envelope e;
  e.r = r;
  e.theta = static_cast<float>(
      std::atan2(static_cast<double>(m_y) - m_yp, static_cast<double>(m_x) - m_xp));
  const double sn = std::sin(static_cast<double>(e.theta)),
               cs = std::cos(static_cast<double>(e.theta));
  e.xLower = static_cast<float>(m_x + e.r * sn);
  e.yLower = static_cast<float>(m_y - e.r * cs);
  e.xUpper = static_cast<float>(m_x - e.r * sn);
  e.yUpper = static_cast<float>(m_y + e.r * cs);
  return e;
}

// A little more than 1, the most a computed sine or cosine can be; and how far the sine and
// cosine of a direction can lie from the quotients of its step.
constexpr double kUnitBound = 1 + 1e-9;
constexpr double kDirectionSlack = 1e-6;

EnvelopeBounds JetMarch::EdgeBounds(double rLow, double rHigh) const {
  constexpr float kNone = std::numeric_limits<float>::infinity();
  if (!(rLow >= 0 && rHigh >= rLow && rHigh < std::numeric_limits<double>::infinity())) {
    const EdgeBox open{-kNone, kNone, -kNone, kNone};
    return {open, open};
  }
  // The direction θ is the 32-bit arc tangent of the last step (dx, dy): within 2·10^-7 of the
  // exact angle (its rounding to a float, and the last place of atan2), so its sine and cosine
  // lie within 2·10^-7 of dy / h and dx / h, h = √(dx² + dy²), and these quotients are found to
  // a few last places: 10^-6 either way holds them all. Without a usable step (not finite, or too
  // short or too long for h) they lie within ±1, as every sine and cosine does.
  constexpr double one = kUnitBound, slack = kDirectionSlack;
  double sLow = -one, sHigh = one, cLow = -one, cHigh = one;
  const double dx = static_cast<double>(m_x) - m_xp, dy = static_cast<double>(m_y) - m_yp;
  const double h = std::sqrt(dx * dx + dy * dy);
  if (h > 1e-100 && h < 1e100) {
    const double sn = dy / h, cs = dx / h;
    sLow = sn - slack;
    sHigh = sn + slack;
    cLow = cs - slack;
    cHigh = cs + slack;
  }
  // r · sin θ and r · cos θ for r within [rLow, rHigh]: linear in r, so at an end of the range;
  // widened by far more than the rounding of these products and sums (a few last places of
  // rHigh, or of the smallest double), so that they hold the exact product EdgesWith rounds.
  const double widen = rHigh * 0x1p-48 + 1e-300;
  const double pLow = std::min(rLow * sLow, rHigh * sLow) - widen;
  const double pHigh = std::max(rLow * sHigh, rHigh * sHigh) + widen;
  const double qLow = std::min(rLow * cLow, rHigh * cLow) - widen;
  const double qHigh = std::max(rLow * cHigh, rHigh * cHigh) + widen;
  // Every sum and its 32-bit rounding is monotone in the product: the ends bound the edge.
  const double x = m_x, y = m_y;
  EnvelopeBounds b;
  b.lower = {static_cast<float>(x + pLow), static_cast<float>(x + pHigh),
             static_cast<float>(y - qHigh), static_cast<float>(y - qLow)};
  b.upper = {static_cast<float>(x - pHigh), static_cast<float>(x - pLow),
             static_cast<float>(y + qLow), static_cast<float>(y + qHigh)};
  return b;
}

EdgeBox JetMarch::EdgeReach(double r) const {
  // Each edge coordinate is the axis coordinate plus or minus r times a sine or a cosine,
  // rounded to a float. As |sin|, |cos| ≤ 1 and every rounding is monotone, the same sums with
  // |r| itself bound it, and so do the sums with anything larger: a bound of the half-width
  // (which never falls below the half-width) gives a box that holds the half-width's.
  const double a = std::abs(r), x = m_x, y = m_y;
  return {static_cast<float>(x - a), static_cast<float>(x + a), static_cast<float>(y - a),
          static_cast<float>(y + a)};
}

bool JetMarch::UpperEdgeMayReach(double r, float beforeX, float aboveY, float outletY) const {
  // |sin θ|, |cos θ| ≤ 1: the edge's point lies within r of the axis point in each coordinate,
  // and the same sums with r itself (or anything larger, a bound of the half-width) bound it.
  return static_cast<double>(m_x) - r < beforeX && outletY + m_y + r > aboveY;
}

std::optional<Envelope> JetMarch::EdgesUnless(double limit,
                                              CallRef<bool(const EnvelopeBounds&)> settled) const {
  if (settled(EdgeBounds(0, HalfWidthBound(limit)))) return std::nullopt;
  const float r = HalfWidth(limit);
  if (settled(EdgeBounds(r, r))) return std::nullopt;
  return EdgesWith(r);
}

std::optional<Envelope> JetMarch::EdgesUnlessReach(double limit,
                                                   CallRef<bool(const EdgeBox&)> settled) const {
  if (settled(EdgeReach(HalfWidthBound(limit)))) return std::nullopt;
  const float r = HalfWidth(limit);
  if (settled(EdgeReach(r))) return std::nullopt;
  return EdgesWith(r);
}

}  // namespace mur5::section
