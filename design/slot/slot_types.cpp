/*
 * Answers what a series or blowing mode number means: its texts, picture, slot counts and group,
 * and whether a slot index or length suits it. Series and modes are plain integers that equal
 * positions in the lists here, so reordering a list changes the meaning of stored numbers. The
 * series functions check the number through IsSlotSeries before indexing and give an empty or zero
 * result for an unknown one.
 */
#include "design/slot/slot_types.h"

#include <array>

#include "platform/core/text.h"

namespace mur5::slot {
namespace {

// The three arrays run parallel by series number; a new series needs an entry in each.
constexpr std::array<const char*, 3> kSeries = {"RO-13", "ZU-14", "VE-15"};
constexpr std::array<int, 3> kSlotCounts = {4, 4, 1};
constexpr std::array<const char*, 3> kPictures = {"Graphic22.bmp", "Graphic23.bmp",
                                                  "Graphic24.bmp"};

constexpr double kMinLength = 0.5;
constexpr double kWidthLeft = 0.2;  // what the longest diffuser leaves of the room width

}  // namespace

std::vector<std::string> SlotSeriesItems() {
  std::vector<std::string> items;
  for (const char* series : kSeries) items.push_back(std::string(series) + "   ЩЕЛЕВОЙ ДИФФУЗОР");
  return items;
}

bool IsSlotSeries(int type) { return type >= 0 && type < static_cast<int>(kSeries.size()); }

// The 0 for an unknown series makes a caller's check of index against count reject every index.
int SlotCountOf(int type) {
  return IsSlotSeries(type) ? kSlotCounts[static_cast<size_t>(type)] : 0;
}

// Labels count from 1, so the slot count index is the label's position: RO-13/3 stands at index 2.
std::vector<std::string> SlotCountLabels(int type) {
  std::vector<std::string> labels;
  if (!IsSlotSeries(type)) return labels;
  const auto t = static_cast<size_t>(type);
  for (int n = 1; n <= kSlotCounts[t]; ++n)
    labels.push_back(platform::Format("%s/%d", kSeries[t], n));
  return labels;
}

std::string_view SlotPictureFile(int type) {
  return IsSlotSeries(type) ? kPictures[static_cast<size_t>(type)] : "";
}

// An item's position is its mode number, so the order must follow the mode constants.
std::vector<std::string> SlotModeItems() {
  return {
      "Охлаждение - в одну сторону ( горизонтально )",
      "Охлаждение - в две стороны ( горизонтально )",
      "Охлаждение - в противоположные стороны ( горизонтально )",
      "Охлаждение - стена",
      "Нагревание - вертикально ( 90° )",
      "Нагревание - в две стороны ( 60° )",
      "Нагревание - в противоположные стороны ( 60° )",
      "Нагревание - стена",
      "Охлаждение - 2/3 налево + 1/3 направо (один шелевой воздухораспределитель)",
  };
}

bool IsSlotWallMode(int mode) { return mode == kSlotCoolWall || mode == kSlotHeatWall; }

bool IsSlotCeilingMode(int mode) {
  return mode >= 0 && mode < kSlotModeCount && !IsSlotWallMode(mode);
}

// Relies on the heating modes being numbered consecutively.
bool IsSlotHeatingMode(int mode) { return mode >= kSlotHeatVertical && mode <= kSlotHeatWall; }

bool IsSlotCoolingMode(int mode) { return mode >= kSlotCoolOneSide && mode <= kSlotCoolWall; }

// Blowing to two sides needs an even slot count in these two series, so one slot becomes two and
// three become four.
int EvenSlotIndex(int type, int mode, int index) {
  const bool twoSided = mode == kSlotCoolTwoSides || mode == kSlotHeatTwoSides;
  if (!twoSided || (type != kSlotSeriesRO13 && type != kSlotSeriesZU14)) return index;
  if (index == 0 || index == 2) return index + 1;
  return index;
}

// An empty list means the length is accepted. Both messages can appear in a very narrow room: at
// 0.5 m width the longest is 0.3 m, so 0.4 m is too long and too short.
std::vector<std::string> SlotLengthMessages(float length, float roomWidth) {
  std::vector<std::string> messages;
  // Compared as the float a typed length is kept in: the single-precision 5.8 lies above the
  // double 6.0 − 0.2, and the limit the message names must pass.
  const double longest = static_cast<double>(roomWidth) - kWidthLeft;
  if (length > platform::ToStoredFloat(longest)) {
    messages.push_back(
        platform::Format("Максимальная длина воздухораспределителя - %1.1fм !", longest));
  }
  if (length < kMinLength) {
    messages.push_back(
        platform::Format("Минимальная длина воздухораспределителя %1.1fм !", kMinLength));
  }
  return messages;
}

}  // namespace mur5::slot
