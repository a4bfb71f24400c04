/*
 * Draws the printed result page of a ceiling diffuser: section, placement plan, legend, input
 * blocks and results. DrawCeilingReport first has ResultLines compute and word the results,
 * because that is the step that can fail, and only then draws the blocks at fixed places on the
 * page. The helpers either draw straight onto the page or return lines for a shared block routine.
 * PrintCeilingReport wraps this drawing in a callback for the general report printer.
 */
#include "design/ceiling/ceiling_report.h"

#include <cmath>
#include <string>
#include <vector>

#include "design/ceiling/ceiling_result_text.h"
#include "design/ceiling/ceiling_results.h"
#include "design/ceiling/ceiling_section.h"
#include "design/plan/plan_view_frame.h"
#include "design/project/shown_number.h"
#include "design/report/report_blocks.h"
#include "design/report/report_page_frame.h"
#include "design/sound/sound_text.h"
#include "design/terminal/diffuser_plan.h"
#include "design/terminal/diffuser_types.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::ceiling {
namespace {

using platform::Format;

using platform::D;
using platform::F;

// Set on the sound heading, the first sound level line and the notices that replace sound values;
// the other lines keep the step they were built with.
constexpr double kSoundStep = 0.022;

// The section of the window on the page: 0.73 W wide, at most 0.34 W high, white room, grey
// outline and grid, the occupied zone's outline without its label, everything after the grid
// with pens of width 3, and the flow label in red above the first diffuser.
void DrawSection(report::ReportPage& page, const ProjectState& s, CeilingSeries series) {
  const double W = page.Width(), H = page.Height();
  section::SectionTarget target{page.Canvas(), PrintedSectionStyle(page), section::PensOfWidth(3)};
  // A reference into target, so each setting below reaches DrawCeilingSection. The nominal width
  // is set before the height cap is asked for, as that call receives the style too.
  section::SectionFrameStyle& style = target.style;
  style.nominalWidth = 0.73 * W;
  style.heightCap = PrintedSectionHeightCap(page, style, 0.34);
  style.mountLabel = false;
  style.flowLabel = false;
  style.zoneLabel = false;
  style.flowLabelDy = -0.015 * H;
  style.flowLabelColor = platform::colors::Red;
  page.Canvas().font.color = platform::colors::Black;
  page.SetFontHeight(report::kReportNumberFont);
  DrawCeilingSection(target, s, series);
}

// The ceiling from above with the diffusers of their face width, circles (DA-1: squares). The
// rows are measured down from the upper edge by X4, as in the placement window, so that the
// page and the window show the same plan.
void DrawPlan(report::ReportPage& page, const ProjectState& s, CeilingSeries series) {
  constexpr const char* kHeading = "Размещение диффузоров :";
  const float L = s.Room_Length, B = s.Room_Width;
  // A plan needs two finite, positive sides to be scaled. Otherwise the heading is printed alone
  // and the rest of the page still follows.
  if (!(std::isfinite(L) && std::isfinite(B) && L > 0 && B > 0)) {
    ReportHeading(page, 0.09, 0.47, kHeading);
    return;
  }
  const plan::PlanFrame plan =
      ReportPlacementView(page, kHeading, {L, B}, {.upNumbersDx = 0.025, .liftByStep = false});
  // The state is const and its own type need not match the series being printed, so a copy carries
  // the series' type to the outline drawing.
  ProjectState typed = s;
  typed.Diffuser_Type = CeilingSeriesDataOf(series).diffuserType;
  terminal::DrawDiffuserOutlines(page.Canvas(), plan, typed,
                                 {platform::colors::Black, 3, platform::PenStyle::Solid},
                                 CeilingFaceWidth(series, s.Diffuser_SizeIndex));
}

// Built on each call because the first entry, the flow legend, comes from the series' data; the
// other entries are fixed.
std::vector<std::string> LegendSymbols(CeilingSeries series) {
  return {
      CeilingSeriesDataOf(series).flowLegend,
      "H1   [ м ] :   Расстояние от потолка до границы обслуживаемой зоны",
      "vH1   [ м/с ] :  Средняя скорость воздуха между диффузорами на расстоянии H1",
      "vL   [ м/с ] :   Средняя скорость воздуха у стены на расстоянии L",
      "dtz   [ K ] :   Разность температур воздуха в помещении и приточного воздуха",
      "dtL/dtz   [  ] :   Относительный перепад температур на расстоянии L",
      "dtL   [ K ] :   Разность температур воздуха на оси струи и в помещении",
      "LW   [ дБ ] :   Уровень звуковой мощности",
      "LWA   [ дБ(A) ] :   A-взвешенный уровень звуковой мощности",
      "Lp   [ дБ ] :   Уровень звукового давления в помещении",
      "LpA   [ дБ(A) ] :   A-взвешенный уровень звукового давления в помещении",
      "dpt   [ Пa ] :   Общие потери давления в диффузоре",
  };
}

// No entry depends on the series, so this list is built once at program start.
const std::vector<std::string> kLegendPlacementSymbols = {
    "X1   [ м ] :   Расстояние от левой стены",
    "X2   [ м ] :   Расстояние от правой стены",
    "X3   [ м ] :   Расстояние от нижней границы плана",
    "X4   [ м ] :   Расстояние от верхней границы плана",
    "dl   [ м ] :   Расстояние вдоль длинной стены помещения",
    "db   [ м ] :   Расстояние между решетками по ширине помещения",
    "nl   [  ] :   Количество диффузоров вдоль длинной стены",
    "nb   [  ] :   Количество диффузоров вдоль короткой стены",
};

// The layout is worked out from the project state again here, and its labels, joined with " = ",
// become one report line each.
report::ReportLines PlacementLines(const ProjectState& s) {
  const auto values = terminal::DiffuserPlanLabels(terminal::CeilingDiffuserLayout(s), " = ");
  return report::ReportLines(values.begin(), values.end());
}

// Appends a heading with the opening, the sound power lines and then either the room levels or a
// notice.
void AddSound(report::ReportLines& lines, const ProjectState& s, const DiffuserSound& d) {
  lines.emplace_back("Уровень звуковой мощности от диффузора ( " +
                         ShownLine("регулятор=%1.0f%%", D(s.Diffuser_Opening)) + " ) :",
                     kSoundStep);
  // The range-for keeps the returned temporary alive, so its lines can be moved out instead of
  // copied.
  for (report::ReportLine& line : report::ReportTwoLineSoundPower(d.lw, d.lwa))
    lines.push_back(std::move(line));
  // With the listener at the source the notice takes the place of the room levels, and d.room is
  // not read.
  if (d.listenerAtSource) {
    lines.emplace_back(std::string(sound::kListenerAtSourceLine), kSoundStep);
    return;
  }
  report::ReportLines level =
      report::ReportTwoLineSoundLevel(s.Room_OccupiedZoneHeight, d.room.lp, d.room.lpa, d.room.nr);
  // Only the first level line gets the wider setting of the group; front() requires that the
  // routine returned at least one line.
  level.front().step = kSoundStep;
  for (report::ReportLine& line : level) lines.push_back(std::move(line));
}

// The results, each routine called again; a line whose routine refuses is left out.
platform::Result<report::ReportLines> ResultLines(const ProjectState& s, CeilingSeries series,
                                                  const lookup::TableSource& tables) {
  // An error here ends the report, whereas a single value that could not be found is an empty
  // optional in the results and merely drops its line.
  auto results = ComputeCeilingResults(s, series, tables);
  if (!results) return std::unexpected(results.error());
  const CeilingResults& r = *results;
  const float aeff = CeilingFreeArea(series, s.Diffuser_SizeIndex);

  report::ReportLines lines;
  // If the type has no text, the label is still printed, with nothing after it.
  lines.emplace_back(
      Format("Тип воздухораспределителя : %s", CeilingTypeText(s, series).value_or("").c_str()));
  // The RE-1 and DA-1 pages hold the flow per hour as a 32-bit value before printing it.
  const double flow = D(s.Diffuser_FlowPerDiffuser);
  // 60 l/s · 3600 · 0.001 = 216 m³/h. The trip through F rounds to about seven significant digits,
  // which can change the printed decimal of a large flow.
  const double perHour =
      series == CeilingSeries::RA5 ? flow * 3600 * 0.001 : D(F(flow * 3600 * 0.001));
  // Both numbers have to be printable, since they share one line; otherwise the line keeps its
  // label and says that nothing was computed.
  lines.emplace_back(
      IsShownNumber(flow) && IsShownNumber(perHour)
          ? Format("Расход воздуха через диффузор : Vol = %1.1fл/с   ( %1.1fм3/час )", flow,
                   perHour)
          : std::string("Расход воздуха через диффузор : Vol ") + kNotComputed);
  // Guards the division below and drops both lines for a size without a free area.
  if (aeff > 0) {
    lines.emplace_back(ShownLine("Площадь живого сечения диффузора : Aeff = %1.4fм2", D(aeff)));
    // The same float expression as the face velocity in MakeCeilingJet; keep the two alike,
    // because that velocity caps the jet's. For example, 60 l/s through 0.012 m² gives 5 m/s.
    lines.emplace_back(ShownLine("Скорость воздуха в живом сечении : veff = %1.2fм/с",
                                 D(F(0.001 * s.Diffuser_FlowPerDiffuser / aeff))));
  }
  if (r.vH1) {
    lines.emplace_back(
        CeilingVelocityLine("Скорость воздуха между воздухораспределителями на расстоянии  H1",
                            "H1=%1.1fм", r.h1, "vH1", *r.vH1));
  }
  // Tested apart from vH1, so it is ComputeCeilingResults that decides which of the two lines
  // appears.
  if (r.vH1OutsideW) {
    lines.emplace_back(
        CeilingDecayOutsideLine("Скорость воздуха между воздухораспределителями на расстоянии  H1",
                                r.h1, series, *r.vH1OutsideW, true));
  }
  if (r.vLZone) {
    lines.emplace_back(CeilingVelocityLine("Скорость воздуха у стены на уровне обслуживаемой зоны",
                                           "L=%1.1fм", r.zonePath, "vL", *r.vLZone));
  }
  // The floor has its own path length, so the L printed here differs from the zone line's whenever
  // the two paths do.
  if (r.vLFloor) {
    lines.emplace_back(CeilingVelocityLine("Скорость воздуха у стены на уровне пола", "L=%1.1fм",
                                           r.floorPath, "vL", *r.vLFloor));
  }
  // An empty list prints nothing; every ratio is worded with the same dtz.
  for (const CeilingRatio& q : r.ratios) {
    lines.emplace_back(
        CeilingRatioLine("Относительный температурный перепад на расстоянии ", q, r.dtz));
  }
  if (r.dpt) {
    lines.emplace_back(CeilingDropLine("Потери давления в диффузоре", s.Diffuser_Opening, *r.dpt));
  }
  if (r.sound) AddSound(lines, s, *r.sound);
  // Independent of r.sound: a text that is already worded, printed as it stands.
  if (r.soundOutside) lines.emplace_back(*r.soundOutside, kSoundStep);
  return lines;
}

// The RA-5's connection box; no line for a box other than V and S. The O of "Oтверстие" is a
// Latin O, as the program has always printed it.
void DrawConnectionBox(report::ReportPage& page, const ProjectState& s) {
  report::ReportLines lines;
  if (s.Diffuser_ConnectionBox == 0)
    lines.emplace_back("Соединительная коробка: V - Oтверстие сверху");
  if (s.Diffuser_ConnectionBox == 1) {
    lines.emplace_back("Соединительная коробка: S - Входное отверстие сбоку");
  }
  // Called even when no line was added, for a box other than 0 or 1. The pressure drop treats such
  // a box as S, so a drop can be printed without a box being named.
  ReportTextBlock(page, {.x = 0.09, .headingY = 0.9, .firstLineY = 0.92}, "Диффузор :", lines);
}

}  // namespace

