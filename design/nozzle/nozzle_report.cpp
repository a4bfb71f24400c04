#include "design/nozzle/nozzle_report.h"

#include <string>
#include <vector>

#include "design/nozzle/duct_nozzle_velocities.h"
#include "design/nozzle/nozzle_pressure_drop.h"
#include "design/nozzle/nozzle_report_drawings.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_types.h"
#include "design/nozzle/wall_nozzle_cooling.h"
#include "design/nozzle/wall_nozzle_results_text.h"
#include "design/report/report_blocks.h"
#include "design/report/report_page_frame.h"
#include "platform/core/text.h"

namespace mur5 {
namespace {

using platform::Format;

double D(float v) { return static_cast<double>(v); }

constexpr double kLineFont = 0.014;
constexpr double kGroupStep = 0.022;  // before a group heading of the results

ReportBlockPlace Place(double x, double headingY, double firstLineY, double right,
                       double lineFont = kLineFont) {
  return {.x = x,
          .headingY = headingY,
          .firstLineY = firstLineY,
          .lineFont = lineFont,
          .spacing = ReportLineSpacing::Running,
          .right = right};
}

std::vector<std::string> LegendSymbols(NozzleReportKind kind) {
  const bool duct = kind == NozzleReportKind::Duct;
  std::vector<std::string> lines = {"Vol   [ л/с ] :   Расход  воздуха через сопло"};
  if (duct) {
    lines.insert(lines.end(),
                 {"H1   [ м ] :   Расстояние между потолком и границей обслуживаемой зоны ",
                  "H2   [ м ] :   Расстояние от потолка до пола ",
                  "H   [ м ] :   Высота установки сопла / воздуховода",
                  "A   [ ° ] :   Угол установки сопла"});
  } else {
    lines.insert(lines.end(),
                 {"H1   [ м ] :   Расстояние от потолка до границы обслуживаемой зоны",
                  "H2   [ м ] :   Расстояние от потолка до пола ( высота помещения )",
                  "H   [ м ] :   Высота установки сопла"});
  }
  lines.insert(lines.end(),
               {"vH1   [ м/с ] :   Скорость воздуха на границе обслуживаемой зоны",
                "vH2   [ м/с ] :   Скорость воздуха на уровне пола",
                "LW   [ дБ ] :   Уровень звуковой мощности, создаваемый соплом",
                "LWA   [ дБ(A) ] :   A-взвешенный уровень звуковой мощности",
                "Lp   [ дБ ] :   Уровень звукового давления в помещении",
                "LpA   [ дБ(A) ] :   A-взвешенный уровень звукового давления в помещении"});
  lines.push_back(duct ? "dpt   [ Пa ] :   Общие потери давления в сопле"
                       : "dpt   [ Пa ] :   Потери давления в сопле");
  return lines;
}

std::vector<std::string> LegendPlacementSymbols(NozzleReportKind kind) {
  if (kind == NozzleReportKind::Duct) {
    return {"X1   [ м ] :   Растояние от левой стены",
            "X2   [ м ] :   Расстояние от правой стены ",
            "X3   [ м ] :   Расстояние от нижней границы стены ",
            "X4   [ м ] :   Расстояние от верхней границы стены",
            "nb   [  ] :   Количество сопел по ширине помещения",
            "db   [ м ] :   Расстояние между решетками по ширине помещения"};
  }
  return {"X3   [ м ] :   Расстояние от нижней границы плана",
          "X4   [ м ] :   Расстояние от верхней границы плана",
          "nb   [  ] :   Количество сопел по ширине помещения",
          "db   [ м ] :   Расстояние между решетками по ширине помещения"};
}

ReportLines PlacementLines(const ProjectState& s, NozzleReportKind kind) {
  ReportLines lines;
  if (kind == NozzleReportKind::Duct) {
    lines = {Format("X1 = %1.2fм", D(s.Nozzle_X1)), Format("X2 = %1.2fм", D(s.Nozzle_X2))};
  }
  for (std::string text : {Format("X3 = %1.2fм", D(s.Nozzle_X3)),
                           Format("X4 = %1.2fм", D(s.Nozzle_X4)), Format("nb = %d", s.Nozzle_nb),
                           Format("db = %1.2fм", D(s.Nozzle_db)),
                           Format("H = %1.1fм", D(s.Nozzle_MountHeight))}) {
    lines.emplace_back(std::move(text));
  }
  return lines;
}

// The supply line (none for a mode of the other window), then the angles.
ReportLines NozzleLines(const ProjectState& s, NozzleReportKind kind) {
  ReportLines lines;
  if (kind == NozzleReportKind::Duct) {
    if (s.Nozzle_Mode == kNozzleOneDuct) lines.emplace_back("Приток : Один воздуховод");
    if (s.Nozzle_Mode == kNozzleTwoDucts) lines.emplace_back("Приток : Противоположные воздуховоды");
    lines.emplace_back(Format("Угол установки : %1.0f°", D(s.Nozzle_InstallAngle)));
    lines.emplace_back(Format("Угол выпуска струи : %1.0f°", D(s.Nozzle_JetAngle)));
    return lines;
  }
  if (s.Nozzle_Mode == kNozzleOneWall) lines.emplace_back("Приток : из одной стены");
  if (s.Nozzle_Mode == kNozzleOppositeWalls) lines.emplace_back("Приток : из противоположных стен");
  lines.emplace_back(Format("Угол выпуска струи = %1.0f°", D(s.Nozzle_JetAngle)));
  return lines;
}

std::string VelocityLine(const char* head, const char* symbol, float v) {
  return D(v) < 0.1 ? Format("%s : %s < 0.10м/с", head, symbol)
                    : Format("%s : %s = %1.2fм/с", head, symbol, D(v));
}

struct Velocities {
  int status = 1;
  float vH1 = 0, vH2 = 0;
};

ReportLines ResultLines(const ProjectState& s, const Velocities& v,
                        const nozzle::NozzleDataResults& r) {
  ReportLines lines = {
      Format("Типоразмер сопла : %s %s", std::string(NozzleTypeName(s.Nozzle_Type)).c_str(),
             NozzleSizeLabel(s).c_str()),
      Format("Расход воздуха через сопло : Vol = %1.1fл/с   ( %1.1fм3/час )",
             D(s.Nozzle_FlowPerNozzle), D(s.Nozzle_FlowPerNozzle) * 3600 * 0.001),
      Format("Площадь живого сечения сопла : Aeff = %1.3fм2", D(s.Nozzle_OutletArea)),
  };
  // An outlet without area has no velocity to print (the tab lets none through).
  if (const auto veff = nozzle::OutletVelocity(s)) {
    lines.emplace_back(Format("Скорость воздуха в живом сечении сопла : veff = %1.2fм/с", D(*veff)));
  }
  if (v.status == 0) {
    lines.emplace_back(
        VelocityLine("Скорость воздуха в струе на границе обслуживаемой зоны", "vH1", v.vH1));
    lines.emplace_back(VelocityLine("Скорость воздуха в струе на уровне пола", "vH2", v.vH2));
  }
  const char* mounting = nozzle::NozzleMountingWords(r.perpendicular);
  if (r.dpt) {
    lines.emplace_back(Format(D(*r.dpt) < 25 ? "Потери давления ( %s ) : dpt = %1.1fПa"
                                             : "Потери давления ( %s ) : dpt = %1.0fПa",
                              mounting, D(*r.dpt)));
  }
  if (s.Criteria_SoundIncrease > 0) {
    lines.emplace_back(
        Format("Уровень шума, излучаемого вентилятором и воздуховодами : inc = %1.1fдБ",
               D(s.Criteria_SoundIncrease)));
  }
  auto group = [&lines](ReportLines more) {
    more.front().step = kGroupStep;
    for (ReportLine& line : more) lines.push_back(std::move(line));
  };
  if (r.power) {
    ReportLines power = {Format(r.perpendicular
                                    ? "Уровень звуковой мощности, создаваемый соплом (  %s ) :"
                                    : "Уровень звуковой мощности, создаваемый соплом ( %s ) :",
                                mounting)};
    for (ReportLine& line : ReportSoundPowerLines(r.power->lw, r.power->lwa, ReportBandRows::Two)) {
      power.push_back(std::move(line));
    }
    group(std::move(power));
  }
  if (r.level) {
    group(ReportSoundLevelLines(s.Room_OccupiedZoneHeight, r.level->lp, r.level->lpa, r.level->nr,
                                ReportBandRows::Two));
  }
  return lines;
}

}  // namespace

platform::Result<void> DrawNozzleReport(ReportPage& page, const ProjectState& s,
                                        NozzleReportKind kind, const NozzleJetCases& cases,
                                        const lookup::TableSource& tables) {
  const bool duct = kind == NozzleReportKind::Duct;
  const bool heating = nozzle::IsHeatingSupply(s);
  // The results first, in the routines' order: a table that cannot be read leaves the page
  // undrawn.
  Velocities v;
  v.status = duct ? duct_nozzle::DuctJetVelocities(s, v.vH1, v.vH2)
                  : nozzle::WallJetVelocities(s, v.vH1, v.vH2);
  const auto data = nozzle::ComputeNozzleData(
      duct ? nozzle::NozzleWindow::Duct : nozzle::NozzleWindow::Wall, s,
      duct ? s.Nozzle_X1 : 0.0f, tables);
  if (!data) return std::unexpected(data.error());

  ReportHeading(page, 0.09, 0.16, kReportSectionHeading);
  page.Canvas().brush = {platform::colors::White, platform::BrushStyle::Solid};
  if (duct) {
    DrawPrintedDuctNozzleSection(page, s, cases);
  } else {
    DrawPrintedWallNozzleSection(page, s, cases);
  }
  DrawPrintedNozzlePlacement(page, s);
  ReportLegendBlock(page, {.x = 0.61, .headingY = 0.47, .firstLineY = 0.49}, LegendSymbols(kind),
                    LegendPlacementSymbols(kind));
  ReportRoomBlock(page, Place(0.86, 0.16, 0.18, 1), ReportRoomOf(s));
  ReportPlacementBlock(page, Place(0.86, 0.27, 0.29, 1), PlacementLines(s, kind));
  ReportCriteriaBlock(page, Place(0.09, 0.73, 0.751, 0.43), ReportCriteriaOf(s));
  ReportTextBlock(page, Place(0.09, 0.9, 0.921, 0.43), "Сопла :", NozzleLines(s, kind));
  ReportResultsBlock(page, Place(0.43, 0.73, 0.75, 1, duct ? kLineFont : 0.015),
                     ReportResultsHeading(heating), ResultLines(s, v, *data));
  return {};
}

bool WallReportHasCeilingMessage(const ProjectState& s, const NozzleJetCases& cases) {
  return s.Nozzle_Mode == kNozzleOppositeWalls && !nozzle::IsHeatingSupply(s) &&
         cases.Nozzle_WallJetCase4 != 0;
}

bool PrintNozzleReport(const ProjectState& s, NozzleReportKind kind) {
  ReportFrame frame{.title = kResultReportTitle,
                    .layout = ReportLayout::Result,
                    .logoRequired = true};
  const NozzleJetCases cases = NozzleCases();
  if (kind == NozzleReportKind::Wall && WallReportHasCeilingMessage(s, cases)) {
    frame.beforeJob = [] {
      const platform::FailedCheck m = platform::InputCheckFailed(kCeilingStrikeMessage, "");
      platform::ShowMessage(m.text, m.caption, m.icon);
    };
  }
  return PrintReport(s, frame, [&](ReportPage& page) {
    return DrawNozzleReport(page, s, kind, cases);
  });
}

}  // namespace mur5
