/*
 * Forms the velocity, width and Archimedes number that the slot jets start from. SlotOutletOf
 * fills a local outlet and copies it out only on success, so the caller's one stays untouched on
 * failure. SlotArchimedes reads the temperatures and width already in the outlet, which must
 * therefore be set first.
 */
#include "design/slot/slot_outlet.h"

#include <cmath>

#include "design/slot/slot_bodies.h"
#include "design/slot/slot_status.h"
#include "platform/core/numbers.h"

namespace mur5::slot {

int SlotOutletOf(const ProjectState& s, OutletRule rule, SlotOutlet& out) {
  const int n = SlotsOfIndex(s.SlotDiffuser_SlotCountIndex);
  if (!SlotBodyOf(s.SlotDiffuser_Type, n)) return kSlotNoData;
  const float width = SingleSlotWidth(s.SlotDiffuser_Type);
  const double root = std::sqrt(static_cast<double>(n));
  const double perSlot = static_cast<double>(s.SlotDiffuser_FlowPerMetre) * 0.001 *
                         SlotAreaFactor(s.SlotDiffuser_Type);
  SlotOutlet made;
  made.tz = s.Room_Temperature + 273.0f;
  made.t0 = s.Supply_TemperatureK;
  switch (rule) {
    case OutletRule::Ceiling:
      made.veff = static_cast<float>(n == 1 ? perSlot : perSlot / root);
      made.b = width;
      break;
    case OutletRule::FreeWall:
      // With n = 4 the velocity is a quarter of perSlot and the width is twice that of one slot.
      made.veff = static_cast<float>(perSlot / n);
      made.b = static_cast<float>(n == 1 ? width : root * width);
      break;
    case OutletRule::AttachedWall:
      made.veff = static_cast<float>(perSlot / n);
      made.b = width;
      break;
  }
  // The negated comparisons also refuse NaN; both values are divisors in SlotArchimedes.
  if (!(made.veff > 0) || !(made.tz > 0)) return kSlotNoJet;
  made.ar = SlotArchimedes(made, made.veff);
  out = made;
  return kSlotFound;
}

float SlotArchimedes(const SlotOutlet& outlet, double veff) {
  return static_cast<float>((static_cast<double>(outlet.t0) - outlet.tz) * platform::kGravity *
                            outlet.b / outlet.tz / veff / veff);
}

// The width stays, so Ar doubles; a second call would halve the flow again.
void HalveForTwoSides(SlotOutlet& outlet) {
  outlet.veff = static_cast<float>(outlet.veff / std::sqrt(2.0));
  outlet.ar = SlotArchimedes(outlet, outlet.veff);
}

double SlotAxisFactor(double ku) { return std::cos(platform::kPi * (1.0 / 3)) * ku; }

}  // namespace mur5::slot
