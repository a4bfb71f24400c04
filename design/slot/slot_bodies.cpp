/*
 * Answers size and area questions about the slot diffusers from one constant table indexed by
 * type. Each lookup goes through SeriesOf, so an unknown type ends as an empty optional or 0.
 * SlotsOfIndex turns a stored index into a count that SlotBodyOf can check.
 */
#include "design/slot/slot_bodies.h"

#include <algorithm>
#include <array>

namespace mur5::slot {
namespace {

struct SlotSeriesData {
  float slotWidth;
  float area;
  double areaFactor;
  int slotCount;
  // Rows beyond slotCount are zero-filled, as in the last series with its single body, so
  // slotCount must be checked before reading one.
  std::array<SlotBody, 4> bodies;  // by slot count 1..slotCount
};

constexpr std::array<SlotSeriesData, 3> kSeries = {{
    {0.015f,
     0.0092f,
     108.69565217391305,
     4,
     {{{0.037f, 0.041f, 0.095f, 0.22f},
       {0.071f, 0.041f, 0.129f, 0.23f},
       {0.105f, 0.041f, 0.162f, 0.25f},
       {0.139f, 0.041f, 0.196f, 0.29f}}}},
    {0.026f,
     0.0136f,
     73.52941176470588,
     4,
     {{{0.048f, 0.053f, 0.106f, 0.233f},
       {0.092f, 0.053f, 0.15f, 0.253f},
       {0.137f, 0.053f, 0.195f, 0.293f},
       {0.182f, 0.053f, 0.24f, 0.318f}}}},
    {0.0075f, 0.004559f, 219.34634788330777, 1, {{{0.03f, 0.058f, 0.1f, 0.15f}}}},
}};

const SlotSeriesData* SeriesOf(int type) {
  // Negative types are refused before the cast to size_t, which would turn them into huge indices.
  if (type < 0 || type >= static_cast<int>(kSeries.size())) return nullptr;
  return &kSeries[static_cast<size_t>(type)];
}

}  // namespace

// Clamping comes before the addition, so INT_MAX becomes 4 and then 5 without overflow, and
// INT_MIN becomes 0.
int SlotsOfIndex(int index) {
  // Every list holds at most four counts: an index beyond is one more than any, below 0 none.
  return std::clamp(index, -1, 4) + 1;
}

std::optional<SlotBody> SlotBodyOf(int type, int slots) {
  const SlotSeriesData* series = SeriesOf(type);
  if (!series || slots < 1 || slots > series->slotCount) return std::nullopt;
  return series->bodies[static_cast<size_t>(slots - 1)];
}

float SingleSlotWidth(int type) {
  const SlotSeriesData* series = SeriesOf(type);
  return series ? series->slotWidth : 0;
}

double SlotAreaFactor(int type) {
  const SlotSeriesData* series = SeriesOf(type);
  return series ? series->areaFactor : 0;
}

float SlotArea(int type) {
  const SlotSeriesData* series = SeriesOf(type);
  return series ? series->area : 0;
}

}  // namespace mur5::slot
