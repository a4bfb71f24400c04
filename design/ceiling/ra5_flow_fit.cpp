/*
 * Turns a flow per diffuser and two spacings into the value r, and r with a depth into a velocity.
 * Ra5FlowFit picks the size's constant table by size index, and FlowFit evaluates it at the two
 * grid flows around the actual flow and interpolates. Ra5DepthDecay then reads a velocity from a
 * separate curve family, with r selecting the curve. The tables are constant and r is written only
 * on success, so callers must check the status before passing r on.
 */
#include "design/ceiling/ra5_flow_fit.h"

#include <array>
#include <cmath>
#include <span>

#include "design/ceiling/ceiling_status.h"
#include "design/lookup/band.h"
#include "design/lookup/curve_family.h"

namespace mur5::ceiling {
namespace {

// One grid flow of a fit: the exponent factor a (1/m) and the level K, for db ≥ 4 m and for
// db < 4 m.
struct FitPoint {
  // Must rise from row to row; the first and last rows set the accepted flow range.
  double q;  // l/s
  double aWide, kWide;
  double aNarrow, kNarrow;
};
using Fit = std::array<FitPoint, 6>;

constexpr Fit kFit300 = {{
    {40, 2.49, 0.03, 2.49, 0.07},
    {50, 2.21, 0.056, 2.37, 0.095},
    {60, 2.02, 0.079, 2.12, 0.125},
    {70, 1.84, 0.095, 1.96, 0.147},
    {90, 1.81, 0.133, 1.82, 0.195},
    {110, 1.77, 0.179, 1.71, 0.259},
}};
constexpr Fit kFit400 = {{
    {60, 1.82, 0.07, 2.5, 0.081},
    {80, 1.8, 0.103, 2.35, 0.121},
    {100, 1.78, 0.136, 2.11, 0.159},
    {125, 1.76, 0.18, 1.97, 0.204},
    {150, 1.74, 0.22, 1.81, 0.25},
    {175, 1.71, 0.26, 1.73, 0.295},
}};
constexpr Fit kFit500 = {{
    {70, 2.41, 0.04, 2.45, 0.078},
    {90, 2.16, 0.07, 2.24, 0.11},
    {125, 1.99, 0.111, 2.09, 0.16},
    {150, 1.83, 0.138, 1.93, 0.2},
    {180, 1.8, 0.174, 1.81, 0.25},
    {210, 1.76, 0.213, 1.73, 0.305},
}};
constexpr Fit kFit600 = {{
    {100, 2.39, 0.061, 2.41, 0.104},
    {125, 2.18, 0.087, 2.17, 0.135},
    {150, 2.0, 0.112, 2.03, 0.165},
    {200, 1.83, 0.154, 1.83, 0.23},
    {250, 1.79, 0.2, 1.8, 0.3},
    {300, 1.76, 0.253, 1.76, 0.383},
}};

constexpr double kEuler = 2.71828;  // as the fits were made
constexpr double kWideRows = 4;     // m: db from which the rows count as far apart

// The depth-decay curves u(j)(y) = c · exp(−y / t) + d of r(j).
constexpr std::array<lookup::DecayCurve, 8> kDecay = {{
    {0.03, 0.78338, 0.62002, 0},
    {0.05, 1.00984, 0.60598, 0.0055},
    {0.07, 1.50485, 0.5174, 0.02346},
    {0.1, 1.56973, 0.57836, 0.03559},
    {0.15, 2.31065, 0.56908, 0.06795},
    {0.2, 2.77797, 0.58609, 0.09879},
    {0.25, 2.46738, 0.70223, 0.10201},
    {0.3, 3.38803, 0.68005, 0.11937},
}};

// r falls as dl grows, reaches 0 at dl = 11 / a and is negative beyond: a = 2.49 gives 4.42 m.
double FitValue(const FitPoint& p, double dl, bool wide) {
  const double a = wide ? p.aWide : p.aNarrow;
  const double k = wide ? p.kWide : p.kNarrow;
  return k * (1 - std::pow(kEuler, a * dl - 11));
}

int FlowFit(const Fit& fit, const ProjectState& s, float& r, float dl, float db) {
  std::array<double, 6> flows{};
  for (size_t k = 0; k < fit.size(); ++k) flows[k] = fit[k].q;
  std::optional<lookup::Band> band = lookup::FindBand(flows, s.Diffuser_FlowPerDiffuser);
  // Leaves r untouched; the fits are not extrapolated.
  if (!band) return kCeilingOutOfRange;
  // Without the test for 0, a single row would take the narrow constants: size 300 at 60 l/s and
  // dl 3 m would give 0.124, not 0.078.
  const bool wide = db == 0 || db >= kWideRows;
  const auto low = static_cast<float>(FitValue(fit[band->row], dl, wide));
  // An exact grid flow needs no upper row, and the last one has none. At 55 l/s, size 300, dl 3 m:
  // rows 50 and 60 give 0.0553 and 0.0784, so r = 0.0669.
  const auto high = band->exact ? low : static_cast<float>(FitValue(fit[band->row + 1], dl, wide));
  r = lookup::InterpolateRows(low, high, s.Diffuser_FlowPerDiffuser, *band,
                              lookup::Interpolation::ProductFirst);
  return kCeilingValueFound;
}

}  // namespace

// Does not look at Diffuser_SizeIndex, so a direct caller must choose the function that matches
// the size.
int Diffuser_300_rval(const ProjectState& s, float& r, float dl, float db) {
  return FlowFit(kFit300, s, r, dl, db);
}
int Diffuser_400_rval(const ProjectState& s, float& r, float dl, float db) {
  return FlowFit(kFit400, s, r, dl, db);
}
int Diffuser_500_rval(const ProjectState& s, float& r, float dl, float db) {
  return FlowFit(kFit500, s, r, dl, db);
}
int Diffuser_600_rval(const ProjectState& s, float& r, float dl, float db) {
  return FlowFit(kFit600, s, r, dl, db);
}

int Ra5FlowFit(const ProjectState& s, float& r, float dl, float db) {
  switch (s.Diffuser_SizeIndex) {
    case 0:
      return Diffuser_300_rval(s, r, dl, db);
    case 1:
      return Diffuser_400_rval(s, r, dl, db);
    case 2:
      return Diffuser_500_rval(s, r, dl, db);
    case 3:
    case 4:
      return Diffuser_600_rval(s, r, dl, db);
    default:
      return kCeilingUnknownProduct;
  }
}

// A negative r, from a wide dl, takes the first curve. At 1.2 m, r = 0.06 lies halfway between
// 0.1449 and 0.1715 m/s: 0.1582 m/s.
float Ra5DepthDecay(float r, double depth) {
  return lookup::CurveFamilyValue(kDecay, lookup::DecayForm::Length, r, depth);
}

}  // namespace mur5::ceiling
