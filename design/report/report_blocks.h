#pragma once
// The body blocks of the one-page result reports: headings, the room, criteria,
// placement and results blocks, the legend, the printed room section and the
// wall view with its grid. Every report of a terminal kind draws them at its
// own places with its own values; a block reads nothing but its arguments.
// Places are fractions of the page width W and height H (see ReportPage); every
// text is black.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/plan/plan_view_frame.h"
#include "design/project/project_state.h"
#include "design/report/report_page.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"
#include "design/sound/octave_bands.h"

namespace mur5::report {

inline constexpr double kReportHeadingFont = 0.02;
inline constexpr double kReportLineFont = 0.013;
inline constexpr double kReportLineStep = 0.011;
inline constexpr double kReportNumberFont = 0.017;

// How the lines of a block follow each other. Fixed: each at its own place, the
// fraction firstLineY + the steps before it, truncated once. Running: on the
// running position, each step · H below the line before, the position kept as a
// 32-bit float between lines.
enum class ReportLineSpacing { Fixed, Running };

// A sum of decimal fractions of the page as the decimal it stands for: 0.751 +
// 0.011 is the place 0.762, which truncates like the literal whatever the
// rounding of the sum.
double ReportFraction(double fraction);

struct ReportBlockPlace {
  double x = 0;                             // heading and lines, fraction of W
  double headingY = 0;                      // fraction of H
  double firstLineY = 0;                    // fraction of H
  double headingFont = kReportHeadingFont;  // fractions of W
  double lineFont = kReportLineFont;
  double step = kReportLineStep;  // fraction of H
  ReportLineSpacing spacing = ReportLineSpacing::Fixed;
  // Where the block's column ends, fraction of W: the x of the block to its right, 1 for the
  // printable width. A longer text is set smaller (ReportColumn).
  double right = 1;
};

// A block at (x, headingY) with its lines from firstLineY on the running position, its column
// ending at `right` (fractions of W and H).
ReportBlockPlace ReportRunningPlace(double x, double headingY, double firstLineY, double right = 1);

// One line of a block; `step` is its distance from the line before as a
// fraction of H, 0 for the block's step (the first line stands at firstLineY
// whatever its step).
struct ReportLine {
  ReportLine(std::string t, double s = 0) : text(std::move(t)), step(s) {}
  ReportLine(const char* t) : text(t) {}
  std::string text;
  double step = 0;
};
using ReportLines = std::vector<ReportLine>;

// A heading alone, black, font height `font` · W, at (x · W, y · H):
// "Воздухораспределение :" over the room section of the result reports.
void ReportHeading(ReportPage& page, double x, double y, std::string_view text,
                   double font = kReportHeadingFont);
// The heading of `ReportSectionHeading`.
inline constexpr const char* kReportSectionHeading = "Воздухораспределение :";

// The heading and its lines, black, at `place`. A line left out of `lines`
// takes no room.
void ReportTextBlock(ReportPage& page, const ReportBlockPlace& place, std::string_view heading,
                     const ReportLines& lines);

// The room of the report: its dimensions in m. Floor area and volume are
// computed from them when printing, not taken from the stored area and volume.
struct ReportRoom {
  float length = 0, width = 0, height = 0;
};
ReportRoom ReportRoomOf(const ProjectState& s);
ReportLines ReportRoomLines(const ReportRoom& room);
// "Помещение :", then length, width, height, floor area and volume (also known as `RoomBlock`).
void ReportRoomBlock(ReportPage& page, const ReportBlockPlace& place, const ReportRoom& room);

// The design criteria of the report, as stored (°C, K, m/s, l/s m², l/s, 1/h,
// dB(A), dB, s, m).
struct ReportCriteria {
  float roomTemperature = 0;  // °C
  float supplyTemperatureK = 0;
  float allowedVelocity = 0;
  float ratePerArea = 0;
  float flow = 0;
  float changeRate = 0;
  float allowedSoundLevel = 0;
  float soundIncrease = 0;
  float reverberationTime = 0;
  float zoneHeight = 0;
};
ReportCriteria ReportCriteriaOf(const ProjectState& s);
// Supply minus room temperature, K: room + 273 rounded to a 32-bit float first;
// negative when cooling. Every result report prints and tests this value.
float ReportTemperatureDifference(float roomTemperature, float supplyTemperatureK);
ReportLines ReportCriteriaLines(const ReportCriteria& c);
// "Критерии для расчета :", then twelve lines, each printed whatever its value (also known as
// `CriteriaBlock`).
void ReportCriteriaBlock(ReportPage& page, const ReportBlockPlace& place, const ReportCriteria& c);

// "Размещение :", then the placement values of the terminal kind (the report
// formats them).
void ReportPlacementBlock(ReportPage& page, const ReportBlockPlace& place,
                          const ReportLines& lines);

// The heading of the results block: "Результаты расчета  для отопления :" (two
// blanks) when heating, else "Результаты расчета для охлаждения :".
std::string ReportResultsHeading(bool heating);
// The results: `heading`, then the lines that are printed, one under the other.
void ReportResultsBlock(ReportPage& page, const ReportBlockPlace& place, std::string_view heading,
                        const ReportLines& lines);

// The octave sound power levels in three lines, "LW63 = %1.0fдБ   LW125 = …" to
// "… LWA = %1.1fдБ(A)"; and the room level: "Уровень звукового давления в помещении на
// расстоянии %1.1fм :" at the listener's height, then three lines to "… NR = %d".
ReportLines ReportSoundPowerLines(const sound::BandValues& lw, float lwa);
ReportLines ReportSoundLevelLines(float listenerHeight, const sound::BandValues& lp, float lpa,
                                  int nr);
// The same in two lines each, the five bands to 1000 Hz and then the rest with the sum:
// "LW63 = %1.0fдБ   …   LW1000 = %1.0fдБ", "LW2000 = %1.0fдБ   …   LWA = %1.1fдБ(A)"; the room
// level's heading, then "Lp63 = …   Lp1000 = %1.0fдБ", "Lp2000 = …   LpA = %1.1fдБ(A)   NR = %d".
ReportLines ReportTwoLineSoundPower(const sound::BandValues& lw, float lwa);
ReportLines ReportTwoLineSoundLevel(float listenerHeight, const sound::BandValues& lp, float lpa,
                                    int nr);

// "Уровень шума, излучаемого вентилятором и воздуховодами : inc = %1.1fдБ" of the design's
// increase of sound power; none when it is not above 0.
std::optional<ReportLine> ReportSoundIncreaseLine(float soundIncrease);

// The lines of a results window's text piece (every line of it begins with a line break), to
// print the same lines on the page; blank lines are left out.
ReportLines ReportLinesOfText(std::string_view text);

// The legend of the symbols: "Обозначения :", the symbol lines `step` · H
// apart, then, when there are placement symbols, "Размещение :" `placementStep`
// · H below the line before and the placement symbols `step` · H apart. Line
// positions accumulate as 32-bit floats, or, Fixed and without placement
// symbols, each line stands at its own place (firstLineY + k · step).
struct ReportLegendPlace {
  double x = 0, headingY = 0, firstLineY = 0;
  double headingFont = kReportHeadingFont;
  double lineFont = 0.012;
  double step = 0.01;
  double placementStep = 0.02;
  ReportLineSpacing spacing = ReportLineSpacing::Running;
  // false: the list alone, its first line at firstLineY (a report that heads its sketch instead).
  bool withHeading = true;
  double right = 1;  // where the column ends, fraction of W (ReportBlockPlace::right)
};
void ReportLegendBlock(ReportPage& page, const ReportLegendPlace& place,
                       const std::vector<std::string>& symbols,
                       const std::vector<std::string>& placementSymbols);

// The room section on the page: origin (0.09 W, 0.2 H), width 0.83 W, height
// capped at 0.32 W; white room, grey outline (pen 4) and grid (pen 3) with the
// two-wall steps, black numbers in 0.017 W, the occupied zone's outline in
// maroon (pen 3) with its red "occ=" label, "H=" above the zone + 0.2 m and the
// flow label 0.015 H above the room. A report of another kind changes what
// differs on its page.
section::SectionFrameStyle PrintedSectionStyle(const ReportPage& page);
// Where the plan's heading stands, fraction of H (ReportPlacementView).
inline constexpr double kReportPlanHeadingY = 0.47;
// The height cap of a printed section: `capOfWidth` · W, or less where a page wider than tall
// would let a tall room run into the plan: the numbers below the floor (`style`'s offset, in
// the 0.017 W number font) end 0.01 H above the plan's heading. Each printed section style
// takes its cap from here.
double PrintedSectionHeightCap(const ReportPage& page, const section::SectionFrameStyle& style,
                               double capOfWidth);
// Sets the font height to 0.017 W and the font black, then draws the frame with
// `style` and returns its mapping (a room without length or height: nothing
// drawn, and the message why). Leaves the pen of width 3 in force (the jet
// pictures draw with it).
section::DrawnSection PrintedSectionFrame(ReportPage& page, const section::SectionInputs& in,
                                          const section::SectionFrameStyle& style);
section::DrawnSection PrintedSectionFrame(ReportPage& page, const section::SectionInputs& in);

// A plan to scale on the page: the supply wall seen from the room, or the room
// seen from above (its length across, its width up). `heading` (0.02 W) at
// (0.09 W, 0.47 H), then the window's plan frame (PlanViewFrame) in the page's
// style: the rectangle at (0.09 W, 0.5 H), 0.45 W wide, its height capped at
// 0.27 W, white with a grey outline (pen 4), the grid (grey, pen 3) and the axis
// numbers (black, 0.017 W), stepped and thinned out as every plan view's.
// Leaves the pen grey of width 3.
// Where the numbers of the upward axis stand: `upNumbersDx` · W left of the
// plan; each number 0.01 H above its grid line, or, with `liftByStep`, 0.02 H
// when the numbers go 2 m or 10 m apart. "0" stands 0.01 W above the lower
// edge either way.
struct ReportPlanNumbers {
  double upNumbersDx = 0.035;
  bool liftByStep = true;
};
plan::PlanFrameStyle PrintedPlanStyle(const ReportPlanNumbers& numbers = {});
// An extent that is not positive and finite gets the heading alone (drawn false); one whose
// grid would have more lines than the page has pixels gets the white box alone. Leaves the
// style's grid pen.
// Where the view stands, fractions of H (both at 0.09 W): its heading and the plan's top edge.
struct ReportPlanPlace {
  double headingY = kReportPlanHeadingY;
  double top = 0.5;
};
plan::PlanFrame ReportPlacementView(ReportPage& page, std::string_view heading,
                                    plan::PlanExtent extent, const plan::PlanFrameStyle& style,
                                    const ReportPlanPlace& place = {});
plan::PlanFrame ReportPlacementView(ReportPage& page, std::string_view heading,
                                    plan::PlanExtent extent, const ReportPlanNumbers& numbers = {});

}  // namespace mur5::report