platform::Result<void> DrawCeilingReport(report::ReportPage& page, const ProjectState& s,
                                         CeilingSeries series, const lookup::TableSource& tables) {
  // The results first: a table that cannot be read leaves the page undrawn.
  auto results = ResultLines(s, series, tables);
  // The error goes back through the callback to the report printer, before any drawing call has
  // been made.
  if (!results) return std::unexpected(results.error());
  const CeilingSeriesData& data = CeilingSeriesDataOf(series);

  // DrawSection prints no heading of its own, whereas DrawPlan takes care of its heading in both
  // of its branches.
  ReportHeading(page, 0.09, 0.16, report::kReportSectionHeading);
  DrawSection(page, s, series);
  DrawPlan(page, s, series);
  ReportLegendBlock(page, {.x = data.legendX, .headingY = 0.47, .firstLineY = 0.49},
                    LegendSymbols(series), kLegendPlacementSymbols);
  ReportRoomBlock(page, report::ReportRunningPlace(0.86, 0.16, 0.18), report::ReportRoomOf(s));
  ReportPlacementBlock(page, report::ReportRunningPlace(0.86, 0.27, 0.29), PlacementLines(s));
  // The last number equals the first one of the results block below, which shares the 0.73 and
  // 0.75 rows, so change them together.
  ReportCriteriaBlock(page, report::ReportRunningPlace(0.09, 0.73, 0.75, 0.43),
                      report::ReportCriteriaOf(s));
  if (data.connectionBox) DrawConnectionBox(page, s);
  // The RA-5 names its results for cooling whatever the temperatures.
  const bool heating =
      series != CeilingSeries::RA5 &&
      report::ReportTemperatureDifference(s.Room_Temperature, s.Supply_TemperatureK) > 0;
  ReportResultsBlock(page, report::ReportRunningPlace(0.43, 0.73, 0.75),
                     report::ReportResultsHeading(heating), *results);
  return {};
}

// The callback holds s and series by reference, so it may run only while this call lasts. It names
// no table source and leaves that to the declaration of DrawCeilingReport.
void PrintCeilingReport(const ProjectState& s, CeilingSeries series) {
  report::PrintReport(s,
                      report::ReportFrame{.title = report::kResultReportTitle,
                                          .layout = report::ReportLayout::Result},
                      [&](report::ReportPage& page) { return DrawCeilingReport(page, s, series); });
}

}  // namespace mur5::ceiling
