/*
 * Turns a jet march into the speed and width of the air falling below the meeting point. MeetJets
 * reduces the march to three values; its vM selects the fall curve, and its sM feeds the
 * half-width and the buoyancy term. PairFallVelocity joins curve and buoyancy; the functions keep
 * no state between calls.
 */
#include "design/section/meeting_flow.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "design/section/march_pass.h"

namespace mur5::section {
namespace {

struct Curve {
  double v, a, lambda, c;
};
// Rows must stay in ascending v, since FallVelocity searches neighbouring pairs. The end rows
// agree with its formulas outside the table: 2.5 − 0.10896 = 2.39104.
constexpr Curve kCurves[] = {
    {0.2, 0.2, 1, 0},
    {0.3, 0.3, 1, 0},
    {0.4, 0.4, 1, 0},
    {0.5, 0.45224, 0.92653, 0.04763},
    {0.6, 0.55145, 1.0223, 0.04816},
    {0.8, 0.73255, 1.06635, 0.06674},
    {1.0, 0.92392, 1.12859, 0.07521},
    {1.2, 1.1157, 1.16437, 0.0831},
    {1.5, 1.40358, 1.30299, 0.08977},
    {2.0, 1.9062, 1.603, 0.09244},
    {2.5, 2.39104, 1.67953, 0.10672},
};

float CurveAt(const Curve& c, float depth) {
  return static_cast<float>(c.a * std::exp(-static_cast<double>(depth) / c.lambda) + c.c);
}

}  // namespace

MeetingValues MeetJets(JetMarch m, double middle, float outletHeight) {
  MeetingValues mt;
  ForEachPoint(std::move(m), AtLeast(0.1), [&](const JetMarch& p) {
    // The pass also visits the point where the velocity has dropped below 0.1, so the speed is
    // tested again here. Later matches overwrite earlier ones; with none, all three values stay 0.
    if (p.Velocity() >= 0.1 && p.RoomX() <= middle) {
      mt = {p.Velocity(), p.Path(), static_cast<float>(static_cast<double>(outletHeight) + p.Y())};
    }
  });
  return mt;
}

float FallVelocity(float vM, float depth) {
  const double z = depth;
  if (vM < 0.2) return static_cast<float>(0.2 * std::exp(-z));
  if (vM >= 2.5) return static_cast<float>((vM - 0.10896) * std::exp(-z / 1.67953) + 0.10672);
  for (int i = 0; i + 1 < static_cast<int>(std::size(kCurves)); ++i) {
    const Curve& lo = kCurves[i];
    const Curve& hi = kCurves[i + 1];
    if (vM >= lo.v && vM < hi.v) {
      const float gLow = CurveAt(lo, depth), gHigh = CurveAt(hi, depth);
      // For vM 0.9 at depth 0, halfway between 0.79929 and 0.99913 gives 0.89921.
      return static_cast<float>(gLow +
                                (static_cast<double>(gHigh) - gLow) * (vM - lo.v) / (hi.v - lo.v));
    }
  }
  // Reached only when vM is not a number.
  return 0;
}

float FallHalfWidth(float uF, float sM, float depth, float va, double spread) {
  // The negated tests also turn away NaN; uF equal to va gives ln 1, hence width 0.
  if (!(uF >= va) || !(va > 0)) return 0;
  return static_cast<float>(spread * (static_cast<double>(sM) + depth) *
                            std::sqrt(0.5 * std::log(static_cast<double>(uF) / va)));
}

float DownflowBuoyancy(float depth, float K, float d, float Ar, float sM) {
  if (!(depth > 0) || !(d > 0) || !(K > 0) || !(sM > 0)) return 0;
  const double l = std::log(4.0 * K * depth / d);
  // Keeps l + 1 positive under the root.
  if (!(l > -1)) return 0;
  const double k = 0.75 * d / (static_cast<double>(K) * sM);
  // The magnitude of Ar is used; PairFallVelocity sets the sign from `cold`.
  return static_cast<float>(3 * std::sqrt((l + 1) * std::fabs(Ar * k) / (2.0 * K)));
}

float PairFallVelocity(float vM, float depth, bool cold, float K, float d, float Ar, float sM) {
  const double fall = FallVelocity(vM, depth);
  const double lift = DownflowBuoyancy(depth, K, d, Ar, sM);
  return static_cast<float>(std::max(0.0, cold ? fall + lift : fall - lift));
}

}  // namespace mur5::section
