// The wall and duct nozzle reports on recording jobs of 4800 x 6800 device pixels, over the
// nozzle row of nozzle_window_fixture.h (two ZU-4 100, 3 m apart from 1.5 m, 3 m up in a
// 10 × 6 × 4 m room) with constant product tables. Places are fractions of the page: the
// results from 0.75 H on the 32-bit running position, 0.011 H apart and 0.022 H before a group
// heading; the placement from (0.09 W, 0.5 H), at most 0.45 W × 0.27 W.
#include "design/nozzle/duct/duct_nozzle_report.h"
#include "design/nozzle/nozzle_printed_styles.h"
#include "design/nozzle/nozzle_report.h"
#include "design/nozzle/wall/wall_nozzle_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "design/nozzle/duct/duct_nozzle_cooling.h"
#include "design/nozzle/duct/duct_nozzle_heating.h"
#include "design/nozzle/duct/duct_nozzle_opposite_cooling.h"
#include "design/nozzle/duct/duct_nozzle_opposite_heating.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_types.h"
#include "design/nozzle/nozzle_window_fixture.h"
#include "design/nozzle/wall/wall_nozzle_cooling.h"
#include "design/nozzle/wall/wall_nozzle_picture.h"
#include "design/report/report_test_fixture.h"
#include "platform/testing/text_boxes.h"

namespace mur5::duct_nozzle {
namespace wall_duct_nozzle_report_test {
namespace {

using platform::CallKind;
using platform::RecordedCall;
using platform::RecordingCanvas;
using platform::RecordingPrintJob;
using namespace platform::colors;

enum class NozzleReportKind { Wall, Duct };

constexpr int kW = report::kReportTestWidth;
constexpr int kH = report::kReportTestHeight;

class NozzleReportTest : public report::ReportTest {
 protected:
  void SetUp() override {
    report::ReportTest::SetUp();
    testing::WriteNozzleTables(m_folder.Path(), 20);
    m_state = testing::NozzleRowDesign();
    m_state.Criteria_SoundIncrease = 3;
  }

