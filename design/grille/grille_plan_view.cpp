/*
 * Turns the stored row into rectangles in metres, which the plan scaffold scales to pixels; the
 * labels read the same project state and don't depend on the drawing.
 */
#include "design/grille/grille_plan_view.h"

#include <algorithm>
#include <vector>

#include "design/project/shown_number.h"
#include "platform/core/text.h"

namespace mur5::grille {

const char* const kGrillePlanHint =
    "Размещение на левой стене ( если смотреть из центра помещения )";

plan::PlanFrame DrawGrillePlanView(platform::Canvas& canvas, const ProjectState& s) {
  const plan::PlanFrame frame = PlanViewFrame(canvas, plan::PlanExtent{s.Room_Width, s.Room_Height},
                                              plan::PlanMargins{0.04, 0.03});
  const double B = s.Grille_B, db = s.Grille_db, x3 = s.Grille_X3;
  // Depths run down from the ceiling and the mounting height is the grille's centre: 3 − 2.79 −
  // 0.1 puts the top at 0.11 m.
  const double top = static_cast<double>(s.Room_Height) - s.Grille_MountHeight -
                     static_cast<double>(s.Grille_H) / 2.0;
  const double bottom = static_cast<double>(s.Room_Height) - s.Grille_MountHeight +
                        static_cast<double>(s.Grille_H) / 2.0;
  // A negative count must become 0 here, or the size_t cast below would request a huge
  // reservation.
  const int count = frame.drawn ? std::clamp(s.Grille_nb, 0, canvas.Width()) : 0;
  std::vector<plan::PlanTerminal> grilles;
  grilles.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // With X3 0.75, B 0.5 and db 1.5, grille 1 spans 2.75 to 3.25 m.
    grilles.push_back(
        plan::PlanTerminal{x3 + i * B + i * db, top, x3 + (i + 1) * B + i * db, bottom});
  }
  plan::DrawPlanTerminals(canvas, frame, grilles);
  return frame;
}

std::array<std::string, 5> GrillePlanLabels(const ProjectState& s) {
  // The count is shown as stored, not clamped as in the drawing.
  return {ShownLine("X3=%1.2fм", static_cast<double>(s.Grille_X3)),
          ShownLine("X4=%1.2fм", static_cast<double>(s.Grille_X4)),
          platform::Format("nb=%d", s.Grille_nb),
          ShownLine("db=%1.2fм", static_cast<double>(s.Grille_db)),
          ShownLine("H=%1.2fм", static_cast<double>(s.Grille_MountHeight))};
}

}  // namespace mur5::grille
