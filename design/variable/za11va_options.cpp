#include "design/variable/za11va_options.h"

namespace mur5::variable {

Za11vaOptions Za11vaOptionsFor(bool heating, bool fixedInitialAngle, bool fixedWashers,
                               Za11vaOccasion occasion) {
  const bool fixed = heating ? fixedWashers : fixedInitialAngle;
  Za11vaOptions o;
  o.initialAngleBox = !heating;
  o.initialAngleEdit = !heating && fixedInitialAngle;
  // A kind change shows the initial angle in heating too, in its disabled edit.
  o.showInitialAngle = o.initialAngleEdit || (heating && occasion == Za11vaOccasion::KindChange);
  o.washerBox = heating;
  o.washerCount = heating && fixedWashers;
  o.positionTrackBar = fixed && occasion != Za11vaOccasion::Show;
  if (fixed) {
    o.bladeAngle = heating ? Za11vaBladeAngle::Thermostat : Za11vaBladeAngle::Stored;
  } else {
    // A new mode with nothing fixed leaves no blade angle to show.
    const bool cleared = occasion == Za11vaOccasion::SupplyChange;
    o.bladeAngle = cleared ? Za11vaBladeAngle::Cleared : Za11vaBladeAngle::Kept;
  }
  return o;
}

}  // namespace mur5::variable
