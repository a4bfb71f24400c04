#pragma once
// The round slot diffusers RTB-13 on exposed round ducts (DuctDiffuserDesign): the sizes by
// number of slots, the five discharge modes, the even-slot rule of two-sided discharge and the
// duct diameters each size fits.

#include <optional>
#include <string>
#include <vector>

namespace mur5::round_slot {

inline constexpr int kRoundSlotSizeCount = 14;
inline constexpr int kRoundSlotTwoSidedMode = 2;
inline constexpr int kRoundSlotHeatingMode = 4;
inline constexpr const char* kRoundSlotPictureFile = "Graphic25.bmp";

// "RTB-13   ЩЕЛЕВОЙ КРУГЛЫЙ ДИФФУЗОР", the one series (DuctDiffuser_Series 0).
std::vector<std::string> RoundSlotSeriesItems();

// "RTB-13/1" … "RTB-13/14" (DuctDiffuser_SizeIndex 0..13: index + 1 slots).
std::vector<std::string> RoundSlotSizeLabels();
bool IsRoundSlotSize(int index);

// The five discharge modes in their order (DuctDiffuser_Mode 0..4): 0 to 3 cool, 4 heats.
std::vector<std::string> RoundSlotModeItems();
bool IsRoundSlotMode(int mode);

// The even-slot rule: two-sided discharge (mode 2) runs with an even number of slots, so an
// even index (an odd slot count) is raised by one; every other case keeps `index`.
int RoundSlotEvenSlotIndex(int mode, int index);

// "Диаметр воздуховода выходит за допустимый диапазон [ 0.150 - 0.900 ] !" (the bounds of the
// size) when `diameter` lies outside the size's range, both bounds included; nothing for a
// diameter within it or a size outside the list.
std::optional<std::string> RoundSlotDiameterMessage(int sizeIndex, float diameter);

}  // namespace mur5::round_slot
