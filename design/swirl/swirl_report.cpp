/*
 * Draws and prints the one-page swirl diffuser report. PrintSwirlReport hands the print job a
 * callback that computes the results first and then passes them to DrawSwirlReport. That draws the
 * section sketch, the placement plan and the text blocks at fixed page fractions; the sound
 * columns alone are positioned from the number of result lines above them. The drawing helpers
 * share one canvas whose pen, brush and current point carry over between calls, so the order of
 * the drawing steps matters.
 */
#include "design/swirl/swirl_report.h"

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "design/project/shown_number.h"
#include "design/report/report_blocks.h"
#include "design/report/report_page_frame.h"
#include "design/report/velocity_text.h"
#include "design/sound/room_sound.h"
#include "design/sound/sound_text.h"
#include "design/swirl/swirl_tables.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::swirl {
namespace {

using platform::Format;

using platform::D;

// Metres, indexed by SwirlSize::sizeIndex, so the order must follow the catalogue. Index 5 of
// VA-7, the 250 size, is drawn 0.35 m wide. The array lengths are the bounds SwirlPlanDiameter
// checks.
constexpr std::array kRu4Diameters{0.4, 0.5, 0.6, 0.625, 0.6, 0.625};
constexpr std::array kVa7Diameters{0.15, 0.2, 0.25, 0.25, 0.3, 0.35, 0.45, 0.5, 0.55};
constexpr std::array kZa8Diameters{0.3, 0.4,   0.5, 0.6,   0.625, 0.5,
                                   0.6, 0.625, 0.6, 0.625, 0.8,   0.825};
constexpr std::array kZu9Diameters{0.31, 0.31, 0.4,   0.4,   0.5, 0.5,
                                   0.6,  0.6,  0.625, 0.625, 0.8, 0.8};

constexpr double kLineFont = 0.014;
constexpr double kSketchFont = 0.018;

// The section sketch in page fractions: x of W, y of H; a y may carry a part of W (an offset
// of the sketch is measured in W whichever way it points).
class Sketch {
 public:
  explicit Sketch(report::ReportPage& page)
      : m_page(page), m_canvas(page.Canvas()), W(page.Width()), H(page.Height()) {}

  void Pen(int width, platform::PenStyle style = platform::PenStyle::Solid) {
    m_canvas.pen = {platform::colors::Black, width, style};
  }
  // Leaves the canvas's current point at (x2, y2); DrawSectionSketch relies on this to extend a
  // line with a bare LineTo.
  void Line(double x1, double y1, double x2, double y2) {
    m_canvas.MoveTo(x1, y1);
    m_canvas.LineTo(x2, y2);
  }
  // The triangle outline of an arrowhead with its tip at (x, y), pointing along (dx, dy), one
  // of the four directions.
  void Arrow(double x, double y, int dx, int dy) {
    // For dx = 1, dy = 0 the base centre lies 0.008 W left of the tip and the base spreads as far
    // up and down. y grows downward, so dy = -1 points up. Repeating the tip closes the outline.
    const double back = 0.008 * W, half = 0.008 * W;
    const double bx = x - dx * back, by = y - dy * back;
    const double px = dy != 0 ? half : 0, py = dx != 0 ? half : 0;
    m_canvas.Polyline({P(x, y), P(bx - px, by - py), P(bx + px, by + py), P(x, y)});
  }
  // A vertical dimension line with an arrowhead at both ends, pointing outward.
  void Height(double x, double top, double bottom) {
    Line(x, top, x, bottom);
    Arrow(x, top, 0, -1);
    Arrow(x, bottom, 0, 1);
  }
  // A measuring point: a cross (pen 1) and a leader (pen 0) through `knee` to `end`.
  void Point(double x, double y, double kneeX, double kneeY, double endX, double endY) {
    const double r = 0.01 * W;
    Pen(1);
    Line(x - r, y - r, x + r, y + r);
    Line(x - r, y + r, x + r, y - r);
    // The leader's pen stays set on return, so the lines drawn after the measuring points use pen
    // 0 without a further Pen call.
    Pen(0);
    m_canvas.MoveTo(x, y);
    m_canvas.LineTo(kneeX, kneeY);
    m_canvas.LineTo(endX, endY);
  }
  void Label(double x, double y, const std::string& text) { m_page.Text(x, y, text); }

