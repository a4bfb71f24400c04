#pragma once
// The velocity of a results text, as every results window and report writes it: with two
// decimals from 0.1 m/s on, and below that only "< 0.10м/с", a value too small to matter.

#include <string>
#include <string_view>

namespace mur5::report {

// "<head> = %1.2fм/с" for v ≥ 0.1 m/s, else "<head> < 0.10м/с"; `head` ends with the symbol
// ("… ( L=5.5м ) : vL"); "<head> не вычисляется" for an infinite or absurd one (ShownNumber).
std::string VelocityText(std::string_view head, float v);

}  // namespace mur5::report
