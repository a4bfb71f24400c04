#include "design/grille/grille_report.h"

#include <algorithm>
#include <string>
#include <vector>

#include "design/grille/cooling_jet_outlines.h"
#include "design/grille/grille_catalogue.h"
#include "design/grille/grille_jet_pictures.h"
#include "design/grille/grille_product_status.h"
#include "design/grille/grille_result_text.h"
#include "design/grille/heating_jet_outlines.h"
#include "design/grille/opposite_cooling_jets.h"
#include "design/grille/opposite_heating_jets.h"
#include "design/project/shown_number.h"
#include "design/report/report_blocks.h"
#include "design/report/report_page_frame.h"
#include "design/sound/sound_text.h"
#include "platform/core/numbers.h"
#include "platform/core/services.h"
#include "platform/core/text.h"

namespace mur5::grille {
namespace {

using platform::Format;

using platform::D;

// The section with the jet picture of the result's case, with the pens of width 3; the jets
// keep inside the room.
void DrawJetSection(report::ReportPage& page, const ProjectState& s, const GrilleJetCases& cases) {
  platform::Canvas& canvas = page.Canvas();
  section::SectionTarget target{canvas, PrintedSectionStyle(page), section::PensOfWidth(3)};
  canvas.font.color = platform::colors::Black;
  page.SetFontHeight(report::kReportNumberFont);
  const section::DrawnSection frame =
      section::RoomSectionFrame(target, GrilleSectionInputs(s), target.style);
  if (!frame) return;
  // The warm pictures paint their dotted gaps silver; the texts after them stand on white.
  const platform::Brush brush = canvas.brush;
  const GrilleJet jet = MakeGrilleJet(s);
  if (IsHeatingDesign(s)) {
    if (s.Grille_SupplyMode == 0) DrawHeatingJetCases(target, *frame, jet, cases);
    if (s.Grille_SupplyMode == 1) DrawOppositeHeatingJetCases(target, *frame, jet, cases);
  } else if (s.Grille_SupplyMode == 0) {
    // Case 1's separation text goes below the picture, case 6's above it, in the flow label's
    // row after the label.
    DrawCoolingJetCases(target, *frame, jet, cases,
                        {.x1 = frame->left,
                         .y1 = D(frame->top) + frame->h + 0.02 * page.Height(),
                         .x6 = section::AfterFlowLabel(canvas, *frame),
                         .y6 = frame->top - 0.02 * page.Height()});
  } else if (s.Grille_SupplyMode == 1) {
    if (DrawOppositeCoolingJetCases(target, *frame, jet, cases)) {
      const platform::FailedCheck warning = CoandaWarning();
      platform::ShowMessage(warning.text, warning.caption, warning.icon);
    }
  }
  // Wide pens draw solid whatever their style; the rest of the page starts solid all the same.
  canvas.pen.style = platform::PenStyle::Solid;
  canvas.brush = brush;
}

// The supply wall with the grilles and their labels. X3 and X4 of exactly 0.1 m (as stored)
// get no label.
void DrawPlacementView(report::ReportPage& page, const ProjectState& s) {
  if (!(s.Room_Width > 0) || !(s.Room_Height > 0)) return;
  platform::Canvas& canvas = page.Canvas();
  const plan::PlanFrame f =
      ReportPlacementView(page, "Размещение решеток :", {s.Room_Width, s.Room_Height});
  canvas.pen.color = platform::colors::Black;
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  const double bottom = D(s.Grille_MountHeight) - s.Grille_H / 2.0;
  const double top = D(s.Grille_MountHeight) + s.Grille_H / 2.0;
  // A count from an edited project file is held to the page's width in pixels, as on the
  // screen's wall view: the print always finishes.
  const int count = std::clamp(s.Grille_nb, 0, page.Width());
  for (int i = 0; i < count; ++i) {
    const double y = D(s.Grille_X3) + i * (D(s.Grille_B) + s.Grille_db);
    canvas.Rectangle(f.X(y), f.Y(top), f.X(y + s.Grille_B), f.Y(bottom));
  }
  canvas.font.color = platform::colors::Red;
  page.SetFontHeight(report::kReportNumberFont);
  const double W = page.Width();
  const double below = f.Y(D(s.Grille_MountHeight) - s.Grille_H);
  if (s.Grille_X3 > 0.1f) {
    canvas.TextOut(f.x0 + 0.005 * W, below, ShownLine("X3=%1.1f", D(s.Grille_X3)));
  }
  if (s.Grille_db > 0) {
    // Three grille heights above the mount, but on a long wall drawn small that would run down
    // across the gap onto the grilles: the label then stands a quarter of its height above them.
    const std::string label = ShownLine("db=%1.1f", D(s.Grille_db));
    const double cell = canvas.TextHeight(label);
    const double y =
        std::min(f.Y(D(s.Grille_MountHeight) + 3.0 * s.Grille_H), f.Y(top) - 1.25 * cell);
    canvas.TextOut(f.X(D(s.Grille_X3) + s.Grille_B), y, label);
  }
  if (s.Grille_X4 > 0.1f) {
    canvas.TextOut(f.x0 + f.drawW - 0.055 * W, below, ShownLine("X4=%1.1f", D(s.Grille_X4)));
  }
}

const std::vector<std::string> kLegendSymbols = {
    "Vol   [ л/с ] :   Расход приточного воздуха через решетку",
    "H1   [ м ] :   Расстояние от потолка до границы обслуживаемой зоны",
    "H2   [ м ] :   Расстояние от потолка до пола ( высота помещения )",
    "H   [ м ] :   Высота установки решетки",
    "vH1   [ м/с ] :   Скорость воздуха на границе обслуживаемой зоны",
    "vH2   [ м/с ] :   Скорость воздуха на уровне пола",
    "LW   [ дБ ] :   Уровень звуковой мощности, создаваемый решеткой",
    "LWA   [ дБ(A) ] :   A-взвешенный уровень звуковой мощности",
    "Lp   [ дБ ] :   Уровень звукового давления в помещении",
    "LpA   [ дБ(A) ] :   A-взвешенный уровень звукового давления в помещении",
    "dpt   [ Пa ] :   Потери давления в решетке",
};
const std::vector<std::string> kLegendPlacementSymbols = {
    "X3   [ м ] :   Расстояние от нижней границы плана",
    "X4   [ м ] :   Расстояние от верхней границы плана",
    "nb   [  ] :   Количество решеток по ширине помещения",
    "db   [ м ] :   Расстояние между решетками по ширине помещения",
};

report::ReportLines PlacementLines(const ProjectState& s) {
  return {
      ShownLine("X3 = %1.2fм", D(s.Grille_X3)),
      ShownLine("X4 = %1.2fм", D(s.Grille_X4)),
      Format("nb = %d", s.Grille_nb),
      ShownLine("db = %1.2fм", D(s.Grille_db)),
      ShownLine("H = %1.1fм", D(s.Grille_MountHeight)),
  };
}

// The grille block (`ReportGrilleBlock`): the supply mode (no line for a mode other than the two)
// and the jet angle.
void DrawGrilleBlock(report::ReportPage& page, const ProjectState& s) {
  ReportHeading(page, 0.24, 0.9, "Решетки :");
  page.SetFontHeight(report::kReportLineFont);
  const float x = page.KeptX(0.24);
  if (s.Grille_SupplyMode == 0) page.Text(x, page.OfHeight(0.921), "Приток : из одной стены");
  if (s.Grille_SupplyMode == 1) {
    page.Text(x, page.OfHeight(0.921), "Приток : из противоположных стен");
  }
  page.Text(x, page.OfHeight(0.932),
            ShownLine("Угол выпуска струи = %1.0f°", D(s.Grille_JetAngle)));
}

report::ReportLines ResultLines(const ProjectState& s, const GrilleResults& r) {
  report::ReportLines lines = {
      ShownPairLine(("Тип приточной решетки : " + std::string(GrilleTypeName(s.Grille_Type)) +
                     " %1.0f x %1.0f ")
                        .c_str(),
                    D(s.Grille_B) * 1000, D(s.Grille_H) * 1000),
      ShownPairLine("Расход приточного воздуха через решетку : Vol = %1.0fл/с  ( %1.1fм3/час )",
                    D(s.Grille_FlowPerGrille), D(s.Grille_FlowPerGrille) * 3600 * 0.001),
      ShownLine("Площадь живого сечения : Aeff = %1.3fм2", D(s.Grille_A0)),
      ShownLine("Скорость воздуха в живом сечении : veff = %1.2fм/с", D(r.veff)),
  };
  for (std::string& line : JetVelocityLines(r)) lines.emplace_back(std::move(line));
  if (s.Grille_Regulator == 0) lines.emplace_back("Тип регулятора расхода : T");
  // The F line has two blanks before its colon.
  if (s.Grille_Regulator == 1) lines.emplace_back("Тип регулятора расхода  : F");
  if (s.Grille_Regulator == 2) lines.emplace_back("Тип регулятора расхода : E");
  lines.emplace_back(
      ShownLine("Положение регулятора расхода : reg = %1.0f%%", D(s.Grille_Opening)));
  if (auto line = PressureDropLine(s, r)) lines.emplace_back(std::move(*line));
  if (auto inc = report::ReportSoundIncreaseLine(s.Criteria_SoundIncrease)) lines.push_back(*inc);
  auto append = [&lines](report::ReportLines more) {
    for (report::ReportLine& line : more) lines.push_back(std::move(line));
  };
  if (r.powerStatus == 0) {
    lines.emplace_back("Уровень звуковой мощности, создаваемый  решеткой :");
    append(report::ReportSoundPowerLines(r.lw, r.lwa));
  }
  if (r.levelStatus == 0) {
    append(report::ReportSoundLevelLines(s.Room_OccupiedZoneHeight, r.lp, r.lpa, r.nr));
  } else if (r.levelStatus == kGrilleListenerAtSource) {
    lines.emplace_back(std::string(sound::kListenerAtSourceLine));
  }
  return lines;
}

}  // namespace

platform::Result<void> DrawGrilleReport(report::ReportPage& page, const ProjectState& s,
                                        const GrilleJetResult& jet,
                                        const lookup::TableSource& tables) {
  // The results first: a table that cannot be read leaves the page undrawn.
  auto results = ComputeGrilleResults(s, jet, tables);
  if (!results) return std::unexpected(results.error());

  ReportHeading(page, 0.09, 0.16, report::kReportSectionHeading);
  DrawJetSection(page, s, jet.cases);
  DrawPlacementView(page, s);
  ReportLegendBlock(page, {.x = 0.61, .headingY = 0.47, .firstLineY = 0.49}, kLegendSymbols,
                    kLegendPlacementSymbols);
  // Each column ends where the next begins.
  ReportRoomBlock(page, {.x = 0.09, .headingY = 0.73, .firstLineY = 0.751, .right = 0.24},
                  report::ReportRoomOf(s));
  ReportPlacementBlock(page, {.x = 0.09, .headingY = 0.84, .firstLineY = 0.86, .right = 0.24},
                       PlacementLines(s));
  ReportCriteriaBlock(page,
                      {.x = 0.24,
                       .headingY = 0.73,
                       .firstLineY = 0.751,
                       .spacing = report::ReportLineSpacing::Running,
                       .right = 0.57},
                      report::ReportCriteriaOf(s));
  DrawGrilleBlock(page, s);
  ReportResultsBlock(page,
                     {.x = 0.57,
                      .headingY = 0.73,
                      .firstLineY = 0.751,
                      .spacing = report::ReportLineSpacing::Running},
                     report::ReportResultsHeading(IsHeatingDesign(s)), ResultLines(s, *results));
  return {};
}

std::optional<platform::FailedCheck> PrintGrilleReport(const ProjectState& s,
                                                       const GrilleJetResult& jet) {
  if (auto failed = JetInputCheck(s)) return failed;
  report::PrintReport(s,
                      report::ReportFrame{.title = report::kResultReportTitle,
                                          .layout = report::ReportLayout::Result},
                      [&](report::ReportPage& page) { return DrawGrilleReport(page, s, jet); });
  return std::nullopt;
}

}  // namespace mur5::grille