  platform::Canvas& Canvas() { return m_canvas; }

 private:
  static platform::Point P(double x, double y) {
    return {platform::ToPixel(x).value_or(0), platform::ToPixel(y).value_or(0)};
  }

  report::ReportPage& m_page;
  platform::Canvas& m_canvas;

 public:
  const double W, H;
};

void DrawSectionSketch(report::ReportPage& page, const ProjectState& s) {
  Sketch k(page);
  const double W = k.W, H = k.H;
  k.Canvas().brush = {platform::colors::White, platform::BrushStyle::Solid};
  k.Pen(0);
  // The room: inner faces, then the outer faces 0.005 W outside; the left side stays open.
  const double ceiling = 0.22 * H, floor = 0.45 * H, wall = 0.69 * W, t = 0.005 * W;
  // The gaps in the ceiling, 0.33 to 0.39 W and 0.51 to 0.57 W, are the diffuser openings. They
  // equal centre ± 0.03 W for the centres 0.36 and 0.54 used below, so both places must change
  // together.
  k.Line(0.09 * W, ceiling, 0.33 * W, ceiling);
  k.Line(0.39 * W, ceiling, 0.51 * W, ceiling);
  k.Line(0.57 * W, ceiling, wall, ceiling);
  k.Line(wall, ceiling, wall, floor);
  k.Line(wall, floor, 0.09 * W, floor);
  k.Line(0.09 * W, ceiling - t, 0.33 * W, ceiling - t);
  k.Line(0.39 * W, ceiling - t, 0.51 * W, ceiling - t);
  k.Line(0.57 * W, ceiling - t, wall + t, ceiling - t);
  k.Line(wall + t, ceiling - t, wall + t, floor + t);
  k.Line(wall + t, floor + t, 0.09 * W, floor + t);
  k.Line(0.09 * W, ceiling, 0.09 * W, ceiling - t);
  k.Line(0.09 * W, floor + t, 0.09 * W, floor);

  // The two diffusers with their faces and dotted centre lines.
  for (const double centre : {0.36, 0.54}) {
    k.Pen(0);
    k.Canvas().Rectangle((centre - 0.03) * W, 0.2085 * H, (centre + 0.03) * W, 0.2223 * H);
    k.Line((centre - 0.048) * W, 0.2223 * H, (centre + 0.048) * W, 0.2223 * H);
    k.Pen(0, platform::PenStyle::Dot);
    k.Line(centre * W, 0.1809 * H, centre * W, 0.2407 * H);
  }
  k.Pen(0);

  // The occupied zone and the jets.
  k.Line(0.145 * W, 0.37 * H, 0.645 * W, 0.37 * H);
  // Continues from the end of the Line before it, here the right end of the zone's upper edge. The
  // jets below are extended the same way, so no other drawing may come between a Line and its
  // LineTo.
  k.Canvas().LineTo(0.645 * W, 0.45 * H);
  k.Line(0.36 * W, 0.224 * H, 0.18 * W, 0.24 * H);
  k.Line(0.36 * W, 0.224 * H, 0.435 * W, 0.24 * H);
  k.Canvas().LineTo(0.425 * W, 0.35 * H);
  k.Line(0.54 * W, 0.224 * H, 0.675 * W, 0.24 * H);
  k.Canvas().LineTo(0.66 * W, 0.4 * H);
  k.Line(0.54 * W, 0.224 * H, 0.465 * W, 0.24 * H);
  k.Canvas().LineTo(0.475 * W, 0.35 * H);

  page.Canvas().font.color = platform::colors::Black;
  page.SetFontHeight(kSketchFont);
  const double lead = 0.04 * W;
  k.Point(0.205 * W, 0.233 * H, 0.225 * W, 0.233 * H + lead, 0.265 * W, 0.233 * H + lead);
  k.Label(0.275 * W, 0.25 * H, "vL");
  k.Label(0.275 * W, 0.265 * H, "dtL");
  k.Point(0.45 * W, 0.37 * H, 0.47 * W, 0.37 * H + lead, 0.51 * W, 0.37 * H + lead);
  k.Label(0.515 * W, 0.385 * H, "vH1");
  k.Label(0.515 * W, 0.4 * H, "dtL");
  k.Point(0.67 * W, 0.37 * H, 0.69 * W, 0.37 * H - lead, 0.73 * W, 0.37 * H - lead);
  k.Label(0.74 * W, 0.33 * H, "vL");
  k.Label(0.74 * W, 0.345 * H, "dtL");
  k.Label(0.58 * W, 0.185 * H, "V");
  k.Label(0.58 * W, 0.2 * H, "dtZ");

  // The jet path above the ceiling, round the corner and down to the far measuring point.
  const double xr = 0.67 * W + 0.07 * H, dim = 0.178 * H, bend = 0.03 * W;
  k.Line(0.205 * W, 0.233 * H, 0.205 * W, 0.173 * H);
  k.Line(0.67 * W, 0.37 * H, xr, 0.37 * H);
  k.Line(0.205 * W, dim, xr - bend, dim);
  // The arc's box is a square of side 2 · bend with its right edge at xr and its top at dim. Its
  // two end points, (xr, dim + bend) and (xr - bend, dim), are where the vertical and the
  // horizontal line end, so a change of bend keeps the corner closed.
  k.Canvas().Arc(platform::ToPixel(xr - 2 * bend).value_or(0), platform::ToPixel(dim).value_or(0),
                 platform::ToPixel(xr).value_or(0), platform::ToPixel(dim + 2 * bend).value_or(0),
                 platform::ToPixel(xr).value_or(0), platform::ToPixel(dim + bend).value_or(0),
                 platform::ToPixel(xr - bend).value_or(0), platform::ToPixel(dim).value_or(0));
  k.Line(xr, dim + bend, xr, 0.37 * H);
  k.Label(0.275 * W, 0.16 * H, "L");
  k.Label(0.455 * W, 0.16 * H, "dl");
  k.Label(0.625 * W, 0.16 * H, "L");
  k.Arrow(0.205 * W, dim, -1, 0);
  for (const double centre : {0.36, 0.54}) {
    k.Arrow(centre * W, dim, 1, 0);
    k.Arrow(centre * W, dim, -1, 0);
  }
  k.Arrow(xr, 0.37 * H, 0, 1);

  // Heights: the room, the occupied zone and H1.
  k.Height(0.125 * W, 0.221 * H, 0.45 * H);
  k.Label(0.13 * W, 0.33 * H, "h");
  k.Height(0.165 * W, 0.37 * H, 0.45 * H);
  // An occupied zone no design has (from a damaged file) leaves its number out.
  const double zone = D(s.Room_OccupiedZoneHeight);
  k.Label(0.17 * W, 0.4 * H, IsShownNumber(zone) ? Format("%1.1f", zone) : std::string());
  k.Height(0.165 * W, 0.221 * H, 0.37 * H);
  k.Label(0.17 * W, 0.29 * H, "H1");
}

// The room from above, its length across and its width downward, with every diffuser.
void DrawPlacementPlan(report::ReportPage& page, const ProjectState& s, const SwirlSize& size) {
  constexpr const char* kHeading = "Размещение диффузоров :";
  // NaN and infinity fail isfinite, and a zero length would be divided by further down. Such a
  // room still gets its heading, so the block does not vanish from the page.
  const bool drawable = std::isfinite(s.Room_Length) && std::isfinite(s.Room_Width) &&
                        s.Room_Length > 0 && s.Room_Width > 0;
  if (!drawable) {
    ReportHeading(page, 0.09, 0.47, kHeading);
    return;
  }
  const plan::PlanFrame f = ReportPlacementView(page, kHeading, {s.Room_Length, s.Room_Width},
                                                {.upNumbersDx = 0.025, .liftByStep = false});
  platform::Canvas& canvas = page.Canvas();
  canvas.pen = {platform::colors::Black, 3, platform::PenStyle::Solid};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  // Counts from a damaged file may be anything: a grid of more diffusers than the room's sound
  // takes as sources is drawn without them, as its sound is not computed either.
  const long long count = static_cast<long long>(s.Diffuser_nl) * s.Diffuser_nb;
  // The product is formed in long long, so 100000 by 100000 gives 10000000000 instead of
  // overflowing an int. A zero or negative count passes this test but draws nothing, because no
  // inner round runs.
  if (count > sound::kMaxGridSources) return;
  // Metres to page units along the length: 0.4 m in a 10 m room drawn 500 units wide gives 0.4 ·
  // 500 / 10 / 2 = 10. The same radius serves both directions, so the diffusers are circles.
  const double r = SwirlPlanDiameter(size) * f.drawW / s.Room_Length / 2;
  for (int j = 0; j < s.Diffuser_nb; ++j) {
    for (int i = 0; i < s.Diffuser_nl; ++i) {
      // Centres count from the wall: with X1 = 1 and dl = 2.5 the third diffuser, i = 2, stands at
      // 1 + 2 · 2.5 = 6 m. X4 and db do the same down the page.
      const double cx = f.X(D(s.Diffuser_X1) + i * D(s.Diffuser_dl));
      const double cy = f.YDown(D(s.Diffuser_X4) + j * D(s.Diffuser_db));
      canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
    }
  }
}

std::vector<std::string> LegendSymbols(SwirlWording wording) {
  // The two texts differ only in the spaces after the colon, two for the selection and three for
  // the results window; merging them would change a printed page.
  const char* regulator = wording == SwirlWording::Selection
                              ? "A   [ ° ] :  Угол открытия регулятора ( A=0° - открыто )"
                              : "A   [ ° ] :   Угол открытия регулятора ( A=0° - открыто )";
  return {
      "V   [ м3/час ] :  Расход воздуха через диффузор",
      "dl,db   [ м ] :   Расстояние между диффузорами",
      "X1,X2,X3,X4   [ м ] :   Расстояние между диффузором и стеной",
      "H1   [ м ] :   Расстояние от верха обслуживаемой зоны до потолка",
      "vH1 [ м/с ] :   Скорость воздуха между диффузорами на расстоянии H1",
      "L   [ м ] :   Длина траектории струи ( L=X+H1, L=dl/2+H1, L=db/2+H1 )",
      "vL   [ м/с ] :   Скорость воздуха у стены на расстоянии L",
      "dtz   [ K ] :   Разность температур воздуха в помещении и приточного воздуха",
      "dtL   [ K ] :   Разность температур воздуха на оси струи и в помещении",
      "LWA   [ дБ(A) ] :   A-взвешенный уровень звуковой мощности",
      "LpA   [ дБ(A) ] :   A-взвешенный уровень звукового давления в помещении",
      "dpt   [ Пa ] :   Потери давления в диффузоре",
      regulator,
  };
}

// With one diffuser in a direction there is no spacing to show, so dl or db keeps its label
// without a number and the block keeps its eight lines.
report::ReportLines PlacementLines(const ProjectState& s) {
  return {
      ShownLine("X1 = %1.1fм", D(s.Diffuser_X1)),
      ShownLine("X2 = %1.1fм", D(s.Diffuser_X2)),
      ShownLine("X3 = %1.1fм", D(s.Diffuser_X3)),
      ShownLine("X4 = %1.1fм", D(s.Diffuser_X4)),
      Format("nl = %d", s.Diffuser_nl),
      Format("nb = %d", s.Diffuser_nb),
      s.Diffuser_nl == 1 ? std::string("dl =") : ShownLine("dl = %1.1fм", D(s.Diffuser_dl)),
      s.Diffuser_nb == 1 ? std::string("db =") : ShownLine("db = %1.1fм", D(s.Diffuser_db)),
  };
}

// Returns two to six lines. The flow and wall temperature lines are added on every call; the
// others depend on their status or on there being more than one diffuser. DrawSwirlReport places
// the sound columns by the count, so one entry must stay one printed line.
report::ReportLines ResultLines(const ProjectState& s, const SwirlResults& r) {
  report::ReportLines lines;
  // The flow and the same flow per hour: both shown or neither.
  const double flow = D(s.Diffuser_FlowPerDiffuser);
  // Taken through SwirlFlowKey like the table lookup, so the printed m³/h is the flow the pressure
  // drop was looked up at: 100 l/s prints as 360.0.
  const double perHour = D(SwirlFlowKey(s.Diffuser_FlowPerDiffuser));
  lines.emplace_back(
      IsShownNumber(flow) && IsShownNumber(perHour)
          ? Format("Расход воздуха через диффузор :   V = %1.1fл/с   ( %1.1fм3/час )", flow,
                   perHour)
          : std::string("Расход воздуха через диффузор :   V ") + kNotComputed);
  // A single diffuser has no neighbour, so both the velocity and the temperature ratio between
  // diffusers are dropped, the latter with its label.
  const bool single = IsSingleSwirlDiffuser(s);
  if (!single && r.vH1Status == kSwirlFound) {
    lines.emplace_back(
        report::VelocityText("Скорость воздуха между диффузорами на расстоянии H1 :   vH1", r.vH1));
  }
  if (r.vLStatus == kSwirlFound) {
    lines.emplace_back(report::VelocityText(
        "Скорость воздуха у стены на расстоянии L ( " + ShownLine("L=%1.1fм", D(r.L)) + " ) :   vL",
        r.vL));
  }
  if (!single) {
    const std::string label = "Относительный температурный перепад на расстоянии L=db/2+H1 :";
    lines.emplace_back(r.dtH1Status == kSwirlFound
                           ? label + "   " + ShownLine("dtL/dtz = %1.3f", D(r.dtH1))
                           : label);
  }
  const std::string wallLabel = "Относительный температурный перепад на расстоянии L=X+H1 : ";
  lines.emplace_back(r.dtLStatus == kSwirlFound
                         ? wallLabel + "  " + ShownLine("dtL/dtz = %1.3f", D(r.dtL))
                         : wallLabel);
  if (r.dptStatus == kSwirlFound) {
    lines.emplace_back(ShownLine("Потери давления в диффузоре :   dpt(A=0°) = %1.0fПa", D(r.dpt)));
  }
  return lines;
}

// The two sound columns, their headings `ys` down the page (fraction of H).
// `atSource`: the listener stands at a diffuser, and the pressure column holds one line instead
// of the levels.
void DrawSoundColumns(report::ReportPage& page, const SwirlSound& snd, bool atSource, double ys) {
  static constexpr std::array<const char*, 8> kBands{"63",   "125",  "250",  "500",
                                                     "1000", "2000", "4000", "8000"};
  report::ReportLines power, pressure;
  for (size_t b = 0; b < kBands.size(); ++b) {
    // Becomes part of a format string: with LW in front, band 63 and a level of 45 print as
    // LW63(A=0°) = 45dB. A percent sign in a band name would be read as a conversion.
    const std::string band = std::string(kBands[b]) + "(A=0°) = %1.0fdB";
    power.emplace_back(ShownLine(("LW" + band).c_str(), D(snd.lw[b])));
    pressure.emplace_back(ShownLine(("Lp" + band).c_str(), D(snd.lp[b])));
  }
  power.emplace_back(ShownLine("LWA(A=0°) = %1.1fdB(A)", D(snd.lwa)));
  // NR joins the LpA line instead of taking its own, so both columns of levels have nine lines.
  pressure.emplace_back(ShownLine("LpA(A=0°) = %1.1fdB(A)", D(snd.lpa)) +
                        Format("   NR = %d", snd.nr));
  const double first = report::ReportFraction(ys + report::kReportLineStep);
  const report::ReportBlockPlace column{.x = 0.44,
                                        .headingY = ys,
                                        .firstLineY = first,
                                        .headingFont = kLineFont,
                                        .lineFont = kLineFont};
  report::ReportBlockPlace left = column;
  left.right = 0.7;
  ReportTextBlock(page, left, "Уровень звуковой мощности :", power);
  report::ReportBlockPlace right = column;
  right.x = 0.7;
  if (atSource) {
    // The column is 0.3 W wide: the line goes in two, after its colon.
    const std::string_view line = sound::kListenerAtSourceLine;
    // kListenerAtSourceLine must contain a colon followed by a space. The first part keeps the
    // colon and the second skips the space: "ab: cd" becomes "ab:" and "cd". The levels collected
    // above are replaced.
    const size_t colon = line.find(": ");
    pressure = {std::string(line.substr(0, colon + 1)), std::string(line.substr(colon + 2))};
  }
  ReportTextBlock(page, right, "Уровень звукового давления на h-H1 :", pressure);
}

}  // namespace

