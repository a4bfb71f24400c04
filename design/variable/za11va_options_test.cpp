#include "design/variable/za11va_options.h"

#include <gtest/gtest.h>

namespace mur5::variable {
namespace za11va_options_test {
namespace {

using enum Za11vaOccasion;
using enum Za11vaBladeAngle;

// Each occasion differs from the others: only the show leaves the track bar, only a kind change
// shows the initial angle in heating, only a new supply temperature empties an unfixed angle.
TEST(Za11vaOptions, EachOccasionSetsWhatTheModeAllows) {
  struct Case {
    int line;
    bool heating, fixedInitialAngle, fixedWashers;
    Za11vaOccasion occasion;
    bool initialAngleBox, showInitialAngle, initialAngleEdit, washerBox, washerCount,
        positionTrackBar;
    Za11vaBladeAngle bladeAngle;
  };
  const Case cases[] = {
      {__LINE__, false, true, true, Show, true, true, true, false, false, false, Stored},
      {__LINE__, false, true, false, SupplyChange, true, true, true, false, false, true, Stored},
      {__LINE__, false, false, true, KindChange, true, false, false, false, false, false, Kept},
      {__LINE__, false, false, true, SupplyChange, true, false, false, false, false, false,
       Cleared},
      {__LINE__, true, true, true, Show, false, false, false, true, true, false, Thermostat},
      {__LINE__, true, true, true, KindChange, false, true, false, true, true, true, Thermostat},
      {__LINE__, true, true, false, KindChange, false, true, false, true, false, false, Kept},
      {__LINE__, true, true, false, SupplyChange, false, false, false, true, false, false, Cleared},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Za11vaOptions o =
        Za11vaOptionsFor(c.heating, c.fixedInitialAngle, c.fixedWashers, c.occasion);
    EXPECT_EQ(o.initialAngleBox, c.initialAngleBox);
    EXPECT_EQ(o.showInitialAngle, c.showInitialAngle);
    EXPECT_EQ(o.initialAngleEdit, c.initialAngleEdit);
    EXPECT_EQ(o.washerBox, c.washerBox);
    EXPECT_EQ(o.washerCount, c.washerCount);
    EXPECT_EQ(o.positionTrackBar, c.positionTrackBar);
    EXPECT_EQ(o.bladeAngle, c.bladeAngle);
  }
}

}  // namespace
}  // namespace za11va_options_test
}  // namespace mur5::variable
