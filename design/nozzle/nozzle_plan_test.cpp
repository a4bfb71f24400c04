#include "design/nozzle/nozzle_plan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "design/nozzle/nozzle_report.h"
#include "design/nozzle/nozzle_types.h"
#include "platform/core/recording_canvas.h"
#include "platform/core/text.h"
#include "platform/testing/extreme_values.h"
#include "platform/testing/reference_check.h"

namespace mur5::nozzle {
namespace nozzle_plan_test {
namespace {

using platform::CallKind;
using platform::Rect;

constexpr int kW = 900;  // the view's picture
constexpr int kH = 543;

// Two ZU-4 of 100 mm (d = 0.1 m) 2 m apart from 1.5 m, 3 m above the floor, in a room
// 12 × 6 × 4 m; the ducts of 500 mm stand 3 m from each wall, 6 m apart.
ProjectState Placement(int mode) {
  ProjectState s;
  s.Nozzle_Mode = mode;
  s.Room_Length = 12;
  s.Room_Width = 6;
  s.Room_Height = 4;
  s.Nozzle_X1 = 3;
  s.Nozzle_X2 = 3;
  s.Nozzle_DuctGap = 6;
  s.Nozzle_X3 = 1.5f;
  s.Nozzle_X4 = 2.5f;
  s.Nozzle_nb = 2;
  s.Nozzle_db = 2;
  s.Nozzle_MountHeight = 3;
  s.Nozzle_OutletDiameter = 0.1f;
  s.Nozzle_DuctDiameter = 0.5f;
  return s;
}

struct AxisNumbers {
  std::vector<std::string> up, across;
};

// The numbers as drawn: the height (or width) axis from "0" upwards, then the length (or
// width) axis from "0" rightwards.
AxisNumbers NumbersOf(const platform::RecordingCanvas& canvas) {
  AxisNumbers n;
  bool across = false;
  for (const std::string& t : canvas.Texts()) {
    if (t == "0" && !n.up.empty()) across = true;
    (across ? n.across : n.up).push_back(t);
  }
  return n;
}

std::vector<std::string> Steps(int count, double step, const char* format) {
  std::vector<std::string> v{"0"};
  for (int k = 1; k <= count; ++k) v.push_back(platform::Format(format, k * step));
  return v;
}

// Each axis steps by its own extent (0.5 m up to 5 m, 1 m up to 10 m, 2 m up to 35 m, then
// 5 m), with a number at every line; a plan shorter than wide takes the width's step along its
// length too; the wall view has no such rule.
TEST(NozzlePlan, GridStepsByExtentWithANumberAtEveryLine) {
  struct Case {
    int line;
    int mode;
    float L, W, H;
    AxisNumbers numbers;
  };
  const Case cases[] = {
      {__LINE__, 2, 12, 6, 4, {Steps(6, 1, "%1.0f"), Steps(6, 2, "%1.0f")}},
      {__LINE__, 3, 4, 6, 4, {Steps(6, 1, "%1.0f"), Steps(4, 1, "%1.0f")}},
      {__LINE__, 0, 4, 6, 4, {Steps(8, 0.5, "%1.1f"), Steps(6, 1, "%1.0f")}},
      {__LINE__, 0, 10, 4.5f, 3, {Steps(6, 0.5, "%1.1f"), Steps(9, 0.5, "%1.1f")}},
      {__LINE__, 1, 10, 5, 5.01f, {Steps(5, 1, "%1.0f"), Steps(10, 0.5, "%1.1f")}},
      {__LINE__, 4, 40, 35, 4, {Steps(17, 2, "%1.0f"), Steps(8, 5, "%1.0f")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Placement(c.mode);
    s.Room_Length = c.L;
    s.Room_Width = c.W;
    s.Room_Height = c.H;
    platform::RecordingCanvas canvas(kW, kH);
    ASSERT_TRUE(DrawNozzlePlacement(canvas, s).drawn);
    const AxisNumbers n = NumbersOf(canvas);
    EXPECT_EQ(n.up, c.numbers.up);
    EXPECT_EQ(n.across, c.numbers.across);
  }
}

// A wide, low wall fills 0.9 of the picture's width; a narrow, high one is 0.54 of the width
// high (not of the height).
TEST(NozzlePlan, AreaIsWidthOrHeightLimited) {
  ProjectState s = Placement(0);
  s.Room_Width = 20;
  s.Room_Height = 3;
  platform::RecordingCanvas wide(kW, kH);
  const plan::PlanFrame w = DrawNozzlePlacement(wide, s);
  EXPECT_EQ(w.drawW, 810.0f);
  EXPECT_EQ(w.drawH, 121.5f);
  s.Room_Width = 4;
  s.Room_Height = 10;
  platform::RecordingCanvas high(kW, kH);
  const plan::PlanFrame h = DrawNozzlePlacement(high, s);
  EXPECT_EQ(h.drawH, 486.0f);
  EXPECT_EQ(h.drawW, 194.4f);
}

// The four layouts as drawn: the wall row (both wall modes alike), the ceiling row, one duct,
// two ducts with the boxes on the facing sides.
TEST(NozzlePlan, LayoutsMatchTheirReference) {
  std::string dump;
  for (int mode : {0, 2, 3, 4}) {
    platform::RecordingCanvas canvas(kW, kH);
    DrawNozzlePlacement(canvas, Placement(mode));
    dump += "mode " + std::to_string(mode) + "\n" + canvas.Dump();
  }
  EXPECT_TRUE(air_testing::MatchesReference(dump, "design/nozzle/testdata/nozzle_plan.ref"));

  platform::RecordingCanvas one(kW, kH), opposite(kW, kH);
  DrawNozzlePlacement(one, Placement(0));
  DrawNozzlePlacement(opposite, Placement(1));
  EXPECT_EQ(one.Dump(), opposite.Dump());
}

// Two ducts 0.5 m wide at 3 m and 9 m (the plan at 67.5 px/m from x = 36): the first duct's
// nozzle boxes 0.09 m wide on its right edge, the second's on its left edge; no nozzle gives the
// strips alone.
TEST(NozzlePlan, TwoDuctsCarryTheirBoxesOnTheFacingSides) {
  ProjectState s = Placement(4);
  platform::RecordingCanvas canvas(kW, kH);
  DrawNozzlePlacement(canvas, s);
  const auto rects = canvas.CallsOf(CallKind::Rectangle);
  ASSERT_EQ(rects.size(), 6u);
  EXPECT_EQ(rects[0].rect.left, 221);   // 36 + 2.75 · 67.5
  EXPECT_EQ(rects[0].rect.right, 255);  // 36 + 3.25 · 67.5
  EXPECT_EQ(rects[0].brush.color, platform::colors::Silver);
  EXPECT_EQ(rects[1].rect.left, 626);  // 36 + 8.75 · 67.5
  EXPECT_EQ(rects[2].rect.left, 255);
  EXPECT_EQ(rects[2].rect.right, 261);  // + 0.09 · 67.5
  EXPECT_EQ(rects[2].brush.color, platform::colors::White);
  EXPECT_EQ(rects[3].rect.left, 620);
  EXPECT_EQ(rects[3].rect.right, 626);

  s.Nozzle_nb = 0;
  platform::RecordingCanvas bare(kW, kH);
  DrawNozzlePlacement(bare, s);
  EXPECT_EQ(bare.CallsOf(CallKind::Rectangle).size(), 2u);
}

TEST(NozzlePlan, TextsNameTheLayoutAndTheHeight) {
  const auto wall = NozzlePlacementTextsOf(Placement(1));
  ASSERT_TRUE(wall);
  EXPECT_STREQ(wall->pictureHint,
               "Размещение на левой стене ( если смотреть из центра помещения )");
  EXPECT_STREQ(wall->heightHint, "H   [ м ] :   Высота установки сопла");
  EXPECT_EQ(wall->labels,
            (std::array<std::string, 5>{"X3=1.50м", "X4=2.50м", "nb=2", "db=2.00м", "H=3.00м"}));
  const auto ducts = NozzlePlacementTextsOf(Placement(4));
  ASSERT_TRUE(ducts);
  EXPECT_STREQ(ducts->pictureHint, "Размещение в противоположных воздуховодах ( вид сверху )");
  EXPECT_STREQ(ducts->heightHint, "H   [ м ] :  Высота установки воздуховода  ");
  EXPECT_FALSE(NozzlePlacementTextsOf(Placement(5)));
}

// The placement labels and the report's lines, each stored number in turn at the values a
// damaged file can hold: "X4=340282346638528859811704183484516925440.00м", "( -infм3/час )" and
// the like are never shown.
TEST(NozzlePlan, TextsOfExtremeValuesShowNoAbsurdNumber) {
  float ProjectState::*const fields[] = {
      &ProjectState::Nozzle_X1,
      &ProjectState::Nozzle_X2,
      &ProjectState::Nozzle_X3,
      &ProjectState::Nozzle_X4,
      &ProjectState::Nozzle_db,
      &ProjectState::Nozzle_MountHeight,
      &ProjectState::Nozzle_JetAngle,
      &ProjectState::Nozzle_InstallAngle,
      &ProjectState::Nozzle_FlowPerNozzle,
      &ProjectState::Nozzle_OutletArea,
  };
  air_testing::QuietFloatingPoint quiet;
  for (const int mode : {kNozzleOneWall, kNozzleCeiling, kNozzleOneDuct}) {
    for (float ProjectState::*const field : fields) {
      for (const float value : air_testing::kExtremeFloats) {
        ProjectState s = Placement(mode);
        s.Nozzle_FlowPerNozzle = 40;
        s.Nozzle_OutletArea = 0.0078f;
        s.*field = value;
        const std::optional<NozzlePlacementTexts> placement = NozzlePlacementTextsOf(s);
        ASSERT_TRUE(placement);
        std::vector<std::string> texts(placement->labels.begin(), placement->labels.end());
        NozzleDataValues data;
        data.dpt = value;
        for (const report::ReportLines& lines :
             {NozzleReportPlacementLines(s, true), NozzleReportSupplyLines(s),
              NozzleReportDuctSupplyLines(s), NozzleReportResultLines(s, {}, data)}) {
          for (const report::ReportLine& line : lines) texts.push_back(line.text);
        }
        for (const std::string& text : texts) {
          EXPECT_FALSE(air_testing::ShowsAbsurdNumber(text)) << text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace nozzle_plan_test
}  // namespace mur5::nozzle
