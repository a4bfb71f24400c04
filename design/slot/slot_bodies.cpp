#include "design/slot/slot_bodies.h"

#include <array>

#include "design/slot/slot_types.h"

namespace mur5 {
namespace {

struct SeriesSlot {
  float slotWidth;
  float area;
  double areaFactor;
};
constexpr std::array<SeriesSlot, 3> kSlots = {{
    {0.015f, 0.0092f, 108.69565217391305},
    {0.026f, 0.0136f, 73.52941176470588},
    {0.0075f, 0.004559f, 219.34634788330777},
}};

struct BodySize {
  float faceWidth, faceHeight, plenumWidth, plenumHeight;
};
constexpr std::array<std::array<BodySize, 4>, 2> kBodies = {{
    {{{0.037f, 0.041f, 0.095f, 0.22f},
      {0.071f, 0.041f, 0.129f, 0.23f},
      {0.105f, 0.041f, 0.162f, 0.25f},
      {0.139f, 0.041f, 0.196f, 0.29f}}},
    {{{0.048f, 0.053f, 0.106f, 0.233f},
      {0.092f, 0.053f, 0.15f, 0.253f},
      {0.137f, 0.053f, 0.195f, 0.293f},
      {0.182f, 0.053f, 0.24f, 0.318f}}},
}};
constexpr BodySize kVe15Body = {0.03f, 0.058f, 0.1f, 0.15f};

}  // namespace

std::optional<SlotBody> SlotBodyOf(int type, int slotCountIndex) {
  if (slotCountIndex < 0 || slotCountIndex >= SlotCountOf(type)) return std::nullopt;
  const SeriesSlot& slot = kSlots[static_cast<size_t>(type)];
  const BodySize& size =
      type == kSlotSeriesVE15
          ? kVe15Body
          : kBodies[static_cast<size_t>(type)][static_cast<size_t>(slotCountIndex)];
  return SlotBody{slot.slotWidth,  slot.area,        slot.areaFactor,  size.faceWidth,
                  size.faceHeight, size.plenumWidth, size.plenumHeight};
}

bool WriteSlotBodySizes(ProjectState& s) {
  const std::optional<SlotBody> body =
      SlotBodyOf(s.SlotDiffuser_Type, s.SlotDiffuser_SlotCountIndex);
  if (!body) return false;
  s.SlotDiffuser_FaceWidth = body->faceWidth;
  s.SlotDiffuser_FaceHeight = body->faceHeight;
  s.SlotDiffuser_PlenumWidth = body->plenumWidth;
  s.SlotDiffuser_PlenumHeight = body->plenumHeight;
  return true;
}

}  // namespace mur5