  RecordingCanvas Page(NozzleReportKind kind, const nozzle::NozzleJetCases& cases = {}) {
    RecordingCanvas canvas(kW, kH, 600);
    report::ReportPage page(canvas, kW, kH);
    EXPECT_TRUE((kind == NozzleReportKind::Wall
                     ? wall_nozzle::DrawWallNozzleReport(page, m_state, cases)
                     : duct_nozzle::DrawDuctNozzleReport(page, m_state, cases))
                    .has_value());
    return canvas;
  }
};

const RecordedCall* LineStarting(const std::vector<RecordedCall>& lines, const std::string& head) {
  for (const RecordedCall& c : lines) {
    if (c.text.starts_with(head)) return &c;
  }
  return nullptr;
}

// A line whose routine gives no value drops, and the lines after it move up: each case names
// lines (by their start) and where they stand (fraction of H), or nullptr-like -1 for absent.
TEST_F(NozzleReportTest, ResultLinesDropWithTheirStatusAndCloseUp) {
  struct Expect {
    const char* head;
    double y;  // fraction of H; 0: not printed
  };
  struct Case {
    int line;
    NozzleReportKind kind;
    int mode, mounting, sizeIndex;
    float increase;
    std::vector<Expect> lines;
  };
  const char* kPower = "Уровень звуковой мощности, создаваемый соплом";
  const char* kLevel = "Уровень звукового давления в помещении на расстоянии 1.8м :";
  const char* kNoise = "Уровень шума, излучаемого вентилятором и воздуховодами : inc = 3.0дБ";
  const Case cases[] = {
      // Every line: the results at 0.75 … 0.827 H, the groups at 0.849 and 0.893 H.
      {__LINE__,
       NozzleReportKind::Wall,
       0,
       1,
       1,
       3,
       {{"Типоразмер сопла : ZU-4 100", 0.75},
        {"Расход воздуха через сопло : Vol = 100.0л/с   ( 360.0м3/час )", 0.761},
        {"Скорость воздуха в струе на границе обслуживаемой зоны : vH1 ", 0.794},
        {"Потери давления ( перпендикулярнaя установка ) : dpt = 20.0Пa", 0.816},
        {kNoise, 0.827},
        {"Уровень звуковой мощности, создаваемый соплом (  перпендикулярнaя установка ) :", 0.849},
        {"LW63 = ", 0.86},
        {"LW2000 = ", 0.871},
        {kLevel, 0.893},
        {"Lp2000 = ", 0.915}}},
      // No fan noise: the sound power heading moves up to 0.838 H.
      {__LINE__, NozzleReportKind::Wall, 0, 1, 1, 0, {{kNoise, 0}, {kPower, 0.838}}},
      // Axial mounting: the axial pressure drop and heading.
      {__LINE__,
       NozzleReportKind::Wall,
       1,
       0,
       1,
       3,
       {{"Потери давления ( осевая установка ) : dpt = ", 0.816},
        {"Уровень звуковой мощности, создаваемый соплом ( осевая установка ) :", 0.849}}},
      // No velocities (a mode of the other window): the pressure drop moves up to 0.794 H.
      {__LINE__,
       NozzleReportKind::Wall,
       2,
       1,
       1,
       3,
       {{"Скорость воздуха в струе", 0}, {"Потери давления", 0.794}}},
      // A size outside the tables: one line for the size, and the missing sound power, which
      // takes the room level with it, told in one line below the fan noise.
      {__LINE__,
       NozzleReportKind::Wall,
       0,
       0,
       9,
       3,
       {{nozzle::kNozzleSizeUnknownLine, 0.75},
        {"Типоразмер сопла : ", 0},
        {kNoise, 0.827},
        {"Уровни звука не вычисляются : нет данных изделия для этого сопла", 0.838},
        {kPower, 0},
        {kLevel, 0}}},
      {__LINE__, NozzleReportKind::Duct, 3, 1, 9, 3, {{nozzle::kNozzleSizeUnknownLine, 0.75}}},
      // The duct page is perpendicular whatever the mounting.
      {__LINE__,
       NozzleReportKind::Duct,
       3,
       0,
       1,
       3,
       {{"Потери давления ( перпендикулярнaя установка ) : dpt = 20.0Пa", 0.816},
        {"Уровень звуковой мощности, создаваемый соплом (  перпендикулярнaя установка ) :",
         0.849}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    m_state.Nozzle_Mode = c.mode;
    m_state.Nozzle_Mounting = c.mounting;
    m_state.Nozzle_SizeIndex = c.sizeIndex;
    m_state.Criteria_SoundIncrease = c.increase;
    const RecordingCanvas page = Page(c.kind);
    const std::vector<RecordedCall> lines = report::ReportResultLines(page);
    for (const Expect& e : c.lines) {
      SCOPED_TRACE(e.head);
      const RecordedCall* found = LineStarting(lines, e.head);
      if (e.y == 0) {
        EXPECT_EQ(found, nullptr);
        continue;
      }
      ASSERT_NE(found, nullptr);
      EXPECT_NEAR(found->points[0].y, e.y * kH, 1.0);
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].fontHeight, c.kind == NozzleReportKind::Wall ? 72 : 67);
  }
}

// The duct page follows the window: a ZU-4 220 at 222 l/s (5.95 m/s) lies below the tables of
// the pressure drop and the sound, and a line each says so in their place.
TEST_F(NozzleReportTest, OutletVelocityOutsideTheTablesIsToldOnTheDuctPage) {
  m_state.Nozzle_Mode = 3;
  m_state.Nozzle_SizeIndex = 4;
  nozzle::StoreNozzleOutlet(m_state);
  m_state.Nozzle_FlowPerNozzle = 222;
  m_state.Nozzle_DuctVelocityClass = 0;
  const std::vector<RecordedCall> lines = report::ReportResultLines(Page(NozzleReportKind::Duct));
  ASSERT_GE(lines.size(), 3u);
  const size_t n = lines.size();
  EXPECT_EQ(lines[n - 3].text,
            "Потери давления не вычисляются : veff = 5.95м/с вне данных изделия ( 7 - 30м/с )");
  EXPECT_EQ(lines[n - 2].text,
            "Уровень шума, излучаемого вентилятором и воздуховодами : inc = 3.0дБ");
  EXPECT_EQ(lines[n - 1].text,
            "Уровни звука не вычисляются : veff = 5.95м/с вне данных изделия ( 6.3 - 23.0м/с )");
}

// The blocks of both pages at their places, with the texts that differ, and no text over
// another or off the page.
TEST_F(NozzleReportTest, EveryBlockAtItsPlaceOnBothPages) {
  m_state.Nozzle_Mode = 0;
  m_state.Nozzle_db = 2.5f;  // "db=" at the second nozzle clear of "X4=" near the right edge
  const RecordingCanvas wall = Page(NozzleReportKind::Wall);
  report::ExpectTextsAt(wall,
                        {{"Воздухораспределение :", 432, 1088, 96},
                         {"Vol = 100.0 l/s", 432, 1258, 81},
                         {"Размещение сопел :", 432, 3196, 96},
                         {"Обозначения :", 2928, 3196, 96},
                         {"Vol   [ л/с ] :   Расход  воздуха через сопло", 2928, 3332, 57},
                         {"Размещение :", 2928, 4148, 57},
                         {"X3   [ м ] :   Расстояние от нижней границы плана", 2928, 4216, 57},
                         {"Помещение :", 4128, 1088, 96},
                         {"длина = 10.0м", 4128, 1224, 67},
                         {"Размещение :", 4128, 1836, 96},
                         {"X3 = 1.50м", 4128, 1972, 67},
                         {"H = 3.0м", 4128, 2271, 67},
                         {"Критерии для расчета :", 432, 4964, 96},
                         {"Высота обслуживаемой зоны : 1.8м", 432, 5929, 67},
                         {"Сопла :", 432, 6120, 96},
                         {"Приток : из одной стены", 432, 6262, 67},
                         {"Угол выпуска струи = 0°", 432, 6337, 67},
                         {"Результаты расчета для охлаждения :", 2064, 4964, 96}});
  report::ExpectTextsInsideAndApart(wall);

  m_state.Nozzle_Mode = 4;
  m_state.Nozzle_InstallAngle = 45;
  m_state.Supply_TemperatureK = 303;
  const RecordingCanvas duct = Page(NozzleReportKind::Duct);
  report::ExpectTextsAt(duct, {{"A   [ ° ] :   Угол установки сопла", 2928, 3604, 57},
                               {"Размещение :", 2928, 4216, 57},
                               {"X1   [ м ] :   Растояние от левой стены", 2928, 4284, 57},
                               {"X1 = 3.00м", 4128, 1972, 67},
                               {"X3 = 1.50м", 4128, 2121, 67},
                               {"Приток : Противоположные воздуховоды", 432, 6262, 67},
                               {"Угол установки : 45°", 432, 6337, 67},
                               {"Угол выпуска струи : 0°", 432, 6412, 67},
                               {"Результаты расчета  для отопления :", 2064, 4964, 96}});
  report::ExpectTextsInsideAndApart(duct);
}

// Lines in the pen of the jets (cold or warm) that a page holds.
std::vector<RecordedCall> JetLines(const RecordingCanvas& page, platform::Color pen) {
  std::vector<RecordedCall> lines;
  for (const RecordedCall& c : page.Calls()) {
    if ((c.kind == CallKind::Line || c.kind == CallKind::Polyline) && c.pen.color == pen) {
      lines.push_back(c);
    }
  }
  return lines;
}

std::vector<std::vector<platform::Point>> PointsOf(const std::vector<RecordedCall>& lines) {
  std::vector<std::vector<platform::Point>> points;
  for (const RecordedCall& c : lines) points.push_back(c.points);
  return points;
}

// The printed section draws the jets of the window's routine for the flags that routine left,
// line for line: here the window's routine runs on the printed target itself. The flags all
// cleared (a drawing that stopped at its check) leave the frame alone.
TEST_F(NozzleReportTest, PrintedJetsAreTheWindowsForTheSameFlags) {
  struct Case {
    int line;
    int mode;
    float supplyK;
  };
  const Case cases[] = {{__LINE__, 0, 289}, {__LINE__, 1, 289}, {__LINE__, 0, 303},
                        {__LINE__, 1, 303}, {__LINE__, 3, 289}, {__LINE__, 4, 289},
                        {__LINE__, 3, 303}, {__LINE__, 4, 303}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    m_state.Nozzle_Mode = c.mode;
    m_state.Supply_TemperatureK = c.supplyK;
    const bool duct = c.mode >= 3;
    const platform::Color pen = c.supplyK > 295 ? Red : Blue;
    RecordingCanvas window(kW, kH, 600), printed(kW, kH, 600), unset(kW, kH, 600);
    report::ReportPage windowPage(window, kW, kH), printedPage(printed, kW, kH),
        unsetPage(unset, kW, kH);
    nozzle::NozzleJetCases flags;
    section::SectionTarget target{
        window, nozzle::PrintedNozzleSectionStyle(windowPage),
        nozzle::PrintedNozzleSectionPens(m_state.Room_OccupiedZoneHeight)};
    if (duct) {
      const bool heating = c.supplyK > 295, two = c.mode == 4;
      if (heating) {
        two ? duct_nozzle::Calculate_Heating_OppJets(target, m_state, flags)
            : duct_nozzle::Calculate_Heating(target, m_state, flags);
      } else {
        two ? duct_nozzle::Calculate_Cooling_OppJets(target, m_state, flags)
            : duct_nozzle::Calculate_Cooling(target, m_state, flags);
      }
      duct_nozzle::DrawPrintedDuctNozzleSection(printedPage, m_state, flags);
      duct_nozzle::DrawPrintedDuctNozzleSection(unsetPage, m_state, {});
    } else {
      wall_nozzle::DrawWallNozzleSection(target, m_state, flags);
      wall_nozzle::DrawPrintedWallNozzleSection(printedPage, m_state, flags);
      wall_nozzle::DrawPrintedWallNozzleSection(unsetPage, m_state, {});
    }
    const auto onWindow = JetLines(window, pen);
    ASSERT_GT(onWindow.size(), 1u);
    EXPECT_EQ(PointsOf(JetLines(printed, pen)), PointsOf(onWindow));
    EXPECT_EQ(JetLines(printed, pen).front().pen.width, 3);  // the zone's pen width
    EXPECT_TRUE(JetLines(unset, pen).empty());
  }
}

// The separation text of a cold layer leaving the ceiling follows the page's own flow label in
// its row, under the section's heading: no other text of the page runs into another.
TEST_F(NozzleReportTest, SeparationTextStandsClearOfTheHeadingAndTheFlowLabel) {
  m_state.Room_Length = 30;
  nozzle::NozzleJetCases flags;
  wall_nozzle::SetWallCoolingCase(flags, wall_nozzle::WallCoolingCase::Ceiling);
  const RecordingCanvas page = Page(NozzleReportKind::Wall, flags);
  const auto texts = page.CallsOf(CallKind::Text);
  const RecordedCall* heading = LineStarting(texts, "Воздухораспределение :");
  const RecordedCall* label = LineStarting(texts, "Vol = ");
  const RecordedCall* separation = LineStarting(texts, "Расстояние отрыва струи");
  ASSERT_NE(heading, nullptr);
  ASSERT_NE(label, nullptr);
  ASSERT_NE(separation, nullptr);
  EXPECT_GE(separation->points[0].y, heading->points[0].y + heading->fontHeight);
  EXPECT_EQ(separation->points[0].y, label->points[0].y);
  // The axis numbers ("4.0") stand beside the room and are left out.
  EXPECT_EQ(air_testing::OverlappingTexts(page,
                                          [](const std::string& t) {
                                            return t.find_first_not_of("0123456789.") !=
                                                   std::string::npos;
                                          }),
            "");
}

// The wall view and the floor plan in the printed style: grid steps by the extents (the wall's
// width following its height when narrower), the rings and discs of the nozzles, the red labels
// by their conditions, the duct strips and stubs.
TEST_F(NozzleReportTest, PlacementViewsByModeAndExtent) {
  auto draw = [this](int mode) {
    m_state.Nozzle_Mode = mode;
    RecordingCanvas canvas(kW, kH, 600);
    report::ReportPage page(canvas, kW, kH);
    nozzle::DrawPrintedNozzlePlacement(page, m_state);
    return canvas;
  };
  auto fills = [](const RecordingCanvas& c, platform::Color color) {
    int n = 0;
    for (const RecordedCall& call : c.CallsOf(CallKind::FillRect)) n += call.brush.color == color;
    return n;
  };

  // A wall 12 m wide and 3 m high: 2160 × 540 px (180 px/m), 2 m across and 0.5 m up.
  m_state.Room_Width = 12;
  m_state.Room_Height = 3;
  RecordingCanvas wall = draw(0);
  EXPECT_NE(wall.FindText("12"), nullptr);
  EXPECT_NE(wall.FindText("3.0"), nullptr);
  EXPECT_EQ(wall.FindText("1"), nullptr);
  const auto rings = wall.CallsOf(CallKind::Ellipse);
  ASSERT_EQ(rings.size(), 4u);
  EXPECT_EQ(rings[0].brush.color, White);
  EXPECT_NEAR(rings[0].rect.right - rings[0].rect.left, 50, 1);  // 2 · 1.4 · 0.1 m · 180 px/m
  EXPECT_EQ(rings[2].brush.color, Black);
  EXPECT_EQ(rings[2].pen.width, 3);
  for (const char* label : {"X3=1.5", "db=3.0", "X4=1.5"}) {
    SCOPED_TRACE(label);
    const RecordedCall* text = wall.FindText(label);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->font.color, Red);
    EXPECT_EQ(text->points[0].y, 3432);  // 1.8 outlet diameters below the nozzles
  }
  m_state.Nozzle_X3 = 0.1f;
  m_state.Nozzle_db = 0;
  wall = draw(1);
  EXPECT_EQ(wall.FindText("X3=0.1"), nullptr);
  EXPECT_EQ(wall.FindText("db=0.0"), nullptr);
  EXPECT_NE(wall.FindText("X4=1.5"), nullptr);

  // A wall 3 m wide and 6 m high: 0.27 W high, stepped 1 m across as up.
  m_state.Room_Width = 3;
  m_state.Room_Height = 6;
  wall = draw(0);
  EXPECT_NE(wall.FindText("3"), nullptr);
  EXPECT_EQ(wall.FindText("0.5"), nullptr);

  // The floor plan: 5 m along 70 m, 10 m beyond; one strip or two, a stub per nozzle on each.
  m_state = testing::NozzleRowDesign();
  m_state.Room_Length = 70;
  EXPECT_NE(draw(3).FindText("65"), nullptr);
  m_state.Room_Length = 70.1f;
  const RecordingCanvas plan = draw(4);
  EXPECT_EQ(plan.FindText("65"), nullptr);
  EXPECT_NE(plan.FindText("70"), nullptr);
  EXPECT_EQ(fills(plan, Silver), 2);
  EXPECT_EQ(fills(plan, White), 1 + 4);  // the area, then two stubs per nozzle
  m_state.Room_Length = 10;
  EXPECT_EQ(fills(draw(3), Silver), 1);
  EXPECT_EQ(fills(draw(3), White), 1 + 2);
  EXPECT_EQ(draw(3).FindText("X3=1.5"), nullptr);  // the floor plan has no labels
}

// The wall view's red labels keep their places on their row unless one would overlap a label
// written before it (X3, db, X4 in that order): that one moves a text line lower, as often as it
// takes to stand clear.
TEST_F(NozzleReportTest, WallLabelsThatWouldOverlapMoveALineLower) {
  struct Case {
    int line;
    float x3, db, x4;
    int dbLines, x4Lines;  // text lines below the row
  } cases[] = {
      {__LINE__, 1.5f, 3, 1.5f, 0, 1},     // "db=" would run 21 px into "X4="
      {__LINE__, 1.5f, 2, 2.5f, 0, 0},     // all on their row
      {__LINE__, 0.3f, 0.3f, 5.4f, 1, 0},  // the second nozzle near the left edge
      {__LINE__, 0.3f, 5.4f, 0.3f, 0, 1},  // and near the right one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    m_state.Nozzle_X3 = c.x3;
    m_state.Nozzle_db = c.db;
    m_state.Nozzle_X4 = c.x4;
    RecordingCanvas canvas(kW, kH, 600);
    report::ReportPage page(canvas, kW, kH);
    nozzle::DrawPrintedNozzlePlacement(page, m_state);
    std::vector<RecordedCall> labels;
    for (const RecordedCall& t : canvas.CallsOf(CallKind::Text)) {
      if (t.font.color == Red) labels.push_back(t);
    }
    ASSERT_EQ(labels.size(), 3u);
    const int row = labels[0].points[0].y, line = labels[0].fontHeight;
    EXPECT_EQ(labels[1].points[0].y, row + c.dbLines * line);
    EXPECT_EQ(labels[2].points[0].y, row + c.x4Lines * line);
    EXPECT_EQ(air_testing::OverlappingTexts(canvas,
                                            [](const std::string& t) {
                                              return t.starts_with("X3=") || t.starts_with("db=") ||
                                                     t.starts_with("X4=");
                                            }),
              "");
  }
}

// Through the print dialog: Cancel begins nothing and shows nothing; the wall page's ceiling
// message of the cold pair comes before the job begins (a printer that refuses to begin still
// shows it), and the page then prints without a jet; a missing product table aborts the begun
// job and only then is told; a missing logo begins nothing.
TEST_F(NozzleReportTest, PrintCommandOrderAndFailures) {
  m_state.Nozzle_Mode = 1;
  nozzle::NozzleJetCases cases;
  cases.Nozzle_WallJetCase4 = 1;
  m_services->QueuePrintCancel();
  EXPECT_FALSE(wall_nozzle::PrintWallNozzleReport(m_state, cases));
  EXPECT_TRUE(m_services->Messages().empty());

  RecordingPrintJob& refused = m_services->QueuePrintJob(kW, kH);
  refused.FailNextBegin({.code = platform::ErrorCode::PrinterNotStarted, .printer = "Laser"});
  EXPECT_TRUE(wall_nozzle::PrintWallNozzleReport(m_state, cases));
  ASSERT_EQ(m_services->Messages().size(), 1u);
  EXPECT_EQ(m_services->Messages()[0].text, wall_nozzle::kCeilingStrikeMessage);
  EXPECT_EQ(m_services->Messages()[0].caption, "Информация ");

  RecordingPrintJob& job = m_services->QueuePrintJob(kW, kH);
  EXPECT_TRUE(wall_nozzle::PrintWallNozzleReport(m_state, cases));
  EXPECT_TRUE(job.Ended());
  EXPECT_EQ(m_services->Messages().size(), 2u);
  EXPECT_TRUE(JetLines(job.Page(), Blue).empty());
  EXPECT_NE(job.Page().FindText("Результаты расчета для охлаждения :"), nullptr);

  std::filesystem::remove(m_folder.File("GY4dpt.sqlite"));
  const size_t errors = m_services->ErrorBoxes().size();
  RecordingPrintJob& aborted = m_services->QueuePrintJob(kW, kH);
  EXPECT_TRUE(duct_nozzle::PrintDuctNozzleReport(m_state, cases));
  EXPECT_TRUE(aborted.Aborted());
  ASSERT_EQ(m_services->ErrorBoxes().size(), errors + 1);
  EXPECT_NE(m_services->ErrorBoxes().back().find("GY4dpt"), std::string::npos);

  std::filesystem::remove(m_folder.File(report::kReportLogoFile));
  RecordingPrintJob& none = m_services->QueuePrintJob(kW, kH);
  EXPECT_TRUE(duct_nozzle::PrintDuctNozzleReport(m_state, cases));
  EXPECT_FALSE(none.Begun());
  EXPECT_NE(m_services->ErrorBoxes().back().find(report::kReportLogoFile), std::string::npos);
}

}  // namespace
}  // namespace wall_duct_nozzle_report_test
}  // namespace mur5::duct_nozzle
