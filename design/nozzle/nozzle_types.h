#pragma once
// The nozzles of the "Сопла" tab: the two types ZU-4 and RO-5 (Nozzle_Type 0, 1) with their
// size lists, outlet data and pictures, the five placement modes, the duct sizes and the duct
// velocity classes.

#include <string>
#include <string_view>
#include <vector>

#include "design/project/project_state.h"

namespace mur5::nozzle {

inline constexpr int kNozzleTypeCount = 2;

// Nozzle_Mode values.
inline constexpr int kNozzleOneWall = 0;
inline constexpr int kNozzleOppositeWalls = 1;
inline constexpr int kNozzleCeiling = 2;
inline constexpr int kNozzleOneDuct = 3;
inline constexpr int kNozzleTwoDucts = 4;

// Nozzle_DuctDiameterIndex: 14 duct sizes, 63 .. 1250 mm.
inline constexpr int kDuctSizeCount = 14;
// Nozzle_DuctVelocityClass: 1, 2, 3, 5, 7 and 10 m/s.
inline constexpr int kDuctVelocityClassCount = 6;
// The class that perpendicular mounting starts from (vk = 5 m/s).
inline constexpr int kPerpendicularStartClass = 3;

// True for a type of the table (0, 1); a type from a damaged file or typed text is not one.
bool IsNozzleType(int type);
// True for a size index of the type's list.
bool IsNozzleSize(int type, int sizeIndex);

// The items of the type box ("ZU-4   ВОЗДУХОРАЗДАЮЩИЕ СОПЛА", ...).
std::vector<std::string> NozzleTypeItems();
// The size labels of `type` in table order ("80", "100", ...); empty outside the table.
std::vector<std::string> NozzleSizeLabels(int type);
// The name of `type` in the result texts ("ZU-4", "RO-5"); empty outside the table.
std::string_view NozzleTypeName(int type);
// The label of the design's type and size; empty outside the table.
std::string NozzleSizeLabel(const ProjectState& s);
// The product picture of `type` in the program folder; empty outside the table.
std::string_view NozzlePictureFile(int type);
// The sketch of the installation angle on a duct, in the program folder.
std::string_view InstallationSketchFile();

// The items of the mode box, modes 0 .. 4.
std::vector<std::string> NozzleModeItems();
// The items of the duct size box, "63" .. "1250" (mm).
std::vector<std::string> DuctSizeItems();
// The duct diameter of a size index in m (the item / 1000); 0 outside the list.
float DuctDiameterOf(int index);

// The outlet data of one size.
struct NozzleOutlet {
  float diameter = 0;         // d, m
  float area = 0;             // A, m²
  float minDuctDiameter = 0;  // the smallest duct it fits on, m
};
// The outlet of `type` and `sizeIndex`; all 0 for a type or size outside the table.
NozzleOutlet NozzleOutletOf(int type, int sizeIndex);

// Sets Nozzle_OutletDiameter, Nozzle_OutletArea and Nozzle_MinDuctDiameter from the stored type
// and size (0 outside the table).
void StoreNozzleOutlet(ProjectState& s);

}  // namespace mur5::nozzle
