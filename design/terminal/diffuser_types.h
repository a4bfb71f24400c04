#pragma once
// The seven ceiling diffuser types of the "Диффузоры" tab (Diffuser_Type 0..6): the items of
// the type box, each type's size list and picture, the regulation controls it offers and the
// results window it opens.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mur5::terminal {

inline constexpr int kDiffuserTypeCount = 7;
inline constexpr int kDiffuserRA5 = 1;
inline constexpr int kDiffuserRE1 = 5;
inline constexpr int kDiffuserDA1 = 6;

// Diffuser_Register values: E1, E2, F1, J1, J2.
inline constexpr int kRegisterCount = 5;

// True for a type of the table (0..6); a type from a damaged file or typed text is not one.
bool IsDiffuserType(int type);

// The items of the type box in type order ("RU-4   ВИХРЕВОЙ ДИФФУЗОР", ...).
std::vector<std::string> DiffuserTypeItems();

// The size labels of `type` in table order; empty for a type outside the table.
std::vector<std::string> DiffuserSizeLabels(int type);

// The picture file of `type` in the program folder ("Graphic10.bmp"); empty outside the table.
std::string_view DiffuserPictureFile(int type);

// The regulation controls of a type: which register radios and whether the connection box
// radios are enabled, and the register a change to the type chooses (none: unchanged).
struct DiffuserRegulation {
  std::array<bool, kRegisterCount> registers{};  // E1, E2, F1, J1, J2
  bool connectionBox = false;                    // V and S
  std::optional<int> registerOnChange;
};
// nullopt for a type outside the table.
std::optional<DiffuserRegulation> DiffuserRegulationOf(int type);

// The register radio that showing the tab checks for the stored `reg`: the stored register
// when the type offers it (RE-1: E2, J2; DA-1: E1, F1, J1); nullopt otherwise (the radios
// keep their checks, the stored value is not changed).
std::optional<int> ShownRegister(int type, int reg);

// The results window of a type.
enum class DiffuserResults {
  None,   // no type of the table: nothing opens
  Swirl,  // RU-4, VA-7, ZA-8, ZU-9: TForm12
  RA5,    // TForm23
  RE1,    // TForm24
  DA1,    // TForm25
};
DiffuserResults DiffuserResultsOf(int type);

// The regulator's track bar position for the stored opening (%), as showing the tab sets it:
// 100 − ceil(opening) for an opening above 0, held to the bar's range 0..75; an opening of 0
// or less (none chosen yet) becomes 100 % at position 0 and is written back.
int DiffuserTrackPosition(float& opening);

}  // namespace mur5::terminal
