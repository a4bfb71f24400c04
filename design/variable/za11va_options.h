#pragma once
// The ZA-11VA's options on the variable diffuser tab: which of them may be changed in the
// current mode, and what the tab shows of the angles each time it sets them. Heating lets the
// washer count be fixed, and the thermostat then gives the blade angle; cooling lets the
// initial angle be fixed, and the blade angle is then the stored one.

namespace mur5::variable {

// When the tab sets the options again.
enum class Za11vaOccasion {
  Show,          // the tab is shown: the track bar stays where it is
  KindChange,    // the kind became the ZA-11VA
  SupplyChange,  // a new supply temperature was stored
};

// What the blade angle's edit shows.
enum class Za11vaBladeAngle {
  Kept,        // its text as it is
  Cleared,     // nothing
  Stored,      // the stored blade angle
  Thermostat,  // the blade angle the thermostat gives, once it is found
};

struct Za11vaOptions {
  bool initialAngleBox = false;   // "Начальный угол" may be checked
  bool showInitialAngle = false;  // the initial angle's edit shows the stored angle
  bool initialAngleEdit = false;  // the initial angle may be typed
  bool washerBox = false;         // "Кол. металлических шайб" may be checked
  bool washerCount = false;       // the washer count may be chosen
  bool positionTrackBar = false;  // the track bar goes to the stored blade angle first
  Za11vaBladeAngle bladeAngle = Za11vaBladeAngle::Kept;
};

Za11vaOptions Za11vaOptionsFor(bool heating, bool fixedInitialAngle, bool fixedWashers,
                               Za11vaOccasion occasion);

}  // namespace mur5::variable
