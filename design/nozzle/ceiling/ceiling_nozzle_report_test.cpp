// The ceiling nozzle report on a recording job of 4800 x 6800 device pixels, over the design
// of ceiling_nozzle_report_test_design.h (a pressure drop of 24.96 Pa in the table).
// The places were worked out by hand from the fractions of the page: the section 0.73 W =
// 3504 px wide (438 px per metre) from (432, 1360); the plan capped at 0.27 W = 1296 px high
// (216 px per metre) from (432, 3400); the lines of each block on the 32-bit running position,
// 74.8 px (0.011 H) apart, the legend's 68 px (0.01 H).
#include "design/nozzle/ceiling/ceiling_nozzle_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "design/nozzle/ceiling/ceiling_nozzle_picture.h"
#include "design/nozzle/ceiling/ceiling_nozzle_report_test_design.h"
#include "design/nozzle/nozzle_window_fixture.h"
#include "design/nozzle/nozzle_report.h"
#include "design/nozzle/nozzle_section_frame.h"
#include "design/report/report_test_fixture.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/reference_check.h"

namespace mur5::ceiling_nozzle {
namespace ceiling_nozzle_report_test {
namespace {

using platform::CallKind;
using platform::RecordedCall;
using platform::RecordingCanvas;
using platform::RecordingPrintJob;
using namespace platform::colors;

constexpr int kW = report::kReportTestWidth;
constexpr int kH = report::kReportTestHeight;

// The results block's running lines from 0.75 H: seven steps, then the two sound groups.
constexpr int kResultY[] = {5100, 5174, 5249, 5324, 5399, 5473, 5548, 5623, 5698, 5773, 5847};

// The lines of a section picture drawn in a jet's pen (cold blue or warm red), in order.
std::vector<RecordedCall> JetLines(const RecordingCanvas& canvas, size_t from = 0) {
  std::vector<RecordedCall> lines;
  const auto& calls = canvas.Calls();
  for (size_t i = from; i < calls.size(); ++i) {
    const RecordedCall& c = calls[i];
    if (c.kind == CallKind::Line && (c.pen.color == Blue || c.pen.color == Red)) {
      lines.push_back(c);
    }
  }
  return lines;
}

class CeilingNozzleReportTest : public report::ReportTest {
 protected:
  void SetUp() override {
    report::ReportTest::SetUp();
    WriteTables(24.96);
    m_state = testing::CeilingNozzleReportDesign();
  }

  void WriteTables(double dpt) { testing::WriteNozzleTables(m_folder.Path(), dpt); }

  // The window's first page for the design, which leaves the case that the page draws.
  RecordingCanvas DrawWindowSection() {
    RecordingCanvas picture(890, 506);
    DrawCeilingNozzlePicture(picture, m_state, m_cases);
    return picture;
  }

  RecordingPrintJob& Print() {
    RecordingPrintJob& job = m_services->QueuePrintJob(kW, kH);
    EXPECT_TRUE(PrintCeilingNozzleReport(m_state, m_cases));
    EXPECT_TRUE(job.Ended());
    EXPECT_TRUE(m_services->ErrorBoxes().empty());
    return job;
  }

