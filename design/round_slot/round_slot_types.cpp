/*
 * Supplies the texts of the choice lists for the round slot design and the rules that tie size,
 * discharge mode and duct diameter together. A mode's position in its list is its number, so the
 * order of the items must match the mode constants. The even-slot rule and the diameter message
 * both leave an unknown size alone.
 */
#include "design/round_slot/round_slot_types.h"

#include "platform/core/text.h"

namespace mur5::round_slot {
namespace {

constexpr double kMaxDiameter = 0.9;

// The smallest duct diameter of a size, m: more slots need a larger duct.
double SmallestDiameter(int sizeIndex) {
  // Index 3 means four slots, so one to four slots share 0.15 m; the caller has already checked
  // the index.
  if (sizeIndex <= 3) return 0.15;
  if (sizeIndex <= 5) return 0.28;
  if (sizeIndex <= 7) return 0.355;
  return 0.5;
}

}  // namespace

std::vector<std::string> RoundSlotSeriesItems() { return {"RTB-13   ЩЕЛЕВОЙ КРУГЛЫЙ ДИФФУЗОР"}; }

std::vector<std::string> RoundSlotSizeLabels() {
  std::vector<std::string> labels;
  for (int n = 1; n <= kRoundSlotSizeCount; ++n) labels.push_back(platform::Format("RTB-13/%d", n));
  return labels;
}

bool IsRoundSlotSize(int index) { return index >= 0 && index < kRoundSlotSizeCount; }

std::vector<std::string> RoundSlotModeItems() {
  return {
      "Охлаждение - в одну сторону влево (горизонтально)",
      "Охлаждение - в одну сторону вправо (горизонтально)",
      "Охлаждение - в две стороны ( горизонтально )",
      "Охлаждение - в противоположные стороны ( горизонтально )",
      "Нагревание - вертикально ( 90° )",
  };
}

bool IsRoundSlotMode(int mode) { return mode >= 0 && mode <= kRoundSlotHeatingMode; }

int RoundSlotEvenSlotIndex(int mode, int index) {
  // The largest even index, 12, becomes 13, so the result stays in the list.
  if (mode == kRoundSlotTwoSidedMode && IsRoundSlotSize(index) && index % 2 == 0) return index + 1;
  return index;
}

std::optional<std::string> RoundSlotDiameterMessage(int sizeIndex, float diameter) {
  if (!IsRoundSlotSize(sizeIndex)) return std::nullopt;
  // A NaN diameter fails the comparisons below and so gets the message.
  const double smallest = SmallestDiameter(sizeIndex);
  // Against the bounds as stored numbers, so that a diameter typed as a bound lies within.
  if (diameter >= platform::ToStoredFloat(smallest) &&
      diameter <= platform::ToStoredFloat(kMaxDiameter)) {
    return std::nullopt;
  }
  return platform::Format("Диаметр воздуховода выходит за допустимый диапазон [ %1.3f - %1.3f ] !",
                          smallest, kMaxDiameter);
}

}  // namespace mur5::round_slot
