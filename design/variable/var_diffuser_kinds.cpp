/*
 * Holds one fixed table of the diffuser kinds and answers from it: labels, pictures and the
 * translation between a stored size index and a position in the kind's list. Functions that take a
 * type test it with IsVarDiffuserKind before indexing, so an unknown kind gives an empty, -1 or
 * false answer. VarDiffuserHeating stands apart and only compares temperatures.
 */
#include "design/variable/var_diffuser_kinds.h"

#include <cstdint>

#include <array>

namespace mur5::variable {
namespace {

// Sizes run without gaps from firstSizeIndex. The DE-11 and ZA-11VA share one scale: index 5 is
// 400 in both lists.
struct Kind {
  const char* item;
  std::vector<std::string> sizes;
  int firstSizeIndex;  // the size index of the list's first item
  const char* picture;
};

// The rows must follow the order of kVarDe11, kVarZa11va and kVarVa8, since the type is the array
// index.
const std::array<Kind, kVarDiffuserKindCount>& Kinds() {
  static const std::array<Kind, kVarDiffuserKindCount> kinds = {{
      {"DE-11   ПЕРЕМЕННЫЙ ВИХРЕВОЙ ДИФФУЗОР",
       {"125", "160", "200", "250", "315", "400", "500", "630", "800"},
       0,
       "Graphic20.bmp"},
      {"ZA-11VA   ПЕРЕМЕННЫЙ ВИХРЕВОЙ ДИФФУЗОР С ТЕРМОСТАТОМ",
       {"200", "250", "315", "400", "500", "630", "800"},
       2,
       "Graphic20.bmp"},
      {"VA-8   ПЕРЕМЕННЫЙ ВИХРЕВОЙ ДИФФУЗОР", {"425", "600", "775", "1050"}, 0, "Graphic21.bmp"},
  }};
  return kinds;
}

}  // namespace

bool IsVarDiffuserKind(int type) { return type >= 0 && type < kVarDiffuserKindCount; }

std::vector<std::string> VarDiffuserKindItems() {
  std::vector<std::string> items;
  for (const Kind& k : Kinds()) items.emplace_back(k.item);
  return items;
}

std::vector<std::string> VarDiffuserSizeLabels(int type) {
  if (!IsVarDiffuserKind(type)) return {};
  return Kinds()[static_cast<size_t>(type)].sizes;
}

std::optional<int> VarDiffuserSizeItem(int type, int sizeIndex) {
  if (!IsVarDiffuserKind(type)) return std::nullopt;
  const Kind& k = Kinds()[static_cast<size_t>(type)];
  // In 64 bits: a file may hold any index, INT_MIN included.
  const int64_t item = int64_t{sizeIndex} - k.firstSizeIndex;
  // For the ZA-11VA, index 5 gives item 3, while index 1 gives -1 and so no item.
  if (item < 0 || item >= static_cast<int64_t>(k.sizes.size())) return std::nullopt;
  return static_cast<int>(item);
}

int VarDiffuserSizeIndexOfItem(int type, int item) {
  if (!IsVarDiffuserKind(type)) return -1;
  const Kind& k = Kinds()[static_cast<size_t>(type)];
  if (item < 0 || item >= static_cast<int>(k.sizes.size())) return -1;
  return item + k.firstSizeIndex;
}

bool IsVarDiffuserSize(int type, int sizeIndex) {
  return VarDiffuserSizeItem(type, sizeIndex).has_value();
}

std::string_view VarDiffuserPictureFile(int type) {
  if (!IsVarDiffuserKind(type)) return {};
  return Kinds()[static_cast<size_t>(type)].picture;
}

// A 22 °C room and a supply of 295 K give 295 - 295 = 0, which is cooling.
bool VarDiffuserHeating(const ProjectState& s) {
  const float room = s.Room_Temperature + 273.0f;
  const float difference = s.Supply_TemperatureK - room;
  return difference > 0;
}

}  // namespace mur5::variable
