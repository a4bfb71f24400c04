/*
 * Puts together the printed page of the ceiling nozzle: the table data is fetched first, then the
 * section, the plan and the text blocks are drawn in turn. The print job calls the body back once
 * its page is ready, and a failure travels out of the body as its result. `cases` is only read
 * here, so the window's drawing must have filled it for the same project beforehand.
 */
#include "design/nozzle/ceiling/ceiling_nozzle_report.h"

#include "design/nozzle/ceiling/ceiling_nozzle_heating.h"
#include "design/nozzle/ceiling/ceiling_nozzle_picture.h"
#include "design/nozzle/ceiling/ceiling_nozzle_results_text.h"
#include "design/nozzle/nozzle_pressure_drop.h"
#include "design/nozzle/nozzle_printed_styles.h"
#include "design/nozzle/nozzle_report.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_section_frame.h"
#include "design/report/report_blocks.h"
#include "design/report/report_page_frame.h"

namespace mur5::ceiling_nozzle {
namespace {

// The velocities where the routine gives them, then the warm jet's throw where it gives one.
report::ReportLines JetLines(const ProjectState& s, const nozzle::NozzleJetCases& cases,
                             bool heating) {
  report::ReportLines lines;
  float vH1 = 0, vH2 = 0;
  // A status of 0 means that both velocities were set. With any other status the lines are left
  // out and the later results move up, since no blank line is kept for them.
  if (CeilingJetVelocities(s, cases, vH1, vH2) == 0) {
    lines = nozzle::NozzleReportVelocityLines(vH1, vH2);
  }
  float h1 = 0, h1max = 0;
  // The throw is asked for only when heating, as the test of `heating` comes first; it is appended
  // after the velocities to keep the printed order.
  if (heating && Calculate_Heating_maxthrow(s, h1, h1max) == 0) {
    for (report::ReportLine& line :
         report::ReportLinesOfText(ThrowLines(h1, h1max, s.Room_Height))) {
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

}  // namespace

void DrawPrintedCeilingNozzleSection(report::ReportPage& page, const ProjectState& s,
                                     const nozzle::NozzleJetCases& cases) {
  const auto drawing = CeilingNozzleDrawingOf(s);
  if (!drawing) return;
  section::SectionTarget target{page.Canvas(),
                                nozzle::PrintedNozzleSectionStyle(page, nozzle::kCeilingNozzleGrid),
                                nozzle::PrintedNozzleSectionPens(s.Room_OccupiedZoneHeight)};
  page.SetFontHeight(report::kReportNumberFont);
  const section::DrawnSection frame = nozzle::DrawNozzleFrame(target, s, *drawing);
  // The jets are placed by the frame's geometry, so without a frame there is nothing to draw them
  // on.
  if (!frame) return;
  // Narrower than the window's check, which passes both limits.
  const std::optional<float> veff = nozzle::OutletVelocity(s);
  // Both limits are exclusive, and the negated form also turns away a NaN. For example 60 l/s
  // through 0.0050265 m² gives 11.94 m/s and draws the jets, while 60 l/s through 0.02 m² gives 3
  // m/s and leaves the frame alone on the page.
  if (!veff || !(*veff > 3 && *veff < 35)) return;
  DrawCeilingNozzleCase(target, *frame, s, cases);
}

platform::Result<void> DrawCeilingNozzleReport(report::ReportPage& page, const ProjectState& s,
                                               const nozzle::NozzleJetCases& cases,
                                               const lookup::TableSource& tables) {
  // The data first: a table that cannot be read leaves the page undrawn.
  const auto data = nozzle::NozzleDataOf(nozzle::NozzleWindow::Ceiling, s, s.Nozzle_X1, tables);
  if (!data) return std::unexpected(data.error());
  const bool heating = nozzle::IsHeatingSupply(s);

  // The place is given in fractions of the page: on 4800 x 6800 pixels it is x = 432 and y = 1088.
  ReportHeading(page, 0.09, 0.16, report::kReportSectionHeading);
  DrawPrintedCeilingNozzleSection(page, s, cases);
  nozzle::DrawPrintedNozzlePlacement(page, s);
  nozzle::DrawNozzleReportBlocks(
      page, s,
      {.legend = nozzle::NozzleReportLegendOf(nozzle::NozzleWindow::Ceiling),
       .placement = nozzle::NozzleReportPlacementLines(s, true),
       .nozzle = nozzle::NozzleReportSupplyLines(s),
       .heating = heating,
       .results = nozzle::NozzleReportResultLines(s, JetLines(s, cases, heating), *data),
       .resultsLineFont = 0.014});
  return {};
}

bool PrintCeilingNozzleReport(const ProjectState& s, const nozzle::NozzleJetCases& cases) {
  // The result is true even when the logo or a table failed, because the error has already been
  // shown by then; only Cancel gives false. The body takes the default tables.
  return report::PrintReport(
      s,
      report::ReportFrame{.title = report::kResultReportTitle,
                          .layout = report::ReportLayout::Result,
                          .logoLeft = 0.77,
                          .logoRight = 0.97,
                          .logoRequired = true},
      [&](report::ReportPage& page) { return DrawCeilingNozzleReport(page, s, cases); });
}

}  // namespace mur5::ceiling_nozzle
