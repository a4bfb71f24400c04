/*
 * Draws the two pictures of the printed page, the room section and the plan from above, by giving
 * the shared drawing routines a printed style and pens. Both entry points check the mode first,
 * take the project as const and return the values their drawing leaves, which the caller has to
 * store.
 */
#include "design/round_slot/round_slot_report_drawings.h"

#include "design/round_slot/round_slot_plan.h"
#include "design/round_slot/round_slot_printed_styles.h"
#include "design/round_slot/round_slot_section.h"
#include "design/round_slot/round_slot_types.h"
#include "design/report/report_blocks.h"
#include "design/slot/slot_printed_styles.h"

namespace mur5::round_slot {

constexpr int kPagePen = 3;

section::SectionTarget PrintedRoundSlotTarget(report::ReportPage& page, RoundSlotDrawing drawing) {
  // Chooses between the two printed frames; the paired one also fills the occupied zone white.
  const bool pairs =
      drawing == RoundSlotDrawing::CoolingTwo || drawing == RoundSlotDrawing::CoolingAlternate;
  section::SectionTarget target{page.Canvas(), PrintedRoundSlotSectionStyle(page, pairs),
                                section::PensOfWidth(kPagePen)};
  // Negative is upwards: on a page 4800 px wide the label sits 48 px above the zone's top.
  if (drawing == RoundSlotDrawing::CoolingTwo) target.style.zoneLabelDy = -0.01 * page.Width();
  if (drawing == RoundSlotDrawing::CoolingAlternate) {
    // Read before any drawing, since the width is whatever the page's pen has now. The style's
    // pens and the target's pens must both take it, or the lines would differ in thickness.
    const int width = page.Canvas().pen.width;
    target.style.outlinePen.width = target.style.gridPen.width = width;
    target.style.zonePen.width = width;
    target.pens = section::PensOfWidth(width);
  }
  return target;
}

RoundSlotPictureCases DrawPrintedRoundSlotSection(report::ReportPage& page, const ProjectState& s) {
  RoundSlotPictureCases cases;
  if (!IsRoundSlotMode(s.DuctDiffuser_Mode)) return cases;
  // The cast relies on the enumerators having the mode numbers, and on the check above.
  const auto drawing = static_cast<RoundSlotDrawing>(s.DuctDiffuser_Mode);
  page.Canvas().font.color = platform::colors::Black;
  page.SetFontHeight(report::kReportNumberFont);
  section::SectionTarget target = PrintedRoundSlotTarget(page, drawing);
  // A room the frame refuses leaves the page without a section; the window says why.
  DrawRoundSlotSection(target, s, drawing, cases);
  return cases;
}

RoundSlotPictureCases DrawPrintedRoundSlotPlan(report::ReportPage& page, const ProjectState& s) {
  static constexpr const char* kHeading = "Размещение диффузоров :";
  RoundSlotPictureCases cases;
  if (!IsRoundSlotMode(s.DuctDiffuser_Mode)) {
    // Otherwise ReportPlacementView writes this heading, so here it is drawn separately.
    ReportHeading(page, 0.09, 0.47, kHeading);
    return cases;
  }
  // Draws the plan's grid first and returns the scale for the ducts laid over it: 2160 px for a 10
  // m room is 216 px per metre, so a 0.4 m duct is about 86 px wide.
  const plan::PlanFrame frame = ReportPlacementView(page, kHeading, {s.Room_Length, s.Room_Width},
                                                    slot::PrintedSlotPlanStyle(true));
  DrawRoundSlotPlanDucts(page.Canvas(), frame, s,
                         {.penWidth = kPagePen, .ductColor = kPrintedDuctFill}, cases);
  return cases;
}

}  // namespace mur5::round_slot
