#pragma once
// The axis numbers of the small characteristic charts of the design form's tabs: the
// temperatures under the plot with the unit "[°C]" between the last two, the angles beside it
// with "[°]" under the highest. Where the screen draws them larger than the chart's fractions
// were made for, the last number still ends inside the picture, a unit without a blank (a
// quarter of its height) on either side between its neighbours stands in the plot's
// bottom-right corner instead, and "[°]" keeps a blank below the highest angle.

#include <string>
#include <vector>

#include "platform/core/canvas.h"

namespace mur5::plan {

// A number and where it stands along its axis (x for the row, y for the column).
struct ChartNumber {
  double at = 0;
  std::string text;
};

// Draws `numbers` (left to right) and `unit` at `unitX` on row `y`, in the canvas's font, with
// `plot` the plot's box (right and bottom exclusive).
void DrawChartNumbers(platform::Canvas& canvas, const std::vector<ChartNumber>& numbers, double y,
                      double unitX, const std::string& unit, const platform::Rect& plot);

// Draws the angle numbers beside the plot at `x`, each at its own y (bottom up: the highest
// last), and `unit` at (x, unitY) under the highest: where it would touch that one, it stands a
// blank below it.
void DrawChartColumn(platform::Canvas& canvas, double x, const std::vector<ChartNumber>& numbers,
                     double unitY, const std::string& unit);

}  // namespace mur5::plan
