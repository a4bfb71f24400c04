#include "design/grille/grille_placement.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "design/grille/grille_supply.h"
#include "platform/core/text.h"

namespace mur5::grille {
namespace {

using platform::ToStoredFloat;

constexpr double kMaxVelocity = 2.5;  // m/s through the effective area of one grille
constexpr double kMinGap = 0.5;       // m between the grilles of an automatic placement
constexpr double kCeilingGap = 0.11;  // m from the grilles' top edge to the ceiling
constexpr double kMinWallDistance = 0.1;
constexpr double kMinCeilingGap = 0.1;
constexpr double kPlacementTolerance = 0.1;

constexpr terminal::TerminalAxisFields kGrilleRow{
    &ProjectState::Grille_X3, &ProjectState::Grille_X4, &ProjectState::Grille_nb,
    &ProjectState::Grille_db};

// True when `v` (already truncated) can be held by an int.
bool FitsInt(double v) {
  return v >= static_cast<double>(INT_MIN) && v <= static_cast<double>(INT_MAX);
}

// The spacing that `nb` grilles (at least 2) of width `b` leave on the free length `free`.
float SpacingFor(double free, int nb, float b) {
  return ToStoredFloat((free - static_cast<double>(nb) * b) / (nb - 1));
}

}  // namespace

terminal::TerminalAxis RowOf(const ProjectState& s) { return ReadTerminalAxis(s, kGrilleRow); }

void StoreRow(ProjectState& s, const terminal::TerminalAxis& row) {
  terminal::StoreTerminalAxis(s, kGrilleRow, row);
}

std::optional<AutoPlacement> PlaceGrilles(float airFlow, float a0, float b, float h, float width,
                                          float height, int supplyMode, float flowPerGrille) {
  if (!(a0 > 0) || !std::isfinite(airFlow)) return std::nullopt;
  auto velocity = [&](long long nb) {
    return ToStoredFloat(static_cast<double>(airFlow) / static_cast<double>(nb) * 0.001 / a0);
  };
  // The velocity falls as the count rises, so the first count at most 2.5 m/s is the exact
  // quotient rounded up, or next to it where the float rounding of the velocity decides.
  const double estimate = std::ceil(static_cast<double>(airFlow) * 0.001 / (a0 * kMaxVelocity));
  if (!(estimate <= INT_MAX)) return std::nullopt;
  long long nb = std::max(1LL, static_cast<long long>(estimate));
  while (nb > 1 && velocity(nb - 1) <= kMaxVelocity) --nb;
  while (velocity(nb) > kMaxVelocity) {
    if (nb >= INT_MAX) return std::nullopt;
    ++nb;
  }

  const int count = static_cast<int>(nb);
  const float gap =
      ToStoredFloat((static_cast<double>(width) - count * static_cast<double>(b)) / count);
  if (!(gap >= kMinGap)) return std::nullopt;

  AutoPlacement placed;
  placed.row.start = ToStoredFloat(gap / 2.0);
  placed.row.end = placed.row.start;
  placed.row.count = count;
  placed.row.spacing = count == 1 ? 0.0f : gap;
  placed.mountHeight =
      ToStoredFloat(static_cast<double>(height) - static_cast<double>(h) / 2.0 - kCeilingGap);
  placed.flowPerGrille = flowPerGrille;
  FlowPerGrille(airFlow, count, supplyMode, placed.flowPerGrille);
  return placed;
}

platform::FailedCheck NoPlacementMessage() {
  return platform::FailedCheck{
      "Не найден вариант  размещения для заданных условий. Выберите больший размер и повторите "
      "размещение.",
      "Предупреждение", platform::MsgIcon::Warning, ""};
}

std::optional<int> TypedGrilleCount(double typed) { return terminal::TypedTerminalCount(typed); }

CountSolved SolveGrilleCount(float width, float b, terminal::TerminalAxis& row) {
  if (row.count == 1) {
    if (row.spacing != 0) return CountSolved::AskOneGrille;
    row.end = ToStoredFloat(static_cast<double>(width) - row.start - b);
    return CountSolved::OneGrilleAtX3;
  }
  if (row.count < 1) return CountSolved::NoGrilles;
  row.spacing = SpacingFor(static_cast<double>(width) - row.start - row.end, row.count, b);
  return row.spacing >= kMinGrilleSpacing ? CountSolved::Spaced : CountSolved::TooClose;
}

void CentreOneGrille(float width, float b, terminal::TerminalAxis& row) {
  row.start = ToStoredFloat((static_cast<double>(width) - b) / 2.0);
  row.end = row.start;
  row.count = 1;
  row.spacing = 0;
}

const char* const kOneGrilleQuestion =
    "Тарво MUR разместила одну решетку. Нажмите OK, чтобы продолжить !";
const char* const kOneGrilleCaption = "Предупреждение";

platform::FailedCheck MinimumSpacingMessage(const char* focus) {
  return platform::InputCheckFailed(
      platform::Format("Минимальное расстояние между решетками %1.1fм !", kMinGrilleSpacing),
      focus);
}

bool SolveGrilleSpacing(float typed, float width, float b, terminal::TerminalAxis& row) {
  if (!(typed >= 0)) return false;
  const double free = static_cast<double>(width) - row.start - row.end;
  terminal::TerminalAxis solved = row;
  const double rest = free - b;  // the length left after the first grille
  if (typed == 0 || rest <= 0) {
    solved.count = 1;
  } else {
    const double step = static_cast<double>(typed) + b;
    if (!(step > 0)) return false;
    const double q = rest / step;
    if (!std::isfinite(q) || !FitsInt(std::ceil(q) + 1)) return false;
    const int floorCount = static_cast<int>(std::floor(q)) + 1;
    const int ceilCount = static_cast<int>(std::ceil(q)) + 1;
    // One grille has no spacing: a one-grille candidate is never chosen.
    const float floorSpacing = floorCount > 1 ? SpacingFor(free, floorCount, b) : 0.0f;
    const float ceilSpacing = ceilCount > 1 ? SpacingFor(free, ceilCount, b) : 0.0f;
    if (floorSpacing >= kMinGrilleSpacing && ceilSpacing >= kMinGrilleSpacing) {
      const double floorMiss = std::fabs(static_cast<double>(floorSpacing) - typed);
      const double ceilMiss = std::fabs(static_cast<double>(ceilSpacing) - typed);
      solved.count = floorMiss >= ceilMiss ? ceilCount : floorCount;
    }
  }
  if (solved.count == 1) {
    solved.end = ToStoredFloat(static_cast<double>(width) - solved.start - b);
    solved.spacing = 0;
  } else if (solved.count >= 2) {
    solved.spacing = SpacingFor(free, solved.count, b);
  }
  row = solved;
  return true;
}

std::optional<platform::FailedCheck> LowerWallDistanceCheck(const ProjectState& s) {
  if (s.Grille_X3 >= kMinWallDistance) return std::nullopt;
  return platform::InputCheckFailed(
      "Минимальное расстояние от нижней стены (по плану) до решетки - 0,1м !", "Edit92");
}

std::optional<platform::FailedCheck> UpperWallDistanceCheck(const ProjectState& s) {
  if (s.Grille_X4 >= kMinWallDistance) return std::nullopt;
  return platform::InputCheckFailed(
      "Минимальное расстояние от верхней стены (по плану) до решетки - 0,1м !", "Edit93");
}

std::optional<platform::FailedCheck> MountHeightCheck(const ProjectState& s) {
  const double gap = static_cast<double>(s.Room_Height) - s.Grille_MountHeight -
                     static_cast<double>(s.Grille_H) / 2.0;
  if (gap >= kMinCeilingGap) return std::nullopt;
  return platform::InputCheckFailed("Минимальное расстояние от потолка до решетки - 0,1м !",
                                    "Edit96");
}

int Grille_PlacementCheck(const ProjectState& s) {
  const int nb = s.Grille_nb;
  // A row that cannot stand in the wall does not fit it, whatever its total. The comparisons
  // are the quiet ones: a value that is not a number fails them without a floating-point fault.
  if (nb < 0 || std::isless(s.Grille_X3, 0.0f) || std::isless(s.Grille_X4, 0.0f) ||
      (nb > 1 && std::isless(s.Grille_db, 0.0f))) {
    return 0;
  }
  const double total = static_cast<double>(nb) * s.Grille_B + s.Grille_X3 +
                       (static_cast<double>(nb) - 1) * s.Grille_db + s.Grille_X4;
  const double width = s.Room_Width;
  return std::isless(width - kPlacementTolerance, total) &&
                 std::isless(total, width + kPlacementTolerance)
             ? 1
             : 0;
}

}  // namespace mur5::grille
