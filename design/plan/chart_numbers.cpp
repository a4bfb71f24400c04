#include "design/plan/chart_numbers.h"

#include <algorithm>

namespace mur5::plan {

void DrawChartNumbers(platform::Canvas& canvas, const std::vector<ChartNumber>& numbers, double y,
                      double unitX, const std::string& unit, const platform::Rect& plot) {
  // Where each number starts and ends, the last held inside the picture.
  std::vector<double> starts, ends;
  for (size_t i = 0; i < numbers.size(); ++i) {
    const double width = canvas.TextWidth(numbers[i].text);
    double x = numbers[i].at;
    if (i + 1 == numbers.size()) x = std::min(x, canvas.Width() - 1 - width);
    starts.push_back(x);
    ends.push_back(x + width);
    canvas.TextOut(x, y, numbers[i].text);
  }
  const double width = canvas.TextWidth(unit), height = canvas.TextHeight(unit);
  const double blank = std::max(1.0, height / 4);
  const size_t n = numbers.size();
  const bool room =
      n < 2 || (unitX >= ends[n - 2] + blank && unitX + width + blank <= starts[n - 1]);
  if (room) {
    canvas.TextOut(unitX, y, unit);
    return;
  }
  canvas.TextOut(plot.right - 1 - blank - width, plot.bottom - 1 - blank - height, unit);
}

void DrawChartColumn(platform::Canvas& canvas, double x, const std::vector<ChartNumber>& numbers,
                     double unitY, const std::string& unit) {
  for (const ChartNumber& n : numbers) canvas.TextOut(x, n.at, n.text);
  if (!numbers.empty()) {
    const auto top = platform::ToPixel(numbers.back().at);
    const double height = canvas.TextHeight(numbers.back().text);
    if (top) unitY = std::max(unitY, *top + height + std::max(1.0, height / 4));
  }
  canvas.TextOut(x, unitY, unit);
}

}  // namespace mur5::plan
