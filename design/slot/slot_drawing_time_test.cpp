// Rooms, velocities and counts far beyond anything built (a project file can hold them, and the
// drawings can be reached before a tab's check): the section of every discharge mode still draws
// within a second of CPU time, its walks sharing one budget of points (a 10^7 m room took 4 s, a
// 10^6 m room with an allowed velocity of 10^-5 m/s 35 s).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "design/slot/slot_section_drawing.h"
#include "design/slot/slot_section_frame.h"
#include "design/slot/slot_test_fixture.h"
#include "design/slot/slot_types.h"
#include "design/section/distance_walk.h"
#include "platform/testing/counting_canvas.h"
#include "platform/testing/cpu_clock.h"

namespace mur5::slot {
namespace slot_drawing_time_test {
namespace {

using Clock = air_testing::ThreadCpuClock;

// The fixture design in `mode`, warm in the heating modes, mounted 2.5 m up in the wall modes.
ProjectState InMode(int mode) {
  ProjectState s = SlotDesign();
  s.SlotDiffuser_Mode = mode;
  s.Room_Length = 6;
  s.SlotDiffuser_X1 = s.SlotDiffuser_X2 = 3;
  if (mode >= kSlotHeatVertical && mode <= kSlotHeatWall) {
    s.Room_Temperature = 20;
    s.Supply_TemperatureK = 303;
    s.SlotDiffuser_FlowPerMetre = 30;
  }
  if (mode == kSlotCoolWall || mode == kSlotHeatWall) s.SlotDiffuser_MountHeight = 2.5f;
  if (mode == kSlotCoolTwoSides || mode == kSlotHeatTwoSides) s.SlotDiffuser_SlotCountIndex = 1;
  return s;
}

class SlotDrawingTimeTest : public SlotTablesTest {};

TEST_F(SlotDrawingTimeTest, AbsurdRoomsAndCountsDrawWithinASecond) {
  struct Absurd {
    const char* what;
    std::function<void(ProjectState&)> set;
  } absurd[] = {
      {"a room of 10^7 m",
       [](ProjectState& s) {
         s.Room_Length = 1e7f;
         s.SlotDiffuser_X1 = s.SlotDiffuser_X2 = 5e6f;
       }},
      {"a room of 10^6 m and an allowed velocity of 10^-5 m/s",
       [](ProjectState& s) {
         s.Room_Length = 1e6f;
         s.SlotDiffuser_X1 = s.SlotDiffuser_X2 = 5e5f;
         s.Room_AllowedVelocity = 1e-5f;
       }},
      {"65,536 diffusers 1 m apart, allowed 10^-5 m/s",
       [](ProjectState& s) {
         s.SlotDiffuser_nl = 65536;
         s.SlotDiffuser_dl = 1;
         s.Room_Length = 65540;
         s.SlotDiffuser_X1 = s.SlotDiffuser_X2 = 2;
         s.Room_AllowedVelocity = 1e-5f;
       }},
  };
  // Each drawing kind with what made it slowest: the ceiling jets and their corners and curtains,
  // the wall jet, the vertical and the inclined warm jets, the unequal sides.
  const struct {
    int mode;
    int absurd;
  } cases[] = {{kSlotCoolOneSide, 0}, {kSlotCoolOneSide, 1},  {kSlotCoolOneSide, 2},
               {kSlotCoolWall, 1},    {kSlotHeatVertical, 2}, {kSlotHeatTwoSides, 2},
               {kSlotHeatWall, 1},    {kSlotCoolUnequal, 1}};
  for (const auto& c : cases) {
    const Absurd& a = absurd[c.absurd];
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << a.what);
    ProjectState s = InMode(c.mode);
    a.set(s);
    air_testing::CountingCanvas canvas(890, 506);
    section::SectionTarget target{canvas, ScreenSlotSectionStyle(890, 506),
                                  section::PensOfWidth(1)};
    const auto start = Clock::now();
    SlotCases drawn;
    EXPECT_EQ(DrawSlotModeSection(target, s, drawn), std::nullopt);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    EXPECT_LT(canvas.Drawn(), 4 * section::kMostDrawingPoints);
  }
}

}  // namespace
}  // namespace slot_drawing_time_test
}  // namespace mur5::slot
