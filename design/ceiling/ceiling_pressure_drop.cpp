/*
 * Evaluates exponential fits of the total pressure drop along two separate paths. The RA-5 fit
 * runs on the flow itself and is scaled by an opening factor; the register diffusers convert the
 * flow to an outlet velocity with the jet model's A0, evaluate three curves and interpolate
 * between them by opening. Both paths write the result only once every check has passed.
 */
#include "design/ceiling/ceiling_pressure_drop.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "design/ceiling/ceiling_jet.h"
#include "design/ceiling/ceiling_status.h"
#include "design/lookup/band.h"

namespace mur5::ceiling {
namespace {

// RA-5: p = A · exp(q / t) − C from the minimum flow on; opening factors at 0 % and 50 %.
struct Ra5Drop {
  double minFlow;  // l/s
  double a, t, c;  // Pa, l/s, Pa
  double f0, f50;
};
// Sizes 300, 400, 500, 600 (625 as 600); box V, then box S.
constexpr std::array<Ra5Drop, 4> kBoxV = {{
    {30, 42.67031, 88.04569, 54.21335, 2.6, 1.1},
    {50, 30.84865, 139.77338, 38.83833, 3.1, 1.4},
    {70, 43.46481, 198.91996, 55.30058, 4.1, 1.4},
    {100, 59.54331, 324.99063, 73.30503, 3.2, 1.4},
}};
constexpr std::array<Ra5Drop, 4> kBoxS = {{
    {30, 38.16438, 85.99531, 48.18964, 2.0, 1.2},
    {50, 27.45786, 119.51998, 36.34576, 2.5, 1.3},
    {60, 39.28828, 184.53516, 49.45915, 3.8, 1.5},
    {80, 51.37454, 303.62016, 64.83494, 3.8, 1.5},
}};

// RE-1 and DA-1: p = A · exp(v_out / t) − C per opening 25, 50, 100 %.
struct DropCurve {
  double a, t, c;  // Pa, m/s, Pa
};
using DropCurves = std::array<DropCurve, 3>;
constexpr DropCurves kSetE = {{
    {22.8345, 3.16389, 29.88649},
    {29.94347, 5.12946, 38.51984},
    {21.87751, 5.68683, 27.79012},
}};
constexpr DropCurves kSetJ = {{
    {30.25887, 5.15765, 38.79245},
    {23.95594, 6.14302, 30.65505},
    {20.37099, 6.6336, 26.83952},
}};

// The 0.02 is 1 / 50, the width of each half, so both branches meet at f50. With f0 2.6 and f50
// 1.1, 25 % gives 2.6 − 0.02 · 1.5 · 25 = 1.85.
double OpeningFactor(const Ra5Drop& d, double o) {
  if (o >= 0 && o < 50) return d.f0 - 0.02 * (d.f0 - d.f50) * o;
  if (o >= 50 && o <= 100) return d.f50 - 0.02 * (d.f50 - 1) * (o - 50);
  return 1;  // no factor outside 0 … 100 %
}

int Ra5Dpt(const ProjectState& s, float& dpt) {
  if (!IsSizeOf(CeilingSeries::RA5, s.Diffuser_SizeIndex)) return kCeilingUnknownProduct;
  // The size check has to come first, since this clamp would turn any larger index into 3.
  const size_t size = std::min(s.Diffuser_SizeIndex, 3);
  const Ra5Drop& d = s.Diffuser_ConnectionBox == 0 ? kBoxV[size] : kBoxS[size];
  const double q = s.Diffuser_FlowPerDiffuser;
  // Below the minimum the fit can turn negative: size 300 with box V would give 42.67 − 54.21 =
  // −11.5 Pa at no flow.
  if (!(q >= d.minFlow)) return kCeilingOutOfRange;
  const double p = d.a * std::exp(q / d.t) - d.c;
  dpt = static_cast<float>(OpeningFactor(d, s.Diffuser_Opening) * p);
  return kCeilingValueFound;
}

// Clamping each curve before the interpolation keeps a negative one from pulling down its
// neighbour's share.
float CurveDrop(const DropCurve& curve, double vOut) {
  return static_cast<float>(std::max(0.0, curve.a * std::exp(vOut / curve.t) - curve.c));
}

int RegisterDpt(const ProjectState& s, CeilingSeries series, float& dpt) {
  JetConstants jet;
  // Only a0 is used, and it does not depend on the JetUse passed.
  if (!JetConstantsOf(series, s.Diffuser_SizeIndex, JetUse::ToWall, jet)) {
    return kCeilingUnknownProduct;
  }
  std::optional<RegisterCurves> set = RegisterCurvesOf(series, s.Diffuser_Register);
  const float o = s.Diffuser_Opening;
  if (!set || !IsRegisterOpening(o)) return kCeilingUnknownProduct;
  const DropCurves& curves = *set == RegisterCurves::E ? kSetE : kSetJ;
  const double vOut = s.Diffuser_FlowPerDiffuser * 0.001 / jet.a0;
  // At 40 % the 25 % and 50 % curves count 0.4 and 0.6: 11.541 and 6.071 Pa give 8.259 Pa.
  dpt = lookup::BetweenOpenings(CurveDrop(curves[0], vOut), CurveDrop(curves[1], vOut),
                                CurveDrop(curves[2], vOut), o);
  return kCeilingValueFound;
}

}  // namespace

int Diffuser_dpt(const ProjectState& s, CeilingSeries series, float& dpt) {
  if (series == CeilingSeries::RA5) return Ra5Dpt(s, dpt);
  return RegisterDpt(s, series, dpt);
}

}  // namespace mur5::ceiling
