/*
 * Draws the one-page data sheet on a canvas and works out the velocity, pressure drop and flow
 * noise printed on it. Positions are fractions of the page width W and height H, so the layout
 * follows the canvas size. DrawDataSheet clears the page, draws the charts, then the boxes, which
 * share DrawBox, Label and Value; each band table decides whether its curve is drawn. Pen, brush
 * and font are state of the one canvas and stay as the last helper left them, so the order of
 * calls matters. A logo that fails to load does not stop the sheet; its error is returned at the
 * end.
 */
#include "silencer/output/data_sheet.h"

#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/picture_text.h"
#include "platform/core/text.h"
#include "silencer/core/product_tables.h"
#include "silencer/output/data_sheet_texts.h"
#include "silencer/output/silencer_geometry.h"

namespace rq {
namespace {

// For digits and fixed marks; translated words and units use the character sets held in Page.
constexpr int kAnsi = 0;
constexpr platform::Color kSheetBlue{0, 51, 153};
constexpr platform::Pen kPagePen{platform::colors::Black, 1, platform::PenStyle::Solid};
constexpr platform::Pen kFramePen{kSheetBlue, 1, platform::PenStyle::Solid};
constexpr platform::Pen kLinePen{kSheetBlue, 1, platform::PenStyle::Solid};
constexpr platform::Pen kGridPen{kSheetBlue, 0, platform::PenStyle::Solid};
constexpr platform::Pen kAttenuationPen{platform::Color{200, 0, 0}, 3, platform::PenStyle::Solid};
constexpr platform::Pen kFlowNoisePen{platform::Color{0, 0, 200}, 3, platform::PenStyle::Solid};

// Font heights, fractions of W.
constexpr double kTitleFont = 0.039;
// Box titles may shrink from this size down to kRowFont, and project texts from kRowFont down to
// kScaleFont.
constexpr double kBoxTitleFont = 0.023;
constexpr double kRowFont = 0.018;
constexpr double kMarkFont = 0.02;
constexpr double kScaleFont = 0.012;

// Indexed like Octaves, so index 2 is the 250 band; the chart axes and the band tables both use
// it.
constexpr const char* kBandLabels[kBandCount] = {"63",   "125",  "250",  "500",
                                                 "1000", "2000", "4000", "8000"};

// The page being drawn: its canvas and size, and the language's character sets.
struct Page {
  platform::Canvas& canvas;
  double W, H;
  int language, charset, unitCharset;

