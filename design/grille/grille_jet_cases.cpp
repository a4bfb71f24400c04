/*
 * Turns the stored project into the inputs of the jet formulas and of the section frame, and finds
 * the first value that rules a jet out. MakeGrilleJet does no checking of its own, so
 * JetInputCheck has to come before it.
 */
#include "design/grille/grille_jet_cases.h"

namespace mur5::grille {

GrilleJet MakeGrilleJet(const ProjectState& s) {
  GrilleJet j{section::RoomJetOf(s)};
  j.Hm = s.Grille_MountHeight;
  j.outlet.width = s.Grille_B;
  j.outlet.height = s.Grille_H;
  j.outlet.area = s.Grille_A0;
  j.outlet.angle = s.Grille_JetAngle;
  j.outlet.flow = s.Grille_FlowPerGrille;
  j.outlet.y = s.Grille_MountHeight;
  // The outlet must be filled in by now, and the decay law on the next line needs the veff found
  // here.
  j.q = section::ComputeJetQuantities(j.outlet);
  j.law = section::GrilleDecay(j.outlet, j.q.veff);
  return j;
}

section::SectionInputs GrilleSectionInputs(const ProjectState& s) {
  return section::SectionInputs{s.Room_Length, s.Room_Height, s.Room_OccupiedZoneHeight,
                                s.Grille_MountHeight, s.Grille_FlowPerGrille};
}

std::optional<platform::FailedCheck> JetInputCheck(const ProjectState& s) {
  auto fails = [](const char* text) { return platform::InputCheckFailed(text, ""); };
  // Written as !(x > 0), not x <= 0, so that a NaN is refused too.
  if (!(s.Room_Length > 0)) return fails("Определите длину помещения !");
  if (!(s.Room_Height > 0)) return fails("Определите высоту помещения !");
  if (!(s.Grille_B > 0) || !(s.Grille_H > 0) || !(s.Grille_A0 > 0)) {
    return fails("Выберите размер решетки !");
  }
  if (!(s.Grille_FlowPerGrille > 0)) return fails("Определите расход воздуха через решетку !");
  if (!(s.Room_Temperature + 273.0 > 0))
    return fails("Определите оптимальную температуру помещения !");
  return std::nullopt;
}

}  // namespace mur5::grille
