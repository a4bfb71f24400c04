/*
 * Draws a chart of blade angle over supply temperature: first the white ground, frame, grid and
 * axis numbers, then the curves read row by row from the table, and last the marker lines of the
 * design. Two small mappings turn temperatures and angles into canvas positions and are shared by
 * curves and angle markers. The order matters, because later lines paint over earlier ones and a
 * table that cannot be opened ends the drawing after the grid.
 */
#include "design/variable/thermostat_curves.h"

#include <array>
#include <cstdio>
#include <string>

#include "design/plan/chart_numbers.h"
#include "design/lookup/table_lookup.h"
#include "design/variable/var_diffuser_lookup.h"

namespace mur5::variable {
namespace {

using namespace platform::colors;

std::string Whole(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%1.0f", v);
  return text;
}

// The first table row of each washer count's curve: its lowest temperature, in
// 0.5 K rows.
constexpr std::array<int, kThermostatWasherCounts> kFirstRow = {0, 3, 5, 6, 7};
// Row k stands for 20 + 0.5 k °C, so rows 0 … 20 span 20 … 30 °C.
constexpr int kRows = 21;
// Label positions as fractions of the plot's width and height, from its top left corner.
constexpr std::array<std::array<double, 2>, kThermostatWasherCounts> kLabelAt = {
    {{0.52, 0.01}, {0.60, 0.06}, {0.63, 0.15}, {0.66, 0.25}, {0.71, 0.34}}};

}  // namespace

platform::Result<void> Diffuser_CharacteristicCurves(const ProjectState& s,
                                                     platform::Canvas& canvas,
                                                     const lookup::TableSource& tables) {
  const double w = canvas.Width(), hgt = canvas.Height();
  // Left and top edge, then width and height of the plot; the margins hold the axis numbers.
  const double p = 0.1 * w, q = 0.03 * hgt, r = 0.87 * w, sh = 0.87 * hgt;
  auto xAt = [&](double t) { return p + (t - 20) * 0.1 * r; };
  // Canvas y grows downwards, so 25° falls on the bottom edge q + sh and 75° on the top edge q.
  auto yAt = [&](double angle) { return q + sh - sh * (angle - 25) * 0.02; };

  canvas.brush = {White, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
  canvas.pen = {Maroon, 1, platform::PenStyle::Solid};
  canvas.Rectangle(p, q, p + r, q + sh);
  // Nine inner lines each way divide the plot into steps of 1 K and 5°.
  for (int i = 1; i <= 9; ++i) {
    canvas.MoveTo(p + i * 0.1 * r, q);
    canvas.LineTo(p + i * 0.1 * r, q + sh);
    canvas.MoveTo(p, q + i * 0.1 * sh);
    canvas.LineTo(p + r, q + i * 0.1 * sh);
  }
  canvas.font.color = Maroon;
  std::vector<plan::ChartNumber> temperatures;
  for (int j = 0; j <= 5; ++j)
    temperatures.push_back({p - 0.03 * r + j * 0.2 * r, Whole(20 + 2 * j)});
  const auto pixel = [](double v) { return platform::ToPixel(v).value_or(0); };
  plan::DrawChartNumbers(canvas, temperatures, q + 1.01 * sh, p + 0.86 * r, "[°C]",
                         {pixel(p), pixel(q), pixel(p + r), pixel(q + sh)});
  std::vector<plan::ChartNumber> angles;
  // The numbers step by 0.2 sh, which is 10°, and each is placed 0.04 sh above its grid line: 30°
  // lies at 0.9 sh, its number at 0.86 sh.
  for (int j = 0; j <= 4; ++j) angles.push_back({q + 0.86 * sh - j * 0.2 * sh, Whole(30 + 10 * j)});
  plan::DrawChartColumn(canvas, p - 0.1 * r, angles, q + 0.15 * sh, "[°]");

  lookup::TableLookup table(tables, "UB11nx", "UB11nx");
  if (auto opened = table.Open(); !opened) return std::unexpected(opened.error());
  canvas.pen.color = Red;
  canvas.font.color = Red;
  for (int washers = 0; washers < kThermostatWasherCounts; ++washers) {
    const std::array<int, 1> fields = {washers};
    std::array<float, 1> cell{};
    for (int k = kFirstRow[static_cast<size_t>(washers)]; k < kRows; ++k) {
      // A failed read ends this curve only; its label and the other curves still follow.
      if (!table.Read(k, fields, cell, lookup::EmptyCells::ReadZero)) break;
      const double x = xAt(20 + 0.5 * k), y = yAt(cell[0]);
      // The first point only places the pen, so a curve of n rows has n − 1 segments.
      if (k == kFirstRow[static_cast<size_t>(washers)]) {
        canvas.MoveTo(x, y);
      } else {
        canvas.LineTo(x, y);
      }
    }
    const auto& at = kLabelAt[static_cast<size_t>(washers)];
    canvas.TextOut(p + at[0] * r, q + at[1] * sh, std::to_string(washers));
  }
  table.Close();

  // A dotted pen draws its gaps in the brush colour.
  canvas.pen = {Olive, 1, platform::PenStyle::Solid};
  canvas.MoveTo(p, yAt(s.VarDiffuser_InitialAngle));
  canvas.LineTo(p + r, yAt(s.VarDiffuser_InitialAngle));
  canvas.pen = {White, 1, platform::PenStyle::Dot};
  // With equal angles this line covers the initial one, and olive gaps keep that colour visible
  // between the white dots.
  canvas.brush.color = s.VarDiffuser_BladeAngle == s.VarDiffuser_InitialAngle ? Olive : Gray;
  canvas.MoveTo(p, yAt(s.VarDiffuser_BladeAngle));
  canvas.LineTo(p + r, yAt(s.VarDiffuser_BladeAngle));
  // Beyond these limits the line would fall outside the frame; 293 K is the left edge, 303 K the
  // right.
  if (s.Supply_TemperatureK >= 293 && s.Supply_TemperatureK <= 303) {
    canvas.brush.color = Gray;
    const double x = p + (s.Supply_TemperatureK - 293) * 0.1 * r;
    canvas.MoveTo(x, q);
    canvas.LineTo(x, q + sh);
  }
  canvas.pen.style = platform::PenStyle::Solid;
  return {};
}

}  // namespace mur5::variable
