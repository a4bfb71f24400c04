// The opening of the duct nozzle drawings on the recording canvas of the window's picture
// (890 × 506) and on a page-sized target.
#include "design/nozzle/duct/duct_nozzle_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/nozzle/nozzle_printed_styles.h"
#include "design/report/report_blocks.h"
#include "design/report/report_page.h"
#include "platform/core/recording_canvas.h"

namespace mur5::duct_nozzle {
namespace duct_nozzle_section_test {
namespace {

using platform::CallKind;
using namespace platform::colors;

constexpr int kW = 890;
constexpr int kH = 506;

// A 10 × 4 m room, a 0.4 m duct at 2 m from the left wall, 3 m above the floor; a ZU-4 of 80 mm
// (1/128 m² of outlet, so that V0 = 0.128 · flow) blowing 16 °C air into a 22 °C room.
ProjectState Design() {
  ProjectState s;
  s.Room_Length = 10;
  s.Room_Height = 4;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 289;
  s.Nozzle_Type = 0;
  s.Nozzle_X1 = 2;
  s.Nozzle_X2 = 3;
  s.Nozzle_MountHeight = 3;
  s.Nozzle_DuctDiameter = 0.4f;
  s.Nozzle_OutletDiameter = 0.08f;
  s.Nozzle_OutletArea = 0.0078125f;
  s.Nozzle_FlowPerNozzle = 100;
  return s;
}

nozzle::NozzleJetCases AllSet() {
  nozzle::NozzleJetCases c;
  for (int* f : {&c.Nozzle_DuctJetCase1, &c.Nozzle_DuctJetCase2, &c.Nozzle_DuctJetCase3,
                 &c.Nozzle_DuctJetCase4, &c.Nozzle_DuctJetCase5, &c.Nozzle_DuctJetCase6,
                 &c.Nozzle_DuctJetCase7, &c.Nozzle_DuctJetCase8, &c.Nozzle_WallJetCase1}) {
    *f = 1;
  }
  return c;
}

std::vector<int> DuctFlags(const nozzle::NozzleJetCases& c) {
  return {c.Nozzle_DuctJetCase1, c.Nozzle_DuctJetCase2, c.Nozzle_DuctJetCase3,
          c.Nozzle_DuctJetCase4, c.Nozzle_DuctJetCase5, c.Nozzle_DuctJetCase6,
          c.Nozzle_DuctJetCase7, c.Nozzle_DuctJetCase8};
}

TEST(DuctNozzleSection, OpeningOfEachDrawing) {
  struct Case {
    int line;
    DuctNozzleDrawing drawing;
    size_t ducts;
    bool mountLabel;
    double occDy;
    std::vector<int> flagsLeft;  // 1 … 8 after the reset
  } cases[] = {
      {__LINE__, DuctNozzleDrawing::Cooling, 1, false, 0.015 * kW, {0, 0, 0, 1, 0, 0, 0, 0}},
      {__LINE__, DuctNozzleDrawing::CoolingOppJets, 2, true, 0.015 * kH, {1, 1, 0, 0, 0, 1, 1, 0}},
      {__LINE__, DuctNozzleDrawing::Heating, 1, false, 0.015 * kW, {0, 0, 0, 1, 0, 1, 0, 0}},
      {__LINE__, DuctNozzleDrawing::HeatingOppJets, 2, true, 0.015 * kH, {0, 1, 0, 0, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(kW, kH);
    section::SectionTarget target{canvas, ScreenDuctNozzleSectionStyle(kW, kH, c.drawing), {}};
    nozzle::NozzleJetCases flags = AllSet();
    const auto opened = OpenDuctNozzleSection(target, Design(), c.drawing, flags);
    ASSERT_TRUE(opened);
    const section::SectionFrame& f = opened->frame;
    EXPECT_FLOAT_EQ(f.w, 792.1f);
    EXPECT_EQ(f.gridStepX, 1);
    EXPECT_EQ(f.gridStepY, 0.5);
    EXPECT_EQ(DuctFlags(flags), c.flagsLeft);
    EXPECT_EQ(flags.Nozzle_WallJetCase1, 1);
    // The ducts: white circles with a black outline on their axes.
    const auto circles = canvas.CallsOf(CallKind::Ellipse);
    ASSERT_EQ(circles.size(), c.ducts);
    EXPECT_EQ(circles[0].rect,
              (platform::Rect{static_cast<int>(f.X(1.8)), static_cast<int>(f.Y(3.2)),
                              static_cast<int>(f.X(2.2)), static_cast<int>(f.Y(2.8))}));
    EXPECT_EQ(circles[0].pen.color, Black);
    EXPECT_EQ(circles[0].brush.color, White);
    if (c.ducts == 2) {
      EXPECT_EQ(circles[1].rect.left, static_cast<int>(f.X(6.8)));
    }
    EXPECT_EQ(canvas.FindText("H=3.0") != nullptr, c.mountLabel);
    const platform::RecordedCall* occ = canvas.FindText("occ=1.8");
    ASSERT_NE(occ, nullptr);
    EXPECT_EQ(occ->points[0].y, static_cast<int>(f.Y(1.8) - c.occDy));
    // The flow label comes after the ducts, in red after the zone.
    const auto& last = canvas.Calls().back();
    EXPECT_EQ(last.text, "Vol = 100.0 l/s");
    EXPECT_EQ(last.font.color, Red);
    EXPECT_EQ(last.points[0], (platform::Point{26, 15}));
  }
}

// Only the one-duct drawings refuse an outlet faster than 30 m/s; 30 m/s itself passes. The
// refusal leaves the frame, the duct and the flow label drawn and the drawing's flags cleared,
// so that no later text or print shows the case of an earlier design.
TEST(DuctNozzleSection, OneDuctDrawingsRefuseAnOutletAbove30MetresASecond) {
  struct Case {
    int line;
    DuctNozzleDrawing drawing;
    float flow;
    bool refused;
    std::vector<int> flagsLeft{};  // 1 … 8 after a refusal
  } cases[] = {
      {__LINE__, DuctNozzleDrawing::Cooling, 234.375f, false},  // 30 m/s
      {__LINE__, DuctNozzleDrawing::Cooling, 234.453125f, true, {0, 0, 0, 1, 0, 0, 0, 0}},
      {__LINE__, DuctNozzleDrawing::Heating, 234.453125f, true, {0, 0, 0, 1, 0, 1, 0, 0}},
      {__LINE__, DuctNozzleDrawing::Heating, 1, false},  // no lower limit
      {__LINE__, DuctNozzleDrawing::CoolingOppJets, 1000, false},
      {__LINE__, DuctNozzleDrawing::HeatingOppJets, 1000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(kW, kH);
    section::SectionTarget target{canvas, ScreenDuctNozzleSectionStyle(kW, kH, c.drawing), {}};
    ProjectState s = Design();
    s.Nozzle_FlowPerNozzle = c.flow;
    nozzle::NozzleJetCases flags = AllSet();
    const auto opened = OpenDuctNozzleSection(target, s, c.drawing, flags);
    EXPECT_EQ(!opened, c.refused);
    if (!opened) {
      EXPECT_EQ(opened.error().text, "Скорость воздуха в живом сечении сопла превышает 30м/с !");
      EXPECT_EQ(DuctFlags(flags), c.flagsLeft);
    }
    EXPECT_EQ(canvas.CallsOf(CallKind::Ellipse).empty(), false);
    EXPECT_EQ(canvas.Calls().back().kind, CallKind::Text);
  }
}

// The outlet on the duct surface at the installation angle, its lips across the radial
// direction, the start distance ⌈d / m / 0.15⌉ · 0.05 m and the Archimedes number.
TEST(DuctNozzleSection, StartValues) {
  ProjectState s = Design();
  s.Nozzle_JetAngle = 10;
  const DuctJetStart level = DuctJetStartOf(s, true);
  EXPECT_FLOAT_EQ(level.Jet_OutletVelocity, 12.8f);
  EXPECT_FLOAT_EQ(level.Jet_RoomTemperatureK, 295);
  EXPECT_FLOAT_EQ(level.Jet_NozzleConstant, 0.15f);
  EXPECT_FLOAT_EQ(level.Jet_OutletX, 2.2f);
  EXPECT_FLOAT_EQ(level.Jet_OutletY, 3);
  EXPECT_FLOAT_EQ(level.Jet_OutletX2, 6.8f);
  EXPECT_FLOAT_EQ(level.Jet_StartAngle, 10);
  EXPECT_FLOAT_EQ(level.Jet_LipPoints[0].x, 2.2f);
  EXPECT_FLOAT_EQ(level.Jet_LipPoints[0].y, 2.96f);
  EXPECT_FLOAT_EQ(level.Jet_LipPoints[1].y, 3.04f);
  EXPECT_FLOAT_EQ(level.Jet_LipPoints[3].y, 3.04f);
  EXPECT_FLOAT_EQ(level.Jet_StartDistance, 0.2f);  // ⌈3.56⌉ · 0.05
  const double Ar = std::sqrt(0.0078125) * (289 - 295.0) * 9.79321 / 295 / 12.8 / 12.8;
  EXPECT_NEAR(level.Jet_Archimedes, Ar, 1e-6 * std::abs(Ar));

  s.Nozzle_InstallAngle = 90;
  s.Nozzle_Type = 1;
  const DuctJetStart top = DuctJetStartOf(s, false);
  EXPECT_NEAR(top.Jet_OutletX, 2, 1e-6);
  EXPECT_FLOAT_EQ(top.Jet_OutletY, 3.2f);
  EXPECT_FLOAT_EQ(top.Jet_StartAngle, 100);
  EXPECT_NEAR(top.Jet_LipPoints[0].x, 2.04, 1e-6);
  EXPECT_NEAR(top.Jet_LipPoints[1].x, 1.96, 1e-6);
  EXPECT_NEAR(top.Jet_LipPoints[0].y, 3.2, 1e-6);
  EXPECT_FLOAT_EQ(top.Jet_StartDistance, 0.2f);  // 0.08 / 0.14 / 0.15 = 3.81
  EXPECT_EQ(top.Jet_OutletX2, 0);
}

// One routine for the window and the page: on the printed target the duct stands at the same
// room metres, drawn with the page's pen, and the page shows the flow label in red above the
// room without the side labels.
TEST(DuctNozzleSection, TheWindowAndThePageDifferOnlyInTheirTarget) {
  platform::RecordingCanvas screen(kW, kH), paper(4800, 6800, 600);
  report::ReportPage sheet(paper, 4800, 6800);
  section::SectionTarget window{
      screen, ScreenDuctNozzleSectionStyle(kW, kH, DuctNozzleDrawing::CoolingOppJets), {}};
  section::SectionTarget page{paper, nozzle::PrintedNozzleSectionStyle(sheet),
                              nozzle::PrintedNozzleSectionPens(Design().Room_OccupiedZoneHeight)};
  nozzle::NozzleJetCases flags;
  const auto a = OpenDuctNozzleSection(window, Design(), DuctNozzleDrawing::CoolingOppJets, flags);
  const auto b = OpenDuctNozzleSection(page, Design(), DuctNozzleDrawing::CoolingOppJets, flags);
  ASSERT_TRUE(a && b);
  const auto onScreen = screen.CallsOf(CallKind::Ellipse),
             onPaper = paper.CallsOf(CallKind::Ellipse);
  ASSERT_EQ(onScreen.size(), 2u);
  ASSERT_EQ(onPaper.size(), 2u);
  auto metres = [](const section::SectionFrame& f, int x) {
    return (x - static_cast<double>(f.left)) * f.length / f.w;
  };
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(metres(a->frame, onScreen[i].rect.left), metres(b->frame, onPaper[i].rect.left),
                0.02);
  }
  EXPECT_EQ(onScreen[0].pen.width, 1);
  EXPECT_EQ(onPaper[0].pen.width, 3);
  EXPECT_FLOAT_EQ(b->frame.w, 0.73f * 4800);
  EXPECT_EQ(paper.FindText("occ=1.8"), nullptr);
  EXPECT_EQ(paper.FindText("H=3.0"), nullptr);
  const auto& flow = paper.Calls().back();
  EXPECT_EQ(flow.text, "Vol = 100.0 l/s");
  EXPECT_EQ(flow.font.color, Red);
  EXPECT_EQ(flow.points[0].y, static_cast<int>(0.2 * 6800 - 0.015 * 6800));
  EXPECT_EQ(a->start.Jet_OutletX2, b->start.Jet_OutletX2);
}

}  // namespace
}  // namespace duct_nozzle_section_test
}  // namespace mur5::duct_nozzle
