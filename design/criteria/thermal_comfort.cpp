#include "design/criteria/thermal_comfort.h"

#include <cmath>
#include <limits>

namespace mur5::criteria {
namespace {

constexpr float kPmvLimits[] = {0.2f, 0.5f, 0.7f};  // categories A, B, C

constexpr int kMaxPasses = 150;
constexpr double kTolerance = 0.00015;  // on xn = clothing surface temperature (K) / 100

// Stores a formula's double value as float. False when the value is not finite or lies beyond
// the float range, so that no later formula works on an infinity.
bool Store(double value, float& out) {
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
    return false;
  }
  out = static_cast<float>(value);
  return true;
}

double Pow4(double x) {
  const double x2 = x * x;
  return x2 * x2;
}

// The quantities of the model that stay fixed during the iteration.
struct PmvTerms {
  float pa = 0;    // Pa, water vapour pressure
  float icl = 0;   // m²K/W, clothing insulation
  float m = 0;     // W/m², metabolic rate
  float mw = 0;    // W/m², internal heat production
  float fcl = 0;   // clothing area factor
  float hcf = 0;   // W/m²K, forced-convection coefficient
  float taa = 0;   // K, air temperature
  float tra = 0;   // K, mean radiant temperature
  float tcla = 0;  // K, start value of the clothing surface temperature
  float p2 = 0;
  float p3 = 0;
  float p4 = 0;
  float p5 = 0;
};

bool Finite(const ComfortInputs& in) {
  return std::isfinite(in.clothing) && std::isfinite(in.metabolism) &&
         std::isfinite(in.externalWork) && std::isfinite(in.relativeVelocity) &&
         std::isfinite(in.humidity);
}

// Steps 1 to 8 of the model. False when a divisor is zero, the velocity is negative or a value
// leaves the float range.
bool PrepareTerms(float ta, const ComfortInputs& in, PmvTerms& t) {
  const float tr = ta;
  const double vapourDivisor = static_cast<double>(ta) + 235.0;
  if (vapourDivisor == 0.0 || in.relativeVelocity < 0) return false;
  float ps = 0;  // kPa, saturated vapour pressure
  if (!Store(std::exp(16.6536 - 4030.183 / vapourDivisor), ps)) return false;
  if (!Store(static_cast<double>(in.humidity) * 10.0 * ps, t.pa)) return false;
  if (!Store(0.155 * in.clothing, t.icl)) return false;
  float w = 0;
  if (!Store(58.15 * in.metabolism, t.m) || !Store(58.15 * in.externalWork, w)) return false;
  if (!Store(static_cast<double>(t.m) - w, t.mw)) return false;
  const double fcl = t.icl > 0.078 ? 1.05 + 0.645 * t.icl : 1.0 + 1.29 * t.icl;
  if (!Store(fcl, t.fcl)) return false;
  if (!Store(12.1 * std::sqrt(static_cast<double>(in.relativeVelocity)), t.hcf)) return false;
  if (!Store(static_cast<double>(ta) + 273.0, t.taa)) return false;
  if (!Store(static_cast<double>(tr) + 273.0, t.tra)) return false;
  const double startDivisor = 3.5 * (6.45 * t.icl + 0.1);
  if (startDivisor == 0.0) return false;
  if (!Store(t.taa + (35.5 - ta) / startDivisor, t.tcla)) return false;
  float p1 = 0;
  if (!Store(static_cast<double>(t.icl) * t.fcl, p1)) return false;
  if (!Store(3.96 * p1, t.p2) || !Store(100.0 * p1, t.p3)) return false;
  if (!Store(static_cast<double>(p1) * t.taa, t.p4)) return false;
  return Store(308.7 - 0.028 * t.mw + t.p2 * Pow4(t.tra / 100.0), t.p5);
}

// Steps 9 and 10: the damped iteration of xn, the clothing surface temperature (K) / 100.
// Sets xn and the convection coefficient hc of the last pass.
int IterateClothingTemperature(const PmvTerms& t, float& xn, float& hc) {
  xn = 0;
  if (!Store(t.tcla / 100.0, xn)) return kComfortOutOfDomain;
  float xf = xn;
  for (int passes = 1;; ++passes) {
    if (!Store((static_cast<double>(xf) + xn) / 2.0, xf)) return kComfortOutOfDomain;
    float hcn = 0;
    if (!Store(2.38 * std::pow(std::fabs(100.0 * xf - t.taa), 0.25), hcn)) {
      return kComfortOutOfDomain;
    }
    hc = t.hcf > hcn ? t.hcf : hcn;
    const double divisor = 100.0 + static_cast<double>(t.p3) * hc;
    if (divisor == 0.0) return kComfortOutOfDomain;
    const double next = (t.p5 + static_cast<double>(t.p4) * hc - t.p2 * Pow4(xf)) / divisor;
    if (!Store(next, xn)) return kComfortOutOfDomain;
    // The limit is tested before the tolerance: a 151st pass fails even when it settles.
    if (passes > kMaxPasses) return kComfortNotSettled;
    if (std::fabs(static_cast<double>(xn) - xf) <= kTolerance) return kComfortFound;
  }
}

// Steps 11 to 14: the heat balance with the settled clothing temperature.
bool HeatBalance(float ta, const PmvTerms& t, float xn, float hc, float& pmv) {
  float tcl = 0, hl1 = 0, hl2 = 0, hl3 = 0, hl4 = 0, hl5 = 0, hl6 = 0, ts = 0;
  if (!Store(100.0 * xn - 273.0, tcl)) return false;
  if (!Store(0.00305 * (5733.0 - 6.99 * t.mw - t.pa), hl1)) return false;
  if (!Store(t.mw > 58.15 ? 0.42 * (t.mw - 58.15) : 0.0, hl2)) return false;
  if (!Store(0.000017 * t.m * (5867.0 - t.pa), hl3)) return false;
  if (!Store(0.0014 * t.m * (34.0 - ta), hl4)) return false;
  if (!Store(3.96 * t.fcl * (Pow4(xn) - Pow4(t.tra / 100.0)), hl5)) return false;
  if (!Store(static_cast<double>(t.fcl) * hc * (static_cast<double>(tcl) - ta), hl6)) return false;
  if (!Store(0.303 * std::exp(-0.036 * t.m) + 0.028, ts)) return false;
  const double balance = static_cast<double>(t.mw) - hl1 - hl2 - hl3 - hl4 - hl5 - hl6;
  return Store(ts * balance, pmv);
}

}  // namespace

