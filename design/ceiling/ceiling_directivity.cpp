/*
 * Turns a number into a directivity factor by a stepped table, without interpolating between the
 * steps.
 */
#include "design/ceiling/ceiling_directivity.h"

#include <array>

namespace mur5::ceiling {
namespace {

struct Step {
  double from;
  float q;
};
constexpr std::array<Step, 14> kSteps = {{
    {30, 2.1f},  {40, 2.2f},  {50, 2.3f},  {70, 2.4f},  {80, 2.5f},   {100, 2.6f},  {200, 3.0f},
    {300, 3.3f}, {400, 3.5f}, {500, 3.6f}, {700, 3.7f}, {900, 3.8f}, {2000, 3.9f}, {3000, 4.0f},
}};
constexpr float kBelowFirstStep = 2.0f;

}  // namespace

float smerni_faktor_strop(float x) {
  // Searching from the highest step down makes the first match the right one, so kSteps must stay
  // ascending: 75 passes 80 and stops at 70, giving 2.4.
  for (auto step = kSteps.rbegin(); step != kSteps.rend(); ++step) {
    if (x >= step->from) return step->q;
  }
  return kBelowFirstStep;
}

}  // namespace mur5::ceiling
