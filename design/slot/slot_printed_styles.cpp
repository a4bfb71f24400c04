/*
 * Turns the shared printed section and plan styles into the slot report's own: each function takes
 * the report's base style for the page and overrides just the fields that differ, so a field left
 * alone here follows the base.
 */
#include "design/slot/slot_printed_styles.h"

#include "design/report/report_blocks.h"

namespace mur5::slot {

section::SectionFrameStyle PrintedSlotSectionStyle(const report::ReportPage& page) {
  const double W = page.Width(), H = page.Height();
  section::SectionFrameStyle s = report::PrintedSectionStyle(page);
  s.nominalWidth = 0.73 * W;
  s.outlinePen = {platform::colors::Maroon, 3, platform::PenStyle::Solid};
  s.gridPen = s.outlinePen;
  s.zonePen = {platform::colors::Red, 3, platform::PenStyle::Solid};
  s.heightNumbersDy = -0.01 * H;
  s.mountLabelDy = -0.015 * H;
  s.zoneLabel = false;
  s.mountLabel = false;
  s.flowLabel = false;
  s.flowPerMetre = true;
  s.grid = kPrintedSlotGrid;
  // The style is passed in as filled so far, so this stays after the assignments above.
  s.heightCap = report::PrintedSectionHeightCap(page, s, 0.34);
  return s;
}

plan::PlanFrameStyle PrintedSlotPlanStyle(bool ceiling) {
  plan::PlanFrameStyle s = report::PrintedPlanStyle(
      ceiling ? report::ReportPlanNumbers{.upNumbersDx = 0.025, .liftByStep = false}
              : report::ReportPlanNumbers{});
  s.outlinePen = {platform::colors::Maroon, 3, platform::PenStyle::Solid};
  s.gridPen = s.outlinePen;
  // The wall elevation keeps the base grid and number offsets.
  if (ceiling) {
    s.acrossNumbersDy = 0.005;
    s.grid.across = kPrintedSlotGrid.length;  // 5 m apart from 39.9 m
  }
  return s;
}

}  // namespace mur5::slot
