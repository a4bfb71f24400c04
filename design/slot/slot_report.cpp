/*
 * Lays out and prints the one-page result report of a slot diffuser design. PrintSlotReport hands
 * DrawSlotReport to the print job as a callback; that draws the section first, stores the sizes
 * the section leaves in its own copy of the design, and then draws the plan, the legend and the
 * text blocks from that copy. The results are computed last from the same copy, so the order of
 * these steps matters. Small helpers turn the design and the results into report lines, and a
 * failed section or failed results end the drawing with an error that goes back to the print job.
 */
#include "design/slot/slot_report.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "design/project/shown_number.h"
#include "design/report/report_blocks.h"
#include "design/report/report_page_frame.h"
#include "design/report/velocity_text.h"
#include "design/slot/slot_plan.h"
#include "design/slot/slot_printed_styles.h"
#include "design/slot/slot_results.h"
#include "design/slot/slot_results_text.h"
#include "design/slot/slot_section_drawing.h"
#include "design/slot/slot_types.h"
#include "design/sound/sound_text.h"
#include "platform/core/number_row.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::slot {
namespace {

using platform::Format;

using platform::D;

const std::vector<std::string> kLegendSymbols = {
    "Vol   [ л/с м ] :   Расход воздуха через воздухораспределитель на 1 м длины",
    "dl,db   [ м ] :   Расстояние между диффузорами",
    "X1,X2,X3,X4   [ м ] :   Расстояние между диффузором и стеной",
    "H1   [ м ] :   Расстояние от верха обслуживаемой зоны до уровня установки",
    "h   [ м ] :   Высота установки воздухораспределителя ",
    "h1   [ м ] :   Расстояние проникания струи при отоплении",
    "h1макс   [ м ] :   Максимальное расстояние проникания струи при отоплении",
    "vH1 [ м/с ] :   Скорость воздуха между диффузорами на расстоянии H1",
    "vL   [ м/с ] :   Скорость воздуха у стены на расстоянии L",
    "LWA   [ дБ(A) ] :   A-взвешенный уровень звуковой мощности",
    "LpA   [ дБ(A) ] :   A-взвешенный уровень звукового давления в помещении",
    "dpt   [ Пa ] :   Потери давления в диффузоре",
};

const std::vector<std::string> kLegendPlacementSymbols = {
    "dl   [ м ] :   Расстояние вдоль длинной стены помещения",
    "db   [ м ] :   Расстояние между решетками по ширине помещения",
    "X1   [ м ] :   Расстояние от левой стены",
    "X2   [ м ] :   Расстояние от правой стены",
    "X3   [ м ] :   Расстояние от нижней границы плана",
    "X4   [ м ] :   Расстояние от верхней границы плана",
    "nl   [  ] :   Количество диффузоров вдоль длинной стены",
    "nb   [  ] :   Количество диффузоров вдоль короткой стены",
};

// The supply text of each discharge mode, SlotDiffuser_Mode 0 … 8.
const char* const kSupplyTexts[kSlotModeCount] = {
    "Приток : Охлаждение - В одну сторону",
    "Приток : Охлаждение - В две стороны",
    "Приток : Охлаждение - В противоположные стороны",
    "Приток : Охлаждение - Стена",
    "Приток : Отопление - Вертикально",
    "Приток : Отопление - В две стороны ( 60° )",
    "Приток : Отопление - В противоположные стороны ( 60° )",
    "Приток : Отопление - Стена",
    "Приток : Охлаждение - 2/3 влево + 1/3 вправо",
};

// The room with its height first.
report::ReportLines RoomLines(const ProjectState& s) {
  report::ReportLines lines = report::ReportRoomLines(report::ReportRoomOf(s));
  // Moves the third line to the front and shifts the first two down by one, so lines A, B, C
  // become C, A, B. This relies on ReportRoomLines giving at least three lines with the height
  // third; a change of order there has to be followed here.
  std::rotate(lines.begin(), lines.begin() + 2, lines.begin() + 3);
  return lines;
}

// A wall mode has a single row along the wall, so dl, X1, X2 and nl are left out and the mounting
// height is added. The counts are integers and go through plain Format, the measured values
// through ShownLine.
report::ReportLines PlacementLines(const ProjectState& s) {
  const double db = s.SlotDiffuser_db, x3 = s.SlotDiffuser_X3, x4 = s.SlotDiffuser_X4;
  if (IsSlotWallMode(s.SlotDiffuser_Mode)) {
    return {ShownLine("db = %1.2fм", db), ShownLine("X3 = %1.2fм", x3),
            ShownLine("X4 = %1.2fм", x4), Format("nb = %d", s.SlotDiffuser_nb),
            ShownLine("высота установки = %1.1fм", D(s.SlotDiffuser_MountHeight))};
  }
  return {ShownLine("dl = %1.2fм", D(s.SlotDiffuser_dl)),
          ShownLine("db = %1.2fм", db),
          ShownLine("X1 = %1.2fм", D(s.SlotDiffuser_X1)),
          ShownLine("X2 = %1.2fм", D(s.SlotDiffuser_X2)),
          ShownLine("X3 = %1.2fм", x3),
          ShownLine("X4 = %1.2fм", x4),
          Format("nl = %d", s.SlotDiffuser_nl),
          Format("nb = %d", s.SlotDiffuser_nb)};
}

// The supply (no line for a mode outside the nine), the length, and the angle of a wall jet.
report::ReportLines DiffuserLines(const ProjectState& s) {
  const int mode = s.SlotDiffuser_Mode;
  report::ReportLines lines;
  // The range check guards the array index: a stored mode of -1 or 9 gives no supply line, while
  // the length below is still printed.
  if (mode >= 0 && mode < kSlotModeCount) lines.emplace_back(kSupplyTexts[mode]);
  lines.emplace_back(ShownLine("длина = %1.1fм", D(s.SlotDiffuser_Length)));
  if (IsSlotWallMode(mode)) {
    lines.emplace_back(ShownLine("угол = %1.0f°", D(s.SlotDiffuser_JetAngle)));
  }
  return lines;
}

// The lines that every mode begins its results with.
report::ReportLines FirstResultLines(const ProjectState& s) {
  // Litres per second become cubic metres per hour by 3600 s and 0.001 m³ per litre: 40 l/s per
  // metre prints as 144.0 m³/h per metre.
  const double vol = s.SlotDiffuser_FlowPerMetre;
  return {Format("Тип воздухораспределителя : %s", SlotSizeName(s).c_str()),
          ShownPairLine("Расход воздуха через диффузор : Vol = %1.1fл/с м   ( %1.1fм3/час м )", vol,
                        vol * 3600 * 0.001)};
}

constexpr double kSoundStep = 0.022;  // fraction of H before each sound heading

// The head of a velocity on the page, before its value; the place's length goes into it.
const char* VelocityHead(SlotVelocityPlace place) {
  // Every head holds exactly one %1.1f, which ReadingLine fills with the distance. A head with no
  // conversion or a second one would no longer match the single argument passed for it.
  switch (place) {
    case SlotVelocityPlace::BetweenDiffusers:
      return "Скорость воздуха между диффузорами на расстоянии H1 ( H1=%1.1fм ) :   vH1";
    case SlotVelocityPlace::WallJetDepth:
      return "Скорость воздуха на расстоянии H1 ( H1=%1.1fм ) : vH1";
    case SlotVelocityPlace::WallZone:
      return "Скорость воздуха у стены на уровне обслуживаемой зоны ( L=%1.1fм ) : vL";
    case SlotVelocityPlace::WallFloor:
      return "Скорость воздуха у стены на уровне пола ( L=%1.1fм ) : vL";
    case SlotVelocityPlace::LeftWallZone:
      return "Скорость воздуха у левой стены на уровне обслуживаемой зоны ( L=%1.1fм ) : vL";
    case SlotVelocityPlace::LeftWallFloor:
      return "Скорость воздуха у левой стены на уровне пола ( L=%1.1fм ) : vL";
    case SlotVelocityPlace::RightWallZone:
      return "Скорость воздуха у правой стены на уровне обслуживаемой зоны ( L=%1.1fм ) : vL";
    case SlotVelocityPlace::RightWallFloor:
      return "Скорость воздуха у правой стены на уровне пола ( L=%1.1fм ) : vL";
  }
  // Reached for a value that no case above names; the head is then empty.
  return "";
}

// The ReadingLine overloads form a set: std::visit in ResultLines picks one by the type the
// reading holds. A new alternative of SlotReading needs an overload here, or the visit does not
// compile unless the type converts to one of these.
std::string ReadingLine(const SlotVelocity& v) {
  return report::VelocityText(ShownPlaceLine(VelocityHead(v.place), D(v.at)), v.v);
}

// The ratios between diffusers and of the wall jet give dtL with one decimal, those at a wall
// with two.
std::string ReadingLine(const SlotRatio& q) {
  // One number that cannot be shown replaces the whole line: with a usable L and ratio but an
  // infinite dtL, the line names the path and says it is not computed, rather than printing part
  // of the values.
  if (!IsShownNumber(q.x) || !IsShownNumber(q.ratio) || !IsShownNumber(q.dtL)) {
    return Format("Относительный температурный перепад на расстоянии %s ",
                  SlotRatioPathName(q.path)) +
           kNotComputed;
  }
  switch (q.path) {
    case SlotRatioPath::HalfSpacing:
      return Format(
          "Относительный температурный перепад на расстоянии L=dl/2+H1 ( L=%1.1fм ) :   "
          "dtL/dtz = %1.3f   dtL = %1.1fK",
          D(q.x), D(q.ratio), D(q.dtL));
    case SlotRatioPath::WallJet:
      return Format(
          "Относительный температурный перепад на расстоянии L( L=%1.1fм ) :   "
          "dtL/dtz = %1.3f   dtL = %1.1fK",
          D(q.x), D(q.ratio), D(q.dtL));
    // The remaining paths share one format, with the path's name put into the text, so a new path
    // lands here and gets two decimals for dtL.
    default:
      return Format(
          "Относительный температурный перепад на расстоянии %s ( L=%1.1fм ) : "
          "dtL/dtz = %1.3f   dtL = %1.2fK",
          SlotRatioPathName(q.path), D(q.x), D(q.ratio), D(q.dtL));
  }
}

std::string ReadingLine(const SlotMissing& m) { return SlotMissingText(m.what); }

// The head goes in with its %1.1f still unfilled, unlike in the velocity overload above, where
// ShownPlaceLine has already put the distance in.
std::string ReadingLine(const SlotMeetingOutside& m) {
  return SlotMeetingOutsideText(VelocityHead(SlotVelocityPlace::BetweenDiffusers), m, true);
}

// The results of the case: the readings of the cold jets when cooling, the throw of the warm
// jet when heating, then the pressure drop and the sound, each only where it was found.
report::ReportLines ResultLines(const ProjectState& s, const SlotResults& r, bool heating) {
  // The order of the appends is the order on the page. The caller decides `heating` from the
  // computed temperature difference, so the readings are ignored when heating and the throw is
  // ignored when cooling.
  report::ReportLines lines = FirstResultLines(s);
  if (!heating) {
    for (const SlotReading& reading : r.readings) {
      lines.emplace_back(std::visit([](const auto& v) { return ReadingLine(v); }, reading));
    }
  } else if (r.heating) {
    lines.emplace_back(ShownLine("Вертикальный выброс струи воздухораспределителя : h1 = %1.1fм",
                                 D(r.heating->h1)));
    lines.emplace_back(ShownLine("Максимальный выброс воздухораспределителя : h1max = %1.1fм",
                                 D(r.heating->h1max)));
  }
  if (r.dpt) lines.emplace_back(SlotPressureDropLine(s, *r.dpt));
  // Without sound the list ends here, so the sound increase from the criteria is not printed
  // either.
  if (!r.sound) return lines;
  if (auto inc = report::ReportSoundIncreaseLine(s.Criteria_SoundIncrease)) lines.push_back(*inc);
  lines.emplace_back("Уровень звуковой мощности, создаваемый диффузором :", kSoundStep);
  for (report::ReportLine& line : report::ReportTwoLineSoundPower(r.sound->lw, r.sound->lwa)) {
    lines.push_back(std::move(line));
  }
  // With the listener at the source a single line stands in place of the room's sound levels, and
  // the list ends with it.
  if (r.sound->listenerAtSource) {
    lines.emplace_back(std::string(sound::kListenerAtSourceLine), kSoundStep);
    return lines;
  }
  report::ReportLines level = report::ReportTwoLineSoundLevel(
      s.Room_OccupiedZoneHeight, r.sound->room.lp, r.sound->room.lpa, r.sound->room.nr);
  // The step belongs to the heading, which is the first line of the block, and sets it apart from
  // the sound power above. front() needs a non-empty list, so ReportTwoLineSoundLevel must give at
  // least one line.
  level.front().step = kSoundStep;
  for (report::ReportLine& line : level) lines.push_back(std::move(line));
  return lines;
}

// The ceiling plan's labels, right of the first column of diffusers. On a plan too flat for
// them a label that would overlap the one drawn before it is left out.
void CeilingPlanLabels(report::ReportPage& page, const plan::PlanFrame& f, const ProjectState& s) {
  const double W = page.Width(), H = page.Height();
  // The labels share one x just right of the first column, and their heights are the middles of
  // the distances. In a 10 × 6 m room at 216 px per metre with X3 = 0.5 m, diffusers 2 m long and
  // db = 1 m, "db=" stands at 0.5 + 2 + 0.5 = 3 m above the lower edge.
  const double x = f.X(s.SlotDiffuser_X1) + 0.005 * W;
  const double x3 = s.SlotDiffuser_X3, x4 = s.SlotDiffuser_X4, db = s.SlotDiffuser_db;
  platform::NumberRow labels(page.Canvas());
  // The test uses the stored float against 0.1f. The widened copy x3 compared with the double 0.1
  // would behave differently: 0.1f is slightly above 0.1, so a stored 0.1 m would get a label.
  if (s.SlotDiffuser_X3 > 0.1f)
    labels.TextOut(x, f.Y(0.5 * x3) - 0.01 * H, ShownLine("X3=%1.1f", x3));
  if (s.SlotDiffuser_db > 0) {
    labels.TextOut(x, f.Y(x3 + s.SlotDiffuser_Length + 0.5 * db), ShownLine("db=%1.1f", db));
  }
  // X4 is measured from the upper edge, hence YDown.
  if (s.SlotDiffuser_X4 > 0.1f) labels.TextOut(x, f.YDown(0.5 * x4), ShownLine("X4=%1.1f", x4));
}

// The wall elevation's labels: the mounting height right of the plan, the distances below
// the row (on a wall too narrow for them, one that would overlap the one before it left out).
void WallPlanLabels(report::ReportPage& page, const plan::PlanFrame& f, const ProjectState& s) {
  const double W = page.Width(), H = page.Height();
  const double m = s.SlotDiffuser_MountHeight;
  const double x3 = s.SlotDiffuser_X3, x4 = s.SlotDiffuser_X4, db = s.SlotDiffuser_db;
  const double right = f.x0 + f.drawW;
  // This label goes straight to the canvas, not through the NumberRow, so it takes no part in the
  // overlap check of the row below the diffusers.
  page.Canvas().TextOut(right + 0.005 * W, f.Y(m) - 0.004 * H, ShownLine("h=%1.1f", m));
  const double y = f.Y(m) + 0.015 * H;
  platform::NumberRow labels(page.Canvas());
  if (s.SlotDiffuser_X3 > 0.1f) labels.TextOut(f.x0 + 0.005 * W, y, ShownLine("X3=%1.1f", x3));
  if (s.SlotDiffuser_db > 0) {
    // The label starts where the first diffuser ends, at the beginning of the gap it names: with
    // X3 = 0.5 m and a length of 2 m, at 2.5 m from the left edge.
    labels.TextOut(f.X(x3 + s.SlotDiffuser_Length), y, ShownLine("db=%1.1f", db));
  }
  // The text starts 0.055 W before the right edge, which is 264 px on a page 4800 px wide, because
  // X4 is the distance at that end of the wall.
  if (s.SlotDiffuser_X4 > 0.1f) labels.TextOut(right - 0.055 * W, y, ShownLine("X4=%1.1f", x4));
}

}  // namespace

