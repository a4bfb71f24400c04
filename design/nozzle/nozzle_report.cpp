/*
 * Builds the texts and drawings of the printed nozzle reports. One group of functions turns the
 * project state and the values already looked up into lists of lines, leaving out or replacing
 * what has no value; the other draws on the page, the placement picture with its red labels and
 * the text blocks at their fixed places. The lists reach the page through the NozzleReportBlocks
 * that the caller fills and hands to DrawNozzleReportBlocks. The drawing functions share the
 * page's canvas, whose font, pen and brush carry over from one step to the next.
 */
#include "design/nozzle/nozzle_report.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "design/project/shown_number.h"
#include "design/nozzle/nozzle_plan.h"
#include "design/nozzle/nozzle_pressure_drop.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_types.h"
#include "design/sound/sound_text.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::nozzle {
namespace {

using platform::Format;

using platform::D;

constexpr double kLineFont = 0.014;
constexpr double kGroupStep = 0.022;  // before the heading of a sound group

// A block of the page on the running position, ending where the next column begins.
report::ReportBlockPlace Place(double x, double headingY, double firstLineY, double right,
                               double lineFont = kLineFont) {
  return {.x = x,
          .headingY = headingY,
          .firstLineY = firstLineY,
          .lineFont = lineFont,
          .spacing = report::ReportLineSpacing::Running,
          .right = right};
}

// Takes the added lines by value so that they can be moved out: a temporary or a braced list costs
// no copy, while a caller's const list, such as jetLines, is copied and stays whole.
void Append(report::ReportLines& lines, report::ReportLines more) {
  for (report::ReportLine& line : more) lines.push_back(std::move(line));
}

// A sound group: its heading two steps below the line before, its bands one step apart.
void AppendGroup(report::ReportLines& lines, report::ReportLines group) {
  // The group must hold at least one line, since front() of an empty list is undefined. Only this
  // first line gets the wider step; the others keep the one they came with.
  group.front().step = kGroupStep;
  Append(lines, std::move(group));
}

// Far beyond any page, so that a label box and its moves stay within the int range, pixels.
constexpr int kFarPixel = 1 << 28;

// Labels set on one line in the order they are written: one that would overlap a label before
// it moves a text line lower until it stands clear, the others keep their places.
class ClearLabels {
 public:
  explicit ClearLabels(report::ReportPage& page) : m_page(page) {}
  void Text(double x, double y, const std::string& text) {
    platform::Canvas& c = m_page.Canvas();
    // Measured in the canvas's current font, so the font height has to be set before the first
    // label; a later change would make the boxes differ from the text drawn.
    const platform::TextSize size = c.TextExtent(text);
    // A place no page holds (from a room no check let through) sets no label.
    const std::optional<int> left = platform::ToPixel(x), top = platform::ToPixel(y);
    // This has to come before the box is built: adding the text size to a coordinate near the int
    // limit would overflow.
    if (!left || !top || std::abs(*left) > kFarPixel || std::abs(*top) > kFarPixel) return;
    platform::Rect box{*left, *top, *left + size.width, *top + size.height};
    // Every earlier box is tested again after each move, because stepping clear of one can land on
    // another. With text 20 pixels high, a label at 100 that meets boxes at 100 and 120 ends at
    // 140.
    while (std::ranges::any_of(m_boxes, [&](const platform::Rect& b) { return Overlap(b, box); })) {
      box.top += size.height;
      box.bottom += size.height;
    }
    // Stored where the label ended up, not where it was asked for, so that later labels keep clear
    // of its real place.
    m_boxes.push_back(box);
    m_page.Text(x, box.top, text);
  }

