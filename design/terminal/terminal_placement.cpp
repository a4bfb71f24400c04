#include "design/terminal/terminal_placement.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/text.h"

namespace mur5::terminal {
namespace {

using platform::ToStoredFloat;

bool FitsInt(double v) {
  return v >= static_cast<double>(INT_MIN) && v <= static_cast<double>(INT_MAX);
}

constexpr TerminalAxisFields kDiffuserLength{&ProjectState::Diffuser_X1, &ProjectState::Diffuser_X2,
                                             &ProjectState::Diffuser_nl,
                                             &ProjectState::Diffuser_dl};
constexpr TerminalAxisFields kDiffuserWidth{&ProjectState::Diffuser_X3, &ProjectState::Diffuser_X4,
                                            &ProjectState::Diffuser_nb, &ProjectState::Diffuser_db};

}  // namespace

double AxisFreeLength(float extent, const TerminalAxis& axis) {
  return static_cast<double>(extent) - axis.start - axis.end;
}

float AxisSpacing(double free, int count, float unit) {
  return ToStoredFloat((free - count * static_cast<double>(unit)) / (count - 1));
}

TerminalAxis ReadTerminalAxis(const ProjectState& s, const TerminalAxisFields& fields) {
  return TerminalAxis{s.*fields.start, s.*fields.end, s.*fields.count, s.*fields.spacing};
}

void StoreTerminalAxis(ProjectState& s, const TerminalAxisFields& fields,
                       const TerminalAxis& axis) {
  s.*fields.start = axis.start;
  s.*fields.end = axis.end;
  s.*fields.count = axis.count;
  s.*fields.spacing = axis.spacing;
}

TerminalAxis DiffuserLengthAxis(const ProjectState& s) {
  return ReadTerminalAxis(s, kDiffuserLength);
}

TerminalAxis DiffuserWidthAxis(const ProjectState& s) {
  return ReadTerminalAxis(s, kDiffuserWidth);
}

void StoreDiffuserLengthAxis(ProjectState& s, const TerminalAxis& axis) {
  StoreTerminalAxis(s, kDiffuserLength, axis);
}

void StoreDiffuserWidthAxis(ProjectState& s, const TerminalAxis& axis) {
  StoreTerminalAxis(s, kDiffuserWidth, axis);
}

std::optional<int> TypedTerminalCount(double typed) {
  const double count = std::trunc(typed);
  if (!FitsInt(count)) return std::nullopt;
  return static_cast<int>(count);
}

TerminalCountSolved SolveTerminalCount(float extent, double minSpacing, TerminalAxis& axis,
                                       float unit) {
  if (axis.count == 1) {
    if (axis.spacing != 0) return TerminalCountSolved::AskOne;
    axis.end = ToStoredFloat(static_cast<double>(extent) - axis.start - unit);
    return TerminalCountSolved::OneAtStart;
  }
  if (axis.count < 1) return TerminalCountSolved::NoTerminals;
  axis.spacing = AxisSpacing(AxisFreeLength(extent, axis), axis.count, unit);
  return axis.spacing >= minSpacing ? TerminalCountSolved::Spaced : TerminalCountSolved::TooClose;
}

void CentreOneTerminal(float extent, TerminalAxis& axis, float unit) {
  axis.start = ToStoredFloat((static_cast<double>(extent) - unit) * 0.5);
  axis.end = axis.start;
  axis.count = 1;
  axis.spacing = 0;
}

std::optional<SpacingCandidates> SpacingCandidatesFor(double free, float typed, float unit) {
  // A typed spacing of −unit leaves no divisor.
  const double divisor = static_cast<double>(typed) + unit;
  if (divisor == 0) return std::nullopt;
  const double q = (free - unit) / divisor;
  if (!std::isfinite(q) || !FitsInt(std::floor(q)) || !FitsInt(std::ceil(q) + 1)) {
    return std::nullopt;
  }
  SpacingCandidates c;
  c.floorCount = std::max(1, static_cast<int>(std::floor(q)) + 1);
  c.ceilCount = std::max(1, static_cast<int>(std::ceil(q)) + 1);
  c.floorSpacing = c.floorCount > 1 ? AxisSpacing(free, c.floorCount, unit) : 0.0f;
  c.ceilSpacing = c.ceilCount > 1 ? AxisSpacing(free, c.ceilCount, unit) : 0.0f;
  return c;
}

namespace {

// The count whose spacing comes closest to `typed` (at least 1), or nullopt when the choice
// gives none: no candidates, or (with a least spacing) a candidate spacing below it.
std::optional<int> ClosestCount(float typed, double free, const SpacingChoice& choice) {
  if (typed == 0 || (choice.oneWhenNoRoom && !(free - choice.unit > 0))) return 1;
  const std::optional<SpacingCandidates> c = SpacingCandidatesFor(free, typed, choice.unit);
  if (!c) return std::nullopt;
  if (choice.leastSpacing > 0 &&
      !(c->floorSpacing >= choice.leastSpacing && c->ceilSpacing >= choice.leastSpacing)) {
    return std::nullopt;
  }
  const double floorMiss = std::fabs(static_cast<double>(c->floorSpacing) - typed);
  const double ceilMiss = std::fabs(static_cast<double>(c->ceilSpacing) - typed);
  return floorMiss < ceilMiss ? c->floorCount : c->ceilCount;
}

}  // namespace

TerminalSpacingSolved SolveTerminalSpacing(float typed, float extent, TerminalAxis& axis,
                                           const SpacingChoice& choice) {
  const double free = AxisFreeLength(extent, axis);
  std::optional<int> chosen = ClosestCount(typed, free, choice);
  if (!chosen) {
    if (choice.leastSpacing <= 0) return TerminalSpacingSolved::Refused;
    chosen = axis.count;  // no choice made: the stored count stays
  }
  const int count = *chosen;
  if (count < 1) return TerminalSpacingSolved::Refused;
  if (count == 1) {
    if (choice.askBeforeOne && axis.spacing != 0) return TerminalSpacingSolved::AskOne;
    axis.count = 1;
    axis.end = ToStoredFloat(static_cast<double>(extent) - axis.start - choice.unit);
    axis.spacing = 0;
    return TerminalSpacingSolved::OneAtStart;
  }
  axis.count = count;
  axis.spacing = AxisSpacing(free, count, choice.unit);
  return TerminalSpacingSolved::Spaced;
}

int TerminalAxisCheck(float extent, const TerminalAxis& axis, float unit, double tolerance) {
  const double total = (static_cast<double>(axis.count) - 1) * axis.spacing +
                       static_cast<double>(axis.start) + axis.end +
                       static_cast<double>(axis.count) * unit;
  const double length = extent;
  // The quiet comparisons: a total that is not a number fails them without a fault.
  return std::isless(length - tolerance, total) && std::isless(total, length + tolerance) ? 1 : 0;
}

int Diffuser_PlacementCheck(const ProjectState& s) {
  return TerminalAxisCheck(s.Room_Length, DiffuserLengthAxis(s));
}

platform::FailedCheck InconsistentPlacementMessage() {
  return platform::InputCheckFailed("Несогласованное размещение !", "");
}

}  // namespace mur5::terminal
