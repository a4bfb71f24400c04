// The pictures of the variable diffusers' reports on a recording page of 4800 × 6800 pixels: the
// sketch box 2160 × 1564 from (432, 3400), e = 24, the plan from (432, 1360).
#include "design/variable/variable_report_drawings.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/core/recording_canvas.h"

namespace mur5::variable {
namespace variable_report_drawings_test {
namespace {

using platform::CallKind;
using platform::RecordedCall;
using platform::RecordingCanvas;

constexpr int kW = 4800, kH = 6800;
const ReportPlanPens kPens{{platform::colors::Maroon, 3, platform::PenStyle::Solid},
                           {platform::colors::Maroon, 3, platform::PenStyle::Solid}};

terminal::DiffuserLayout Room(float length, float width, int nl, int nb) {
  return {.length = length,
          .width = width,
          .x1 = 1,
          .x2 = 1,
          .x3 = 1,
          .x4 = 1,
          .nl = nl,
          .nb = nb,
          .dl = 2,
          .db = 2,
          .outlineSize = 0.431,
          .square = true};
}

// A damaged project: a room the page cannot show gets the heading alone, and counts far past
// the page are cut to one diffuser a pixel, so that the print ends at once.
TEST(VariableReportPlan, DamagedRoomsAndCountsDoNotHangThePrint) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const terminal::DiffuserLayout& layout :
       {Room(1e9f, 3, 2, 2), Room(12, 1e9f, 2, 2), Room(3e38f, 3e38f, 2, 2), Room(0, 6, 2, 2),
        Room(nan, 6, 2, 2), Room(10, -1, 2, 2)}) {
    SCOPED_TRACE(layout.length);
    RecordingCanvas canvas(kW, kH);
    report::ReportPage page(canvas, kW, kH);
    DrawReportPlan(page, layout, kPens);
    EXPECT_EQ(canvas.Texts(), std::vector<std::string>{"Размещение диффузоров :"});
    EXPECT_EQ(canvas.Calls().size(), 1u);
  }
  RecordingCanvas canvas(kW, kH);
  report::ReportPage page(canvas, kW, kH);
  DrawReportPlan(page, Room(10, 6, std::numeric_limits<int>::max(), 1), kPens);
  EXPECT_EQ(canvas.CallsOf(CallKind::Rectangle).size(), static_cast<size_t>(kW));
}

// The attached jet with the measuring points: the caption at the report's x, the crosses on the
// top of the occupied zone at fy 0.4 and their labels 0.05 lower, in the label font.
TEST(VariableReportSketch, MeasuringPointsOnTheOccupiedZone) {
  const ReportSketchLabels labels{.attachedCaptionX = 0.4,
                                  .freeLabelFont = 0.015,
                                  .ceilingDistance = "над потолком",
                                  .ceilingDistanceX = 0.05,
                                  .ceilingDistanceY = 0.03,
                                  .measuringPoints = true};
  RecordingCanvas canvas(kW, kH);
  report::ReportPage page(canvas, kW, kH);
  DrawReportSketch(page, true, 1.8f, labels);
  const RecordedCall* caption = canvas.FindText("Эффект настилания");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->points[0], (platform::Point{1920, 4828}));
  EXPECT_EQ(canvas.FindText("над потолком"), nullptr);
  struct Mark {
    const char* label;
    platform::Point labelAt, from, to;
  };
  for (const Mark& m : {Mark{"vH1", {1598, 4103}, {1596, 4001}, {1644, 4049}},
                        Mark{"vL", {2484, 4103}, {2503, 4001}, {2551, 4049}}}) {
    SCOPED_TRACE(m.label);
    const RecordedCall* text = canvas.FindText(m.label);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->points[0], m.labelAt);
    EXPECT_EQ(text->fontHeight, 81);
    bool crossed = false;
    for (const RecordedCall& c : canvas.CallsOf(CallKind::Line)) {
      crossed = crossed || (c.points[0] == m.from && c.points[1] == m.to && c.pen.width == 2);
    }
    EXPECT_TRUE(crossed);
  }

  // Without them, and the free jet's labels in their own font.
  RecordingCanvas plain(kW, kH);
  report::ReportPage plainPage(plain, kW, kH);
  ReportSketchLabels none = labels;
  none.measuringPoints = false;
  DrawReportSketch(plainPage, false, 1.8f, none);
  EXPECT_EQ(plain.FindText("vH1"), nullptr);
  const RecordedCall* distance = plain.FindText("над потолком");
  ASSERT_NE(distance, nullptr);
  EXPECT_EQ(distance->fontHeight, 72);
  EXPECT_EQ(distance->points[0], (platform::Point{540, 3446}));
}

// A dimension is the line the whole way between its two points with an open arrowhead on each
// end: the attached jet's H at x 496 from the floor (4964) to the ceiling (3400), a = 38.4 (x ± a
// at 535 and 458).
TEST(VariableReportSketch, DimensionLineRunsBetweenItsPoints) {
  const ReportSketchLabels labels{.attachedCaptionX = 0.4,
                                  .freeLabelFont = 0.015,
                                  .ceilingDistance = "",
                                  .ceilingDistanceX = 0,
                                  .ceilingDistanceY = 0,
                                  .measuringPoints = false};
  RecordingCanvas canvas(kW, kH);
  report::ReportPage page(canvas, kW, kH);
  DrawReportSketch(page, true, 1.8f, labels);
  auto drawn = [&](platform::Point from, platform::Point to) {
    for (const RecordedCall& c : canvas.CallsOf(CallKind::Line)) {
      if (c.points[0] == from && c.points[1] == to) return true;
    }
    return false;
  };
  EXPECT_TRUE(drawn({496, 4964}, {496, 3400}));
  EXPECT_TRUE(drawn({496, 4964}, {535, 4925}));
  EXPECT_TRUE(drawn({535, 4925}, {458, 4925}));
  EXPECT_TRUE(drawn({496, 3400}, {535, 3438}));
  EXPECT_TRUE(drawn({458, 3438}, {496, 3400}));
}

}  // namespace
}  // namespace variable_report_drawings_test
}  // namespace mur5::variable
