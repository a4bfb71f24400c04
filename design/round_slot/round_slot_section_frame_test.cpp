// The round slot diffuser frame on the recording canvas of the results window's picture
// (890 × 506): origin (26.7, 35.42), 792.1 px wide while the room is not taller than 445 px.
#include "design/round_slot/round_slot_section_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/recording_canvas.h"
#include "platform/testing/reference_check.h"

namespace mur5::round_slot {
namespace round_slot_section_frame_test {
namespace {

using platform::CallKind;
using namespace platform::colors;

constexpr int kW = 890;
constexpr int kH = 506;

// Three 0.4 m ducts 3 m apart, the first 1.5 m from the left wall, 3 m up in a 9 × 3.5 m
// room with an occupied zone of 1.8 m; RTB-13/5.
ProjectState Design(int ducts = 3) {
  ProjectState s;
  s.Room_Length = 9;
  s.Room_Height = 3.5f;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.DuctDiffuser_Diameter = 0.4f;
  s.DuctDiffuser_MountHeight = 3;
  s.DuctDiffuser_X1 = 1.5f;
  s.DuctDiffuser_dl = 3;
  s.DuctDiffuser_nl = ducts;
  s.DuctDiffuser_SizeIndex = 4;
  return s;
}

std::expected<RoundSlotSection, platform::FailedCheck> Draw(platform::RecordingCanvas& canvas,
                                                            const ProjectState& s,
                                                            RoundSlotDrawing drawing) {
  section::SectionTarget target{canvas, ScreenRoundSlotSectionStyle(kW, kH), {}};
  return DuctSectionFrame(target, s, drawing);
}

int Count(const platform::RecordingCanvas& canvas, CallKind kind) {
  return static_cast<int>(canvas.CallsOf(kind).size());
}

TEST(RoundSlotSectionFrame, FullFrameWithTheDuctsAndTheSlotGeometry) {
  platform::RecordingCanvas canvas(kW, kH);
  ProjectState s = Design();
  const auto drawn = Draw(canvas, s, RoundSlotDrawing::HeatingVertical);
  ASSERT_TRUE(drawn);
  EXPECT_FALSE(drawn->partial);
  EXPECT_EQ(drawn->ducts, 3);
  EXPECT_FLOAT_EQ(drawn->frame.length, 9);
  EXPECT_FLOAT_EQ(drawn->geometry.R, 0.2f);
  EXPECT_FLOAT_EQ(drawn->geometry.slotAngle, 0.235f);   // 0.047 m of arc on 0.2 m
  EXPECT_FLOAT_EQ(drawn->geometry.spreadAngle, 0.47f);  // 4 pitches, halved
  EXPECT_EQ(canvas.RefusedCalls(), 0);
  EXPECT_EQ(canvas.FindText(kRoundSlotPartialNote), nullptr);
  EXPECT_TRUE(air_testing::MatchesReference(
      canvas.Dump(), "design/round_slot/testdata/round_slot_frame_full.ref"));
}

TEST(RoundSlotSectionFrame, PartialFrameShowsTheFirstTwoDucts) {
  for (RoundSlotDrawing drawing :
       {RoundSlotDrawing::CoolingTwo, RoundSlotDrawing::CoolingAlternate}) {
    platform::RecordingCanvas canvas(kW, kH);
    ProjectState s = Design();
    const auto drawn = Draw(canvas, s, drawing);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(drawn->partial);
    EXPECT_EQ(Count(canvas, CallKind::Ellipse), 2);
    EXPECT_FLOAT_EQ(drawn->frame.length, 5.5f);  // X1 + dl + 1 m
    const platform::RecordedCall* note = canvas.FindText(kRoundSlotPartialNote);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->font.color, Maroon);
    EXPECT_EQ(note->points[0], (platform::Point{26, 15}));  // (0.03 W, 0.07 Hi − 0.04 Hi)
    if (drawing == RoundSlotDrawing::CoolingTwo) {
      EXPECT_TRUE(air_testing::MatchesReference(
          canvas.Dump(), "design/round_slot/testdata/round_slot_frame_partial.ref"));
    }
  }
  // One and two ducts, and the one-side drawings with any count, show the whole room.
  struct Case {
    int line;
    RoundSlotDrawing drawing;
    int ducts;
  } cases[] = {
      {__LINE__, RoundSlotDrawing::CoolingTwo, 2},
      {__LINE__, RoundSlotDrawing::CoolingAlternate, 1},
      {__LINE__, RoundSlotDrawing::CoolingOneLeft, 3},
      {__LINE__, RoundSlotDrawing::HeatingVertical, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(kW, kH);
    ProjectState s = Design(c.ducts);
    const auto drawn = Draw(canvas, s, c.drawing);
    ASSERT_TRUE(drawn);
    EXPECT_FALSE(drawn->partial);
    EXPECT_EQ(Count(canvas, CallKind::Ellipse), c.ducts);
  }
}

TEST(RoundSlotSectionFrame, GridStepByTheShownLengthAndZone) {
  struct Case {
    int line;
    float length;
    float zone;
    int verticalLines;  // grid lines inside the room (the last of a 5 m room lies on the wall)
    int numbers;        // axis numbers drawn
  } cases[] = {
      {__LINE__, 5, 1.8f, 9, 1 + 3 + 1 + 5},      // 0.5 m grid, numbers every metre
      {__LINE__, 5.01f, 1.8f, 5, 1 + 3 + 1 + 5},  // 1 m grid
      {__LINE__, 5.01f, 0, 5, 1 + 3 + 1 + 5},     // no zone: no band, no boundary, no "occ="
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(kW, kH);
    ProjectState s = Design(1);
    s.Room_Length = c.length;
    s.Room_OccupiedZoneHeight = c.zone;
    s.Room_Height = 3.5f;
    const auto drawn = Draw(canvas, s, RoundSlotDrawing::CoolingOneLeft);
    ASSERT_TRUE(drawn);
    const auto texts = canvas.Texts();
    const long numbers = std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
      return !t.empty() && std::all_of(t.begin(), t.end(), ::isdigit);
    });
    EXPECT_EQ(numbers, c.numbers);
    int vertical = 0;
    const int left = static_cast<int>(drawn->frame.left);
    const int right = static_cast<int>(drawn->frame.Right());
    for (const auto& line : canvas.CallsOf(CallKind::Line)) {
      if (line.pen.color == Maroon && line.points[0].x == line.points[1].x &&
          line.points[0].x > left && line.points[0].x < right) {
        ++vertical;
      }
    }
    EXPECT_EQ(vertical, c.verticalLines);
    const bool zone = c.zone > 0;
    EXPECT_EQ(canvas.FindText("occ=1.8") != nullptr, zone);
    bool silver = false;
    for (const auto& f : canvas.CallsOf(CallKind::FillRect)) silver |= f.brush.color == Silver;
    EXPECT_EQ(silver, zone);
  }
}

TEST(RoundSlotSectionFrame, RoomWithoutSizeGetsNoFrame) {
  platform::RecordingCanvas canvas(kW, kH);
  ProjectState s = Design();
  s.Room_Height = 0;
  const auto drawn = Draw(canvas, s, RoundSlotDrawing::CoolingOneLeft);
  ASSERT_FALSE(drawn);
  EXPECT_EQ(drawn.error().text, "Определите высоту помещения !");
  EXPECT_EQ(Count(canvas, CallKind::Ellipse), 0);
}

}  // namespace
}  // namespace round_slot_section_frame_test
}  // namespace mur5::round_slot
