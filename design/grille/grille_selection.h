#pragma once
// What the grille tab's type box and size box do to the project state, kept out of the form so
// that the form's handlers are thin calls: the type change (ComboBox1Change) and the size change
// (ComboBox12Change).

#include <optional>
#include <string>
#include <vector>

namespace mur5::grille {

// The grille fields of the project state that the two choices write; the form binds them to
// its ProjectState members.
struct GrilleChoiceFields {
  int& type;        // Grille_Type
  int& sizeIndex;   // Grille_SizeIndex
  float& B;         // Grille_B, m
  float& H;         // Grille_H, m
  float& A0;        // Grille_A0, m²
  float& jetAngle;  // Grille_JetAngle, °
};

// What the form shows after a type change went through.
struct GrilleTypeShown {
  std::string pictureFile;               // the type's picture beside the program, for Image1
  std::vector<std::string> sizeLabels;   // new items of the size box; select item 0 from code
  bool angleReadOnly = false;            // the angle edit is read-only (thermostatic types)
  std::optional<std::string> angleText;  // new text of the angle edit ("%1.0f"), if it changes
};

// The type change, for the item index `itemIndex` of the type box (−1 when typed text selects
// no item): stores it in `type`; for a type 0..21 makes the first size of the type's list the
// current one (`sizeIndex` 0 and its B, H, A0) and, for the thermostatic types, writes the blade
// angle for `supplyTemperatureK` (K) into `jetAngle`. Returns what the form shows, or nullopt
// when the type is outside 0..21: then the size's B, H and A0 are 0 (LookUpGrilleSize), nothing
// else has changed and the form shows nothing new.
//
// The size is set whether or not the form then manages to load the picture: a missing picture
// file is reported by the form but must not leave the new type with the old type's size.
std::optional<GrilleTypeShown> ChangeGrilleType(int itemIndex, float supplyTemperatureK,
                                                const GrilleChoiceFields& fields);

// The size change, for the item index `itemIndex` of the size box (−1 when none is selected):
// stores it in `sizeIndex` whatever it is, then looks the size up (LookUpGrilleSize). Touches
// nothing else.
int ChangeGrilleSize(int itemIndex, const GrilleChoiceFields& fields);

// Writes B, H and A0 of the size `sizeIndex` of `type` (Grille_SizeData) and returns its status.
// When the type or the index is outside the catalogue (a damaged project file, text typed into
// a box) all three become 0: nothing derived from another grille stays to be computed with, and
// the checks before the results ask for a size.
int LookUpGrilleSize(const GrilleChoiceFields& fields);

}  // namespace mur5::grille