 private:
  static bool Overlap(const platform::Rect& a, const platform::Rect& b) {
    // The comparisons are strict: boxes that only share an edge do not overlap, so a label moved
    // down by exactly one text height counts as clear.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }
  report::ReportPage& m_page;
  std::vector<platform::Rect> m_boxes;
};

// The wall view's values in red, on the line 1.8 outlet diameters below the nozzles: "X3="
// at the left edge and "X4=" 0.055 W before the right one, each only above 0.1 m (the stored
// values against 0.1 as stored), "db=" at the second nozzle when there is a spacing.
void DrawWallLabels(report::ReportPage& page, const plan::PlanFrame& f, const ProjectState& s) {
  platform::Canvas& c = page.Canvas();
  c.font.color = platform::colors::Red;
  c.brush = platform::Brush{platform::colors::White, platform::BrushStyle::Solid};
  page.SetFontHeight(report::kReportNumberFont);
  // The order of the calls below sets which label gives way: "X3=" keeps its place, "db=" moves
  // below it if they meet, and "X4=" yields to both.
  ClearLabels labels(page);
  // Worked out in metres above the floor and then converted by the frame: nozzles at 3 m with
  // outlets of 0.1 m put the line at 3 − 0.18 = 2.82 m.
  const double y = f.Y(D(s.Nozzle_MountHeight) - 1.8 * D(s.Nozzle_OutletDiameter));
  // The limit is a float on purpose: 0.1 stored in 32 bits is slightly more than the double 0.1,
  // so against a double a stored 0.1 would pass and be labelled.
  if (s.Nozzle_X3 > 0.1f)
    labels.Text(f.x0 + 0.005 * page.Width(), y, ShownLine("X3=%1.1f", D(s.Nozzle_X3)));
  if (s.Nozzle_db > 0) {
    // The first nozzle stands at X3, so the second is at X3 + db: 1.5 m and 2 m give 3.5 m.
    labels.Text(f.X(D(s.Nozzle_X3) + D(s.Nozzle_db)), y, ShownLine("db=%1.1f", D(s.Nozzle_db)));
  }
  if (s.Nozzle_X4 > 0.1f) {
    labels.Text(f.x0 + f.drawW - 0.055 * page.Width(), y, ShownLine("X4=%1.1f", D(s.Nozzle_X4)));
  }
}

}  // namespace

NozzleReportLegend NozzleReportLegendOf(NozzleWindow window) {
  const bool duct = window == NozzleWindow::Duct;
  NozzleReportLegend legend;
  legend.symbols = {"Vol   [ л/с ] :   Расход  воздуха через сопло"};
  if (duct) {
    legend.symbols.insert(
        legend.symbols.end(),
        {"H1   [ м ] :   Расстояние между потолком и границей обслуживаемой зоны ",
         "H2   [ м ] :   Расстояние от потолка до пола ",
         "H   [ м ] :   Высота установки сопла / воздуховода",
         "A   [ ° ] :   Угол установки сопла"});
  } else {
    legend.symbols.insert(legend.symbols.end(),
                          {"H1   [ м ] :   Расстояние от потолка до границы обслуживаемой зоны",
                           "H2   [ м ] :   Расстояние от потолка до пола ( высота помещения )",
                           "H   [ м ] :   Высота установки сопла"});
  }
  legend.symbols.insert(
      legend.symbols.end(),
      {
          "vH1   [ м/с ] :   Скорость воздуха на границе обслуживаемой зоны",
          "vH2   [ м/с ] :   Скорость воздуха на уровне пола",
          "LW   [ дБ ] :   Уровень звуковой мощности, создаваемый соплом",
          "LWA   [ дБ(A) ] :   A-взвешенный уровень звуковой мощности",
          "Lp   [ дБ ] :   Уровень звукового давления в помещении",
          "LpA   [ дБ(A) ] :   A-взвешенный уровень звукового давления в помещении",
      });
  legend.symbols.push_back(duct ? "dpt   [ Пa ] :   Общие потери давления в сопле"
                                : "dpt   [ Пa ] :   Потери давления в сопле");
  // The ceiling window gets X1 and X2 here and goes on to the else branch below for X3 and X4, so
  // with nb and db its placement legend has six lines. A window that is neither ceiling nor duct
  // has four.
  if (window == NozzleWindow::Ceiling) {
    legend.placement = {"X1   [ м ] :   Расстояние от левой стены",
                        "X2   [ м ] :   Расстояние от правой стены"};
  }
  if (duct) {
    legend.placement = {"X1   [ м ] :   Растояние от левой стены",
                        "X2   [ м ] :   Расстояние от правой стены ",
                        "X3   [ м ] :   Расстояние от нижней границы стены ",
                        "X4   [ м ] :   Расстояние от верхней границы стены"};
  } else {
    legend.placement.insert(legend.placement.end(),
                            {"X3   [ м ] :   Расстояние от нижней границы плана",
                             "X4   [ м ] :   Расстояние от верхней границы плана"});
  }
  legend.placement.insert(legend.placement.end(),
                          {"nb   [  ] :   Количество сопел по ширине помещения",
                           "db   [ м ] :   Расстояние между решетками по ширине помещения"});
  return legend;
}

// The lengths go through ShownLine because a stored float can be infinite or NaN; nb is an int,
// which can be neither, and is formatted directly.
report::ReportLines NozzleReportPlacementLines(const ProjectState& s, bool withX1X2) {
  report::ReportLines lines;
  if (withX1X2) {
    lines.emplace_back(ShownLine("X1 = %1.2fм", D(s.Nozzle_X1)));
    lines.emplace_back(ShownLine("X2 = %1.2fм", D(s.Nozzle_X2)));
  }
  Append(lines, {
                    ShownLine("X3 = %1.2fм", D(s.Nozzle_X3)),
                    ShownLine("X4 = %1.2fм", D(s.Nozzle_X4)),
                    Format("nb = %d", s.Nozzle_nb),
                    ShownLine("db = %1.2fм", D(s.Nozzle_db)),
                    ShownLine("H = %1.1fм", D(s.Nozzle_MountHeight)),
                });
  return lines;
}

report::ReportLines NozzleReportSupplyLines(const ProjectState& s) {
  static constexpr const char* kSupply[] = {
      "Приток : из одной стены",
      "Приток : из противоположных стен",
      "Приток : Потолок",
  };
  report::ReportLines lines;
  // The mode indexes kSupply directly, so this range and the array must change together. A duct
  // mode or an unknown number writes no supply line, only the angle.
  if (s.Nozzle_Mode >= kNozzleOneWall && s.Nozzle_Mode <= kNozzleCeiling) {
    lines.emplace_back(kSupply[s.Nozzle_Mode]);
  }
  lines.emplace_back(ShownLine("Угол выпуска струи = %1.0f°", D(s.Nozzle_JetAngle)));
  return lines;
}

// For a mode that is neither of the two duct layouts the supply line is left out and the two
// angles still appear.
report::ReportLines NozzleReportDuctSupplyLines(const ProjectState& s) {
  report::ReportLines lines;
  if (s.Nozzle_Mode == kNozzleOneDuct) lines.emplace_back("Приток : Один воздуховод");
  if (s.Nozzle_Mode == kNozzleTwoDucts) lines.emplace_back("Приток : Противоположные воздуховоды");
  lines.emplace_back(ShownLine("Угол установки : %1.0f°", D(s.Nozzle_InstallAngle)));
  lines.emplace_back(ShownLine("Угол выпуска струи : %1.0f°", D(s.Nozzle_JetAngle)));
  return lines;
}

report::ReportLines NozzleReportVelocityLines(float vH1, float vH2) {
  return report::ReportLinesOfText(JetVelocityLines(vH1, vH2));
}

// The order of the appends is the order on the page: nozzle, flow, area and velocity, then the
// caller's jet lines, the pressure drop, and the sound groups last.
report::ReportLines NozzleReportResultLines(const ProjectState& s,
                                            const report::ReportLines& jetLines,
                                            const NozzleDataValues& data) {
  // In l/s; the same line repeats it in m³/h, so 40 l/s is followed by 40 · 3600 · 0.001 = 144.
  // That product is rounded to 32 bits before it is printed.
  const double q = s.Nozzle_FlowPerNozzle;
  report::ReportLines lines = {
      IsNozzleSize(s.Nozzle_Type, s.Nozzle_SizeIndex)
          ? Format("Типоразмер сопла : %s %s", std::string(NozzleTypeName(s.Nozzle_Type)).c_str(),
                   NozzleSizeLabel(s).c_str())
          : std::string(kNozzleSizeUnknownLine),
      ShownPairLine("Расход воздуха через сопло : Vol = %1.1fл/с   ( %1.1fм3/час )", q,
                    D(platform::ToStoredFloat(q * 3600 * 0.001))),
      ShownLine("Площадь живого сечения сопла : Aeff = %1.3fм2", D(s.Nozzle_OutletArea)),
  };
  // Without an outlet area there is no velocity, and the line is left out rather than shown as
  // zero.
  if (auto veff = OutletVelocity(s)) {
    lines.emplace_back(
        ShownLine("Скорость воздуха в живом сечении сопла : veff = %1.2fм/с", D(*veff)));
  }
  Append(lines, jetLines);
  const char* mounting = NozzleMountingWords(data.perpendicular);
  // Tested before the plain case, which would print whatever number it holds. A dpt that is absent
  // altogether writes neither line.
  if (data.dpt && !IsShownNumber(*data.dpt)) {
    lines.emplace_back(Format("Потери давления ( %s ) ", mounting) + kNotComputed);
  } else if (data.dpt) {
    const double dpt = D(*data.dpt);
    // One decimal below 25 Pa, none from there on: 24.3 prints as "24.3", 60.2 as "60". Both
    // formats must take the same two arguments, the mounting's words and the number.
    lines.emplace_back(Format(dpt < 25 ? "Потери давления ( %s ) : dpt = %1.1fПa"
                                       : "Потери давления ( %s ) : dpt = %1.0fПa",
                              mounting, dpt));
  }
  if (auto missing = NozzleDptMissingLine(s, data)) lines.emplace_back(*missing);
  if (auto inc = report::ReportSoundIncreaseLine(s.Criteria_SoundIncrease)) lines.push_back(*inc);
  if (auto missing = NozzleSoundMissingLine(s, data)) lines.emplace_back(*missing);
  if (data.power) {
    // Two blanks before the perpendicular mounting's words, as the page has always had them.
    report::ReportLines group = {
        data.perpendicular
            ? "Уровень звуковой мощности, создаваемый соплом (  перпендикулярнaя установка ) :"
            : "Уровень звуковой мощности, создаваемый соплом ( осевая установка ) :"};
    Append(group, report::ReportTwoLineSoundPower(data.power->lw, data.power->lwa));
    // The heading is already the group's first line, so the wider step falls above it and not
    // between it and the values.
    AppendGroup(lines, std::move(group));
  }
  // Room levels take precedence: the line for a listener at the source appears only when there are
  // none.
  if (data.room) {
    AppendGroup(lines, report::ReportTwoLineSoundLevel(s.Room_OccupiedZoneHeight, data.room->lp,
                                                       data.room->lpa, data.room->nr));
  } else if (data.listenerAtSource) {
    AppendGroup(lines, {std::string(sound::kListenerAtSourceLine)});
  }
  return lines;
}

plan::PlanFrameStyle PrintedNozzlePlanStyle(bool floorPlan) {
  // The common plan style comes first and the nozzle pages' own values are set over it; reversing
  // the two would lose them.
  plan::PlanFrameStyle style = report::PrintedPlanStyle(
      report::ReportPlanNumbers{.upNumbersDx = 0.025, .liftByStep = false});
  style.numberFont = 0.015;
  style.liftsOfWidth = true;
  style.acrossNumbersDy = 0.005;
  style.grid = PrintedNozzlePlanGrid(floorPlan);
  return style;
}

// The view goes first because it returns the frame that places everything after it; the layout is
// drawn on that frame and the labels over the layout.
plan::PlanFrame DrawPrintedNozzlePlacement(report::ReportPage& page, const ProjectState& s) {
  const bool wall = IsNozzleWallLayout(s);
  const plan::PlanFrameStyle style = PrintedNozzlePlanStyle(!wall);
  const plan::PlanFrame f =
      ReportPlacementView(page, "Размещение сопел :", NozzleLayoutExtent(s), style);
  platform::Canvas& canvas = page.Canvas();
  // The outline takes its width from the grid pen, so nozzles and ducts follow the grid if the
  // style's line width changes.
  const platform::Pen outline{platform::colors::Black, style.gridPen.width,
                              platform::PenStyle::Solid};
  // The wall view's rings are wider on the page than in the window.
  DrawNozzleLayout(canvas, f, s,
                   {.outline = outline, .ringRadius = wall ? 1.4 : 1.3, .boxesOfLines = true});
  // DrawWallLabels does not look at f.drawn itself, so the test is needed here: without it labels
  // would be set from a frame that was not drawn.
  if (wall && f.drawn) DrawWallLabels(page, f, s);
  // Set whether or not labels were drawn, so whatever comes next on this canvas starts with the
  // same pen and brush.
  canvas.pen = outline;
  canvas.brush = platform::Brush{platform::colors::White, platform::BrushStyle::Solid};
  return f;
}

// The left column, criteria above nozzle data, ends at 0.43, where the results begin; these run to
// the right edge at 1, as the room and placement blocks do from 0.86. Moving one column's start
// means changing the other's end too.
void DrawNozzleReportBlocks(report::ReportPage& page, const ProjectState& s,
                            const NozzleReportBlocks& blocks) {
  ReportLegendBlock(page, {.x = 0.61, .headingY = 0.47, .firstLineY = 0.49}, blocks.legend.symbols,
                    blocks.legend.placement);
  ReportRoomBlock(page, Place(0.86, 0.16, 0.18, 1), report::ReportRoomOf(s));
  ReportPlacementBlock(page, Place(0.86, 0.27, 0.29, 1), blocks.placement);
  ReportCriteriaBlock(page, Place(0.09, 0.73, 0.751, 0.43), report::ReportCriteriaOf(s));
  ReportTextBlock(page, Place(0.09, 0.9, 0.921, 0.43), "Сопла :", blocks.nozzle);
  // The one block here whose line font the caller chooses; the others placed by Place() use
  // kLineFont.
  ReportResultsBlock(page, Place(0.43, 0.73, 0.75, 1, blocks.resultsLineFont),
                     report::ReportResultsHeading(blocks.heating), blocks.results);
}

}  // namespace mur5::nozzle