  nozzle::NozzleJetCases m_cases;
};

TEST_F(CeilingNozzleReportTest, EveryBlockAtItsPlace) {
  DrawWindowSection();
  ASSERT_EQ(m_cases.Nozzle_CeilingJetCase2, 1);  // the cold jet lands
  RecordingPrintJob& job = Print();
  const RecordingCanvas& page = job.Page();
  EXPECT_EQ(job.Title(), report::kResultReportTitle);
  const auto logo = page.CallsOf(CallKind::StretchDraw);
  ASSERT_EQ(logo.size(), 1u);
  EXPECT_EQ(logo[0].rect, (platform::Rect{3696, 136, 4656, 482}));
  report::ExpectTextsAt(
      page,
      {
          {report::kResultReportTitle, 432, 136, 187},
          {kProgramTitle, 432, 6664, 81},
          {"Данные о проекте :", 432, 476, 96},
          {"Проект : Цех", 432, 612, 72},
          {"Информация : ", 432, 911, 72},
          {"Воздухораспределение :", 432, 1088, 96},
          {"Размещение сопел :", 432, 3196, 96},
          {"Обозначения :", 2928, 3196, 96},
          {"Vol   [ л/с ] :   Расход  воздуха через сопло", 2928, 3332, 57},
          {"dpt   [ Пa ] :   Потери давления в сопле", 2928, 4012, 57},
          {"Размещение :", 2928, 4148, 57},
          {"X1   [ м ] :   Расстояние от левой стены", 2928, 4216, 57},
          {"db   [ м ] :   Расстояние между решетками по ширине помещения", 2928, 4556, 57},
          {"Помещение :", 4128, 1088, 96},
          {"длина = 8.0м", 4128, 1224, 67},
          // Set smaller to end at the page's edge.
          {"площадь пола = 48.0м2", 4128, 1448, 64},
          {"объем = 146.4м3", 4128, 1523, 67},
          {"Размещение :", 4128, 1836, 96},
          {"X1 = 4.00м", 4128, 1972, 67},
          {"X3 = 1.50м", 4128, 2121, 67},
          {"nb = 2", 4128, 2271, 67},
          {"H = 3.0м", 4128, 2420, 67},
          {"Критерии для расчета :", 432, 4964, 96},
          {"Оптимальная температура помещения : 22.0°C", 432, 5106, 67},
          {"Рабочая разность температур : -8.0°C", 432, 5256, 67},
          {"Высота обслуживаемой зоны : 1.8м", 432, 5929, 67},
          {"Сопла :", 432, 6120, 96},
          {"Приток : Потолок", 432, 6262, 67},
          {"Угол выпуска струи = 0°", 432, 6337, 67},
          {"Результаты расчета для охлаждения :", 2064, 4964, 96},
          {"Типоразмер сопла : ZU-4 80", 2064, 5100, 67},
          {"Площадь живого сечения сопла : Aeff = 0.005м2", 2064, 5249, 67},
          {"Скорость воздуха в живом сечении сопла : veff = 11.94м/с", 2064, 5324, 67},
          {"Потери давления ( осевая установка ) : dpt = 85Пa", 2064, 5548, 67},
          {"Уровень шума, излучаемого вентилятором и воздуховодами : inc = 3.0дБ", 2064, 5623, 67},
          // Two steps below the line before, the bands one step apart.
          {"Уровень звуковой мощности, создаваемый соплом ( осевая установка ) :", 2064, 5773, 67},
          {"LW63 = 53дБ   LW125 = 53дБ   LW250 = 53дБ   LW500 = 53дБ   LW1000 = 53дБ", 2064, 5847,
           67},
          {"Уровень звукового давления в помещении на расстоянии 1.8м :", 2064, 6072, 67},
      });
  // The velocities of the landing jet, on their own lines after veff.
  const std::vector<RecordedCall> results = report::ReportResultLines(page);
  ASSERT_GE(results.size(), 7u);
  EXPECT_TRUE(
      results[4].text.starts_with("Скорость воздуха в струе на границе обслуживаемой зоны : vH1 "));
  EXPECT_TRUE(results[5].text.starts_with("Скорость воздуха в струе на уровне пола : vH2 "));
  EXPECT_EQ(results[5].points[0].y, 5473);
  EXPECT_TRUE(results.back().text.starts_with("Lp2000 = "));
  EXPECT_EQ(results.back().points[0].y, 6221);
  report::ExpectTextsInsideAndApart(page);
}

// The whole page of the cold jet that lands and of a warm one that turns back, as the window
// leaves their cases.
TEST_F(CeilingNozzleReportTest, WholePagesOfTheColdAndTheWarmJet) {
  DrawWindowSection();
  EXPECT_TRUE(air_testing::MatchesReference(
      Print().Page().Dump(), "design/nozzle/ceiling/testdata/ceiling_nozzle_report_cold.ref"));
  m_state.Supply_TemperatureK = 305;
  m_state.Nozzle_FlowPerNozzle = 20;
  m_state.Nozzle_JetAngle = 20;
  DrawWindowSection();
  ASSERT_EQ(m_cases.Nozzle_CeilingJetCase1, 1);
  EXPECT_TRUE(air_testing::MatchesReference(
      Print().Page().Dump(), "design/nozzle/ceiling/testdata/ceiling_nozzle_report_warm.ref"));
}

// Which lines the results print, and where, by the temperatures, the case the window left and
// the statuses of the data routines: a line left out takes no room.
TEST_F(CeilingNozzleReportTest, ResultLinesFollowTheirRoutines) {
  const std::string vH1 = "Скорость воздуха в струе на границе обслуживаемой зоны : vH1 ";
  const std::string vH2 = "Скорость воздуха в струе на уровне пола : vH2 ";
  const std::string dpt = "Потери давления ( ";
  const std::string inc = "Уровень шума, излучаемого вентилятором и воздуховодами : inc = 3.0дБ";
  const std::string lw = "Уровень звуковой мощности, создаваемый соплом ( осевая установка ) :";
  const std::string lp = "Уровень звукового давления в помещении на расстоянии 1.8м :";
  const std::string h1 = "Вертикальный выброс сопла : h1 ";
  const std::string h1max = "Максимальный выброс сопла : h1max ";
  struct Case {
    const char* name;
    std::function<void(ProjectState&)> change;
    int landed;  // Nozzle_CeilingJetCase2 as the window leaves it
    std::string heading;
    std::vector<std::string> after;  // the line prefixes after veff, in order
  } cases[] = {
      {"cold jet that lands",
       [](ProjectState&) {},
       1,
       report::ReportResultsHeading(false),
       {vH1, vH2, dpt, inc, lw, "LW63", "LW2000", lp, "Lp63", "Lp2000"}},
      // Its velocities only where the drawing found it landing.
      {"cold jet that does not land",
       [](ProjectState& s) {
         s.Nozzle_X1 = 6.5f;
         s.Nozzle_JetAngle = 30;
       },
       0,
       report::ReportResultsHeading(false),
       {dpt, inc, lw, "LW63", "LW2000", lp, "Lp63", "Lp2000"}},
      {"as warm as the room",
       [](ProjectState& s) { s.Supply_TemperatureK = 295; },
       1,
       report::ReportResultsHeading(false),
       {vH1, vH2, dpt, inc, lw, "LW63", "LW2000", lp, "Lp63", "Lp2000"}},
      // A weak warm jet turns back above the floor: its throw follows the velocities (and its
      // 20 l/s lie below the sound table, which one line says in place of the sound).
      {"warm jet that turns back",
       [](ProjectState& s) {
         s.Supply_TemperatureK = 305;
         s.Nozzle_FlowPerNozzle = 20;
       },
       0,
       report::ReportResultsHeading(true),
       {vH1, vH2, h1, h1max, dpt, inc,
        "Уровни звука не вычисляются : Vol = 20.0л/с вне данных изделия ( 44 - 139л/с )"}},
      // A strong one reaches the floor: no throw.
      {"warm jet that lands",
       [](ProjectState& s) {
         s.Supply_TemperatureK = 297;
         s.Nozzle_FlowPerNozzle = 130;
       },
       1,
       report::ReportResultsHeading(true),
       {vH1, vH2, dpt, inc, lw, "LW63", "LW2000", lp, "Lp63", "Lp2000"}},
      {"no sound increase",
       [](ProjectState& s) { s.Criteria_SoundIncrease = 0; },
       1,
       report::ReportResultsHeading(false),
       {vH1, vH2, dpt, lw, "LW63", "LW2000", lp, "Lp63", "Lp2000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProjectState saved = m_state;
    c.change(m_state);
    DrawWindowSection();
    ASSERT_EQ(m_cases.Nozzle_CeilingJetCase2, c.landed);
    const RecordingCanvas& page = Print().Page();
    ASSERT_NE(page.FindText(c.heading), nullptr);
    const std::vector<RecordedCall> lines = report::ReportResultLines(page);
    ASSERT_EQ(lines.size(), 4 + c.after.size());
    EXPECT_TRUE(lines[3].text.starts_with("Скорость воздуха в живом сечении сопла : veff = "));
    for (size_t i = 0; i < c.after.size(); ++i) {
      EXPECT_TRUE(lines[4 + i].text.starts_with(c.after[i])) << lines[4 + i].text;
    }
    // Up to the first sound group every line is one step below the one before.
    for (size_t i = 0; i < lines.size() && !lines[i].text.starts_with("Уровень звук"); ++i) {
      EXPECT_EQ(lines[i].points[0].y, kResultY[i]) << lines[i].text;
    }
    m_state = saved;
  }
}

// The pressure drop with one decimal below 25 Pa and none from 25 Pa on; a flow outside the
// sound table of the axial nozzle leaves out both sound groups (the room level is made from
// that sound power), and one line says why.
TEST_F(CeilingNozzleReportTest, PressureDropFormatsAndMissingSound) {
  m_state.Nozzle_Mounting = 1;
  EXPECT_NE(
      Print().Page().FindText("Потери давления ( перпендикулярнaя установка ) : dpt = 25.0Пa"),
      nullptr);
  EXPECT_NE(Print().Page().FindText("Уровень звуковой мощности, создаваемый соплом (  "
                                    "перпендикулярнaя установка ) :"),
            nullptr);
  WriteTables(25);
  EXPECT_NE(Print().Page().FindText("Потери давления ( перпендикулярнaя установка ) : dpt = 25Пa"),
            nullptr);

  m_state.Nozzle_Mounting = 0;
  m_state.Nozzle_FlowPerNozzle = 30;  // below the 44 l/s of the table's first row
  const std::vector<RecordedCall> lines = report::ReportResultLines(Print().Page());
  ASSERT_FALSE(lines.empty());
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2].text,
            "Уровень шума, излучаемого вентилятором и воздуховодами : inc = 3.0дБ");
  EXPECT_EQ(lines.back().text,
            "Уровни звука не вычисляются : Vol = 30.0л/с вне данных изделия ( 44 - 139л/с )");
}

// The section is the window's: the same jet lines at the same room metres, drawn with the
// page's pens, in the case the window left and only for 3 < veff < 35 m/s.
TEST_F(CeilingNozzleReportTest, SectionDrawsTheWindowsJetsOfTheStoredCase) {
  struct Case {
    const char* name;
    std::function<void(ProjectState&)> change;
    bool jets;
    int width;
  } cases[] = {
      {"cold jet that lands", [](ProjectState&) {}, true, 3},
      {"warm jet that turns back",
       [](ProjectState& s) {
         s.Supply_TemperatureK = 305;
         s.Nozzle_FlowPerNozzle = 20;
         s.Nozzle_JetAngle = 20;
       },
       true, 3},
      {"no occupied zone", [](ProjectState& s) { s.Room_OccupiedZoneHeight = 0; }, true, 4},
      // The window passes both limits, the page neither.
      {"veff of 35 m/s", [](ProjectState& s) { s.Nozzle_FlowPerNozzle = 35 * 0.0050265f * 1000; },
       false, 3},
      {"veff of 3 m/s", [](ProjectState& s) { s.Nozzle_OutletArea = 0.02f; }, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectState s = m_state;
    c.change(s);
    // The window's jet lines are those after its frame (whose zone is red on the screen).
    RecordingCanvas frameOnly(890, 506), screen(890, 506);
    section::SectionTarget alone{
        frameOnly, nozzle::ScreenNozzleSectionStyle(890, 506, *CeilingNozzleDrawingOf(s)), {}};
    ASSERT_TRUE(nozzle::DrawNozzleFrame(alone, s, *CeilingNozzleDrawingOf(s)).has_value());
    nozzle::NozzleJetCases window;
    EXPECT_FALSE(DrawCeilingNozzlePicture(screen, s, window).has_value());
    const std::vector<RecordedCall> onScreen = JetLines(screen, frameOnly.Calls().size());
    ASSERT_FALSE(onScreen.empty());

    RecordingCanvas paper(kW, kH);
    report::ReportPage page(paper, kW, kH);
    DrawPrintedCeilingNozzleSection(page, s, window);
    const std::vector<RecordedCall> onPaper = JetLines(paper);
    if (!c.jets) {
      EXPECT_TRUE(onPaper.empty());
      continue;
    }
    ASSERT_EQ(onPaper.size(), onScreen.size());
    // Room metres of a pixel: the window's frame from (26.7, 35.4), 0.89 W wide; the page's from
    // (432, 1360), 3504 px.
    const double screenScale = 0.89 * 890 / s.Room_Length, paperScale = 3504 / s.Room_Length;
    for (size_t i = 0; i < onPaper.size(); ++i) {
      for (size_t k = 0; k < 2; ++k) {
        EXPECT_NEAR((onScreen[i].points[k].x - 0.03 * 890) / screenScale,
                    (onPaper[i].points[k].x - 432) / paperScale, 0.02);
        EXPECT_NEAR((onScreen[i].points[k].y - 0.07 * 506) / screenScale,
                    (onPaper[i].points[k].y - 1360) / paperScale, 0.02);
      }
      EXPECT_EQ(onPaper[i].pen.color, onScreen[i].pen.color);
      EXPECT_EQ(onPaper[i].pen.style, onScreen[i].pen.style);
      EXPECT_EQ(onPaper[i].pen.width, c.width);
    }
  }
  // A cold jet whose case was not stored gets the frame and the flow label alone, and no
  // message is drawn.
  RecordingCanvas paper(kW, kH);
  report::ReportPage page(paper, kW, kH);
  DrawPrintedCeilingNozzleSection(page, m_state, nozzle::NozzleJetCases{});
  EXPECT_TRUE(JetLines(paper).empty());
  const RecordedCall* flow = paper.FindText("Vol = 60.0 l/s");
  ASSERT_NE(flow, nullptr);
  EXPECT_EQ(flow->points[0], (platform::Point{2184, 1258}));
  EXPECT_EQ(flow->font.color, Red);
  const RecordedCall* number = paper.FindText("0.5");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->fontHeight, 81);
  EXPECT_EQ(number->font.color, Maroon);
  for (const std::string& text : paper.Texts()) EXPECT_EQ(text.find("occ="), std::string::npos);
}

// The plan: the nozzle row at X1, each nozzle a white disc of 2.6 outlet diameters with a black
// one of 1.3 in it, outlined black with the grid's pen width; the grid steps of each axis.
TEST_F(CeilingNozzleReportTest, PlanOfTheNozzleRow) {
  RecordingCanvas paper(kW, kH);
  report::ReportPage page(paper, kW, kH);
  nozzle::DrawPrintedNozzlePlacement(page, m_state);
  const auto discs = paper.CallsOf(CallKind::Ellipse);
  ASSERT_EQ(discs.size(), 4u);
  const struct {
    int cy;
    double r;
    platform::Color fill;
  } expected[] = {
      {4372, 22.46, White}, {3724, 22.46, White}, {4372, 11.23, Black}, {3724, 11.23, Black}};
  for (size_t i = 0; i < discs.size(); ++i) {
    const platform::Rect& r = discs[i].rect;
    EXPECT_NEAR((r.left + r.right) / 2.0, 1296, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2.0, expected[i].cy, 1);
    EXPECT_NEAR((r.right - r.left) / 2.0, expected[i].r, 1);
    EXPECT_EQ(discs[i].brush.color, expected[i].fill);
    EXPECT_EQ(discs[i].pen.color, Black);
    EXPECT_EQ(discs[i].pen.width, 3);
  }
  const RecordedCall* six = paper.FindText("6");
  ASSERT_NE(six, nullptr);
  EXPECT_EQ(six->points[0], (platform::Point{312, 3400 - 48}));
  EXPECT_EQ(six->fontHeight, 72);
  EXPECT_EQ(six->font.color, Black);

  struct Room {
    float length, width;
    int nozzles;
    int acrossLines, upLines;
    std::vector<std::string> across;  // the first numbers along the length after "0"
  } rooms[] = {
      // 10 m along a length above 70 m (the window's view keeps 5 m), the width's 2 m.
      {80, 12, 2, 8, 6, {"10", "20", "30"}},
      {70, 12, 2, 14, 6, {"5", "10", "15"}},
      // Narrower than it is wide: the width's step along the length too.
      {4, 6, 0, 4, 6, {"1", "2", "3"}},
      {4, 3, 1, 8, 6, {"0.5", "1.0", "1.5"}},
  };
  for (const Room& room : rooms) {
    SCOPED_TRACE(room.length);
    ProjectState s = m_state;
    s.Room_Length = room.length;
    s.Room_Width = room.width;
    s.Nozzle_X1 = 1;
    s.Nozzle_X3 = 0.5f;
    s.Nozzle_db = 1;
    s.Nozzle_nb = room.nozzles;
    RecordingCanvas plan(kW, kH);
    report::ReportPage onPage(plan, kW, kH);
    nozzle::DrawPrintedNozzlePlacement(onPage, s);
    EXPECT_EQ(plan.CallsOf(CallKind::Ellipse).size(), 2u * room.nozzles);
    int acrossLines = 0, upLines = 0;
    for (const RecordedCall& line : plan.CallsOf(CallKind::Line)) {
      if (line.pen.color != Gray || line.pen.width != 3) continue;
      ++(line.points[0].x == line.points[1].x ? acrossLines : upLines);
    }
    EXPECT_EQ(acrossLines, room.acrossLines);
    EXPECT_EQ(upLines, room.upLines);
    std::vector<std::string> across;
    for (const RecordedCall& t : plan.CallsOf(CallKind::Text)) {
      if (report::IsAxisNumber(t.text) && t.text != "0" && t.points[0].x != 312)
        across.push_back(t.text);
    }
    across.resize(std::min(across.size(), room.across.size()));
    EXPECT_EQ(across, room.across);
  }
}

// The product tables are read inside the job: without them the job is aborted and only then is
// the error shown, once; nothing of the body is drawn.
TEST_F(CeilingNozzleReportTest, MissingDatabaseAbortsTheJobThenReports) {
  std::filesystem::remove(m_folder.File("GY4lw.sqlite"));
  RecordingPrintJob& job = m_services->QueuePrintJob(kW, kH);
  EXPECT_TRUE(PrintCeilingNozzleReport(m_state, m_cases));
  EXPECT_TRUE(job.Aborted());
  ASSERT_EQ(m_services->ErrorBoxes().size(), 1u);
  EXPECT_NE(m_services->ErrorBoxes()[0].find("GY4lw"), std::string::npos);
  EXPECT_EQ(job.Page().FindText(report::kReportSectionHeading), nullptr);
}

// The logo is loaded before the job begins: without it nothing is begun and its error is shown
// once; Cancel prints nothing and shows nothing.
TEST_F(CeilingNozzleReportTest, MissingLogoBeginsNoJobAndCancelPrintsNothing) {
  m_services->QueuePrintCancel();
  EXPECT_FALSE(PrintCeilingNozzleReport(m_state, m_cases));
  EXPECT_TRUE(m_services->ErrorBoxes().empty());

  std::filesystem::remove(m_folder.File(report::kReportLogoFile));
  RecordingPrintJob& job = m_services->QueuePrintJob(kW, kH);
  EXPECT_TRUE(PrintCeilingNozzleReport(m_state, m_cases));
  EXPECT_FALSE(job.Begun());
  EXPECT_TRUE(job.Page().Calls().empty());
  ASSERT_EQ(m_services->ErrorBoxes().size(), 1u);
  EXPECT_NE(m_services->ErrorBoxes()[0].find(report::kReportLogoFile), std::string::npos);
}

}  // namespace
}  // namespace ceiling_nozzle_report_test
}  // namespace mur5::ceiling_nozzle
