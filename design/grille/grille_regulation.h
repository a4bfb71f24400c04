#pragma once
// The flow regulator fitted to a grille (Grille_Regulator: T, F or E) and its opening
// (Grille_Opening, %), set on the regulation page with a track bar: position p gives the
// opening 100 − p %.

#include <optional>
#include <string>

namespace mur5::grille {

inline constexpr int kRegulatorT = 0;
inline constexpr int kRegulatorF = 1;
inline constexpr int kRegulatorE = 2;

// What choosing a regulator kind sets: the opening, the track bar and which controls work.
struct RegulatorSettings {
  float opening = 0;  // Grille_Opening, %
  int trackMin = 0;   // track bar range and position
  int trackMax = 0;
  int trackPosition = 0;
  bool trackEnabled = false;         // T has a fixed opening of 50 %
  bool ductVelocityEnabled = false;  // only E depends on the duct velocity
};

// The settings of kind T (50 %, fixed), F or E (100 %, adjustable down to 25 %); nullopt for
// any other value (a damaged project file), which changes nothing.
std::optional<RegulatorSettings> RegulatorKindSettings(int kind);

// The opening (%) at track bar position `position`: 100 − position.
float OpeningAtTrackPosition(int position);

// The opening as the page shows it: a whole number, a blank and "%" ("50 %").
std::string OpeningText(float opening);

}  // namespace mur5::grille
