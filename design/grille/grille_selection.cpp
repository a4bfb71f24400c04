/*
 * Carries the choice of a grille type or size into the project state. GrilleChoiceFields holds
 * references, so writes through the const parameter reach the caller's fields. Both changes store
 * the index first and then look the size up, so an invalid choice ends with zero dimensions.
 */
#include "design/grille/grille_selection.h"

#include "design/grille/blade_angle.h"
#include "design/grille/grille_catalogue.h"
#include "platform/core/text.h"

namespace mur5::grille {

std::optional<GrilleTypeShown> ChangeGrilleType(int itemIndex, float supplyTemperatureK,
                                                const GrilleChoiceFields& fields) {
  fields.type = itemIndex;
  if (!IsGrilleType(fields.type)) {
    LookUpGrilleSize(fields);
    return std::nullopt;
  }

  GrilleTypeShown shown;
  shown.pictureFile = GrillePictureFile(fields.type);
  shown.sizeLabels = GrilleSizeLabels(fields.type);
  fields.sizeIndex = 0;
  Grille_SizeData(fields.type, 0, fields.B, fields.H, fields.A0);
  // Other types keep their jet angle, and angleText stays unset so the form leaves its text.
  if (IsThermostaticGrille(fields.type)) {
    Grille_AngleBlades(supplyTemperatureK, fields.jetAngle);
    shown.angleReadOnly = true;
    // Formatted from the angle just written: a supply at 30 °C gives −53 and the text "-53".
    shown.angleText = platform::Format("%1.0f", static_cast<double>(fields.jetAngle));
  }
  return shown;
}

int ChangeGrilleSize(int itemIndex, const GrilleChoiceFields& fields) {
  fields.sizeIndex = itemIndex;
  return LookUpGrilleSize(fields);
}

int LookUpGrilleSize(const GrilleChoiceFields& fields) {
  const int status = Grille_SizeData(fields.type, fields.sizeIndex, fields.B, fields.H, fields.A0);
  if (status != kGrilleSizeFound) {
    fields.B = 0;
    fields.H = 0;
    fields.A0 = 0;
  }
  return status;
}

}  // namespace mur5::grille
