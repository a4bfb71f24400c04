#pragma once
// The three kinds of the variable diffuser tab "Переменные диффузоры" (VarDiffuser_Type 0..2):
// DE-11 (blades set by hand), ZA-11VA (blades turned by a thermostat) and VA-8. The items of
// the kind box, each kind's size list with the item of a size index, its picture, and the mode
// (heating or cooling) that chooses the blade-angle options.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/project/project_state.h"

namespace mur5::variable {

inline constexpr int kVarDe11 = 0;
inline constexpr int kVarZa11va = 1;
inline constexpr int kVarVa8 = 2;
inline constexpr int kVarDiffuserKindCount = 3;

// True for a kind of the table (0..2); a kind from a damaged file or typed text is not one.
bool IsVarDiffuserKind(int type);

// The items of the kind box in kind order ("DE-11   ПЕРЕМЕННЫЙ ВИХРЕВОЙ ДИФФУЗОР", ...).
std::vector<std::string> VarDiffuserKindItems();

// The size labels of `type` in list order: DE-11 "125" … "800" (size index 0..8), ZA-11VA
// "200" … "800" (size index 2..8), VA-8 "425" … "1050" (0..3); empty outside the table.
std::vector<std::string> VarDiffuserSizeLabels(int type);

// The list item of a size index (ZA-11VA lists from size index 2); nullopt when the kind's list
// has no such size, so that nothing out of range is selected.
std::optional<int> VarDiffuserSizeItem(int type, int sizeIndex);

// The size index of a list item; −1 for an item outside the list (typed text that names no
// size), which the checks before the results refuse.
int VarDiffuserSizeIndexOfItem(int type, int item);

// True when `sizeIndex` is a size of the kind's list.
bool IsVarDiffuserSize(int type, int sizeIndex);

// The picture of `type` in the program folder ("Graphic20.bmp"); empty outside the table.
std::string_view VarDiffuserPictureFile(int type);

// Heating when the supply air is warmer than the room: Supply_TemperatureK − (Room_Temperature
// + 273) above 0, formed in the program's floats; isothermal supply counts as cooling.
bool VarDiffuserHeating(const ProjectState& s);

}  // namespace mur5::variable