int ComfortCategoryLimit(int category, float& pmvLimit) {
  if (category < 0 || category > 2) return kComfortBadCategory;
  pmvLimit = kPmvLimits[category];
  return kComfortFound;
}

int Comfort_Pmv(float ta, const ComfortInputs& inputs, float& pmv) {
  PmvTerms terms;
  if (!std::isfinite(ta) || !Finite(inputs) || !PrepareTerms(ta, inputs, terms)) {
    return kComfortOutOfDomain;
  }
  float xn = 0, hc = 0;
  const int status = IterateClothingTemperature(terms, xn, hc);
  if (status != kComfortFound) return status;
  float value = 0;
  if (!HeatBalance(ta, terms, xn, hc, value)) return kComfortOutOfDomain;
  pmv = value;
  return kComfortFound;
}

int ScanComfortTemperatures(const ComfortPmvAt& pmvAt, float pmvLimit, ComfortResult& result) {
  bool searching = true;
  bool inRun = false;
  // Starting above every admissible |PMV| makes the first step of the run its first optimum
  // whatever the limit.
  float best = std::numeric_limits<float>::infinity();
  ComfortResult found;
  for (int i = 0; i < kComfortScanSteps; ++i) {
    const float ta = static_cast<float>(10.0 + 0.1 * i);
    float pmv = 0;
    if (pmvAt(ta, pmv) != kComfortFound) continue;
    const float a = std::fabs(pmv);
    if (a < pmvLimit && searching) {
      found.lower = ta;
      searching = false;
      inRun = true;
    }
    if (a < pmvLimit && inRun) {
      found.upper = ta;
      if (a < best) {
        best = a;
        found.optimum = ta;
      }
    }
    if (a >= pmvLimit && inRun) inRun = false;
  }
  if (searching) return kComfortNoAdmissible;
  found.band = static_cast<float>(std::fabs(static_cast<double>(found.upper) - found.lower) / 2.0);
  result = found;
  return kComfortFound;
}

int ComputeComfort(const ComfortInputs& inputs, float pmvLimit, ComfortResult& result) {
  return ScanComfortTemperatures(
      [&inputs](float ta, float& pmv) { return Comfort_Pmv(ta, inputs, pmv); }, pmvLimit, result);
}

}  // namespace mur5::criteria
