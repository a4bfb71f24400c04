// The nozzle section frame on the recording canvas of the results windows' picture (890 × 506:
// origin (26.7, 35.42), 792.1 px wide while the room is not taller than 0.5 · 890 = 445 px).
#include "design/nozzle/nozzle_section_frame.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "platform/core/recording_canvas.h"
#include "platform/core/text.h"

namespace mur5::nozzle {
namespace nozzle_section_frame_test {
namespace {

using platform::CallKind;
using namespace platform::colors;

constexpr int kW = 890;
constexpr int kH = 506;

// An outlet of 1/128 m², so that veff = 0.128 · flow is exact.
ProjectState Design(float length, float height) {
  ProjectState s;
  s.Room_Length = length;
  s.Room_Height = height;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Nozzle_MountHeight = 2.5f;
  s.Nozzle_OutletArea = 0.0078125f;
  s.Nozzle_FlowPerNozzle = 100;  // 12.8 m/s
  s.Nozzle_X1 = 2;
  return s;
}

struct Drawn {
  platform::RecordingCanvas canvas{kW, kH};
  std::expected<section::SectionFrame, platform::FailedCheck> frame;
};

void Draw(Drawn& d, const ProjectState& s, NozzleDrawing drawing) {
  section::SectionTarget target{d.canvas, ScreenNozzleSectionStyle(kW, kH, drawing), {}};
  d.frame = DrawSectionFrame(target, s, drawing);
}

TEST(NozzleSectionFrame, DrawsATwelveMetreRoomWithItsNumbersAndLabels) {
  Drawn d;
  Draw(d, Design(12, 3), NozzleDrawing::OneWallCooling);
  ASSERT_TRUE(d.frame);
  const section::SectionFrame& f = *d.frame;
  EXPECT_FLOAT_EQ(f.w, 792.1f);
  EXPECT_FLOAT_EQ(f.h, 198.025f);
  EXPECT_EQ(f.gridStepX, 2);
  EXPECT_EQ(f.gridStepY, 0.5);
  EXPECT_EQ(d.canvas.Texts(), (std::vector<std::string>{"0", "0.5", "1.0", "1.5", "2.0", "2.5",
                                                        "3.0", "0", "2", "4", "6", "8", "10", "12",
                                                        "occ=1.8", "H=2.5", "Vol = 100.0 l/s"}));
  const auto texts = d.canvas.CallsOf(CallKind::Text);
  EXPECT_EQ(texts[7].points[0], (platform::Point{22, 235}));  // "0" 0.005 W before the wall
  EXPECT_EQ(texts[16].points[0], (platform::Point{26, 15}));  // 0.04 Hi above the ceiling
  EXPECT_EQ(texts[16].font.color, Red);
}

// The drawings differ in the grid's length limit, the "occ=" offset (0.015 Hi = 7.59 px or
// 0.015 W = 13.35 px), the "H=" label and the flow label's place.
TEST(NozzleSectionFrame, EachDrawingHasItsVariant) {
  struct Case {
    int line;
    NozzleDrawing drawing;
    double gridAt40;  // m, for a 40 m room
    double occDy;
    bool mountLabel;
    double flowX;  // m
  } cases[] = {
      {__LINE__, NozzleDrawing::OneWallCooling, 2, 0.015 * kH, true, 0},
      {__LINE__, NozzleDrawing::OppositeWallsCooling, 2, 0.015 * kH, true, 0},
      {__LINE__, NozzleDrawing::OneWallHeating, 2, 0.015 * kW, true, 0},
      {__LINE__, NozzleDrawing::OppositeWallsHeating, 2, 0.015 * kH, true, 0},
      {__LINE__, NozzleDrawing::CeilingCooling, 5, 0.015 * kW, false, 2},
      {__LINE__, NozzleDrawing::CeilingHeating, 5, 0.015 * kW, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Drawn d;
    Draw(d, Design(40, 3), c.drawing);
    ASSERT_TRUE(d.frame);
    const section::SectionFrame& f = *d.frame;
    EXPECT_EQ(f.gridStepX, c.gridAt40);
    const platform::RecordedCall* occ = d.canvas.FindText("occ=1.8");
    ASSERT_NE(occ, nullptr);
    EXPECT_EQ(occ->points[0].y, static_cast<int>(f.Y(1.8) - c.occDy));
    EXPECT_EQ(d.canvas.FindText("H=2.5") != nullptr, c.mountLabel);
    const platform::RecordedCall* flow = d.canvas.FindText("Vol = 100.0 l/s");
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->points[0].x, static_cast<int>(f.X(c.flowX)));
  }
}

// Grid steps and numbers on both sides of each band edge: along the length 5, 10 and 50 m (35 m
// for ceiling nozzles), up the height 5, 10 and 35 m.
TEST(NozzleSectionFrame, GridStepsChangeAtTheBandEdges) {
  struct Case {
    int line;
    NozzleDrawing drawing;
    float length, height;
    double gx, gy;
    const char* firstLength;  // the first length number after "0"
    const char* firstHeight;
  } cases[] = {
      {__LINE__, NozzleDrawing::OneWallCooling, 4.9f, 4.9f, 0.5, 0.5, "0.5", "0.5"},
      {__LINE__, NozzleDrawing::OneWallCooling, 5, 5, 0.5, 0.5, "0.5", "0.5"},
      {__LINE__, NozzleDrawing::OneWallCooling, 5.1f, 5.1f, 1, 1, "1", "1"},
      {__LINE__, NozzleDrawing::OneWallCooling, 9.9f, 9.9f, 1, 1, "1", "1"},
      {__LINE__, NozzleDrawing::OneWallCooling, 10.1f, 10.1f, 2, 2, "2", "2"},
      {__LINE__, NozzleDrawing::OneWallCooling, 49.9f, 34.9f, 2, 2, "2", "2"},
      {__LINE__, NozzleDrawing::OneWallCooling, 50.1f, 35.1f, 5, 5, "5", "5"},
      {__LINE__, NozzleDrawing::CeilingHeating, 34.9f, 3, 2, 0.5, "2", "0.5"},
      {__LINE__, NozzleDrawing::CeilingHeating, 35.1f, 3, 5, 0.5, "5", "0.5"},
      // 0.5 m of the 3 m height is 8 px there: "0.5" would overlap "0", so the height axis is
      // numbered every metre.
      {__LINE__, NozzleDrawing::CeilingHeating, 49.9f, 3, 5, 0.5, "5", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Drawn d;
    Draw(d, Design(c.length, c.height), c.drawing);
    ASSERT_TRUE(d.frame);
    EXPECT_EQ(d.frame->gridStepX, c.gx);
    EXPECT_EQ(d.frame->gridStepY, c.gy);
    const std::vector<std::string> texts = d.canvas.Texts();
    EXPECT_EQ(texts[1], c.firstHeight);
    // The length numbers start at the second "0" (the height numbers come first).
    const size_t lengthZero =
        static_cast<size_t>(std::find(texts.begin() + 1, texts.end(), "0") - texts.begin());
    ASSERT_GT(texts.size(), lengthZero + 1);
    EXPECT_EQ(texts[lengthZero], "0");
    EXPECT_EQ(texts[lengthZero + 1], c.firstLength);
    // Vertical grid lines: one per step across, the outline's four lines first.
    int vertical = 0;
    for (const auto& line : d.canvas.CallsOf(CallKind::Line)) {
      vertical += line.pen.color == Maroon && line.points[0].x == line.points[1].x;
    }
    EXPECT_EQ(vertical, 2 + static_cast<int>(c.length / c.gx));
  }
}

// veff = 0.128 · flow: the one-wall drawings accept 3 to 30 m/s, the ceiling drawings 3 to
// 35 m/s, the opposite-wall drawings anything; a refused velocity leaves the frame drawn.
TEST(NozzleSectionFrame, OutletVelocityCheckAfterTheFrame) {
  const std::string low = "Скорость воздуха в живом сечении сопла меньше, чем 3м/с !";
  const std::string high30 = "Скорость воздуха в живом сечении сопла превышает 30м/с !";
  const std::string high35 = "Скорость воздуха в живом сечении сопла превышает 35м/с !";
  struct Case {
    int line;
    NozzleDrawing drawing;
    float flow;
    std::string message;  // empty: accepted
  } cases[] = {
      {__LINE__, NozzleDrawing::OneWallCooling, 23.359375f, low},  // 2.99 m/s
      {__LINE__, NozzleDrawing::OneWallCooling, 23.4375f, ""},     // 3
      {__LINE__, NozzleDrawing::OneWallHeating, 234.375f, ""},     // 30
      {__LINE__, NozzleDrawing::OneWallHeating, 234.453125f, high30},
      {__LINE__, NozzleDrawing::CeilingCooling, 234.453125f, ""},
      {__LINE__, NozzleDrawing::CeilingCooling, 273.4375f, ""},  // 35
      {__LINE__, NozzleDrawing::CeilingHeating, 273.515625f, high35},
      {__LINE__, NozzleDrawing::CeilingHeating, 23.359375f, low},
      {__LINE__, NozzleDrawing::OppositeWallsCooling, 23.359375f, ""},
      {__LINE__, NozzleDrawing::OppositeWallsHeating, 1000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Design(6, 3);
    s.Nozzle_FlowPerNozzle = c.flow;
    Drawn d;
    Draw(d, s, c.drawing);
    EXPECT_EQ(d.frame ? "" : d.frame.error().text, c.message);
    if (!d.frame) {
      EXPECT_EQ(d.frame.error().caption, "Информация ");
    }
    EXPECT_NE(d.canvas.FindText(platform::Format("Vol = %1.1f l/s", static_cast<double>(c.flow))),
              nullptr);
  }
}

TEST(NozzleSectionFrame, ARoomWithoutLengthOrHeightDrawsNothingAndSaysWhy) {
  Drawn d;
  Draw(d, Design(12, 0), NozzleDrawing::CeilingCooling);
  ASSERT_FALSE(d.frame);
  EXPECT_EQ(d.frame.error().text, "Определите высоту помещения !");
  EXPECT_TRUE(d.canvas.CallsOf(CallKind::Line).empty());
  EXPECT_TRUE(d.canvas.Texts().empty());
}

}  // namespace
}  // namespace nozzle_section_frame_test
}  // namespace mur5::nozzle
