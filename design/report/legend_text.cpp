/*
 * Builds a window's legend as one string by joining its lines with line breaks, the list overload
 * forwarding to the span one.
 */
#include "design/report/legend_text.h"

namespace mur5::report {

std::string LegendText(std::span<const std::string_view> lines) {
  std::string text;
  bool first = true;
  for (std::string_view line : lines) {
    if (!first) text += '\n';
    text += line;
    first = false;
  }
  return text;
}

std::string LegendText(std::initializer_list<std::string_view> lines) {
  return LegendText(std::span<const std::string_view>(lines.begin(), lines.size()));
}

}  // namespace mur5::report
