#include "design/slot/slot_outlet.h"

#include <cmath>
#include <optional>

#include "design/section/jet_march.h"
#include "design/slot/slot_bodies.h"
#include "design/slot/slot_status.h"

namespace mur5 {

int SlotOutletOf(const ProjectState& s, OutletRule rule, SlotOutlet& out) {
  const std::optional<SlotBody> body =
      SlotBodyOf(s.SlotDiffuser_Type, s.SlotDiffuser_SlotCountIndex);
  if (!body) return kSlotNoData;
  const int n = s.SlotDiffuser_SlotCountIndex + 1;
  const double root = std::sqrt(static_cast<double>(n));
  const double perSlot =
      static_cast<double>(s.SlotDiffuser_FlowPerMetre) * 0.001 * body->areaFactor;
  SlotOutlet made;
  made.tz = s.Room_Temperature + 273.0f;
  made.t0 = s.Supply_TemperatureK;
  switch (rule) {
    case OutletRule::Ceiling:
      made.veff = static_cast<float>(n == 1 ? perSlot : perSlot / root);
      made.b = body->slotWidth;
      break;
    case OutletRule::FreeWall:
      made.veff = static_cast<float>(perSlot / n);
      made.b = static_cast<float>(n == 1 ? body->slotWidth : root * body->slotWidth);
      break;
    case OutletRule::AttachedWall:
      made.veff = static_cast<float>(perSlot / n);
      made.b = body->slotWidth;
      break;
  }
  if (!(made.veff > 0) || !(made.tz > 0)) return kSlotNoJet;
  made.ar = SlotArchimedes(made, made.veff);
  out = made;
  return kSlotFound;
}

float SlotArchimedes(const SlotOutlet& outlet, double veff) {
  return static_cast<float>((static_cast<double>(outlet.t0) - outlet.tz) * section::kGravity *
                            outlet.b / outlet.tz / veff / veff);
}

}  // namespace mur5
