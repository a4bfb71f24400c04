/*
 * Puts a nozzle design on a report page as drawings: the room section with its jets, for wall or
 * duct nozzles, and the placement view. Both section functions build a target on the page's
 * canvas, draw the printed frame with it and stop there when no frame comes back or the mode is
 * not theirs. The mode and the sign of the supply temperature difference then pick one jet
 * routine, which receives the frame, the jet and the caller's case flags. The placement function
 * is independent of them and draws the layout and labels over a view that must be laid out first.
 */
#include "design/nozzle/nozzle_report_drawings.h"

#include "design/nozzle/duct_nozzle_cooling.h"
#include "design/nozzle/duct_nozzle_heating.h"
#include "design/nozzle/duct_nozzle_jet.h"
#include "design/nozzle/duct_nozzle_opposite_cooling.h"
#include "design/nozzle/duct_nozzle_opposite_heating.h"
#include "design/nozzle/duct_nozzle_section.h"
#include "design/nozzle/nozzle_plan.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_section_frame.h"
#include "design/nozzle/nozzle_types.h"
#include "design/nozzle/wall_nozzle_cooling.h"
#include "design/nozzle/wall_nozzle_cooling_outline.h"
#include "design/nozzle/wall_nozzle_heating.h"
#include "design/nozzle/wall_nozzle_heating_outline.h"
#include "design/nozzle/wall_nozzle_opposite_cooling.h"
#include "design/nozzle/wall_nozzle_opposite_heating.h"
#include "design/report/report_blocks.h"
#include "platform/core/text.h"

namespace mur5 {
namespace {

using platform::Brush;
using platform::BrushStyle;
using platform::Pen;
using platform::PenStyle;

double D(float v) { return static_cast<double>(v); }

// The target draws straight on the page's canvas, so whatever the section routines do to its pen,
// brush and font stays in effect for later drawing.
section::SectionTarget PrintedNozzleTarget(ReportPage& page, const ProjectState& s) {
  return {page.Canvas(), PrintedNozzleSectionStyle(page),
          PrintedNozzleSectionPens(s.Room_OccupiedZoneHeight)};
}

void DrawWallLabels(ReportPage& page, const PlanFrame& f, const ProjectState& s) {
  platform::Canvas& c = page.Canvas();
  c.font.color = platform::colors::Red;
  c.brush = Brush{platform::colors::White, BrushStyle::Solid};
  page.SetFontHeight(kReportNumberFont);
  const double y = NozzleWallLabelY(f, s);
  using platform::Format;
  // The stored values against 0.1 as stored: an X3 of 0.1 m gets no label.
  if (s.Nozzle_X3 > 0.1f) {
    page.Text(f.x0 + 0.005 * page.Width(), y, Format("X3=%1.1f", D(s.Nozzle_X3)));
  }
  // The label is placed in room coordinates, at the second nozzle: with X3 = 1.5 m and db = 2 m it
  // goes to f.X(3.5). The X3 and X4 labels are tied to the edges of the view instead, by fractions
  // of the page width.
  if (s.Nozzle_db > 0) {
    page.Text(f.X(D(s.Nozzle_X3) + D(s.Nozzle_db)), y, Format("db=%1.1f", D(s.Nozzle_db)));
  }
  if (s.Nozzle_X4 > 0.1f) {
    page.Text(f.x0 + f.drawW - 0.055 * page.Width(), y, Format("X4=%1.1f", D(s.Nozzle_X4)));
  }
}

}  // namespace

void DrawPrintedWallNozzleSection(ReportPage& page, const ProjectState& s,
                                  const NozzleJetCases& cases) {
  section::SectionTarget target = PrintedNozzleTarget(page, s);
  const section::DrawnSection frame = PrintedSectionFrame(page, NozzleSectionInputs(s), target.style);
  if (!frame) return;
  const bool heating = nozzle::IsHeatingSupply(s);
  // The mode is tested after the frame is drawn, so any other mode still prints the room, only
  // without jets.
  if (s.Nozzle_Mode != kNozzleOneWall && s.Nozzle_Mode != kNozzleOppositeWalls) return;
  // The separation text goes where the window writes its flow label, 0.04 H above the room;
  // the page's own flow label is already drawn.
  target.style.flowLabelDy = -0.04 * page.Height();
  const nozzle::WallNozzleJet jet = nozzle::WallNozzleJetOf(s);
  if (s.Nozzle_Mode == kNozzleOneWall) {
    if (heating) {
      DrawHeatingOutline(target, *frame, jet, WallHeatingCaseOf(cases));
    } else {
      DrawCoolingOutline(target, *frame, jet, WallCoolingCaseOf(cases));
    }
  } else if (heating) {
    DrawOppositeHeatingOutlines(target, *frame, jet, cases);
  } else {
    DrawOppositeCoolingOutlines(target, *frame, jet, cases);
  }
}

void DrawPrintedDuctNozzleSection(ReportPage& page, const ProjectState& s,
                                  const NozzleJetCases& cases) {
  section::SectionTarget target = PrintedNozzleTarget(page, s);
  // Decided once, since the frame, the jet and the choice of routine below must agree on whether
  // there is a second duct.
  const bool opposite = s.Nozzle_Mode == kNozzleTwoDucts;
  page.Canvas().font.color = platform::colors::Black;
  page.SetFontHeight(kReportNumberFont);
  const section::DrawnSection frame = DrawDuctNozzleFrame(target, s, opposite);
  if (!frame) return;
  if (s.Nozzle_Mode != kNozzleOneDuct && !opposite) return;
  const DuctJet jet = MakeDuctJet(s, opposite);
  if (nozzle::IsHeatingSupply(s)) {
    if (opposite) {
      duct_nozzle::DrawOppositeHeatingJets(target, *frame, jet, cases);
    } else {
      duct_nozzle::DrawDuctHeatingJet(target, *frame, jet, cases);
    }
  } else if (opposite) {
    duct_nozzle::DrawOppositeCoolingJets(target, *frame, jet, cases);
  } else {
    duct_nozzle::DrawDuctCoolingJet(target, *frame, jet, cases);
  }
}

void DrawPrintedNozzlePlacement(ReportPage& page, const ProjectState& s) {
  static constexpr const char* kHeading = "Размещение сопел :";
  const auto extent = NozzlePlacementExtent(s);
  // Without an extent there is no scale to draw in, so the heading is printed directly; otherwise
  // ReportPlacementView receives it together with the extent.
  if (!extent) {
    ReportHeading(page, 0.09, 0.47, kHeading);
    return;
  }
  const bool wall = IsNozzleWallView(s.Nozzle_Mode);
  const PlanFrame f =
      ReportPlacementView(page, kHeading, *extent, PrintedNozzlePlanStyle(page, wall));
  DrawNozzleLayout(page.Canvas(), f, s, {.penWidth = 3, .ringRadius = 1.4, .boxesOfLines = true});
  // The labels need the scale of a view that was really drawn, and X3, X4 and db are written on
  // the wall view only. They come after the layout so that it cannot cover them.
  if (wall && f.drawn) DrawWallLabels(page, f, s);
  page.Canvas().pen = Pen{platform::colors::Black, 3, PenStyle::Solid};
  page.Canvas().brush = Brush{platform::colors::White, BrushStyle::Solid};
}

}  // namespace mur5
