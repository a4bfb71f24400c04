/*
 * Evaluates the curve fits for cold ceiling jets from the project state passed in, keeping nothing
 * between calls. Both velocity routines build a CeilingJet first, then take its velocity, the
 * temperature ratio at the same path and the buoyant gain that needs both, and cap the sum at the
 * jet's vTop. The first non-zero status ends a calculation and is handed to the caller.
 * Intermediate values stay in double and are narrowed to float for the result.
 */
#include "design/ceiling/ceiling_fits.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "design/ceiling/ceiling_jet.h"
#include "design/ceiling/ceiling_status.h"
#include "design/ceiling/ra5_flow_fit.h"
#include "design/lookup/curve_family.h"

namespace mur5::ceiling {
namespace {

// ratio = c · exp(−x / t) + d.
struct RatioFit {
  double c, t, d;
};
// Indexed by Diffuser_SizeIndex. The last two rows are equal because size 4 (625) uses the fit of
// size 3 (600); change them together.
constexpr std::array<RatioFit, 5> kRa5Ratio = {{
    {0.358, 1.07667, 0.02252},
    {0.40318, 1.32666, 0.02548},
    {0.50491, 1.22505, 0.0325},
    {0.55231, 1.29924, 0.03606},
    {0.55231, 1.29924, 0.03606},
}};
// The same for the RE-1 and the DA-1.
constexpr std::array<RatioFit, 8> kRegisterRatio = {{
    {0.98405, 0.48983, 0.01572},
    {0.97366, 0.55865, 0.02564},
    {0.98395, 0.89526, 0.01595},
    {0.97775, 1.01395, 0.02179},
    {0.97148, 1.12989, 0.02732},
    {0.9636, 1.22004, 0.03451},
    {0.97717, 1.62764, 0.02208},
    {0.97432, 1.66076, 0.02475},
}};
constexpr double kRa5ShortestPath = 0.1;  // m

// The depth-decay curves of the RE-1 and the DA-1 at w = 0.2, 0.3, … 1.2 m/s:
// c · exp(−y / t) + d, linear in w between them with the 0.1 m/s step as the factor 10.
constexpr double kPerDecayStep = 10;
using lookup::DecayCurve;
constexpr std::array<DecayCurve, 11> kRe1Decay = {{
    {0.2, 0.59097, 0.36113, 0.05167},
    {0.3, 0.58838, 0.65349, 0.02524},
    {0.4, 0.79115, 0.62506, 0.05067},
    {0.5, 0.94961, 0.64393, 0.07176},
    {0.6, 1.11046, 0.69533, 0.07696},
    {0.7, 1.19653, 0.78231, 0.07918},
    {0.8, 1.3524, 0.81064, 0.08066},
    {0.9, 1.505, 0.84207, 0.08066},
    {1.0, 1.6576, 0.8735, 0.08066},
    {1.1, 1.8102, 0.90493, 0.08066},
    {1.2, 1.9628, 0.93636, 0.08066},
}};
constexpr std::array<DecayCurve, 11> kDa1Decay = {{
    {0.2, 0.53155, 0.45243, 0.04311},
    {0.3, 0.67025, 0.5082, 0.05862},
    {0.4, 0.80895, 0.56397, 0.07413},
    {0.5, 0.94297, 0.64172, 0.07619},
    {0.6, 1.10244, 0.68527, 0.08535},
    {0.7, 1.19171, 0.76405, 0.08746},
    {0.8, 1.36375, 0.78705, 0.08964},
    {0.9, 1.50245, 0.84282, 0.08964},
    {1.0, 1.64115, 0.89859, 0.08964},
    {1.1, 1.77985, 0.95436, 0.08964},
    {1.2, 1.91855, 1.01013, 0.08964},
}};

// The ratio after x m (double, as the velocity routines pass their paths).
int Ratio(const ProjectState& s, CeilingSeries series, double x, double& ratio) {
  // Must come before the table lookup: the RA-5 table has five rows and the register table eight,
  // and nothing later checks the index.
  if (!IsSizeOf(series, s.Diffuser_SizeIndex)) return kCeilingUnknownProduct;
  const bool ra5 = series == CeilingSeries::RA5;
  // Written as a negated comparison so that a NaN path is refused as well.
  if (ra5 && !(x >= kRa5ShortestPath)) return kCeilingOutOfRange;
  const RatioFit& fit =
      ra5 ? kRa5Ratio[s.Diffuser_SizeIndex] : kRegisterRatio[s.Diffuser_SizeIndex];
  // RA-5 size 0 at 1.5 m: 0.358 · exp(−1.5 / 1.07667) + 0.02252 = 0.1114.
  ratio = fit.c * std::exp(-x / fit.t) + fit.d;
  return kCeilingValueFound;
}

}  // namespace

DecayLevels RegisterDecayLevels(CeilingSeries series) {
  // Any series but the DA-1 gets the RE-1 curves, so callers must branch off the RA-5 themselves.
  const auto& curves = series == CeilingSeries::DA1 ? kDa1Decay : kRe1Decay;
  return {curves.front().level, curves.back().level};
}

float RegisterDepthDecay(CeilingSeries series, float w, double depth) {
  const auto& curves = series == CeilingSeries::DA1 ? kDa1Decay : kRe1Decay;
  // RE-1 at w = 0.25 and 1.2 m deep: (0.25 − 0.2) · 10 = 0.5, halfway between 0.0730 and 0.1190,
  // gives 0.0960.
  return lookup::CurveFamilyValueByFactor(curves, lookup::DecayForm::Length, w, depth,
                                          kPerDecayStep);
}

int Diffuser_Cooling_vH1(const ProjectState& s, CeilingSeries series, float& vH1) {
  const double h1 = static_cast<double>(s.Room_Height) - s.Room_OccupiedZoneHeight;
  float r = 0;
  if (series == CeilingSeries::RA5) {
    // Runs before the jet is built, so an RA-5 with no flow reports kCeilingOutOfRange rather than
    // kCeilingNoJet.
    if (int status = Ra5FlowFit(s, r, s.Diffuser_dl, s.Diffuser_db); status != 0) return status;
  }
  CeilingJet jet;
  if (int status = MakeCeilingJet(s, series, JetUse::BetweenDiffusers, jet); status != 0) {
    return status;
  }
  const double half = s.Diffuser_dl * 0.5;
  double w = 0, tau = 0, dv = 0;
  if (int status = JetVelocity(jet, half, w); status != 0) return status;
  if (series != CeilingSeries::RA5) {
    const DecayLevels levels = RegisterDecayLevels(series);
    const auto key = static_cast<float>(w);
    if (key > levels.high) {
      // The one place where a non-zero status comes with a written value: RE-1 /4 at 600 l/s and
      // dl = 3 m has w of about 1.31, above 1.2, and the caller gets that w.
      vH1 = key;
      return kCeilingDecayOutside;
    }
  }
  if (int status = Ratio(s, series, half, tau); status != 0) return status;
  // Also refuses an h1 of zero or less, as when the occupied zone is higher than the room.
  if (int status = BuoyantIncrease(jet, h1, tau, w, dv); status != 0) return status;
  const double u = series == CeilingSeries::RA5
                       ? Ra5DepthDecay(r, h1)
                       : RegisterDepthDecay(series, static_cast<float>(w), h1);
  vH1 = static_cast<float>(std::min(u + dv, jet.vTop));
  return kCeilingValueFound;
}

int Diffuser_Cooling_vL(const ProjectState& s, CeilingSeries series, float& vL, float L, float y) {
  CeilingJet jet;
  if (int status = MakeCeilingJet(s, series, JetUse::ToWall, jet); status != 0) return status;
  // L is the whole path, along the ceiling and down the wall: L = 2.7 and y = 1.2 leave 1.5 m of
  // ceiling.
  const double x = static_cast<double>(L) - y;
  double atL = 0, atX = 0, tau = 0, dv = 0;
  if (int status = JetVelocity(jet, L, atL); status != 0) return status;
  // The buoyant gain starts from the state where the jet turns down, so its velocity and ratio are
  // taken at x, while the base velocity is taken at L. An x inside the origin radius, or negative,
  // ends here with kCeilingNoJet.
  if (int status = JetVelocity(jet, x, atX); status != 0) return status;
  if (int status = Ratio(s, series, x, tau); status != 0) return status;
  if (int status = BuoyantIncrease(jet, y, tau, atX, dv); status != 0) return status;
  vL = static_cast<float>(std::min(atL + dv, jet.vTop));
  return kCeilingValueFound;
}

int Diffuser_tq(const ProjectState& s, CeilingSeries series, float& ratio, float x) {
  // The local double keeps the caller's ratio untouched when Ratio fails.
  double value = 0;
  if (int status = Ratio(s, series, x, value); status != 0) return status;
  ratio = static_cast<float>(value);
  return kCeilingValueFound;
}

}  // namespace mur5::ceiling
