// The choice of the section picture by temperature case and discharge mode.
#include "design/round_slot/round_slot_section.h"

#include <gtest/gtest.h>

namespace mur5::round_slot {
namespace round_slot_section_test {
namespace {

TEST(RoundSlotSection, PictureByTemperatureCaseAndMode) {
  using D = RoundSlotDrawing;
  struct Case {
    int line;
    int mode;
    float supply;  // K, the room at 22 °C
    std::optional<RoundSlotDrawing> drawing;
  } cases[] = {
      {__LINE__, 0, 289, D::CoolingOneLeft}, {__LINE__, 1, 289, D::CoolingOneRight},
      {__LINE__, 2, 289, D::CoolingTwo},     {__LINE__, 3, 289, D::CoolingAlternate},
      {__LINE__, 4, 289, std::nullopt},      {__LINE__, 4, 305, D::HeatingVertical},
      {__LINE__, 0, 305, std::nullopt},      {__LINE__, 3, 305, std::nullopt},
      {__LINE__, 4, 295, std::nullopt},  // equal temperatures cool
      {__LINE__, 0, 295, D::CoolingOneLeft}, {__LINE__, 5, 289, std::nullopt},
      {__LINE__, -1, 305, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s;
    s.Room_Temperature = 22;
    s.Supply_TemperatureK = c.supply;
    s.DuctDiffuser_Mode = c.mode;
    EXPECT_EQ(RoundSlotSectionOf(s), c.drawing);
  }
}

}  // namespace
}  // namespace round_slot_section_test
}  // namespace mur5::round_slot