SlotDrawingOptions PageSlotDrawingOptions(const report::ReportPage& page) {
  // The label sizes are page fractions turned into device pixels: on a page of 4800 × 6800,
  // labelMinWidth is 336, labelShift 72 and labelsRise 136.
  const double W = page.Width(), H = page.Height();
  return {.distanceLabels = true,
          .labelMinWidth = 0.07 * W,
          .labelShift = 0.015 * W,
          .labelsRise = 0.02 * H,
          .bodiesWithoutJet = true,
          .mountLabel = false,
          .labelsRight = 0.86 * W,
          .attachedStartLines = false,
          .attachedFallPointsPerMetre = 20,
          .unequalCentimetreSteps = false};
}

platform::Result<SlotDrawingSizes> DrawSlotReportSection(report::ReportPage& page,
                                                         const ProjectState& s,
                                                         const lookup::TableSource& tables) {
  ReportHeading(page, 0.09, 0.16, report::kReportSectionHeading);
  // Set after the heading and before the section is drawn.
  page.SetFontHeight(report::kReportNumberFont);
  section::SectionTarget t{page.Canvas(), PrintedSlotSectionStyle(page), section::PensOfWidth(3)};
  // DrawSlotModeSection leaves the drawing's sizes in `cases`; they are returned just on success,
  // so a caller gets either sizes or the failure's text.
  SlotCases cases{.options = PageSlotDrawingOptions(page), .tables = &tables, .sizes = {}};
  if (const auto failed = DrawSlotModeSection(t, s, cases)) return platform::Fail(failed->text);
  return cases.sizes;
}

