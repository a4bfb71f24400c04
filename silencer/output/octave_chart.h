#pragma once
// The level chart over the eight octave bands: a grey plot with a 5 dB grid from 0 to 90 dB,
// the level and band labels, and one or more curves with their legends above the plot. The
// graph windows draw it on their whole picture; the data sheet places it on its page.

#include <string>
#include <vector>

#include "platform/core/canvas.h"
#include "silencer/core/silencer_state.h"

namespace rq {

struct ChartCurve {
  Octaves levels{};       // dB per band; drawn unclipped, also below 0 or above 90 dB
  platform::Color color;  // pen of the curve and its legend line
  std::string legend;     // text beside the legend line
  double legendX = 0;     // x of the legend line, relative to the target's left edge
};

// Plot placement inside a W × H target, relative to its top-left corner.
struct ChartPlot {
  double x0 = 0, y0 = 0, width = 0, height = 0;
};
ChartPlot OctaveChartPlot(const platform::Rect& target);

// Draws the chart inside `target` (positions computed in floating point from its width and
// height and truncated to pixels): white background, grid, labels, then the curves in order.
// The text height and the offsets of the labels and legends are fractions of the target's
// height, so a target of another size (another screen resolution or pixel ratio) shows the
// same chart; the canvas's resolution plays no part.
// A curve with a level that no pixel can hold (not finite, or beyond the int range) is left out.
void OctaveChart(platform::Canvas& canvas, const platform::Rect& target,
                 const std::vector<ChartCurve>& curves);

}  // namespace rq
