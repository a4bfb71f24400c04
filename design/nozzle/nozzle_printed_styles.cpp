/*
 * Adapts the reports' common section style to the nozzle pages and picks the pen width for what is
 * drawn after the frame.
 */
#include "design/nozzle/nozzle_printed_styles.h"

#include "design/report/report_blocks.h"

namespace mur5::nozzle {

section::SectionFrameStyle PrintedNozzleSectionStyle(const report::ReportPage& page,
                                                     const section::GridPolicy& grid) {
  const double H = page.Height();
  section::SectionFrameStyle s = report::PrintedSectionStyle(page);
  s.nominalWidth = 0.73 * page.Width();
  s.heightCap = report::PrintedSectionHeightCap(page, s, 0.34);
  // Copies the outline pen as it stands, so a change to outlinePen belongs above this line.
  s.gridPen = s.outlinePen;
  s.numberColor = platform::colors::Maroon;
  s.zoneLabel = false;
  s.mountLabel = false;
  s.flowLabelDy = -0.015 * H;
  s.flowLabelColor = platform::colors::Red;
  s.grid = grid;
  return s;
}

section::SectionPens PrintedNozzleSectionPens(float zoneHeight) {
  // A NaN height fails the comparison and takes 4, as zero does.
  return section::PensOfWidth(zoneHeight > 0 ? 3 : 4);
}

}  // namespace mur5::nozzle
