#pragma once
// The wall supply grille catalogue: 22 grille types in three series (PN aluminium, QV steel,
// TW semicircular) and, for each type, the ordered list of its face sizes with the label shown
// in the size box, the face width B and height H in m and the effective (free) area A0 in m².
// Constant data built into the program; no file holds it.
//
// Types are numbered 0..21 in catalogue order, which is also the order of the type box and the
// value kept in Grille_Type. A size index counts from 0 in the type's list (ordered by height,
// then width), which is the item index of the size box and the value kept in Grille_SizeIndex.
//
// Every function takes any int: a type or index outside the catalogue (from a project file or
// from text typed into a box) is answered with "nothing", never by reading outside a table.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mur5::grille {

inline constexpr int kGrilleTypeCount = 22;

// The types that have rules of their own, by their place in the catalogue.
inline constexpr int kGrillePn6 = 2;     // PN-6: jet angle 0° only
inline constexpr int kGrillePn7 = 3;     // PN-7: jet angle +15° or −15° only
inline constexpr int kGrillePn18Nx = 8;  // PN-18/NX, thermostatic
inline constexpr int kGrilleQv8Nx = 17;  // QV-8/NX, thermostatic

// Statuses of Grille_SizeData.
inline constexpr int kGrilleSizeFound = 0;
inline constexpr int kGrilleTypeOutside = 1;   // type not in 0..21
inline constexpr int kGrilleIndexOutside = 2;  // index not in 0..count-1 of the type's list

// True for a type 0..21.
bool IsGrilleType(int type);

// True for the thermostatic types PN-18/NX and QV-8/NX, whose jet angle is the blade angle.
bool IsThermostaticGrille(int type);

// The type's name as the results and the report write it: "PN-1", "PN-18/NX"; empty outside.
std::string_view GrilleTypeName(int type);

// The type's item in the type box: "PN-1   АЛЮМИНИЕВАЯ РЕШЕТКА"; empty outside.
std::string_view GrilleTypeItemText(int type);

// All 22 items of the type box, in type order.
std::vector<std::string> GrilleTypeItems();

// The file name of the type's picture beside the program ("Graphic1.bmp"); empty outside.
// Some types share a picture (PN-6 and PN-7, PN-13 and QV-3, ...).
std::string_view GrillePictureFile(int type);

// Number of sizes in the type's list (35, 27, 169 or 44); 0 outside.
int GrilleSizeCount(int type);

// One size of a type's list.
struct GrilleSize {
  std::string label;  // "PN-1 225  x  75": code, blank, width, "  x  ", height (mm)
  float B = 0;        // width, m
  float H = 0;        // height, m
  float A0 = 0;       // effective area, m²
};

// The size at `sizeIndex` of `type`; nullopt when either lies outside the catalogue.
std::optional<GrilleSize> GrilleSizeAt(int type, int sizeIndex);

// The labels of the type's sizes in list order, for filling the size box. Empty for a type
// outside 0..21: the caller then leaves the box as it is (it must not clear it). Legacy name:
// `Grille_FillSizeList`, which filled the box with them.
std::vector<std::string> GrilleSizeLabels(int type);

// Writes width B (m), height H (m) and effective area A0 (m²) of the size and returns
// kGrilleSizeFound; for a type or index outside the catalogue returns kGrilleTypeOutside or
// kGrilleIndexOutside and writes nothing, so the values of the last size set stay.
int Grille_SizeData(int type, int sizeIndex, float& B, float& H, float& A0);

}  // namespace mur5::grille
