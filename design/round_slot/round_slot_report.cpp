/*
 * Builds the body of a one-page printed report from a project and hands it to the shared report
 * frame. Control runs from the print entry point through a callback into the drawing routine,
 * which computes the results first, then draws the section and the plan, and then places the text
 * blocks. The result lines are gathered in a list, so an absent result shortens its block and
 * pulls the later lines up. Whether the page speaks of heating or cooling follows from the
 * temperatures, while the drawings and the mode line follow the discharge mode, so the two can
 * disagree.
 */
#include "design/round_slot/round_slot_report.h"

#include <array>
#include <string>
#include <vector>

#include "design/round_slot/round_slot_report_drawings.h"
#include "design/round_slot/round_slot_result_text.h"
#include "design/round_slot/round_slot_results.h"
#include "design/round_slot/round_slot_types.h"
#include "design/project/shown_number.h"
#include "design/report/report_blocks.h"
#include "design/report/report_page_frame.h"
#include "design/sound/sound_text.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::round_slot {
namespace {

using platform::Format;

using platform::D;

// A fraction of the page width: 0.014 of 4800 px gives 67 px. It is the starting size, as a line
// too long for its column is set smaller.
constexpr double kLineFont = 0.014;

// Passed whole to the legend whatever the mode, so it also explains symbols that the results block
// may leave out, such as h1 on a cooling page.
const std::vector<std::string> kLegendSymbols = {
    "Vol   [ л/с м ] :   Расход воздуха через воздухораспределитель на 1 м длины",
    "H1   [ м ] :   Расстояние от потолка до границы обслуживаемой зоны",
    "H2   [ м ] :   Расстояние от потолка до пола ( высота помещения )",
    "H   [ м ] :   Высота установки диффузора",
    "h1   [ м ] :   Расстояние проникания струи при отоплении",
    "h1макс   [ м ] :   Максимальное расстояние проникания струи при отоплении",
    "vH1   [ м/с ] :   Скорость воздуха на границе обслуживаемой зоны",
    "vH2   [ м/с ] :   Скорость воздуха на уровне пола",
    "LWA   [ дБ(A) ] :   A-взвешенный уровень звуковой мощности",
    "LpA   [ дБ(A) ] :   A-взвешенный уровень звукового давления в помещении",
    "dpt   [ Пa ] :   Потери давления в диффузоре",
};
// Explains the labels that PlacementLines prints, except H, which stands in the list above. A
// label renamed in one place has to be renamed in the other.
const std::vector<std::string> kLegendPlacementSymbols = {
    "X1   [ м ] :   Расстояние от левой стены",
    "X2   [ м ] :   Расстояние от правой стены",
    "X3   [ м ] :   Расстояние от нижней границы плана",
    "X4   [ м ] :   Расстояние от верхней границы плана",
    "nl   [  ] :   Количество воздуховодов по длине помещения",
    "nb   [  ] :   Количество диффузоров вдоль короткой стены",
    "dl   [ м ] :   Расстояние вдоль длинной стены помещения",
    "db   [ м ] :   Расстояние между решетками по ширине помещения",
};

// Indexed directly by DuctDiffuser_Mode, so the order must stay that of the mode numbers 0 to 4:
// mode 2 prints the two-sided line.
const std::array<const char*, 5> kModeLines = {
    "Приток : Охлаждение - с одной стороны влево",
    "Приток : Охлаждение - с одной стороны вправо",
    "Приток : Охлаждение - с двух сторон",
    "Приток : Охлаждение - в противоположные стороны",
    "Приток : Отопление - Вертикально",
};

// A block of the page: 0.014 W lines 0.011 H apart, ending where the next column begins.
report::ReportBlockPlace Place(double x, double headingY, double firstLineY,
                               report::ReportLineSpacing spacing, double right) {
  // x, right and the font are fractions of the page width, the Y values fractions of its height.
  // On a 4800 x 6800 page x = 0.24 is 1152 px and headingY = 0.73 is 4964 px.
  return {.x = x,
          .headingY = headingY,
          .firstLineY = firstLineY,
          .lineFont = kLineFont,
          .spacing = spacing,
          .right = right};
}

report::ReportLines PlacementLines(const ProjectState& s) {
  // An empty list still leaves the block its heading, because the caller draws the block either
  // way.
  if (!IsRoundSlotMode(s.DuctDiffuser_Mode)) return {};
  // The stored floats go through ShownLine, which names a value too absurd to print instead of
  // writing its digits; the two counts are integers and are formatted directly. Nine lines from
  // 0.86 H, 0.011 H apart, end at 0.948 H.
  return {
      ShownLine("X1 = %1.2fм", D(s.DuctDiffuser_X1)),
      ShownLine("X2 = %1.2fм", D(s.DuctDiffuser_X2)),
      ShownLine("X3 = %1.2fм", D(s.DuctDiffuser_X3)),
      ShownLine("X4 = %1.2fм", D(s.DuctDiffuser_X4)),
      Format("nl = %d", s.DuctDiffuser_nl),
      Format("nb = %d", s.DuctDiffuser_nb),
      ShownLine("dl = %1.2fм", D(s.DuctDiffuser_dl)),
      ShownLine("db = %1.2fм", D(s.DuctDiffuser_db)),
      ShownLine("H = %1.1fм", D(s.DuctDiffuser_MountHeight)),
  };
}

// The mode line (none for a mode outside the five, its place left empty), the length, the
// diameter and the rotation angle.
void DrawDiffuserBlock(report::ReportPage& page, const ProjectState& s) {
  report::ReportLines lines = {
      ShownLine("длина = %1.1fм", D(s.DuctDiffuser_Length)),
      ShownLine("диаметр = %1.1fм", D(s.DuctDiffuser_Diameter)),
      ShownLine("угол поворота = %1.0f°", D(s.DuctDiffuser_Angle)),
  };
  // The start for three lines. With the mode line in front the block starts one step higher, and
  // 0.921 + 0.011 = 0.932 keeps the length, diameter and angle at the same height in both cases.
  double firstLineY = 0.932;
  if (IsRoundSlotMode(s.DuctDiffuser_Mode)) {
    // The mode check above also guards this index: a negative mode cast to size_t would become a
    // huge one.
    lines.insert(lines.begin(), kModeLines[static_cast<size_t>(s.DuctDiffuser_Mode)]);
    firstLineY = 0.921;
  }
  ReportTextBlock(page, Place(0.24, 0.9, firstLineY, report::ReportLineSpacing::Fixed, 0.56),
                  "Диффузор :", lines);
}

// The jets of the branch: the cooling jets of modes 0 to 3 when cooling, the heating throw of
// mode 4 when heating; the other modes print no jet line in the branch.
void AddJetLines(report::ReportLines& lines, const RoundSlotResults& r, bool heating) {
  // This flag comes from the temperatures, not from the mode. Warm supply air in mode 0 enters
  // this branch, finds no heating result and adds no line.
  if (heating) {
    if (!r.heating) return;
    lines.emplace_back(ShownLine("Вертикальный выброс струи воздухораспределителя : h1 = %1.1fм",
                                 D(r.heating->h1)));
    lines.emplace_back(ShownLine("Максимальный выброс воздухораспределителя : h1max = %1.1fм",
                                 D(r.heating->h1max)));
    return;
  }
  if (!r.cooling) return;
  // Takes however many lines the text routine gives: normally vH1 and vH2, but a single line when
  // the ducts stand too close for the velocities to be computed.
  auto add = [&lines](const char* indent, const RoundSlotJetVelocities& v, bool betweenDucts) {
    for (std::string& line : RoundSlotJetVelocityTexts(indent, v, betweenDucts)) {
      lines.emplace_back(std::move(line));
    }
  };
  // A single jet needs no heading to tell it from another, so its lines go in without indent.
  if (!r.cooling->second) {
    add("", r.cooling->first, false);
    return;
  }
  // The second jet meets either the right wall or the jet of the next duct. With three ducts in
  // mode 3 it is the latter, and both the heading and the velocity texts change with it.
  const bool between = r.cooling->secondAgainst == RoundSlotSecondJet::ServedSpace;
  lines.emplace_back("Левая стена :");
  add("   ", r.cooling->first, false);
  lines.emplace_back(between ? "Пространство, обслуживаемое воздухораспределителем :"
                             : "Правая стена :");
  add("   ", *r.cooling->second, between);
}

report::ReportLines ResultLines(const ProjectState& s, const RoundSlotResults& r, bool heating) {
  const double q = s.DuctDiffuser_FlowPerMetre;
  report::ReportLines lines = {
      Format("Тип воздухораспределителя : %s", RoundSlotSizeName(s).c_str()),
      ShownPairLine("Расход воздуха через диффузор : Vol = %1.1fл/с м   ( %1.1fм3/час м )", q,
                    D(platform::ToStoredFloat(q * 3600 * 0.001))),
  };
  AddJetLines(lines, r, heating);
  // The duct velocity shares the condition of the pressure drop, so a duct diameter beyond the
  // loss table removes both lines.
  if (r.dpt) {
    lines.emplace_back(ShownLine("Скорость воздуха в воздуховоде : vd = %1.1fм/с",
                                 D(RoundSlotMeanVelocity(s, platform::kPi))));
    lines.emplace_back(
        ShownLine("Потери давления в воздухораспределителе : dpt = %1.1fПa", D(*r.dpt)));
  }
  // Without sound data the block ends here, and the sound increase line goes too, even when the
  // project sets an increase.
  if (!r.sound) return lines;
  if (auto inc = report::ReportSoundIncreaseLine(s.Criteria_SoundIncrease)) lines.push_back(*inc);
  lines.emplace_back("Уровень звуковой мощности, создаваемый диффузором :");
  for (report::ReportLine& line : report::ReportSoundPowerLines(r.sound->lw, r.sound->lwa)) {
    lines.push_back(std::move(line));
  }
  // The power levels above stay valid for a listener at the source; one line then replaces the
  // pressure levels.
  if (r.sound->listenerAtSource) {
    lines.emplace_back(std::string(sound::kListenerAtSourceLine));
    return lines;
  }
  for (report::ReportLine& line : report::ReportSoundLevelLines(
           s.Room_OccupiedZoneHeight, r.sound->lp, r.sound->lpa, r.sound->nr)) {
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

platform::Result<void> DrawRoundSlotReport(report::ReportPage& page, const ProjectState& design,
                                           const lookup::TableSource& tables) {
  ProjectState s = design;
  // The supply temperature is in kelvin and the room's in °C: 289 K against 22 °C gives -6. A
  // difference of exactly zero counts as cooling.
  const bool heating =
      report::ReportTemperatureDifference(s.Room_Temperature, s.Supply_TemperatureK) > 0;
  // The results first: a table that cannot be read leaves the page undrawn.
  const auto results = ComputeRoundSlotResults(s, tables);
  if (!results) return std::unexpected(results.error());

  ReportHeading(page, 0.09, 0.16, report::kReportSectionHeading);
  // The drawing finishes before its values are stored, so the section reads s as it stood, while
  // the plan after it works on the updated copy.
  StoreRoundSlotPictureCases(s, DrawPrintedRoundSlotSection(page, s));
  StoreRoundSlotPictureCases(s, DrawPrintedRoundSlotPlan(page, s));
  ReportLegendBlock(page, {.x = 0.61, .headingY = 0.47, .firstLineY = 0.49}, kLegendSymbols,
                    kLegendPlacementSymbols);
  ReportRoomBlock(page, Place(0.09, 0.73, 0.751, report::ReportLineSpacing::Fixed, 0.24),
                  report::ReportRoomOf(s));
  // The right limits are the starts of the neighbouring columns, 0.24 and 0.56, so moving a column
  // means changing the limit of the one to its left as well.
  ReportPlacementBlock(page, Place(0.09, 0.84, 0.86, report::ReportLineSpacing::Fixed, 0.24),
                       PlacementLines(s));
  ReportCriteriaBlock(page, Place(0.24, 0.73, 0.751, report::ReportLineSpacing::Running, 0.56),
                      report::ReportCriteriaOf(s));
  DrawDiffuserBlock(page, s);
  // The longest list has nineteen lines and ends at 0.751 + 18 * 0.011 = 0.949 H.
  ReportResultsBlock(page, Place(0.56, 0.73, 0.751, report::ReportLineSpacing::Running, 1),
                     report::ReportResultsHeading(heating), ResultLines(s, *results, heating));
  return {};
}

bool PrintRoundSlotReport(const ProjectState& s) {
  // The callback returns the drawing's error to PrintReport, which aborts the job on it. It holds
  // s by reference, so the project must stay alive until the call returns.
  return report::PrintReport(
      s,
      report::ReportFrame{.title = report::kResultReportTitle,
                          .layout = report::ReportLayout::Result,
                          .logoRequired = true},
      [&s](report::ReportPage& page) { return DrawRoundSlotReport(page, s); });
}

}  // namespace mur5::round_slot
