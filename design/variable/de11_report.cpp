/*
 * Computes the DE-11 / ZA-11VA results and lays them out on one report page. DrawDe11Report picks
 * the routine from the project, runs it, then reads pressure drop and sound at the resulting
 * angle, and starts drawing only when both have succeeded. ResultsOf and AcousticLines turn the
 * numbers into text lines, which are joined into one running column. An empty heading from
 * ResultsOf is the signal that this column holds the acoustics alone. The project is passed as
 * const throughout, so found values live only in the local results.
 */
#include "design/variable/de11_report.h"

#include <string>
#include <vector>

#include "design/project/shown_number.h"
#include "design/report/report_blocks.h"
#include "design/report/report_page_frame.h"
#include "design/sound/sound_text.h"
#include "design/terminal/diffuser_plan.h"
#include "design/variable/de11_results.h"
#include "design/variable/de11_tables.h"
#include "design/variable/var_diffuser_kinds.h"
#include "design/variable/variable_plan.h"
#include "design/variable/variable_report_drawings.h"
#include "design/variable/variable_status.h"
#include "design/variable/za11_thermostat.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::variable {
namespace {

using platform::Format;
using platform::colors::Black;

using platform::D;

// A fraction of the page width: on the 4800 pixel wide test page 0.014 gives a height of 67.
constexpr double kLineFont = 0.014;

// The plan's grey outline (width 4) and grid (width 3); the sketch's own labels.
const ReportPlanPens kPlanPens{{platform::colors::Gray, 4, platform::PenStyle::Solid},
                               {platform::colors::Gray, 3, platform::PenStyle::Solid}};
const ReportSketchLabels kSketchLabels{.attachedCaptionX = 0.35,
                                       .freeLabelFont = kVariableReportLabelFont,
                                       .ceilingDistance = "минимум 300мм",
                                       .ceilingDistanceX = 0.04,
                                       .ceilingDistanceY = 0.08,
                                       .measuringPoints = false};

// This list and kPlacementSymbols share one column that starts at 0.5 H, while the results heading
// stands at 0.75 H below it. On the 6800 pixel high test page the last placement line is at 4692
// and that heading at 5100, so added entries use up this gap.
const std::vector<std::string> kSymbols = {
    "Vol   [ м3/час ] :   Расход воздуха через диффузор",
    "H   [ м ] :   Высота установки диффузора",
    "H1   [ м ] :   Расстояние от верха обслуживаемой зоны до уровня установки",
    "h1   [ м ] :   Выброс диффузора",
    "LW   [ дБ ] :   Уровень звуковой мощности",
    "LWA   [ дБ(A) ] :   A-взвешенный уровень звуковой мощности",
    "Lp   [ дБ ] :   Уровень звукового давления в помещении",
    "LpA   [ дБ(A) ] :   A-взвешенный уровень звукового давления в помещении",
    "dpt   [ Пa ] :   Потери давления в диффузоре",
    "Угол   [ ° ] :   Угол поворота лопаток ( Угол=0° - закрыто )",
};
const std::vector<std::string> kPlacementSymbols = {
    "X1   [ м ] :   Расстояние от левой стены",
    "X2   [ м ] :   Расстояние от правой стены",
    "X3   [ м ] :   Расстояние от нижней границы плана",
    "X4   [ м ] :   Расстояние от верхней границы плана",
    "nl   [  ] :   Количество диффузоров вдоль длинной стены",
    "nb   [  ] :   Количество диффузоров вдоль короткой стены",
    "dl   [ м ] :   Расстояние вдоль длинной стены помещения",
    "db   [ м ] :   Расстояние между решетками по ширине помещения",
};

// The separator gives lines such as "X1 = 2.50м".
report::ReportLines PlacementLines(const ProjectState& s) {
  const auto values = terminal::DiffuserPlanLabels(VarDiffuserLayout(s), " = ");
  return report::ReportLines(values.begin(), values.end());
}

report::ReportLines CriteriaLines(const ProjectState& s) {
  report::ReportLines lines = report::ReportCriteriaLines(report::ReportCriteriaOf(s));
  if (VarDiffuserHeating(s)) {
    // The second argument is the step down to this line as a fraction of the page height. It is
    // twice the usual 0.011, which sets the note apart from the criteria; the next line has no
    // step of its own and follows at the normal distance.
    lines.emplace_back("Длина выброса струи при отоплении определяется", 0.022);
    lines.emplace_back("при скорости 0.20м/с на оси струи !");
  }
  return lines;
}

std::string AngleLine(float angle) {
  return ShownLine("Угол поворота лопаток : Угол = %1.0f°", D(angle));
}
std::string StartLine(float angle) { return ShownLine("Начальный угол : %1.0f°", D(angle)); }
std::string WasherLine(int washers) {
  return Format("Количество металлических шайб : mr = %d", washers);
}

// The heading and lines of the results variant; no heading for an attached jet while heating.
struct ResultsPart {
  // Left empty only for De11Routine::None; DrawDe11Report tests it to choose between the two
  // layouts.
  std::string heading;
  report::ReportLines lines;
};

// Builds the lines from two sources: values fixed by the user come from `s`, searched ones from
// `t`. Searched values are printed only when the status is kVarFound, while fixed ones appear even
// if the throw was not found.
ResultsPart ResultsOf(const ProjectState& s, De11Routine routine, const De11Throw& t) {
  const bool za11 = s.VarDiffuser_Type == kVarZa11va;
  const bool heating = VarDiffuserHeating(s);
  // Stricter than "something was written": the heating search also fills in 45° when no angle
  // fits, with status kHeatNoAngle, and that angle must not be printed as a result.
  const bool found = t.status == kVarFound;
  ResultsPart r;
  if (routine == De11Routine::None) return r;
  // Tested before the heating headings, since the attached-jet cooling variant has its own heading
  // for both types.
  if (routine == De11Routine::CoolingCeileff) {
    r.heading = "Результаты для охлаждения : Эффект настилания";
  } else if (za11 && heating) {
    r.heading = "Результаты расчета для отопления :";
  } else {
    r.heading = report::ReportResultsHeading(heating);
  }
  const float flow = s.VarDiffuser_FlowPerDiffuser;
  report::ReportLines& l = r.lines;
  l.emplace_back(Format("Тип воздухораспределителя : %s",
                        De11TypeLabel(s.VarDiffuser_Type, s.VarDiffuser_SizeIndex).c_str()));
  // The flow is held in l/s; 3600 s/h times 0.001 m3/l converts it, so 195.0 l/s is shown as 702.0
  // m3/h.
  const std::string flowLine =
      ShownPairLine("Расход воздуха через диффузор : Vol = %1.1fл/с   ( %1.1fм3/час )", D(flow),
                    D(platform::ToStoredFloat(D(flow) * 3600 * 0.001)));
  // In this variant the start angle and the washers stand before the flow line. The other ZA-11VA
  // variants add theirs after the height, in the switch below.
  if (za11 && routine == De11Routine::CoolingCeileff) {
    l.emplace_back(StartLine(s.VarDiffuser_InitialAngle));
    l.emplace_back(Format("Количество металлических шайб : %d", s.VarDiffuser_WasherCount));
  }
  l.emplace_back(flowLine);
  l.emplace_back(ShownLine("Площадь живого сечения диффузора : Aeff = %1.3fм2",
                           D(De11Area(s.VarDiffuser_SizeIndex))));
  l.emplace_back(
      ShownLine("Скорость воздуха в живом сечении : veff = %1.2fм/с", D(De11OutletVelocity(s))));
  // With the attached jet the height shown is that of the room, otherwise the mounting height: 4.0
  // m against 3.2 m in the tests' design.
  const float height =
      routine == De11Routine::CoolingCeileff ? s.Room_Height : s.VarDiffuser_MountHeight;
  l.emplace_back(ShownLine("Высота установки диффузора : H = %1.1fм", D(height)));
  switch (routine) {
    case De11Routine::CoolingCeileff:
      l.emplace_back(AngleLine(s.VarDiffuser_BladeAngle));
      break;
    case De11Routine::Cooling:
      if (za11) l.emplace_back(StartLine(s.VarDiffuser_InitialAngle));
      l.emplace_back(AngleLine(s.VarDiffuser_BladeAngle));
      break;
    case De11Routine::Heating:
      if (za11) l.emplace_back(WasherLine(s.VarDiffuser_WasherCount));
      l.emplace_back(AngleLine(s.VarDiffuser_BladeAngle));
      break;
    // Both angles come from the search, so they are printed together or not at all.
    case De11Routine::StartingAngle:
      if (found) l.emplace_back(StartLine(t.startAngle));
      if (found) l.emplace_back(AngleLine(t.angle));
      break;
    case De11Routine::MetalRings:
      if (found) l.emplace_back(WasherLine(t.washers));
      if (found) l.emplace_back(AngleLine(t.angle));
      // A page without a count says why rather than ending at the heading lines.
      if (NoWasherCount(t.status)) l.emplace_back(kNoWasherCountMessage);
      break;
    case De11Routine::CoolingAuto:
    case De11Routine::HeatingAuto:
      if (found) l.emplace_back(AngleLine(t.angle));
      break;
    case De11Routine::None:
      break;
  }
  // The throw comes last in each variant. Without it the acoustic lines simply move up, because
  // the column is spaced line by line.
  if (found) l.emplace_back(De11ThrowLine(t.h1, s.VarDiffuser_MountHeight));
  return r;
}

// The pressure-drop line and the sound block, each left out when its routine found nothing.
report::ReportLines AcousticLines(const ProjectState& s, const De11Acoustics& a) {
  report::ReportLines lines;
  if (a.dptStatus == kVarFound) {
    lines.emplace_back(
        ShownLine("Потери давления в воздухораспределителе : dpt = %1.1fПa", D(a.dpt)));
  }
  // A listener at the source still has a valid sound power, so the block is printed for that
  // status too; only the pressure level lines are replaced, by a single sentence.
  if (a.soundStatus == kVarFound || a.soundStatus == kVarListenerAtSource) {
    lines.emplace_back("Уровень звуковой мощности, создаваемый диффузором :",
                       2 * report::kReportLineStep);
    report::ReportLines level =
        a.soundStatus == kVarListenerAtSource
            ? report::ReportLines{std::string(sound::kListenerAtSourceLine)}
            : report::ReportSoundLevelLines(s.Room_OccupiedZoneHeight, a.lp, a.lpa, a.nr);
    // `more` is a copy on purpose: the elements of a braced list are const, and moving the lines
    // out needs an object that can be changed.
    for (report::ReportLines more : {report::ReportSoundPowerLines(a.lw, a.lwa), level}) {
      for (report::ReportLine& line : more) lines.push_back(std::move(line));
    }
  }
  return lines;
}

}  // namespace

