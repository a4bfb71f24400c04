/*
 * Maps a regulator kind to its starting opening and track bar state, and a bar position to an
 * opening; it keeps no state.
 */
#include "design/grille/grille_regulation.h"

#include "platform/core/text.h"

namespace mur5::grille {
namespace {

// Positions 0..75 give the openings 100..25 %.
constexpr int kTrackMax = 75;
constexpr float kFullyOpen = 100;
constexpr float kFixedOpeningT = 50;

}  // namespace

std::optional<RegulatorSettings> RegulatorKindSettings(int kind) {
  switch (kind) {
    case kRegulatorT:
      // Position 50 has to agree with the fixed opening: OpeningAtTrackPosition(50) = 100 − 50 =
      // 50 %.
      return RegulatorSettings{kFixedOpeningT, 0, kTrackMax, 50, false, false};
    case kRegulatorF:
      return RegulatorSettings{kFullyOpen, 0, kTrackMax, 0, true, false};
    case kRegulatorE:
      return RegulatorSettings{kFullyOpen, 0, kTrackMax, 0, true, true};
    default:
      return std::nullopt;
  }
}

float OpeningAtTrackPosition(int position) { return kFullyOpen - static_cast<float>(position); }

std::string OpeningText(float opening) {
  // The sign is appended outside the format string, where it would need doubling.
  return platform::Format("%1.0f", static_cast<double>(opening)) + " %";
}

}  // namespace mur5::grille