double SwirlPlanDiameter(const SwirlSize& size) {
  std::span<const double> diameters;
  switch (size.series) {
    case SwirlSeries::RU4:
      diameters = kRu4Diameters;
      break;
    case SwirlSeries::VA7:
      diameters = kVa7Diameters;
      break;
    case SwirlSeries::ZA8:
      diameters = kZa8Diameters;
      break;
    case SwirlSeries::ZU9:
      diameters = kZu9Diameters;
      break;
  }
  // A negative index turns into a huge unsigned one and fails the bound check too. For VA-7, index
  // 8 gives 0.55 and index 9 gives 0, which DrawPlacementPlan would draw with no radius.
  const auto index = static_cast<size_t>(size.sizeIndex);
  return index < diameters.size() ? diameters[index] : 0;
}

void DrawSwirlReport(report::ReportPage& page, const ProjectState& s, const SwirlSize& size,
                     const SwirlResults& r, SwirlWording wording) {
  DrawSectionSketch(page, s);
  DrawPlacementPlan(page, s, size);
  ReportLegendBlock(page,
                    {.x = 0.56,
                     .headingY = 0.47,
                     .firstLineY = 0.49,
                     .lineFont = 0.013,
                     .step = 0.01,
                     .spacing = report::ReportLineSpacing::Fixed},
                    LegendSymbols(wording), {});
  ReportRoomBlock(page, {.x = 0.86, .headingY = 0.16, .firstLineY = 0.18, .lineFont = kLineFont},
                  report::ReportRoomOf(s));
  ReportPlacementBlock(page,
                       {.x = 0.86, .headingY = 0.27, .firstLineY = 0.29, .lineFont = kLineFont},
                       PlacementLines(s));
  ReportCriteriaBlock(
      page,
      {.x = 0.09, .headingY = 0.73, .firstLineY = 0.751, .lineFont = kLineFont, .right = 0.44},
      report::ReportCriteriaOf(s));
  const report::ReportLines results = ResultLines(s, r);
  ReportResultsBlock(
      page, {.x = 0.44, .headingY = 0.73, .firstLineY = 0.751, .lineFont = kLineFont},
      Format("Результаты расчета для %s :", std::string(size.SizeLabel).c_str()), results);
  const bool atSource = r.soundStatus == kSwirlListenerAtSource;
  // With the listener at a source the power levels are still printed; any other status but found
  // ends the page here. Anything added after this return is missing from a page without sound.
  if (r.soundStatus != kSwirlFound && !atSource) return;
  // One empty line below the last result line.
  const double last = report::ReportFraction(0.751 + static_cast<double>(results.size() - 1) *
                                                         report::kReportLineStep);
  // With six result lines the last is at 0.751 + 5 steps and this heading at 0.751 + 7 steps,
  // leaving step 6 empty. ResultLines gives at least two lines, so size() - 1 cannot wrap below
  // zero.
  DrawSoundColumns(page, r.sound, atSource,
                   report::ReportFraction(last + 2 * report::kReportLineStep));
}

bool PrintSwirlReport(const ProjectState& s, const SwirlSize& size, SwirlWording wording,
                      const lookup::TableSource& tables) {
  return report::PrintReport(s,
                             report::ReportFrame{.title = report::kResultReportTitle,
                                                 .layout = report::ReportLayout::Result},
                             [&](report::ReportPage& page) -> platform::Result<void> {
                               // Computed before anything of the body is drawn, so a failed table
                               // read hands back its error without a sketch or plan already on the
                               // page.
                               auto results = ComputeSwirlResults(s, size, tables);
                               if (!results) return std::unexpected(results.error());
                               DrawSwirlReport(page, s, size, *results, wording);
                               return {};
                             });
}

}  // namespace mur5::swirl