  // The height is cut to whole pixels: 0.018 of a width of 1250 is 22.5 and becomes 22. Other font
  // attributes are left alone, which is why DrawDataSheet resets the font first.
  void Font(const char* face, double heightOfWidth, int fontCharset) {
    canvas.font.name = face;
    canvas.font.height = static_cast<int>(heightOfWidth * W);
    canvas.font.charset = fontCharset;
  }
  void Text(double x, double y, const std::string& text) { canvas.TextOut(x, y, text); }
  void Line(double x1, double y1, double x2, double y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  }
};

// A box of the sheet: left J, top I, width u, height t, m inner lines, the column separator at
// c·u (none when c is 0) and the value column at v·u.
struct Box {
  double J, I, u, t;
  int m;
  double c, v;
  // Line i of a box lies 0.03 H + i · 0.02 H below its top, so the text of row i starts 0.005 H
  // under line i. The offsets here and in DrawBox must change together.
  double RowY(const Page& p, int row) const { return I + 0.035 * p.H + row * 0.02 * p.H; }
  double LabelX(const Page& p) const { return J + 0.01 * p.W; }
  double ValueX() const { return J + v * u; }
};

void DrawBox(Page& p, const Box& b, const std::string& title) {
  p.canvas.pen = kFramePen;
  p.canvas.Rectangle(b.J, b.I, b.J + b.u, b.I + b.t);
  p.canvas.pen = kLinePen;
  for (int i = 0; i < b.m; ++i) {
    const double y = b.I + 0.03 * p.H + i * 0.02 * p.H;
    p.Line(b.J, y, b.J + b.u, y);
  }
  // The separator starts below the title band, so the title can use the full width.
  if (b.c > 0) p.Line(b.J + b.c * b.u, b.I + 0.03 * p.H, b.J + b.c * b.u, b.I + b.t);
  p.Font("Arial", kBoxTitleFont, p.charset);
  // A title whose words in the sheet's language are longer than its box is set smaller until it
  // ends half the left margin inside the box, but not below the rows' font.
  const double x = b.J + 0.01 * p.W;
  // A box 0.23 W wide leaves 0.215 W for its title.
  p.Text(x, b.I + 0.01 * p.H,
         platform::FitText(p.canvas, title, static_cast<int>(b.u - 0.015 * p.W),
                           p.canvas.font.height, static_cast<int>(kRowFont * p.W)));
}

// A value in the value column of `row`, left out when the stored value is 0.
void Value(Page& p, const Box& b, int row, float value, const char* format) {
  // Results that could not be computed stay 0 and so give an empty cell. The test is on the stored
  // value, not the printed one: 0.04 with "%1.1f" still prints "0.0".
  if (value == 0) return;
  p.Font("Arial", kRowFont, kAnsi);
  p.Text(b.ValueX(), b.RowY(p, row), platform::Format(format, value));
}

// The caller picks the character set, since some labels are plain words and others contain units.
// The font stays set afterwards, and DrawBandTable relies on that.
void Label(Page& p, const Box& b, int row, const std::string& text, int charset) {
  p.Font("Arial", kRowFont, charset);
  p.Text(b.LabelX(p), b.RowY(p, row), text);
}

// The plot of a chart: top-left corner, width and height.
struct Plot {
  double x0, y0, pw, ph;
};
// Both charts share this shape and differ only in their top; with 0.27 H for levels 0 to 90, ten
// units take 0.03 H.
Plot ChartPlot(const Page& p, double top) {
  return Plot{0.15 * p.W, top * p.H, 0.53 * p.W, 0.27 * p.H};
}

void DrawChart(Page& p, const Plot& c, const std::string& title, const platform::Pen& outline) {
  p.Font("Arial", kBoxTitleFont, p.charset);
  p.Text(c.x0 + 0.05 * c.pw, c.y0 + 0.015 * p.H, title);
  // The outline runs over the title and leaves the page white inside.
  const platform::Brush brush = p.canvas.brush;
  p.canvas.brush = platform::Brush{platform::colors::White, platform::BrushStyle::Clear};
  p.canvas.pen = outline;
  p.canvas.Rectangle(c.x0, c.y0, c.x0 + c.pw, c.y0 + c.ph);
  // The boxes drawn after the chart need the solid brush again.
  p.canvas.brush = brush;
  p.canvas.pen = kGridPen;
  // 18 steps of 0.015 H add up to the plot height, one line for every 5 units; every second line
  // gets a number below.
  for (int i = 0; i <= 18; ++i) {
    const double y = c.y0 + i * 0.015 * p.H;
    p.Line(c.x0, y, c.x0 + c.pw, y);
  }
  // Eight bands span seven equal intervals, so the first and last fall on the plot's edges.
  for (int j = 0; j < kBandCount; ++j) {
    const double x = c.x0 + j * c.pw / 7;
    p.Line(x, c.y0, x, c.y0 + c.ph);
  }
  p.Font("Arial", kScaleFont, kAnsi);
  const double labelX = c.x0 - 0.03 * p.W;
  // Numbers run upwards from the bottom edge; 0.006 W is half the scale font's height and centres
  // each number on its line.
  for (int i = 0; i <= 9; ++i)
    p.Text(labelX, c.y0 + c.ph - i * 0.03 * p.H - 0.006 * p.W, platform::Format("%d", 10 * i));
  const double bandY = c.y0 + c.ph + 0.01 * p.W;
  for (int j = 0; j < kBandCount; ++j)
    p.Text(c.x0 - 0.01 * p.W + j * c.pw / 7, bandY, kBandLabels[j]);
  const SheetUnits& units = SheetUnitsOf(p.language);
  p.Font("Arial", kScaleFont, p.unitCharset);
  // Lands on the line for 85, between the numbers 90 and 80.
  p.Text(labelX, c.y0 - 0.006 * p.W + 0.015 * p.H, units.levelUnit);
  // 7/7 less 1/14 of the width is halfway between the labels 4000 and 8000.
  p.Text(c.x0 - 0.01 * p.W + 7 * c.pw / 7 - c.pw / 14, bandY, units.frequencyUnit);
}

// The curve through the eight levels, unclipped; a level that no pixel can hold leaves the
// curve out.
void DrawCurve(Page& p, const Plot& c, const Octaves& levels, const platform::Pen& pen) {
  // Points are collected before anything is drawn, so an unusable last level cannot leave half a
  // curve behind. Level 90 maps to the top edge, 0 to the bottom and 30 to two thirds of the way
  // down; levels above 90 run out over the top.
  std::vector<platform::Point> points;
  for (int j = 0; j < kBandCount; ++j) {
    auto x = platform::ToPixel(c.x0 + j * c.pw / 7);
    auto y = platform::ToPixel(c.y0 + c.ph * (90.0 - levels[j]) / 90);
    if (!x || !y) return;
    points.push_back(platform::Point{*x, *y});
  }
  p.canvas.pen = pen;
  p.canvas.Polyline(points);
}

void DrawProjectBox(Page& p, const SilencerHeader& header, int language) {
  const Box box{0.12 * p.W, 0.07 * p.H, 0.58 * p.W, 0.13 * p.H, 6, 0.24, 0.27};
  DrawBox(p, box, SheetProjectHeading(language, header.SilencerProject_FileName));
  const SheetTexts& texts = SheetTextsOf(language);
  const std::string* values[5] = {&header.SilencerProject_Name, &header.SilencerProject_Customer,
                                  &header.SilencerProject_Reference,
                                  &header.SilencerProject_Designer, &header.SilencerProject_Info};
  // A text too long for its row is set smaller, down to the sheet's smallest font, and what
  // still runs past the box's end half the left margin inside it is cut with "…".
  const int room = static_cast<int>(box.J + box.u - 0.005 * p.W - box.ValueX());
  // A smaller text keeps the row's middle.
  for (int r = 0; r < 5; ++r) {
    // Label also sets the row font again, which the fitting of the previous row's value may have
    // reduced.
    Label(p, box, r, texts.projectLabels[r], p.charset);
    const int rowFont = p.canvas.font.height;
    const std::string shown =
        platform::FitText(p.canvas, *values[r], room, rowFont, static_cast<int>(kScaleFont * p.W));
    // With a row font of 36 and a fitted height of 24 the text moves down by 6.
    p.Text(box.ValueX(), box.RowY(p, r) + (rowFont - p.canvas.font.height) / 2.0, shown);
  }
}

platform::Result<void> DrawLogo(Page& p, const std::string& logoPath) {
  auto logo = platform::LoadBitmap(logoPath);
  if (!logo) return std::unexpected(logo.error());
  // Guards the division by the width below.
  if (logo->width <= 0) {
    return platform::Fail(
        platform::Error{.code = platform::ErrorCode::NotABitmap, .file = logo->path});
  }
  const double top = 0.01 * p.H;
  // 0.18 W is the distance between the left and right edges, so the logo keeps its proportions:
  // one twice as wide as high becomes 0.09 W high.
  const double bottom = top + 0.18 * p.W * logo->height / logo->width;
  auto left = platform::ToPixel(0.77 * p.W), right = platform::ToPixel(0.95 * p.W);
  auto y1 = platform::ToPixel(top), y2 = platform::ToPixel(bottom);
  // If a coordinate does not fit a pixel value the logo is left out, yet the function still
  // reports success.
  if (left && right && y1 && y2)
    p.canvas.StretchDraw(platform::Rect{*left, *y1, *right, *y2}, *logo);
  return {};
}

void DrawInputBox(Page& p, const SilencerInput& in, int language) {
  const Box box{0.74 * p.W, 0.07 * p.H, 0.23 * p.W, 0.31 * p.H, 14, 0.51, 0.63};
  const SheetTexts& texts = SheetTextsOf(language);
  DrawBox(p, box, texts.inputTitle);
  Label(p, box, 0, texts.typeLabel, p.charset);
  const SheetUnits& units = SheetUnitsOf(language);
  // Row 0 is the type, so the unit labels are shifted by one.
  for (int r = 1; r <= 13; ++r) Label(p, box, r, units.inputRows[r - 1], p.unitCharset);
  // Series 0 is a real type and cannot mean "not entered", so a thickness of 0 stands for that and
  // leaves the cell empty.
  if (in.Splitter_Thickness != 0) {
    p.Font("Arial", kRowFont, kAnsi);
    p.Text(box.ValueX(), box.RowY(p, 0), in.Silencer_Series == 0 ? "RQ-2" : "RQ-3");
  }
  Value(p, box, 1, in.Splitter_Thickness, "%1.0f");
  Value(p, box, 2, in.Silencer_AirFlow, "%1.0f");
  Value(p, box, 3, in.Silencer_MaxVelocity, "%1.1f");
  Value(p, box, 4, in.Silencer_MaxPressureDrop, "%1.1f");
  Value(p, box, 5, in.Silencer_MaxSoundPower, "%1.1f");
  // Bands fill rows 6 to 13, after the type and the five values above.
  for (int j = 0; j < kBandCount; ++j)
    Value(p, box, 6 + j, in.Silencer_RequiredAttenuation[j], "%1.1f");
}

// A band table; true when it shows its values (the first band is not 0).
bool DrawBandTable(Page& p, double top, const std::string& title, const char* valueHeading,
                   const Octaves& levels) {
  const Box box{0.74 * p.W, top * p.H, 0.23 * p.W, 0.21 * p.H, 9, 0.32, 0.63};
  DrawBox(p, box, title);
  const SheetUnits& units = SheetUnitsOf(p.language);
  Label(p, box, 0, units.bandHeading, p.unitCharset);
  // Printed with the font and unit character set that Label has just set.
  p.Text(box.J + 0.58 * box.u, box.RowY(p, 0), valueHeading);
  for (int j = 0; j < kBandCount; ++j) p.Text(box.LabelX(p), box.RowY(p, j + 1), kBandLabels[j]);
  // Band labels are already drawn, so a table without values still shows its rows. Only the first
  // band decides: if it is 0 the other bands and the curve are left out too, while a 0 in a later
  // band is printed as "0".
  if (levels[0] == 0) return false;
  p.Font("Arial", kRowFont, kAnsi);
  for (int j = 0; j < kBandCount; ++j)
    p.Text(box.ValueX(), box.RowY(p, j + 1), platform::Format("%1.0f", levels[j]));
  return true;
}

void DrawRequestsBox(Page& p, const SilencerInput& in, int language) {
  const Box box{0.12 * p.W, 0.827 * p.H, 0.4 * p.W, 0.09 * p.H, 3, 0.9, 0.94};
  const SheetTexts& texts = SheetTextsOf(language);
  DrawBox(p, box, texts.requestsTitle);
  for (int r = 0; r < 3; ++r) Label(p, box, r, texts.requests[r], p.charset);
  const int options[3] = {in.Option_PerforatedSheet, in.Option_Foil, in.Option_GuideRails};
  p.Font("Arial", kMarkFont, kAnsi);
  // A mark needs exactly 1; other option values leave the cell empty.
  for (int r = 0; r < 3; ++r)
    if (options[r] == 1) p.Text(box.ValueX(), box.RowY(p, r), "X");
}

void DrawKeyBox(Page& p, const SilencerInput& in, int language) {
  // One line, no separator and no value column: the key is placed by hand below the title.
  const Box box{0.12 * p.W, 0.935 * p.H, 0.4 * p.W, 0.05 * p.H, 1, 0, 0};
  DrawBox(p, box, SheetTextsOf(language).keyTitle);
  p.Font("Arial Black", kMarkFont, kAnsi);
  p.Text(box.J + 0.01 * p.W, box.I + 0.034 * p.H, SheetKeyLine(in));
}

void DrawResultsBox(Page& p, const SilencerState& state, int language) {
  const Box box{0.74 * p.W, 0.855 * p.H, 0.23 * p.W, 0.13 * p.H, 5, 0.48, 0.62};
  DrawBox(p, box, SheetTextsOf(language).resultsTitle);
  const SheetUnits& units = SheetUnitsOf(language);
  for (int r = 0; r < 5; ++r) Label(p, box, r, units.resultRows[r], p.unitCharset);
  // Velocity, pressure drop and flow noise are computed afresh from the input and tables, while
  // the attenuation comes from the stored result.
  const SheetResults results = ComputeSheetResults(state.Input, state.Tables);
  // Index 2 is the 250 band.
  Value(p, box, 0, state.Result.Result_Attenuation[2], "%1.0f");
  Value(p, box, 1, results.velocity, "%1.1f");
  Value(p, box, 2, results.pressureDrop, "%1.1f");
  Value(p, box, 3, state.Input.Silencer_AirFlow, "%1.0f");
  Value(p, box, 4, results.flowNoiseLwA, "%1.0f");
}

// Takes the place of the flow noise chart, whose top is also at 0.52 H, so only one of the two may
// be drawn.
void DrawGeometryBlock(Page& p, const SilencerInput& in) {
  p.canvas.pen = kFramePen;
  p.canvas.Rectangle(0.12 * p.W, 0.52 * p.H, 0.70 * p.W, 0.81 * p.H);
  GeometryFrame frame;
  frame.ScaleWidth = 0.52 * p.W;
  frame.OffsetUnit = p.W;
  frame.LeftMargin = 0.21 * p.W;
  frame.TopMargin = 0.55 * p.H;
  frame.FontHeight = static_cast<int>(std::floor(0.01 * p.H));
  frame.TickHalf = 0.008 * p.H;
  frame.LabelLift = 0.02 * p.H;
  // Derived from LeftMargin, which must be set before this line.
  frame.VerticalLabelGap = 0.05 * frame.LeftMargin;
  frame.HalfGapLabelShift = 0.03;
  frame.CasingPen = kFramePen;
  frame.DimensionPen = kLinePen;
  frame.LabelsOnWhite = true;
  DrawSilencerGeometry(p.canvas, frame, in);
}

}  // namespace

// Stops in stages: all values stay 0 without a usable free area or velocity, only the velocity is
// set outside the tables' range, and otherwise the tables are read as well.
SheetResults ComputeSheetResults(const SilencerInput& in, const ProductTables& tables) {
  SheetResults results;
  // With sizes in mm and the flow in m³/h, the factors 3.6 and 1000 give m/s: 6 gaps of 100 by 600
  // make 1,296,000, and a flow of 5000 gives 5,000,000 / 1,296,000, about 3.86. The cast makes the
  // whole product run in double.
  const double freeArea =
      double(in.Splitter_Count) * in.Splitter_Distance * in.Silencer_Height * 3.6;
  // Written as a negation so that NaN, which fails every comparison, is turned away along with 0
  // and negative areas.
  if (!(freeArea > 0) || !std::isfinite(freeArea)) return results;
  const float v = platform::ToStoredFloat(in.Silencer_AirFlow * 1000.0 / freeArea);
  if (!std::isfinite(v)) return results;
  results.velocity = v;
  // Both limits are excluded: at exactly 2 or 20 the velocity is shown, but pressure drop and flow
  // noise stay empty.
  if (!(v > 2 && v < 20)) return results;
  // Any thickness other than 100 reads the 200 tables.
  const bool thin = in.Splitter_Thickness == 100;
  float dp = 0;  // stays 0 when the tables give none
  (thin ? dp100_value : dp200_value)(tables, dp, in.Option_GuideRails, v, in.Splitter_Distance,
                                     in.Silencer_Length);
  results.pressureDrop = dp;
  results.flowNoiseLwA = (thin ? sg100_value : sg200_value)(tables, 0, v, in.Splitter_Distance,
                                                            in.Silencer_Width, in.Silencer_Height);
  return results;
}

// Options appear in the fixed order P, F, V and only when set. Series 0 with foil, thickness 100,
// 6 splitters and 1200 by 600 by 1500 gives "RQ-2 / F / 100 / 6   1200x600x1500".
std::string SheetKeyLine(const SilencerInput& in) {
  std::string key = in.Silencer_Series == 0 ? "RQ-2" : "RQ-3";
  if (in.Option_PerforatedSheet == 1) key += " / P";
  if (in.Option_Foil == 1) key += " / F";
  if (in.Option_GuideRails == 1) key += " / V";
  key += platform::Format(" / %1.0f / %d   %1.0fx%1.0fx%1.0f", in.Splitter_Thickness,
                          in.Splitter_Count, in.Silencer_Width, in.Silencer_Height,
                          in.Silencer_Length);
  return key;
}

platform::Result<void> DrawDataSheet(platform::Canvas& canvas, const SilencerState& state,
                                     const PrintSettings& settings, const std::string& logoPath) {
  const int language = settings.Print_Language;
  const bool geometry = settings.Print_Geometry == 1;
  Page p{canvas,   double(canvas.Width()), double(canvas.Height()),
         language, SheetCharset(language), SheetUnitCharset(language)};
  const SheetTexts& texts = SheetTextsOf(language);
  const SheetUnits& units = SheetUnitsOf(language);
  const SilencerInput& in = state.Input;

  canvas.brush = platform::Brush{platform::colors::White, platform::BrushStyle::Solid};
  // Wipes the whole canvas, so this must come before any other drawing.
  canvas.FillRect(platform::Rect{0, 0, canvas.Width(), canvas.Height()});
  canvas.font = platform::Font{};
  canvas.pen = kPagePen;
  // The inset uses W in both directions, so the gap to the edge is equal at the top, right and
  // bottom; the left side keeps a margin of 0.09 W.
  canvas.Rectangle(0.09 * p.W, 0.001 * p.W, 0.999 * p.W, p.H - 0.001 * p.W);

  p.Font("Arial", kTitleFont, p.charset);
  p.Text(0.12 * p.W, 0.025 * p.W, texts.title);
  p.Font("Arial", kScaleFont, kAnsi);
  p.Text(0.56 * p.W, 0.965 * p.H, kSheetProgramLine);

  const Plot attenuationChart = ChartPlot(p, 0.22);
  const Plot flowNoiseChart = ChartPlot(p, 0.52);
  DrawChart(p, attenuationChart, texts.attenuationChart, kFramePen);
  if (!geometry) DrawChart(p, flowNoiseChart, texts.flowNoiseChart, kGridPen);
  DrawProjectBox(p, state.Header, language);
  // The result is kept rather than returned at once, so the rest of the sheet is still drawn.
  platform::Result<void> logo = DrawLogo(p, logoPath);
  DrawInputBox(p, in, language);

  const SilencerResult& result = state.Result;
  if (DrawBandTable(p, 0.397, texts.attenuationTable, units.attenuationHeading,
                    result.Result_Attenuation))
    DrawCurve(p, attenuationChart, result.Result_Attenuation, kAttenuationPen);
  // From here on rectangles are outlines only, so later boxes do not paint over a curve that runs
  // out of its chart.
  canvas.brush = platform::Brush{platform::colors::White, platform::BrushStyle::Clear};
  // The table call must stay first in the condition: it draws the table as a side effect, and
  // testing geometry before it would drop the table from sheets with the geometry drawing.
  if (DrawBandTable(p, 0.625, texts.flowNoiseTable, units.flowNoiseHeading,
                    result.Result_FlowNoise) &&
      !geometry)
    DrawCurve(p, flowNoiseChart, result.Result_FlowNoise, kFlowNoisePen);

  DrawRequestsBox(p, in, language);
  DrawKeyBox(p, in, language);
  DrawResultsBox(p, state, language);
  if (geometry) DrawGeometryBlock(p, in);
  return logo;
}

}  // namespace rq