platform::Result<void> DrawDe11Report(report::ReportPage& page, const ProjectState& s,
                                      const lookup::TableSource& tables) {
  // The results first: a table that cannot be read leaves the page undrawn.
  const De11Routine routine = De11RoutineOf(s);
  // Two kinds of failure are kept apart: an error means a table could not be read and ends the
  // report, while a status other than kVarFound is a normal outcome that only shortens the
  // results.
  auto run = RunDe11Routine(s, routine, tables);
  if (!run) return std::unexpected(run.error());
  // The report stores nothing: a found angle is the one it prints, and so the one the pressure
  // drop and the sound are read at.
  const float angle = run->status == kVarFound ? run->angle : s.VarDiffuser_BladeAngle;
  // Needs the angle chosen above: with the ramp tables of the tests a found 38° reads 11.6 Pa,
  // where the stored 40° would read 12.0 Pa.
  auto acoustics = De11DropAndSound(s, angle, tables);
  if (!acoustics) return std::unexpected(acoustics.error());

  DrawReportPlan(page, VarDiffuserLayout(s), kPlanPens);
  DrawReportSketch(page, s.VarDiffuser_AttachedJet != 0, s.Room_OccupiedZoneHeight, kSketchLabels);
  ReportLegendBlock(page, {.x = 0.59, .firstLineY = 0.5, .withHeading = false}, kSymbols,
                    kPlacementSymbols);
  // Each column ends where the next begins.
  ReportRoomBlock(
      page,
      {.x = 0.09, .headingY = 0.75, .firstLineY = 0.771, .lineFont = kLineFont, .right = 0.24},
      report::ReportRoomOf(s));
  ReportPlacementBlock(
      page, {.x = 0.09, .headingY = 0.84, .firstLineY = 0.86, .lineFont = kLineFont, .right = 0.24},
      PlacementLines(s));
  ReportTextBlock(
      page,
      {.x = 0.24, .headingY = 0.75, .firstLineY = 0.771, .lineFont = kLineFont, .right = 0.58},
      "Критерии для расчета :", CriteriaLines(s));

  ResultsPart results = ResultsOf(s, routine, *run);
  const report::ReportLines acoustic = AcousticLines(s, *acoustics);
  // Running spacing places each line relative to the one before, so lines left out leave no gap
  // and the larger step before the sound block is kept.
  const report::ReportBlockPlace place{.x = 0.58,
                                       .headingY = 0.75,
                                       .firstLineY = 0.771,
                                       .lineFont = kLineFont,
                                       .spacing = report::ReportLineSpacing::Running};
  if (!results.heading.empty()) {
    // Only the lines are moved out; results.heading is still read below.
    report::ReportLines lines = std::move(results.lines);
    lines.insert(lines.end(), acoustic.begin(), acoustic.end());
    ReportResultsBlock(page, place, results.heading, lines);
  } else if (!acoustic.empty()) {
    // No results block: the acoustics take its place rather than running off the page.
    page.SetFontHeight(kLineFont);
    page.Canvas().font.color = Black;
    const float x = page.KeptX(place.x);
    // Starts at the first line's place, not the heading's, so the acoustics stand where results
    // lines would: 0.771 of 6800 is pixel 5242.
    page.SetPosition(page.KeptY(place.firstLineY));
    // The first line is put at the current position and its own step is not applied. This matters
    // when the pressure drop is missing and the sound heading, with its double step, comes first.
    page.Text(x, page.Position(), acoustic.front().text);
    for (size_t i = 1; i < acoustic.size(); ++i) {
      // A step of 0 means the line has none of its own and takes the default.
      const double step = acoustic[i].step > 0 ? acoustic[i].step : report::kReportLineStep;
      page.Line(x, step, acoustic[i].text);
    }
  }
  return {};
}

void PrintDe11Report(const ProjectState& s) {
  // The calculation runs inside the callback, so a cancelled dialog does not reach it, and the
  // returned error is what lets PrintReport abort a job already begun.
  report::PrintReport(s,
                      report::ReportFrame{.title = report::kResultReportTitle,
                                          .layout = report::ReportLayout::Result},
                      [&](report::ReportPage& page) { return DrawDe11Report(page, s); });
}

}  // namespace mur5::variable
