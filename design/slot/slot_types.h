#pragma once
// The linear slot diffusers RO-13, ZU-14 and VE-15 of the slot diffuser tab: the series and
// their slot counts, the nine discharge modes (two of them on a wall), the even-slot rule of the
// two-sided modes and the diffuser length the tab accepts.

#include <string>
#include <string_view>
#include <vector>

namespace mur5::slot {

// SlotDiffuser_Type values.
inline constexpr int kSlotSeriesRO13 = 0;
inline constexpr int kSlotSeriesZU14 = 1;
inline constexpr int kSlotSeriesVE15 = 2;

// SlotDiffuser_Mode values: the cooling modes 0 … 3 and 8, the heating modes 4 … 7.
inline constexpr int kSlotCoolOneSide = 0;
inline constexpr int kSlotCoolTwoSides = 1;
inline constexpr int kSlotCoolOpposite = 2;
inline constexpr int kSlotCoolWall = 3;
inline constexpr int kSlotHeatVertical = 4;
inline constexpr int kSlotHeatTwoSides = 5;  // 60° below the ceiling to both sides
inline constexpr int kSlotHeatOpposite = 6;  // 60° below the ceiling to opposite sides
inline constexpr int kSlotHeatWall = 7;
inline constexpr int kSlotCoolUnequal = 8;  // 2/3 of the air to the left, 1/3 to the right
inline constexpr int kSlotModeCount = 9;

// "RO-13   ЩЕЛЕВОЙ ДИФФУЗОР", "ZU-14   …", "VE-15   …" (SlotDiffuser_Type 0..2).
std::vector<std::string> SlotSeriesItems();
bool IsSlotSeries(int type);

// How many slot counts the series offers (4 for RO-13 and ZU-14, 1 for VE-15); 0 outside the
// table.
int SlotCountOf(int type);

// The slot counts of a series, SlotDiffuser_SlotCountIndex 0.. ("RO-13/1" … "RO-13/4", "ZU-14/1"
// … "ZU-14/4", "VE-15/1" alone); empty for a type outside the table.
std::vector<std::string> SlotCountLabels(int type);

// "Graphic22.bmp", "Graphic23.bmp", "Graphic24.bmp"; empty for a type outside the table.
std::string_view SlotPictureFile(int type);

// The nine discharge modes in their order (SlotDiffuser_Mode 0..8).
std::vector<std::string> SlotModeItems();

// Modes 3 and 7 place the diffusers on a wall; 0, 1, 2, 4, 5, 6 and 8 in the ceiling. Any other
// value (a damaged project file) is neither.
bool IsSlotWallMode(int mode);
bool IsSlotCeilingMode(int mode);
// The heating modes 4 … 7; the cooling modes 0 … 3 (8, which the tab checks apart, is not one).
bool IsSlotHeatingMode(int mode);
bool IsSlotCoolingMode(int mode);

// The even-slot rule: RO-13 and ZU-14 in the two-sided modes 1 and 5 run with two or four
// slots, so the index 0 becomes 1 and 2 becomes 3; every other case keeps `index`.
int EvenSlotIndex(int type, int mode, int index);

// The messages of a diffuser length in a room `roomWidth` wide, in the order shown: above
// "Максимальная длина воздухораспределителя - %1.1fм !" (roomWidth − 0.2 m) and below
// "Минимальная длина воздухораспределителя %1.1fм !" (0.5 m); both ends are accepted. Empty:
// the length is accepted.
std::vector<std::string> SlotLengthMessages(float length, float roomWidth);

}  // namespace mur5::slot
