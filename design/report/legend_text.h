#pragma once
// The legend of a results window ("Спецификация"): one symbol or heading per line, as the
// window's legend page shows it.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace mur5::report {

// The lines joined by line ends, without one after the last; an empty line stays a blank line.
std::string LegendText(std::span<const std::string_view> lines);
std::string LegendText(std::initializer_list<std::string_view> lines);

}  // namespace mur5::report
