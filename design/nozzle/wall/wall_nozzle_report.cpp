/*
 * Builds the printed result page of the wall nozzles and passes it to the report printer.
 * PrintWallNozzleReport prepares the page frame and a callback; the callback gathers the
 * velocities and table data, then draws the section, the placement and the text blocks. The case
 * flags are read and never decided here, so they must already hold the decision for the same
 * project state, as DrawWallNozzleSection leaves it. The velocities are worked out afresh from the
 * state.
 */
#include "design/nozzle/wall/wall_nozzle_report.h"

#include "design/nozzle/nozzle_printed_styles.h"
#include "design/nozzle/nozzle_report.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_section_frame.h"
#include "design/nozzle/nozzle_types.h"
#include "design/nozzle/wall/wall_nozzle_cooling.h"
#include "design/nozzle/wall/wall_nozzle_cooling_outline.h"
#include "design/nozzle/wall/wall_nozzle_heating.h"
#include "design/nozzle/wall/wall_nozzle_heating_outline.h"
#include "design/nozzle/wall/wall_nozzle_opposite_cooling.h"
#include "design/nozzle/wall/wall_nozzle_opposite_heating.h"
#include "design/nozzle/wall/wall_nozzle_picture.h"
#include "design/nozzle/wall/wall_nozzle_results_text.h"
#include "design/report/report_blocks.h"
#include "design/report/report_page_frame.h"

namespace mur5::wall_nozzle {

void DrawPrintedWallNozzleSection(report::ReportPage& page, const ProjectState& s,
                                  const nozzle::NozzleJetCases& cases) {
  const auto drawing = WallNozzleDrawingOf(s);
  section::SectionTarget target{page.Canvas(), nozzle::PrintedNozzleSectionStyle(page),
                                nozzle::PrintedNozzleSectionPens(s.Room_OccupiedZoneHeight)};
  page.SetFontHeight(report::kReportNumberFont);
  // The fallback value serves the frame only: a mode without a drawing still gets its room
  // printed, and the return below then leaves out the jet.
  const section::DrawnSection frame =
      nozzle::DrawNozzleFrame(target, s, drawing.value_or(nozzle::NozzleDrawing::OneWallCooling));
  // Both dereferences further down rely on this test.
  if (!frame || !drawing) return;
  const WallNozzleJet jet = nozzle::WallNozzleJetOf(s);
  switch (*drawing) {
    case nozzle::NozzleDrawing::OneWallCooling:
      // The page's own flow label is already drawn: the separation text follows it in its row,
      // between the heading and the room.
      DrawCoolingOutline(target, *frame, jet, WallCoolingCaseOf(cases),
                         SeparationPlace::AfterFlowLabel);
      break;
    case nozzle::NozzleDrawing::OneWallHeating:
      DrawHeatingOutline(target, *frame, jet, WallHeatingCaseOf(cases));
      break;
    case nozzle::NozzleDrawing::OppositeWallsCooling:
      DrawOppositeCoolingOutlines(target, *frame, jet, cases);
      break;
    // Only OppositeWallsHeating is left for this branch, as `drawing` comes from
    // WallNozzleDrawingOf.
    default:
      DrawOppositeHeatingOutlines(target, *frame, jet, cases);
  }
}

platform::Result<void> DrawWallNozzleReport(report::ReportPage& page, const ProjectState& s,
                                            const nozzle::NozzleJetCases& cases,
                                            const lookup::TableSource& tables) {
  // The results first, in the routines' order: a table that cannot be read leaves the page
  // undrawn.
  report::ReportLines jetLines;
  float vH1 = 0, vH2 = 0;
  // Any other status leaves jetLines empty, and the page is still printed, just without velocity
  // lines. The zeros above are therefore not reported as results.
  if (WallJetVelocities(s, vH1, vH2) == 0) {
    jetLines = nozzle::NozzleReportVelocityLines(vH1, vH2);
  }
  const auto data = nozzle::NozzleDataOf(nozzle::NozzleWindow::Wall, s, 0, tables);
  if (!data) return std::unexpected(data.error());

  ReportHeading(page, 0.09, 0.16, report::kReportSectionHeading);
  DrawPrintedWallNozzleSection(page, s, cases);
  nozzle::DrawPrintedNozzlePlacement(page, s);
  nozzle::DrawNozzleReportBlocks(
      page, s,
      {.legend = nozzle::NozzleReportLegendOf(nozzle::NozzleWindow::Wall),
       .placement = nozzle::NozzleReportPlacementLines(s, false),
       .nozzle = nozzle::NozzleReportSupplyLines(s),
       .heating = nozzle::IsHeatingSupply(s),
       .results = nozzle::NozzleReportResultLines(s, jetLines, *data),
       .resultsLineFont = 0.015});
  return {};
}

// The flag alone is not enough: the warm pair sets flag 4 too, but there the ceiling case has an
// outline and no message. Opposite walls with flag 4 set give true when cooling and false when
// heating.
bool HasCeilingStrikeMessage(const ProjectState& s, const nozzle::NozzleJetCases& cases) {
  return WallNozzleDrawingOf(s) == nozzle::NozzleDrawing::OppositeWallsCooling &&
         cases.Nozzle_WallJetCase4 != 0;
}

bool PrintWallNozzleReport(const ProjectState& s, const nozzle::NozzleJetCases& cases) {
  report::ReportFrame frame{.title = report::kResultReportTitle,
                            .layout = report::ReportLayout::Result,
                            .logoRequired = true};
  if (HasCeilingStrikeMessage(s, cases)) {
    // Only stored here, for the printing code to run; nothing is shown while the frame is being
    // filled in. It captures nothing, since the message text is a constant.
    frame.beforeJob = [] {
      const platform::FailedCheck m = platform::InputCheckFailed(kCeilingStrikeMessage, "");
      platform::ShowMessage(m.text, m.caption, m.icon);
    };
  }
  // The callback holds `s` and `cases` by reference, so both must stay alive and unchanged until
  // the page has been drawn. Its result carries a table error back to PrintReport.
  return report::PrintReport(
      s, frame, [&](report::ReportPage& page) { return DrawWallNozzleReport(page, s, cases); });
}

}  // namespace mur5::wall_nozzle
