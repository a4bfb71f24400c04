#include "design/grille/grille_checks.h"

namespace mur5 {

std::optional<platform::FailedCheck> JetAngleCheck(const ProjectState& s) {
  // Grille types by their position in the type list: 2 is PN-6, 3 is PN-7.
  if (s.Grille_Type == 2 && s.Grille_JetAngle != 0) {
    return platform::InputCheckFailed("Возможный угол выпуска струи 0° !", "Edit98");
  }
  if (s.Grille_Type == 3 && s.Grille_JetAngle != 15 && s.Grille_JetAngle != -15) {
    return platform::InputCheckFailed("Возможный угол выпуска струи от +15° до -15° !", "Edit98");
  }
  return std::nullopt;
}

}  // namespace mur5
