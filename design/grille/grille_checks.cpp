/*
 * Refuses a stored jet angle that the grille type cannot blow. The comparisons are exact, without
 * tolerance or rounding, so with kGrillePn7 an angle of 14.9 fails just as 0 does.
 */
#include "design/grille/grille_checks.h"

#include "design/grille/grille_catalogue.h"

namespace mur5::grille {

std::optional<platform::FailedCheck> JetAngleCheck(const ProjectState& s) {
  if (s.Grille_Type == kGrillePn6 && s.Grille_JetAngle != 0) {
    return platform::InputCheckFailed("Возможный угол выпуска струи 0° !", "Edit98");
  }
  if (s.Grille_Type == kGrillePn7 && s.Grille_JetAngle != 15 && s.Grille_JetAngle != -15) {
    return platform::InputCheckFailed("Возможный угол выпуска струи от +15° до -15° !", "Edit98");
  }
  return std::nullopt;
}

}  // namespace mur5::grille
