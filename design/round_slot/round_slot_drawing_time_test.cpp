// Rooms, velocities and counts far beyond anything built (a project file can hold them, and the
// drawings can be reached before a tab's check): the section of every discharge mode still draws
// within a second of CPU time, its walks sharing one budget of points.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "design/round_slot/round_slot_section.h"
#include "design/round_slot/round_slot_section_frame.h"
#include "design/section/distance_walk.h"
#include "platform/testing/counting_canvas.h"
#include "platform/testing/cpu_clock.h"

namespace mur5::round_slot {
namespace round_slot_drawing_time_test {
namespace {

using Clock = air_testing::ThreadCpuClock;

// RTB-13/5 on a 0.4 m duct 3.5 m up in the middle of a 6 × 4 m room at 22 °C, 50 l/s·m, cooled
// at 16 °C or heated at 28 °C (mode 4); the modes with pairs have two ducts 3 m apart.
ProjectState InMode(int mode) {
  ProjectState s;
  s.Room_Length = 6;
  s.Room_Width = 6;
  s.Room_Height = 4;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = mode == 4 ? 301 : 289;
  s.Room_AllowedVelocity = 0.2f;
  s.DuctDiffuser_Mode = mode;
  s.DuctDiffuser_SizeIndex = 4;
  s.DuctDiffuser_FlowPerMetre = 50;
  s.DuctDiffuser_Diameter = 0.4f;
  s.DuctDiffuser_MountHeight = 3.5f;
  s.DuctDiffuser_Length = 2;
  s.DuctDiffuser_nl = 1;
  s.DuctDiffuser_dl = 2;
  s.DuctDiffuser_X1 = s.DuctDiffuser_X2 = 3;
  if (mode == 2 || mode == 3) {
    s.DuctDiffuser_nl = 2;
    s.DuctDiffuser_dl = 3;
    s.DuctDiffuser_X1 = s.DuctDiffuser_X2 = 1.5f;
  }
  return s;
}

TEST(RoundSlotDrawingTime, AbsurdRoomsAndCountsDrawWithinASecond) {
  struct Absurd {
    const char* what;
    std::function<void(ProjectState&)> set;
  } absurd[] = {
      {"a room of 10^7 m",
       [](ProjectState& s) {
         s.Room_Length = 1e7f;
         s.DuctDiffuser_X1 = s.DuctDiffuser_X2 = 5e6f;
       }},
      {"a room 10^6 m long and high, allowed 10^-5 m/s",
       [](ProjectState& s) {
         s.Room_Length = s.Room_Height = 1e6f;
         s.DuctDiffuser_MountHeight = 9e5f;
         s.DuctDiffuser_X1 = s.DuctDiffuser_X2 = 5e5f;
         s.Room_AllowedVelocity = 1e-5f;
       }},
      {"65,536 ducts 1 m apart, allowed 10^-5 m/s",
       [](ProjectState& s) {
         s.DuctDiffuser_nl = 65536;
         s.DuctDiffuser_dl = 1;
         s.Room_Length = 65540;
         s.DuctDiffuser_X1 = s.DuctDiffuser_X2 = 2;
         s.Room_AllowedVelocity = 1e-5f;
       }},
  };
  for (int mode = 0; mode <= 4; ++mode) {
    for (const Absurd& a : absurd) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << a.what);
      ProjectState s = InMode(mode);
      a.set(s);
      const auto drawing = RoundSlotSectionOf(s);
      ASSERT_TRUE(drawing);
      air_testing::CountingCanvas canvas(890, 506);
      section::SectionTarget target{canvas, ScreenRoundSlotSectionStyle(890, 506), {}};
      const auto start = Clock::now();
      RoundSlotPictureCases cases;
      EXPECT_EQ(DrawRoundSlotSection(target, s, *drawing, cases), std::nullopt);
      EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
      EXPECT_LT(canvas.Drawn(), 4 * section::kMostDrawingPoints);
    }
  }
}

}  // namespace
}  // namespace round_slot_drawing_time_test
}  // namespace mur5::round_slot
