#include "design/terminal/terminal_placement.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/text.h"

namespace mur5 {
namespace {

using platform::ToStoredFloat;

constexpr double kPlacementTolerance = 0.001;

bool FitsInt(double v) { return v >= static_cast<double>(INT_MIN) && v <= static_cast<double>(INT_MAX); }

}  // namespace

double AxisFreeLength(float extent, const TerminalAxis& axis) {
  return static_cast<double>(extent) - axis.start - axis.end;
}

float AxisSpacing(double free, int count) { return ToStoredFloat(free / (count - 1)); }

TerminalAxis DiffuserLengthAxis(const ProjectState& s) {
  return TerminalAxis{s.Diffuser_X1, s.Diffuser_X2, s.Diffuser_nl, s.Diffuser_dl};
}

TerminalAxis DiffuserWidthAxis(const ProjectState& s) {
  return TerminalAxis{s.Diffuser_X3, s.Diffuser_X4, s.Diffuser_nb, s.Diffuser_db};
}

void StoreDiffuserLengthAxis(ProjectState& s, const TerminalAxis& axis) {
  s.Diffuser_X1 = axis.start;
  s.Diffuser_X2 = axis.end;
  s.Diffuser_nl = axis.count;
  s.Diffuser_dl = axis.spacing;
}

void StoreDiffuserWidthAxis(ProjectState& s, const TerminalAxis& axis) {
  s.Diffuser_X3 = axis.start;
  s.Diffuser_X4 = axis.end;
  s.Diffuser_nb = axis.count;
  s.Diffuser_db = axis.spacing;
}

TerminalAxis VarDiffuserLengthAxis(const ProjectState& s) {
  return TerminalAxis{s.VarDiffuser_X1, s.VarDiffuser_X2, s.VarDiffuser_nl, s.VarDiffuser_dl};
}

TerminalAxis VarDiffuserWidthAxis(const ProjectState& s) {
  return TerminalAxis{s.VarDiffuser_X3, s.VarDiffuser_X4, s.VarDiffuser_nb, s.VarDiffuser_db};
}

void StoreVarDiffuserLengthAxis(ProjectState& s, const TerminalAxis& axis) {
  s.VarDiffuser_X1 = axis.start;
  s.VarDiffuser_X2 = axis.end;
  s.VarDiffuser_nl = axis.count;
  s.VarDiffuser_dl = axis.spacing;
}

void StoreVarDiffuserWidthAxis(ProjectState& s, const TerminalAxis& axis) {
  s.VarDiffuser_X3 = axis.start;
  s.VarDiffuser_X4 = axis.end;
  s.VarDiffuser_nb = axis.count;
  s.VarDiffuser_db = axis.spacing;
}

std::optional<int> TypedTerminalCount(double typed) {
  const double count = std::trunc(typed);
  if (!FitsInt(count)) return std::nullopt;
  return static_cast<int>(count);
}

TerminalCountSolved SolveTerminalCount(float extent, double minSpacing, TerminalAxis& axis) {
  if (axis.count == 1) {
    if (axis.spacing != 0) return TerminalCountSolved::AskOne;
    axis.end = ToStoredFloat(static_cast<double>(extent) - axis.start);
    return TerminalCountSolved::OneAtStart;
  }
  if (axis.count < 1) return TerminalCountSolved::NoTerminals;
  axis.spacing = AxisSpacing(AxisFreeLength(extent, axis), axis.count);
  return axis.spacing >= minSpacing ? TerminalCountSolved::Spaced : TerminalCountSolved::TooClose;
}

void CentreOneTerminal(float extent, TerminalAxis& axis) {
  axis.start = ToStoredFloat(static_cast<double>(extent) * 0.5);
  axis.end = axis.start;
  axis.count = 1;
  axis.spacing = 0;
}

std::optional<SpacingCandidates> SpacingCandidatesFor(double free, float typed) {
  const double q = free / typed;
  if (!std::isfinite(q) || !FitsInt(std::floor(q)) || !FitsInt(std::ceil(q) + 1)) {
    return std::nullopt;
  }
  SpacingCandidates c;
  c.floorCount = std::max(1, static_cast<int>(std::floor(q)) + 1);
  c.ceilCount = std::max(1, static_cast<int>(std::ceil(q)) + 1);
  c.floorSpacing = c.floorCount > 1 ? AxisSpacing(free, c.floorCount) : 0.0f;
  c.ceilSpacing = c.ceilCount > 1 ? AxisSpacing(free, c.ceilCount) : 0.0f;
  return c;
}

TerminalSpacingSolved SolveTerminalSpacing(float typed, float extent, TerminalAxis& axis) {
  const double free = AxisFreeLength(extent, axis);
  int count = 1;
  if (typed != 0) {
    const std::optional<SpacingCandidates> c = SpacingCandidatesFor(free, typed);
    if (!c) return TerminalSpacingSolved::Refused;
    const double floorMiss = std::fabs(static_cast<double>(c->floorSpacing) - typed);
    const double ceilMiss = std::fabs(static_cast<double>(c->ceilSpacing) - typed);
    count = floorMiss < ceilMiss ? c->floorCount : c->ceilCount;
  }
  if (count == 1) {
    if (axis.spacing != 0) return TerminalSpacingSolved::AskOne;
    axis.count = 1;
    axis.end = ToStoredFloat(static_cast<double>(extent) - axis.start);
    return TerminalSpacingSolved::OneAtStart;
  }
  axis.count = count;
  axis.spacing = AxisSpacing(free, count);
  return TerminalSpacingSolved::Spaced;
}

int TerminalAxisCheck(float extent, const TerminalAxis& axis) {
  const double total = (static_cast<double>(axis.count) - 1) * axis.spacing +
                       static_cast<double>(axis.start) + axis.end;
  const double length = extent;
  // The quiet comparisons: a total that is not a number fails them without a fault.
  return std::isless(length - kPlacementTolerance, total) &&
                 std::isless(total, length + kPlacementTolerance)
             ? 1
             : 0;
}

int Diffuser_PlacementCheck(const ProjectState& s) {
  return TerminalAxisCheck(s.Room_Length, DiffuserLengthAxis(s));
}

platform::FailedCheck InconsistentPlacementMessage() {
  return platform::InputCheckFailed("Несогласованное размещение !", "");
}

}  // namespace mur5