plan::PlanFrame DrawSlotReportPlan(report::ReportPage& page, const ProjectState& design) {
  // The face sizes are looked up into a copy, so the caller's design stays unchanged. They have to
  // be stored before the diffusers are built below, which take their sizes from `s`.
  ProjectState s = design;
  StoreSlotFaceSizes(s);
  const bool wall = IsSlotWallMode(s.SlotDiffuser_Mode);
  const plan::PlanExtent extent = wall ? plan::PlanExtent{s.Room_Width, s.Room_Height}
                                       : plan::PlanExtent{s.Room_Length, s.Room_Width};
  const plan::PlanFrame f =
      ReportPlacementView(page, "Размещение диффузоров :", extent, PrintedSlotPlanStyle(!wall));
  // Without a drawn frame there is no scale to place diffusers or labels by; the caller can tell
  // from `drawn`.
  if (!f.drawn) return f;
  platform::Canvas& c = page.Canvas();
  const std::vector<plan::PlanTerminal> diffusers =
      wall ? SlotWallTerminals(s, s.SlotDiffuser_X3, c.Width())
           : SlotCeilingTerminals(s, c.Width(), c.Height());
  plan::DrawPlanTerminals(c, f, diffusers, {platform::colors::Black, 3, platform::PenStyle::Solid});
  // Colour and size are set after the frame and the diffusers, so they apply to the labels that
  // follow.
  c.font.color = platform::colors::Red;
  page.SetFontHeight(report::kReportNumberFont);
  if (wall) {
    WallPlanLabels(page, f, s);
  } else {
    CeilingPlanLabels(page, f, s);
  }
  return f;
}

