#include "design/nozzle/nozzle_placement.h"

#include <cmath>

#include "design/nozzle/nozzle_types.h"
#include "platform/core/text.h"

namespace mur5::nozzle {
namespace {

constexpr double kMinSpacingDiameters = 2.5;
constexpr double kLeastCandidateSpacing = 0.1;
constexpr double kMinSideDistance = 0.5;

}  // namespace

terminal::TerminalAxis NozzleWidthAxis(const ProjectState& s) {
  return terminal::TerminalAxis{s.Nozzle_X3, s.Nozzle_X4, s.Nozzle_nb, s.Nozzle_db};
}

void StoreNozzleWidthAxis(ProjectState& s, const terminal::TerminalAxis& axis) {
  s.Nozzle_X3 = axis.start;
  s.Nozzle_X4 = axis.end;
  s.Nozzle_nb = axis.count;
  s.Nozzle_db = axis.spacing;
}

double NozzleMinimumSpacing(float outletDiameter) { return kMinSpacingDiameters * outletDiameter; }

NozzleSpacingSolved SolveNozzleSpacing(float typed, float width, float outletDiameter,
                                       terminal::TerminalAxis& axis) {
  const double span = terminal::AxisFreeLength(width, axis);
  if (typed == 0 || !(span > outletDiameter)) {
    axis.count = 1;
  } else if (const std::optional<terminal::SpacingCandidates> c =
                 terminal::SpacingCandidatesFor(span, typed);
             c && c->floorSpacing >= kLeastCandidateSpacing &&
             c->ceilSpacing >= kLeastCandidateSpacing) {
    const double floorMiss = std::fabs(static_cast<double>(c->floorSpacing) - typed);
    const double ceilMiss = std::fabs(static_cast<double>(c->ceilSpacing) - typed);
    axis.count = floorMiss >= ceilMiss ? c->ceilCount : c->floorCount;
  }
  if (axis.count == 1) {
    axis.end = platform::ToStoredFloat(static_cast<double>(width) - axis.start);
    axis.spacing = 0;
    return NozzleSpacingSolved::One;
  }
  if (axis.count < 1) return NozzleSpacingSolved::NoNozzles;
  axis.spacing = terminal::AxisSpacing(span, axis.count);
  return NozzleSpacingSolved::Spaced;
}

SideDistanceSolved SolveSideDistance(ProjectState& s, bool left) {
  if (s.Nozzle_Mode == kNozzleOneDuct) {
    const float value = left ? s.Nozzle_X1 : s.Nozzle_X2;
    if (!(value >= kMinSideDistance)) return SideDistanceSolved::TooClose;
    float& other = left ? s.Nozzle_X2 : s.Nozzle_X1;
    other = platform::ToStoredFloat(static_cast<double>(s.Room_Length) - value);
    return SideDistanceSolved::OtherFollows;
  }
  if (s.Nozzle_Mode == kNozzleTwoDucts) {
    s.Nozzle_DuctGap =
        platform::ToStoredFloat(static_cast<double>(s.Room_Length) - s.Nozzle_X1 - s.Nozzle_X2);
    return SideDistanceSolved::GapFollows;
  }
  return SideDistanceSolved::Stored;
}

int Nozzle_PlacementCheck(const ProjectState& s) {
  if (terminal::TerminalAxisCheck(s.Room_Width, NozzleWidthAxis(s)) == 0) return 0;
  // Along the length one duct is an axis of one, two ducts one of two with the gap between.
  if (s.Nozzle_Mode == kNozzleOneDuct) {
    return terminal::TerminalAxisCheck(s.Room_Length,
                                       terminal::TerminalAxis{s.Nozzle_X1, s.Nozzle_X2, 1, 0});
  }
  if (s.Nozzle_Mode == kNozzleTwoDucts) {
    return terminal::TerminalAxisCheck(
        s.Room_Length, terminal::TerminalAxis{s.Nozzle_X1, s.Nozzle_X2, 2, s.Nozzle_DuctGap});
  }
  return 1;
}

}  // namespace mur5::nozzle
