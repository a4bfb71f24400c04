/*
 * Models the jet of one ceiling diffuser from fitted constants. MakeCeilingJet has JetConstantsOf
 * pick the constants for series, size and use, then derives the outlet velocity, the Archimedes
 * number and the velocity cap; callers hand the finished CeilingJet to JetVelocity and
 * BuoyantIncrease. Nothing is kept between calls, and a failed lookup, jet or velocity leaves the
 * output argument as it was.
 */
#include "design/ceiling/ceiling_jet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "design/ceiling/ceiling_series.h"
#include "design/ceiling/ceiling_status.h"
#include "design/section/plane_jet.h"
#include "platform/core/numbers.h"

namespace mur5::ceiling {
namespace {

const double kCos30 = std::cos(platform::kCeilingJetPi / 6);

// RA-5, sizes 300 … 625: A0, r0, b0 between diffusers, b0 to the wall.
struct Ra5Size {
  double a0, r0, b0Between, b0Wall;
};
// The position in the table is the size index, and the last row repeats the one before it so that
// index 4 needs no clamping.
constexpr std::array<Ra5Size, 5> kRa5 = {{
    {0.0108, 0.127, 0.03, 0.024},
    {0.0193, 0.168, 0.039, 0.032},
    {0.028, 0.22, 0.041, 0.033},
    {0.04, 0.265, 0.055, 0.054},
    {0.04, 0.265, 0.055, 0.054},
}};
constexpr double kRa5Jet = 2.1;
constexpr double kRa5K = 0.35;
constexpr double kRa5LrBetween = 0.1;
constexpr double kRa5LrWall = 0.25;

// RE-1 and DA-1, sizes /1 … /8: A0, r0, b0.
struct RegisterSize {
  double a0, r0, b0;
};
constexpr std::array<RegisterSize, 8> kRe1 = {{
    {0.0085, 0.068, 0.013},
    {0.0157, 0.096, 0.016},
    {0.0257, 0.124, 0.02},
    {0.0381, 0.152, 0.024},
    {0.0536, 0.18, 0.029},
    {0.073, 0.208, 0.034},
    {0.0955, 0.236, 0.04},
    {0.115, 0.264, 0.046},
}};
constexpr std::array<RegisterSize, 8> kDa1 = {{
    {0.0104, 0.066, 0.032},
    {0.0185, 0.094, 0.04},
    {0.0279, 0.122, 0.044},
    {0.044, 0.149, 0.056},
    {0.0628, 0.177, 0.065},
    {0.0728, 0.194, 0.074},
    {0.1175, 0.244, 0.087},
    {0.128, 0.257, 0.096},
}};
constexpr double kRe1Jet = 2.1;
constexpr double kDa1Jet = 3.1;
constexpr double kRegisterK = 0.3;
constexpr double kRegisterLr = 0.1;

}  // namespace

bool JetConstantsOf(CeilingSeries series, int sizeIndex, JetUse use, JetConstants& out) {
  // Has to precede the table access, because operator[] of std::array checks no bounds.
  if (!IsSizeOf(series, sizeIndex)) return false;
  if (series == CeilingSeries::RA5) {
    const Ra5Size& d = kRa5[sizeIndex];
    const bool between = use == JetUse::BetweenDiffusers;
    out = {d.a0,    d.r0,  between ? d.b0Between : d.b0Wall,
           kRa5Jet, kRa5K, between ? kRa5LrBetween : kRa5LrWall};
    return true;
  }
  const bool re1 = series == CeilingSeries::RE1;
  const RegisterSize& d = re1 ? kRe1[sizeIndex] : kDa1[sizeIndex];
  out = {d.a0, d.r0, d.b0, re1 ? kRe1Jet : kDa1Jet, kRegisterK, kRegisterLr};
  return true;
}

int MakeCeilingJet(const ProjectState& s, CeilingSeries series, JetUse use, CeilingJet& jet) {
  CeilingJet made;
  if (!JetConstantsOf(series, s.Diffuser_SizeIndex, use, made.c)) return kCeilingUnknownProduct;
  made.vOut = s.Diffuser_FlowPerDiffuser * 0.001 / made.c.a0;
  const double room = s.Room_Temperature + 273.0;
  // The negated comparisons also turn away NaN, which a plain "<= 0" would let through.
  if (!(made.vOut > 0) || !(room > 0)) return kCeilingNoJet;
  made.ar = (s.Supply_TemperatureK - room) * platform::kGravityDecimal * made.c.b0 / room /
            (made.vOut * made.vOut);
  // Catches a supply temperature that is infinite or NaN, which the checks above do not look at.
  if (!std::isfinite(made.ar)) return kCeilingNoJet;
  const auto areas = CeilingSeriesDataOf(series).freeAreas;
  const auto size = static_cast<size_t>(s.Diffuser_SizeIndex);
  const float aeff = size < areas.size() ? areas[size] : 0;
  const float shown = aeff > 0 ? static_cast<float>(0.001 * s.Diffuser_FlowPerDiffuser / aeff) : 0;
  // A size without a listed free area has shown = 0 and is capped by vOut alone.
  made.vTop = shown > 0 ? std::min(made.vOut, static_cast<double>(shown)) : made.vOut;
  jet = made;
  return kCeilingValueFound;
}

int JetVelocity(const CeilingJet& jet, double x, double& vx) {
  if (!(x > jet.c.r0)) return kCeilingNoJet;
  // For 5.5556 m/s, r0 0.127, b0 0.024 and x = 1.5 this is 2.1 · 5.5556 · sqrt(0.0026396 / 1.5 /
  // 1.373) = 0.4177 m/s. It grows without limit towards r0, and vTop is not applied here.
  vx = jet.c.kj * jet.vOut * std::sqrt(kCos30 * jet.c.r0 * jet.c.b0 / x / (x - jet.c.r0));
  return kCeilingValueFound;
}

int BuoyantIncrease(const CeilingJet& jet, double depth, double tau, double vref, double& dv) {
  return section::BuoyantIncrease(vref, depth, jet.c.k, jet.c.lr, jet.ar * tau, dv)
             ? kCeilingValueFound
             : kCeilingNoJet;
}

}  // namespace mur5::ceiling
