/*
 * Builds the printed page of the duct nozzle window in two stages: velocities and product data are
 * computed first, then heading, section, floor plan and text blocks are drawn. The section takes
 * the jet case from the flags it is given and does not change them, so those flags must already be
 * decided for this project. Errors from the product data travel back through the page callback to
 * the print routine.
 */
#include "design/nozzle/duct/duct_nozzle_report.h"

#include "design/nozzle/duct/duct_nozzle_cooling.h"
#include "design/nozzle/duct/duct_nozzle_heating.h"
#include "design/nozzle/duct/duct_nozzle_jet.h"
#include "design/nozzle/duct/duct_nozzle_opposite_cooling.h"
#include "design/nozzle/duct/duct_nozzle_opposite_heating.h"
#include "design/nozzle/duct/duct_nozzle_section.h"
#include "design/nozzle/duct/duct_nozzle_results_text.h"
#include "design/nozzle/nozzle_printed_styles.h"
#include "design/nozzle/nozzle_report.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_types.h"
#include "design/report/report_blocks.h"
#include "design/report/report_page_frame.h"

namespace mur5::duct_nozzle {

void DrawPrintedDuctNozzleSection(report::ReportPage& page, const ProjectState& s,
                                  const nozzle::NozzleJetCases& cases) {
  section::SectionTarget target{page.Canvas(), nozzle::PrintedNozzleSectionStyle(page),
                                nozzle::PrintedNozzleSectionPens(s.Room_OccupiedZoneHeight)};
  // False for a mode without ducts too, which is why the one-duct mode is tested separately below.
  const bool opposite = s.Nozzle_Mode == nozzle::kNozzleTwoDucts;
  page.SetFontHeight(report::kReportNumberFont);
  // The frame is drawn ahead of the mode test, so another mode still prints the room section, only
  // without jets.
  const section::DrawnSection frame = DrawDuctNozzleFrame(target, s, opposite);
  if (!frame || (s.Nozzle_Mode != nozzle::kNozzleOneDuct && !opposite)) return;
  const DuctJet jet = MakeDuctJet(s, opposite);
  // The jet routines called here take the finished frame and jet, unlike the window's `Calculate_`
  // routines, which take the whole project and may return a message.
  if (nozzle::IsHeatingSupply(s)) {
    opposite ? DrawOppositeHeatingJets(target, *frame, jet, cases)
             : DrawDuctHeatingJet(target, *frame, jet, cases);
  } else {
    opposite ? DrawOppositeCoolingJets(target, *frame, jet, cases)
             : DrawDuctCoolingJet(target, *frame, jet, cases);
  }
}

platform::Result<void> DrawDuctNozzleReport(report::ReportPage& page, const ProjectState& s,
                                            const nozzle::NozzleJetCases& cases,
                                            const lookup::TableSource& tables) {
  // The results first, in the routines' order: a table that cannot be read leaves the page
  // undrawn.
  report::ReportLines jetLines;
  // Used only when the status is 0; otherwise `jetLines` stays empty and the results block is
  // built without velocity lines.
  float vH1 = 0, vH2 = 0;
  if (DuctJetVelocities(s, vH1, vH2) == 0) {
    jetLines = nozzle::NozzleReportVelocityLines(vH1, vH2);
  }
  const auto data = nozzle::NozzleDataOf(nozzle::NozzleWindow::Duct, s, s.Nozzle_X1, tables);
  // Leaves before the first drawing call; moving any drawing above this point would put a partial
  // body on the page when a table fails.
  if (!data) return std::unexpected(data.error());

  ReportHeading(page, 0.09, 0.16, report::kReportSectionHeading);
  DrawPrintedDuctNozzleSection(page, s, cases);
  nozzle::DrawPrintedNozzlePlacement(page, s);
  nozzle::DrawNozzleReportBlocks(
      page, s,
      {.legend = nozzle::NozzleReportLegendOf(nozzle::NozzleWindow::Duct),
       .placement = nozzle::NozzleReportPlacementLines(s, true),
       .nozzle = nozzle::NozzleReportDuctSupplyLines(s),
       .heating = nozzle::IsHeatingSupply(s),
       .results = nozzle::NozzleReportResultLines(s, jetLines, *data),
       .resultsLineFont = 0.014});
  return {};
}

// The body callback captures `s` and `cases` by reference and passes no tables, so the default
// kept tables serve the print.
bool PrintDuctNozzleReport(const ProjectState& s, const nozzle::NozzleJetCases& cases) {
  return report::PrintReport(
      s,
      report::ReportFrame{.title = report::kResultReportTitle,
                          .layout = report::ReportLayout::Result,
                          .logoRequired = true},
      [&](report::ReportPage& page) { return DrawDuctNozzleReport(page, s, cases); });
}

}  // namespace mur5::duct_nozzle
