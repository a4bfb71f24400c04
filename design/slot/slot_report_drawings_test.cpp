// The section and the plan of the slot diffuser report on a recording page of 4800 × 6800
// device pixels. The page's jets are the window's, read back in room metres from both; the
// places of bodies, labels and plan were worked out by hand from the page fractions (the
// section from (432, 1360), the plan from (432, 3400)).
#include "design/slot/slot_printed_styles.h"
#include "design/slot/slot_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "design/report/report_blocks.h"
#include "design/slot/slot_ceiling_drawing.h"
#include "design/slot/slot_drawing_test_support.h"
#include "design/slot/slot_heating_drawing.h"
#include "design/slot/slot_test_fixture.h"
#include "design/slot/slot_types.h"
#include "design/slot/slot_unequal_drawing.h"
#include "design/slot/slot_wall_cooling_drawing.h"

namespace mur5::slot {
namespace slot_report_drawings_test {
namespace {

using platform::CallKind;
using platform::Point;
using platform::RecordedCall;
using platform::RecordingCanvas;
using Chain = std::vector<Point>;

constexpr int kW = 4800;
constexpr int kH = 6800;

size_t LineCount(const DrawnSlotJets& d) {
  size_t n = 0;
  for (const Chain& c : d.chains) n += c.size() - 1;
  return n;
}

// Draws the page's section of `s` (the report's own choice of drawing) and reads back the
// chains of `color`, reading the frame as `kind` draws it.
void DrawOnPage(const ProjectState& s, SlotDrawing kind, platform::Color color, DrawnSlotJets& d) {
  RecordingCanvas probe(kW, kH, 600);
  report::ReportPage probePage(probe, kW, kH);
  DrawSlotJetsIn(PrintedSlotSectionStyle(probePage),
                 [](section::SectionTarget& target, const ProjectState& p,
                    SlotCases&) -> std::optional<platform::FailedCheck> {
                   report::ReportPage page(target.canvas, kW, kH);
                   ProjectState printed = p;
                   if (auto drawn = DrawSlotReportSection(page, printed); !drawn) {
                     return platform::ErrorAsFailedCheck(drawn.error());
                   }
                   return std::nullopt;
                 },
                 kind, s, color, d, 3, {});
}

ProjectState Design(int mode, const std::function<void(ProjectState&)>& edit) {
  ProjectState s = SlotDesign();
  s.SlotDiffuser_Mode = mode;
  s.SlotDiffuser_FlowPerMetre = 40;
  edit(s);
  return s;
}

// Heating: the room 20 °C, the supply 30 °C, a room 6 m long.
void Warm(ProjectState& s) {
  s.Room_Temperature = 20;
  s.Supply_TemperatureK = 303;
  s.Room_Length = 6;
  s.SlotDiffuser_X1 = 3;
  s.SlotDiffuser_X2 = 3;
}

class SlotReportDrawingsTest : public SlotTablesTest {};

// Every mode's page jets are the window's jets: as many outlines, each beginning and ending at
// the same room metres, drawn three pixels wide. The attached wall jet leaves out its start
// lines and falls down the far wall at 0.05 m points, mode 8 steps 0.05 m along the ceiling:
// those pages draw fewer lines, the others exactly as many.
TEST_F(SlotReportDrawingsTest, ThePageDrawsTheWindowsJetsInEveryMode) {
  using platform::colors::Blue;
  using platform::colors::Red;
  struct Case {
    int line;
    SlotDrawingCall screen;
    SlotDrawing kind;
    platform::Color color;
    ProjectState s;
    bool fewerLines;
  };
  const SlotDrawingCall ceiling = Calculate_CoolingCeiling;
  const Case cases[] = {
      // One diffuser nearer the left wall blows into the right one.
      {__LINE__, ceiling, SlotDrawing::CoolingCeiling, Blue,
       Design(kSlotCoolOneSide,
              [](ProjectState& s) { s.SlotDiffuser_X1 = 4, s.SlotDiffuser_X2 = 6; }),
       false},
      {__LINE__, ceiling, SlotDrawing::CoolingCeiling, Blue,
       Design(kSlotCoolTwoSides,
              [](ProjectState& s) {
                s.SlotDiffuser_SlotCountIndex = 1;
                s.SlotDiffuser_nl = 2, s.SlotDiffuser_X1 = 2.5f, s.SlotDiffuser_dl = 5;
                s.SlotDiffuser_X2 = 2.5f;
              }),
       false},
      {__LINE__, ceiling, SlotDrawing::CoolingCeiling, Blue,
       Design(kSlotCoolOpposite,
              [](ProjectState& s) {
                s.SlotDiffuser_nl = 2, s.SlotDiffuser_X1 = 2.5f, s.SlotDiffuser_dl = 5;
                s.SlotDiffuser_X2 = 2.5f;
              }),
       false},
      // Mounted 2.8 m up in a 3 m room the jet attaches to the ceiling and runs down the far
      // wall; 2 m up it is free.
      {__LINE__, DrawCoolingWallByClearance, SlotDrawing::CoolingWallCoanda, Blue,
       Design(kSlotCoolWall,
              [](ProjectState& s) { s.Room_Length = 6, s.SlotDiffuser_MountHeight = 2.8f; }),
       true},
      {__LINE__, DrawCoolingWallByClearance, SlotDrawing::CoolingWallJet, Blue,
       Design(kSlotCoolWall,
              [](ProjectState& s) { s.Room_Length = 6, s.SlotDiffuser_MountHeight = 2; }),
       false},
      {__LINE__, Calculate_HeatingVertical, SlotDrawing::HeatingVertical, Red,
       Design(kSlotHeatVertical,
              [](ProjectState& s) {
                Warm(s);
                s.SlotDiffuser_nl = 3, s.SlotDiffuser_X1 = 1, s.SlotDiffuser_dl = 2;
                s.SlotDiffuser_X2 = 1;
              }),
       false},
      {__LINE__, Calculate_Heating2Sided, SlotDrawing::Heating2Sided, Red,
       Design(kSlotHeatTwoSides,
              [](ProjectState& s) { Warm(s), s.SlotDiffuser_SlotCountIndex = 1; }),
       false},
      {__LINE__, Calculate_HeatingInclined, SlotDrawing::HeatingInclined, Red,
       Design(kSlotHeatOpposite, Warm), false},
      {__LINE__, Calculate_HeatingWallJet, SlotDrawing::HeatingWallJet, Red,
       Design(kSlotHeatWall,
              [](ProjectState& s) {
                Warm(s);
                s.SlotDiffuser_MountHeight = 2.5f, s.SlotDiffuser_JetAngle = -10;
                s.SlotDiffuser_WallSide = 1;
              }),
       false},
      {__LINE__, Calculate_CoolingUnis, SlotDrawing::CoolingUnis, Blue,
       Design(kSlotCoolUnequal,
              [](ProjectState& s) {
                s.Room_Length = 9, s.SlotDiffuser_X1 = 6, s.SlotDiffuser_X2 = 3;
              }),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    DrawnSlotJets screen;
    DrawSlotJets(c.screen, c.kind, c.s, c.color, screen);
    DrawnSlotJets paper(kW, kH);
    DrawOnPage(c.s, c.kind, c.color, paper);
    ASSERT_FALSE(screen.chains.empty());
    ASSERT_EQ(paper.chains.size(), screen.chains.size());
    for (size_t i = 0; i < screen.chains.size(); ++i) {
      SCOPED_TRACE(i);
      for (const Point* p : {&screen.chains[i].front(), &screen.chains[i].back()}) {
        const Point& q =
            p == &screen.chains[i].front() ? paper.chains[i].front() : paper.chains[i].back();
        EXPECT_NEAR(paper.Mx(q), screen.Mx(*p), 0.06);
        EXPECT_NEAR(paper.Md(q), screen.Md(*p), 0.06);
      }
    }
    if (c.fewerLines) {
      EXPECT_LT(LineCount(paper), LineCount(screen));
    } else {
      EXPECT_EQ(LineCount(paper), LineCount(screen));
    }
    for (const RecordedCall& line : paper.canvas.CallsOf(CallKind::Line)) {
      EXPECT_EQ(line.pen.width, 3);
    }
  }
}

// The attached jet on paper: each edge runs from the outlet centre straight to its first arc
// point, and its fall down the far wall has a point every 0.05 m (175 px per metre on this
// page: 6 m × 3 m is capped at 0.34 W = 1632 px tall).
TEST_F(SlotReportDrawingsTest, TheAttachedJetOnPaperHasNoStartLinesAndFallsInFiveCentimetreSteps) {
  const ProjectState s = Design(
      kSlotCoolWall, [](ProjectState& p) { p.Room_Length = 6, p.SlotDiffuser_MountHeight = 2.8f; });
  DrawnSlotJets paper(kW, kH);
  DrawOnPage(s, SlotDrawing::CoolingWallCoanda, platform::colors::Blue, paper);
  ASSERT_EQ(paper.chains.size(), 2u);
  for (const Chain& edge : paper.chains) {
    EXPECT_EQ(edge[0], (Point{paper.Left(), paper.Pz(2.8)}));
    EXPECT_GT(edge[1].x, edge[0].x);
  }
  std::vector<double> fall;
  for (const Point& p : paper.chains[1]) {
    // Below the corner (R = 6 − 5.353 m) and off the closing line along the wall.
    if (paper.Md(p) > 0.7 && p.x < paper.Right()) fall.push_back(paper.Md(p));
  }
  ASSERT_GT(fall.size(), 3u);
  for (size_t i = 1; i < fall.size(); ++i) EXPECT_NEAR(fall[i] - fall[i - 1], 0.05, 0.004);
}

// The bodies and labels of the page's frame: a connection box beside each plenum and the red
// distance labels where they are longer than 0.07 W (336 px) on paper, no mounting-height label
// beside a wall, the VE-15 bodies in the two-sided heating that draws it no jet, "hmax=" red
// without an occupied zone. A 10 m × 3 m room: 350.4 px per metre.
TEST_F(SlotReportDrawingsTest, ThePageFrameDrawsItsBodiesAndLabels) {
  RecordingCanvas canvas(kW, kH, 600);
  report::ReportPage page(canvas, kW, kH);
  ProjectState s = Design(kSlotCoolOneSide, [](ProjectState& p) {
    p.SlotDiffuser_nl = 2, p.SlotDiffuser_X1 = 3, p.SlotDiffuser_dl = 4, p.SlotDiffuser_X2 = 3;
  });
  ASSERT_TRUE(DrawSlotReportSection(page, s));
  // Labels 0.02 H above the ceiling, 0.015 W left of the middle of their distance.
  for (auto [text, x] : {std::pair{"X1=3.0", 885}, {"dl=4.0", 2112}, {"X2=3.0", 3338}}) {
    SCOPED_TRACE(text);
    const RecordedCall* label = canvas.FindText(text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->points[0], (Point{x, 1224}));
    EXPECT_EQ(label->font.color, platform::colors::Red);
    EXPECT_EQ(label->fontHeight, 81);
  }
  EXPECT_EQ(canvas.FindText("Vol = 40.0 l/sm"), nullptr);
  const auto boxes = canvas.CallsOf(CallKind::Rectangle);
  ASSERT_EQ(boxes.size(), 6u);  // face, plenum and connection box of each diffuser
  EXPECT_EQ(boxes[2].rect, (platform::Rect{1499, 1283, 1513, 1330}));
  EXPECT_EQ(boxes[2].pen.width, 3);

  struct Case {
    int line;
    ProjectState s;
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      // 0.3 m of a 20 m room is 52 px on paper.
      {__LINE__,
       Design(kSlotCoolOneSide,
              [](ProjectState& p) {
                p.Room_Length = 20, p.SlotDiffuser_X1 = 0.3f, p.SlotDiffuser_X2 = 19.7f;
              }),
       {"X1=0.3", "dl=2.0"}},
      {__LINE__,
       Design(kSlotCoolWall, [](ProjectState& p) { p.SlotDiffuser_MountHeight = 2; }),
       {"h=2.0"}},
      {__LINE__,
       Design(kSlotHeatWall, [](ProjectState& p) { Warm(p), p.SlotDiffuser_MountHeight = 2; }),
       {"h=2.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    RecordingCanvas other(kW, kH, 600);
    report::ReportPage otherPage(other, kW, kH);
    ProjectState p = c.s;
    ASSERT_TRUE(DrawSlotReportSection(otherPage, p));
    for (const std::string& text : c.absent) EXPECT_EQ(other.FindText(text), nullptr) << text;
  }

  ProjectState ve = Design(kSlotHeatTwoSides, [](ProjectState& p) {
    Warm(p), p.SlotDiffuser_Type = kSlotSeriesVE15, p.Room_OccupiedZoneHeight = 0;
  });
  RecordingCanvas veCanvas(kW, kH, 600);
  report::ReportPage vePage(veCanvas, kW, kH);
  const auto veSizes = DrawSlotReportSection(vePage, ve);
  ASSERT_TRUE(veSizes);
  EXPECT_EQ(veCanvas.CallsOf(CallKind::Rectangle).size(), 3u);
  ASSERT_TRUE(veSizes->body);
  EXPECT_TRUE(veSizes->plenum);
  EXPECT_FLOAT_EQ(veSizes->body->plenumHeight, 0.15f);
  EXPECT_TRUE(std::ranges::none_of(veCanvas.CallsOf(CallKind::Line), [](const RecordedCall& l) {
    return l.pen.color == platform::colors::Red;
  }));

  ProjectState vertical = Design(kSlotHeatVertical, [](ProjectState& p) {
    Warm(p), p.SlotDiffuser_Type = kSlotSeriesZU14, p.SlotDiffuser_FlowPerMetre = 30;
    p.Room_Temperature = 22, p.Room_OccupiedZoneHeight = 0;
  });
  RecordingCanvas vCanvas(kW, kH, 600);
  report::ReportPage vPage(vCanvas, kW, kH);
  ASSERT_TRUE(DrawSlotReportSection(vPage, vertical));
  const RecordedCall* hmax = vCanvas.FindText("hmax=0.9");
  ASSERT_NE(hmax, nullptr);
  EXPECT_EQ(hmax->font.color, platform::colors::Red);
  EXPECT_EQ(hmax->points[0].x, 432 + 3264 + 24);  // 6 m × 3 m: 0.34 W tall, 3264 px wide
}

class SlotReportPlanTest : public ::testing::Test {
 protected:
  RecordingCanvas m_canvas{kW, kH, 600};
  report::ReportPage m_page{m_canvas, kW, kH};

  std::vector<RecordedCall> Lines(platform::Color color) const {
    std::vector<RecordedCall> out;
    for (const RecordedCall& c : m_canvas.CallsOf(CallKind::Line)) {
      if (c.pen.color == color) out.push_back(c);
    }
    return out;
  }
};

// The ceiling plan of a 10 × 6 m room: 2160 × 1296 px from (432, 3400), 216 px per metre. Its
// labels stand 0.005 W right of the first column (x = 996); a distance of 0.1 m (as stored)
// gets none, nor does db = 0. A 40 m room's plan is 324 px high (54 px per metre, labels at
// x = 591): "db=" would overlap "X3=" (81 px cells) and is left out.
TEST_F(SlotReportPlanTest, CeilingPlanLabelsItsDistancesWhereTheyAreLongEnough) {
  struct Case {
    int line;
    float length, x3, x4, db;
    int x;
    std::vector<std::pair<std::string, int>> labels;  // text and y
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      {__LINE__, 10, 0.5f, 1, 1, 996, {{"X3=0.5", 4574}, {"db=1.0", 4048}, {"X4=1.0", 3508}}, {}},
      {__LINE__, 10, 0.1f, 0.1f, 0, 996, {}, {"X3=0.1", "X4=0.1", "db=0.0"}},
      {__LINE__, 10, 0.11f, 0.1f, 0, 996, {{"X3=0.1", 4616}}, {"X4=0.1"}},
      {__LINE__, 40, 0.5f, 1, 0.5f, 591, {{"X3=0.5", 3642}, {"X4=1.0", 3427}}, {"db=0.5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    m_canvas.Clear();
    ProjectState s = SlotPlacementRoom();
    s.Room_Length = c.length;
    s.SlotDiffuser_X3 = c.x3, s.SlotDiffuser_X4 = c.x4, s.SlotDiffuser_db = c.db;
    const plan::PlanFrame f = DrawSlotReportPlan(m_page, s);
    ASSERT_TRUE(f.drawn);
    EXPECT_FLOAT_EQ(f.drawW, 2160);
    for (const auto& [text, y] : c.labels) {
      const RecordedCall* label = m_canvas.FindText(text);
      ASSERT_NE(label, nullptr) << text;
      EXPECT_EQ(label->points[0], (Point{c.x, y}));
      EXPECT_EQ(label->font.color, platform::colors::Red);
    }
    for (const std::string& text : c.absent) EXPECT_EQ(m_canvas.FindText(text), nullptr) << text;
    // Four diffusers, 0.182 m wide, black with the pen of width 3.
    const auto boxes = m_canvas.CallsOf(CallKind::Rectangle);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].pen.width, 3);
    EXPECT_EQ(boxes[0].rect.right - boxes[0].rect.left, c.length == 10 ? 39 : 9);
  }
}

// A 45 m ceiling: grid lines every 5 m (the page's ceiling plan, where the window goes on at
// 2 m), numbers 5 m apart. A 30 m × 3 m wall: 2160 × 216 px, grid every 2 m across and every
// metre up, "h=" of the mounting height right of the plan; maroon lines of width 3.
TEST_F(SlotReportPlanTest, GridStepsOfTheCeilingPlanAndTheWallElevation) {
  ProjectState s = SlotPlacementRoom();
  s.Room_Length = 45;
  DrawSlotReportPlan(m_page, s);
  const auto grid = Lines(platform::colors::Maroon);
  // 4 edges, 9 lines across (5 … 45 m), 6 lines up.
  EXPECT_EQ(grid.size(), 4u + 9 + 6);
  for (const RecordedCall& l : grid) EXPECT_EQ(l.pen.width, 3);
  // Only the length has numbers beyond 6 m: 2 m apart they would touch, so they go every 5 m,
  // on the grid lines.
  EXPECT_NE(m_canvas.FindText("45"), nullptr);
  EXPECT_EQ(m_canvas.FindText("8"), nullptr);

  m_canvas.Clear();
  ProjectState wall = SlotPlacementRoom();
  wall.SlotDiffuser_Mode = kSlotCoolWall;
  wall.Room_Width = 30;
  const plan::PlanFrame f = DrawSlotReportPlan(m_page, wall);
  EXPECT_FLOAT_EQ(f.drawW, 2160);
  EXPECT_FLOAT_EQ(f.drawH, 216);
  EXPECT_EQ(Lines(platform::colors::Maroon).size(), 4u + 15 + 3);
  const RecordedCall* h = m_canvas.FindText("h=2.5");
  ASSERT_NE(h, nullptr);
  // x0 + wd + 0.005 W; the floor line less 2.5 · 72 px less 0.004 H.
  EXPECT_EQ(h->points[0], (Point{432 + 2160 + 24, 3408}));
  // The row starts X3 = 0.5 m from the left edge: 0.5 · 72 px.
  EXPECT_EQ(m_canvas.CallsOf(CallKind::Rectangle)[0].rect.left, 432 + 36);
}

}  // namespace
}  // namespace slot_report_drawings_test
}  // namespace mur5::slot
