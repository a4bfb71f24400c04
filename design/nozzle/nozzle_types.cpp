/*
 * Holds the product table of the two nozzle types and answers lookups in it by type and size
 * index; the duct sizes are a separate list. Position is identity: the place in the table is the
 * type number, the place in a type's list the size index. A range check comes before each use of a
 * caller's index, so a bad one gives empty text, an empty list or zeros. StoreNozzleOutlet copies
 * the chosen row into the design, so it has to run again after either index changes.
 */
#include "design/nozzle/nozzle_types.h"

#include <array>

namespace mur5::nozzle {
namespace {

struct NozzleSize {
  const char* label;
  NozzleOutlet outlet;
};

struct NozzleType {
  const char* name;
  const char* item;
  const char* picture;
  std::vector<NozzleSize> sizes;
};

// ZU-4 gives the measured free areas, a little below π·d²/4; RO-5 the full circle.
const std::array<NozzleType, kNozzleTypeCount>& Types() {
  // Built on the first call and kept until the program ends, so references into it stay valid. A
  // size inserted mid-list would shift the indexes that designs hold. An RO-5 label is not the
  // outlet diameter: "100" has d = 0.04 m.
  static const std::array<NozzleType, kNozzleTypeCount> types = {{
      {"ZU-4",
       "ZU-4   ВОЗДУХОРАЗДАЮЩИЕ СОПЛА",
       "Graphic26.bmp",
       {{"80", {0.08f, 0.004778f, 0.2f}},
        {"100", {0.1f, 0.007543f, 0.25f}},
        {"125", {0.125f, 0.011882f, 0.3f}},
        {"160", {0.16f, 0.019607f, 0.38f}},
        {"220", {0.22f, 0.037325f, 0.5f}}}},
      {"RO-5",
       "RO-5   ВОЗДУХОРАЗДАЮЩИЕ СОПЛА",
       "Graphic27.bmp",
       {{"100", {0.04f, 0.001257f, 0.125f}},
        {"125", {0.064f, 0.003217f, 0.15f}},
        {"160", {0.082f, 0.005281f, 0.18f}},
        {"200", {0.108f, 0.009161f, 0.224f}},
        {"250", {0.136f, 0.014527f, 0.315f}},
        {"315", {0.174f, 0.023779f, 0.355f}},
        {"400", {0.23f, 0.041548f, 0.45f}}}},
  }};
  return types;
}

// Too few values here would still compile and leave zeros at the end.
constexpr std::array<int, kDuctSizeCount> kDuctSizesMm = {63,  80,  100, 125, 160, 200,  250,
                                                          315, 400, 500, 630, 800, 1000, 1250};

}  // namespace

bool IsNozzleType(int type) { return type >= 0 && type < kNozzleTypeCount; }

bool IsNozzleSize(int type, int sizeIndex) {
  // The type is tested first because it indexes the table. Index 5 is valid for RO-5 (7 sizes) but
  // not for ZU-4 (5 sizes).
  return IsNozzleType(type) && sizeIndex >= 0 &&
         static_cast<size_t>(sizeIndex) < Types()[static_cast<size_t>(type)].sizes.size();
}

std::vector<std::string> NozzleTypeItems() {
  std::vector<std::string> items;
  for (const NozzleType& t : Types()) items.emplace_back(t.item);
  return items;
}

std::vector<std::string> NozzleSizeLabels(int type) {
  std::vector<std::string> labels;
  if (!IsNozzleType(type)) return labels;
  for (const NozzleSize& size : Types()[static_cast<size_t>(type)].sizes) {
    labels.emplace_back(size.label);
  }
  return labels;
}

std::string_view NozzleTypeName(int type) {
  if (!IsNozzleType(type)) return {};
  return Types()[static_cast<size_t>(type)].name;
}

std::string NozzleSizeLabel(const ProjectState& s) {
  if (!IsNozzleSize(s.Nozzle_Type, s.Nozzle_SizeIndex)) return {};
  return Types()[static_cast<size_t>(s.Nozzle_Type)]
      .sizes[static_cast<size_t>(s.Nozzle_SizeIndex)]
      .label;
}

std::string_view NozzlePictureFile(int type) {
  if (!IsNozzleType(type)) return {};
  return Types()[static_cast<size_t>(type)].picture;
}

std::string_view InstallationSketchFile() { return "Skica 1.bmp"; }

std::vector<std::string> NozzleModeItems() {
  return {"Одна стена", "Противоположные стены", "Потолок", "Один воздуховод",
          "Противоположные воздуховоды"};
}

std::vector<std::string> DuctSizeItems() {
  std::vector<std::string> items;
  for (const int mm : kDuctSizesMm) items.push_back(std::to_string(mm));
  return items;
}

float DuctDiameterOf(int index) {
  if (index < 0 || index >= kDuctSizeCount) return 0;
  // Dividing by 1000.0 keeps the fraction: 63 gives 0.063, where integer division would give 0.
  return static_cast<float>(kDuctSizesMm[static_cast<size_t>(index)] / 1000.0);
}

NozzleOutlet NozzleOutletOf(int type, int sizeIndex) {
  if (!IsNozzleSize(type, sizeIndex)) return {};
  return Types()[static_cast<size_t>(type)].sizes[static_cast<size_t>(sizeIndex)].outlet;
}

void StoreNozzleOutlet(ProjectState& s) {
  // An index outside the table overwrites all three fields with 0, so no earlier size's outlet
  // stays behind.
  const NozzleOutlet outlet = NozzleOutletOf(s.Nozzle_Type, s.Nozzle_SizeIndex);
  s.Nozzle_OutletDiameter = outlet.diameter;
  s.Nozzle_OutletArea = outlet.area;
  s.Nozzle_MinDuctDiameter = outlet.minDuctDiameter;
}

}  // namespace mur5::nozzle