platform::Result<void> DrawSlotReport(report::ReportPage& page, const ProjectState& design,
                                      const lookup::TableSource& tables) {
  ProjectState s = design;
  auto drawn = DrawSlotReportSection(page, s, tables);
  if (!drawn) return std::unexpected(drawn.error());
  // Has to come before the plan and before ComputeSlotResults, since both read `s`: the page then
  // shows results for the sizes its section was drawn with.
  StoreSlotDrawingSizes(s, *drawn);
  // The returned frame is not looked at, so a plan that could not be drawn leaves its place
  // without diffusers and the rest of the report goes on.
  DrawSlotReportPlan(page, s);
  ReportLegendBlock(page, {.x = 0.61, .headingY = 0.47, .firstLineY = 0.49}, kLegendSymbols,
                    kLegendPlacementSymbols);
  ReportTextBlock(page, report::ReportRunningPlace(0.86, 0.16, 0.18), "Помещение :", RoomLines(s));
  ReportPlacementBlock(page, report::ReportRunningPlace(0.86, 0.27, 0.29), PlacementLines(s));
  ReportCriteriaBlock(page, report::ReportRunningPlace(0.09, 0.73, 0.75, 0.43),
                      report::ReportCriteriaOf(s));
  ReportTextBlock(page, report::ReportRunningPlace(0.09, 0.9, 0.92, 0.43),
                  "Диффузор :", DiffuserLines(s));
  // By now the section, plan, legend and four text blocks are on the page. A failure here returns
  // the error with the page partly drawn, and the print job has to discard it.
  auto results = ComputeSlotResults(s, tables);
  if (!results) return std::unexpected(results.error());
  // A difference of exactly 0 counts as cooling. This one flag picks the heading, the line font
  // and the set of lines, so they agree with each other.
  const bool heating = results->dtz > 0;
  report::ReportBlockPlace place = report::ReportRunningPlace(0.43, 0.73, 0.75);
  if (heating) place.lineFont = 0.015;
  ReportResultsBlock(page, place, report::ReportResultsHeading(heating),
                     ResultLines(s, *results, heating));
  return {};
}

void PrintSlotReport(const ProjectState& s) {
  // The sister reports of the slot families print nothing without their logo.
  const lookup::CommandTables tables;
  // The callback holds `s` and `tables` by reference, so it has to run before this function
  // returns.
  report::PrintReport(s,
                      report::ReportFrame{.title = report::kResultReportTitle,
                                          .layout = report::ReportLayout::Result,
                                          .logoRequired = true},
                      [&](report::ReportPage& page) { return DrawSlotReport(page, s, tables); });
}

}  // namespace mur5::slot
