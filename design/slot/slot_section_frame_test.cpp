// The slot section frame on the recording canvas of the results window's picture (890 × 506:
// origin (26.7, 45.54), 792.1 px wide while the room is not taller than 0.49 · 890 = 436.1 px)
// and on a 4800 × 6800 page.
#include "design/slot/slot_printed_styles.h"
#include "design/slot/slot_section_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "design/report/report_blocks.h"
#include "design/report/report_page.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/text_boxes.h"

namespace mur5::slot {
namespace slot_section_frame_test {
namespace {

using platform::CallKind;
using platform::RecordedCall;
using namespace platform::colors;

constexpr int kW = 890;
constexpr int kH = 506;

// A ZU-14 with two slots, 30 l/s per metre, three diffusers at 1, 3 and 5 m of a 10 × 3 m room.
ProjectState Design() {
  ProjectState s;
  s.Room_Length = 10;
  s.Room_Height = 3;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 289;
  s.SlotDiffuser_Type = 1;
  s.SlotDiffuser_SlotCountIndex = 1;
  s.SlotDiffuser_FlowPerMetre = 30;
  s.SlotDiffuser_nl = 3;
  s.SlotDiffuser_X1 = 1;
  s.SlotDiffuser_dl = 2;
  s.SlotDiffuser_MountHeight = 2.5f;
  return s;
}

// The design in wall mode (3), the diffuser on the left (0) or right (1) wall.
ProjectState WallDesign(int side) {
  ProjectState s = Design();
  s.SlotDiffuser_Mode = 3;
  s.SlotDiffuser_WallSide = side;
  return s;
}

std::vector<RecordedCall> Rectangles(const platform::RecordingCanvas& c) {
  return c.CallsOf(CallKind::Rectangle);
}

// The frame as a picture draws it, with the sizes it leaves stored as the window stores them.
std::expected<SlotSection, platform::FailedCheck> StoredSlotFrame(section::SectionTarget& target,
                                                                  ProjectState& s,
                                                                  SlotDrawing drawing) {
  SlotCases cases;
  auto drawn = SlotPictureFrame(target, s, drawing, cases);
  StoreSlotDrawingSizes(s, cases.sizes);
  return drawn;
}

TEST(SlotSectionFrame, CeilingDrawingPutsTheBodiesOnTheCeilingAndTheFlowLabelBesideThem) {
  platform::RecordingCanvas canvas(kW, kH);
  section::SectionTarget target{canvas, ScreenSlotSectionStyle(kW, kH), {}};
  ProjectState s = Design();
  const auto drawn = StoredSlotFrame(target, s, SlotDrawing::CoolingCeiling);
  ASSERT_TRUE(drawn);
  const section::SectionFrame& f = drawn->frame;
  EXPECT_FLOAT_EQ(f.left, 26.7f);
  EXPECT_FLOAT_EQ(f.top, 45.54f);
  EXPECT_FLOAT_EQ(f.w, 792.1f);
  EXPECT_FLOAT_EQ(f.h, 237.63f);  // 0.267 W
  EXPECT_EQ(f.gridStepX, 1);
  // Face and plenum of each diffuser, above the ceiling line, centred at 1, 3 and 5 m.
  const auto boxes = Rectangles(canvas);
  ASSERT_EQ(boxes.size(), 6u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const double xc = 1 + 2.0 * static_cast<double>(i);
    const platform::Rect face = boxes[2 * i].rect, plenum = boxes[2 * i + 1].rect;
    EXPECT_EQ(face.left, static_cast<int>(f.X(xc - 0.092 / 2)));
    EXPECT_EQ(face.right, static_cast<int>(f.X(xc + 0.092 / 2)));
    EXPECT_EQ(face.bottom, 45);
    EXPECT_EQ(face.top, static_cast<int>(45.54 - 0.053 * 237.63 / 3));
    EXPECT_EQ(plenum.bottom, face.top);
    EXPECT_EQ(plenum.left, static_cast<int>(f.X(xc - 0.15 / 2)));
    EXPECT_EQ(boxes[2 * i].pen.color, Black);
    EXPECT_EQ(boxes[2 * i].brush.color, White);
  }
  // After the bodies, at X1 + plenum width, 0.04 Hi above the ceiling, red after the zone.
  const std::vector<RecordedCall> texts = canvas.CallsOf(CallKind::Text);
  ASSERT_EQ(texts.back().text, "Vol = 30.0 l/sm");
  EXPECT_EQ(texts.back().points[0], (platform::Point{static_cast<int>(f.X(1.15)), 25}));
  EXPECT_EQ(texts.back().font.color, Red);
  EXPECT_NE(canvas.FindText("occ=1.8"), nullptr);
  EXPECT_EQ(canvas.FindText("H=2.5"), nullptr);
  // The drawing sizes for the views and the report.
  EXPECT_FLOAT_EQ(s.SlotDiffuser_FaceWidth, 0.092f);
  EXPECT_FLOAT_EQ(s.SlotDiffuser_FaceHeight, 0.053f);
  EXPECT_FLOAT_EQ(s.SlotDiffuser_PlenumWidth, 0.15f);
  EXPECT_FLOAT_EQ(s.SlotDiffuser_PlenumHeight, 0.253f);
}

// Slot width and outlet velocity of each drawing for the two-slot ZU-14 at 30 l/s·m; the
// Archimedes number from 16 °C supply air in a 22 °C room.
TEST(SlotSectionFrame, SlotWidthAndOutletVelocityFollowTheDrawing) {
  const double k = 73.52941176470588;
  const double merged = 0.026 * std::sqrt(2.0);
  struct Case {
    int line;
    SlotDrawing drawing;
    int mode;
    double b, v0;
  } cases[] = {
      {__LINE__, SlotDrawing::CoolingCeiling, 0, 0.026, 30 / std::sqrt(2.0) * 0.001 * k},
      {__LINE__, SlotDrawing::CoolingCeiling, 1, 0.026,
       30 / std::sqrt(2.0) * 0.001 * k / std::sqrt(2.0)},
      {__LINE__, SlotDrawing::CoolingUnis, 8, 0.026, 30 / std::sqrt(2.0) * 0.001 * k},
      {__LINE__, SlotDrawing::CoolingWallCoanda, 3, 0.026, 15 * 0.001 * k},
      {__LINE__, SlotDrawing::CoolingWallJet, 3, merged, 15 * 0.001 * k},
      {__LINE__, SlotDrawing::HeatingVertical, 4, merged, 15 * 0.001 * k},
      {__LINE__, SlotDrawing::Heating2Sided, 5, merged, 15 * 0.001 * k},
      {__LINE__, SlotDrawing::HeatingInclined, 6, merged, 15 * 0.001 * k},
      {__LINE__, SlotDrawing::HeatingWallJet, 7, merged, 15 * 0.001 * k},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(kW, kH);
    section::SectionTarget target{canvas, ScreenSlotSectionStyle(kW, kH), {}};
    ProjectState s = Design();
    s.SlotDiffuser_Mode = c.mode;
    const auto drawn = StoredSlotFrame(target, s, c.drawing);
    ASSERT_TRUE(drawn && drawn->jet);
    EXPECT_NEAR(drawn->jet->b, c.b, 1e-7);
    EXPECT_FLOAT_EQ(s.SlotDiffuser_SlotWidth, drawn->jet->b);
    EXPECT_NEAR(drawn->jet->v0, c.v0, 1e-5);
    const double Ar = (289 - 295.0) * 9.79321 * drawn->jet->b / 295 / c.v0 / c.v0;
    EXPECT_NEAR(drawn->jet->Ar, Ar, 1e-6 * std::abs(Ar));
  }
}

// The two-sided heating drawing knows RO-13 and ZU-14 with two or four slots only: another
// diffuser gets the frame without bodies and no jet, and keeps the slot width of the last
// drawing.
TEST(SlotSectionFrame, TwoSidedHeatingDefinesNoSlotForOtherDiffusers) {
  for (auto edit : std::vector<std::function<void(ProjectState&)>>{
           [](ProjectState& s) { s.SlotDiffuser_Type = 2, s.SlotDiffuser_SlotCountIndex = 0; },
           [](ProjectState& s) { s.SlotDiffuser_SlotCountIndex = 2; }}) {
    platform::RecordingCanvas canvas(kW, kH);
    section::SectionTarget target{canvas, ScreenSlotSectionStyle(kW, kH), {}};
    ProjectState s = Design();
    edit(s);
    s.SlotDiffuser_SlotWidth = 0.5f;
    const auto drawn = StoredSlotFrame(target, s, SlotDrawing::Heating2Sided);
    ASSERT_TRUE(drawn);
    EXPECT_FALSE(drawn->jet);
    EXPECT_TRUE(Rectangles(canvas).empty());
    EXPECT_EQ(s.SlotDiffuser_SlotWidth, 0.5f);
    EXPECT_NE(canvas.FindText("Vol = 30.0 l/sm"), nullptr);
  }
}

// A wall drawing: "h=" beside the room (0.95 h on the right wall) in the colour the frame left,
// and the face outside the wall, centred on h.
TEST(SlotSectionFrame, WallDrawingLabelsTheMountingHeightAndPutsTheFaceInTheWall) {
  struct Case {
    int line;
    int side;
    float zone;
    double labelHeight;
    platform::Color colour;
  } cases[] = {
      {__LINE__, 0, 1.8f, 2.5, Red},
      {__LINE__, 0, 0, 2.5, Maroon},
      {__LINE__, 1, 1.8f, 0.95 * 2.5, Red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(kW, kH);
    section::SectionTarget target{canvas, ScreenSlotSectionStyle(kW, kH), {}};
    ProjectState s = WallDesign(c.side);
    s.Room_OccupiedZoneHeight = c.zone;
    s.SlotDiffuser_PlenumWidth = 7;
    const auto drawn = StoredSlotFrame(target, s, SlotDrawing::CoolingWallJet);
    ASSERT_TRUE(drawn);
    const section::SectionFrame& f = drawn->frame;
    const RecordedCall* label = canvas.FindText("h=2.5");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font.color, c.colour);
    EXPECT_EQ(label->points[0].x, static_cast<int>(f.Right() + 0.005 * kW));
    EXPECT_EQ(label->points[0].y, static_cast<int>(f.Y(c.labelHeight) - 0.015 * kH));
    const auto boxes = Rectangles(canvas);
    ASSERT_EQ(boxes.size(), 1u);
    const double depth = 0.053 * f.w / 10;
    const double x1 = c.side == 0 ? f.left - depth : f.Right();
    EXPECT_EQ(boxes[0].rect,
              (platform::Rect{static_cast<int>(x1), static_cast<int>(f.Y(2.546)),
                              static_cast<int>(x1 + depth), static_cast<int>(f.Y(2.454))}));
    EXPECT_EQ(canvas.FindText("Vol = 30.0 l/sm"), nullptr);
    EXPECT_EQ(s.SlotDiffuser_PlenumWidth, 7);  // a wall drawing leaves the face sizes only
    EXPECT_FLOAT_EQ(s.SlotDiffuser_FaceHeight, 0.053f);
  }
}

// A diffuser mounted just above or below the zone's top: "h=" stands clear of "occ=" on either
// wall, as it does a few tenths away.
TEST(SlotSectionFrame, WallDrawingsMountLabelKeepsClearOfTheZoneLabel) {
  struct Case {
    int line;
    int side;
    float mount;
  } cases[] = {
      {__LINE__, 1, 1.9f}, {__LINE__, 0, 1.9f}, {__LINE__, 1, 1.7f},
      {__LINE__, 0, 1.8f}, {__LINE__, 1, 2.0f}, {__LINE__, 0, 2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(kW, kH);
    section::SectionTarget target{canvas, ScreenSlotSectionStyle(kW, kH), {}};
    ProjectState s = WallDesign(c.side);
    s.SlotDiffuser_MountHeight = c.mount;
    ASSERT_TRUE(SlotSectionFrame(target, s, SlotDrawing::CoolingWallJet));
    const auto labels = air_testing::RecordedTextBoxes(
        canvas, [](const std::string& t) { return t.starts_with("h=") || t.starts_with("occ="); });
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(air_testing::TextsCloserThan(labels, 1), "");
  }
}

// The window and the page draw one design with one routine: the bodies stand at the same room
// metres, the labels are the same, and only the places, pens and numbers of the styles differ.
TEST(SlotSectionFrame, TheWindowAndThePageDifferOnlyInTheirStyle) {
  platform::RecordingCanvas screen(kW, kH);
  section::SectionTarget window{screen, ScreenSlotSectionStyle(kW, kH), {}};
  platform::RecordingCanvas paper(4800, 6800, 600);
  report::ReportPage page(paper, 4800, 6800);
  section::SectionTarget printed{paper, PrintedSlotSectionStyle(page), section::PensOfWidth(3)};
  printed.style.flowLabel = true;  // so that both show the same labels
  ProjectState s = Design();
  const auto a = SlotSectionFrame(window, s, SlotDrawing::CoolingCeiling);
  const auto b = SlotSectionFrame(printed, s, SlotDrawing::CoolingCeiling);
  ASSERT_TRUE(a && b);
  const auto onScreen = Rectangles(screen), onPaper = Rectangles(paper);
  ASSERT_EQ(onScreen.size(), onPaper.size());
  auto metres = [](const section::SectionFrame& f, int x) {
    return (x - static_cast<double>(f.left)) * f.length / f.w;
  };
  for (size_t i = 0; i < onScreen.size(); ++i) {
    EXPECT_NEAR(metres(a->frame, onScreen[i].rect.left), metres(b->frame, onPaper[i].rect.left),
                0.02);
    EXPECT_EQ(onScreen[i].pen.width, 1);
    EXPECT_EQ(onPaper[i].pen.width, 3);
  }
  EXPECT_NE(paper.FindText("Vol = 30.0 l/sm"), nullptr);
  EXPECT_EQ(paper.FindText("occ=1.8"), nullptr);  // the page leaves out the zone's label
  EXPECT_FLOAT_EQ(b->frame.w, 0.73f * 4800);
}

TEST(SlotSectionFrame, ARoomWithoutLengthOrHeightDrawsNothingAndSaysWhy) {
  for (auto [length, height, text] : {std::tuple{0.0f, 3.0f, "Определите длину помещения !"},
                                      std::tuple{10.0f, -1.0f, "Определите высоту помещения !"}}) {
    platform::RecordingCanvas canvas(kW, kH);
    section::SectionTarget target{canvas, ScreenSlotSectionStyle(kW, kH), {}};
    ProjectState s = Design();
    s.Room_Length = length;
    s.Room_Height = height;
    const auto drawn = StoredSlotFrame(target, s, SlotDrawing::CoolingCeiling);
    ASSERT_FALSE(drawn);
    EXPECT_EQ(drawn.error().text, text);
    EXPECT_EQ(canvas.Calls().size(), 1u);  // the white picture alone
    EXPECT_EQ(s.SlotDiffuser_FaceWidth, 0);
  }
}

}  // namespace
}  // namespace slot_section_frame_test
}  // namespace mur5::slot
