// The swirl report on recording pages of 4800 x 6800 device pixels: printed through the frame
// over constant product tables, and drawn with results set by hand for the statuses. The places
// were worked out by hand from the fractions of the page, truncated to whole pixels.
#include "design/swirl/swirl_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "design/report/report_page_frame.h"
#include "design/report/report_test_fixture.h"
#include "design/sound/sound_text.h"
#include "design/swirl/swirl_test_design.h"
#include "platform/core/recording_canvas.h"
#include "platform/core/recording_print_job.h"
#include "platform/testing/extreme_values.h"

namespace mur5::swirl {
namespace swirl_report_test {
namespace {

using platform::CallKind;
using platform::RecordedCall;
using platform::RecordingCanvas;
using platform::RecordingPrintJob;

constexpr int kW = report::kReportTestWidth;
constexpr int kH = report::kReportTestHeight;

class SwirlReportTest : public report::ReportTest {
 protected:
  void SetUp() override {
    report::ReportTest::SetUp();
    WriteConstantSwirlTables(m_folder.Path());
    m_state = Za8Design();
  }

  RecordingPrintJob& Print() {
    RecordingPrintJob& job = m_services->QueuePrintJob(kW, kH);
    EXPECT_TRUE(PrintSwirlReport(m_state, Za8_500_24()));
    return job;
  }

  // The body alone with `r`, on a fresh recording page.
  RecordingCanvas Draw(const SwirlResults& r) {
    RecordingCanvas canvas(kW, kH, 600);
    report::ReportPage page(canvas, kW, kH);
    DrawSwirlReport(page, m_state, Za8_500_24(), r);
    return canvas;
  }

  static SwirlResults Found() { return FoundResults(); }

  // The texts drawn at x = `x`, from the one starting with `from` on, with their y.
  static std::vector<std::pair<std::string, int>> Column(const RecordingCanvas& page, int x,
                                                         const std::string& from) {
    std::vector<std::pair<std::string, int>> texts;
    bool in = false;
    for (const RecordedCall& c : page.CallsOf(CallKind::Text)) {
      in = in || c.text.starts_with(from);
      if (in && c.points[0].x == x) texts.emplace_back(c.text, c.points[0].y);
    }
    return texts;
  }
};

void ExpectAt(const RecordingCanvas& page, const std::string& text, int x, int y) {
  const RecordedCall* call = page.FindText(text);
  ASSERT_NE(call, nullptr) << text;
  EXPECT_EQ(call->points[0], (platform::Point{x, y})) << text;
}

TEST_F(SwirlReportTest, EveryBlockAtItsPlace) {
  RecordingPrintJob& job = Print();
  ASSERT_TRUE(job.Ended());
  EXPECT_EQ(job.Title(), report::kResultReportTitle);
  EXPECT_TRUE(m_services->Messages().empty());
  EXPECT_TRUE(m_services->ErrorBoxes().empty());
  const RecordingCanvas& page = job.Page();

  // The sketch's variable label, the plan's heading, the legend, room, placement and criteria.
  ExpectAt(page, "1.8", 816, 2720);
  ExpectAt(page, "H1", 816, 1971);  // 0.29 · 6800 is a hair below 1972 in double
  ExpectAt(page, "Размещение диффузоров :", 432, 3196);
  ExpectAt(page, "Обозначения :", 2688, 3196);
  ExpectAt(page, "V   [ м3/час ] :  Расход воздуха через диффузор", 2688, 3332);
  ExpectAt(page, "A   [ ° ] :   Угол открытия регулятора ( A=0° - открыто )", 2688, 4148);
  ExpectAt(page, "Помещение :", 4128, 1088);
  ExpectAt(page, "длина = 6.0м", 4128, 1224);
  ExpectAt(page, "Размещение :", 4128, 1836);
  ExpectAt(page, "X1 = 1.5м", 4128, 1971);
  ExpectAt(page, "db = 3.0м", 4128, 2495);
  ExpectAt(page, "Критерии для расчета :", 432, 4964);
  ExpectAt(page, "Высота обслуживаемой зоны : 1.8м", 432, 5929);

  // Results from 0.751 H, 0.011 H apart; the sound one empty line below.
  const std::vector<std::pair<std::string, int>> results = {
      {"Результаты расчета для ZA-8 500/24 :", 4964},
      {"Расход воздуха через диффузор :   V = 44.0л/с   ( 158.4м3/час )", 5106},
      {"Скорость воздуха между диффузорами на расстоянии H1 :   vH1 = 0.25м/с", 5181},
      {"Скорость воздуха у стены на расстоянии L ( L=2.7м ) :   vL = 0.20м/с", 5256},
      {"Относительный температурный перепад на расстоянии L=db/2+H1 :   dtL/dtz = 0.050", 5331},
      {"Относительный температурный перепад на расстоянии L=X+H1 :   dtL/dtz = 0.050", 5406},
      {"Потери давления в диффузоре :   dpt(A=0°) = 20Пa", 5480},
      {"Уровень звуковой мощности :", 5630},
      {"LW63(A=0°) = 43dB", 5705},
      {"LW125(A=0°) = 43dB", 5780},
      {"LW250(A=0°) = 43dB", 5854},
      {"LW500(A=0°) = 43dB", 5929},
      {"LW1000(A=0°) = 43dB", 6004},
      {"LW2000(A=0°) = 43dB", 6079},
      {"LW4000(A=0°) = 43dB", 6154},
      {"LW8000(A=0°) = 43dB", 6228},
  };
  std::vector<std::pair<std::string, int>> got = Column(page, 2112, "Результаты расчета");
  ASSERT_EQ(got.size(), results.size() + 1);
  EXPECT_EQ(got.back().second, 6303);
  EXPECT_TRUE(got.back().first.starts_with("LWA(A=0°) = ")) << got.back().first;
  got.pop_back();
  EXPECT_EQ(got, results);
  const auto right = Column(page, 3360, "Уровень звукового давления на h-H1 :");
  ASSERT_EQ(right.size(), 10u);
  EXPECT_EQ(right.front().second, 5630);
  EXPECT_EQ(right.back().second, 6303);
  EXPECT_TRUE(right.back().first.starts_with("LpA(A=0°) = ")) << right.back().first;
  EXPECT_NE(right.back().first.find("dB(A)   NR = "), std::string::npos);

  // The plan: 6 × 6 m on 0.27 W, 216 px/m; 2 × 2 circles of 0.5 m.
  const std::vector<RecordedCall> circles = page.CallsOf(CallKind::Ellipse);
  ASSERT_EQ(circles.size(), 4u);
  EXPECT_EQ(circles[0].rect, (platform::Rect{702, 3670, 810, 3778}));
  EXPECT_EQ(circles[1].rect, (platform::Rect{1350, 3670, 1458, 3778}));
  EXPECT_EQ(circles[2].rect.top, 4318);
  EXPECT_EQ(circles[0].pen.width, 3);
  EXPECT_EQ(page.CallsOf(CallKind::Arc).size(), 1u);
}

// Every text on the page and clear of the others, with the longest texts a design gives.
TEST_F(SwirlReportTest, LongestTextsStayOnThePageApart) {
  report::UseLongestTexts(m_state);
  report::ExpectTextsInsideAndApart(Draw(Found()));
}

// A listener at a diffuser: the power column, and one line under the pressure column's heading,
// on the page and clear of the other texts.
TEST_F(SwirlReportTest, AListenerAtADiffuserGetsALineForThePressureColumn) {
  SwirlResults r = Found();
  r.soundStatus = kSwirlListenerAtSource;
  const RecordingCanvas page = Draw(r);
  EXPECT_NE(page.FindText("Уровень звуковой мощности :"), nullptr);
  // In two lines, for the column is narrow.
  EXPECT_NE(page.FindText("Уровень звукового давления не вычисляется:"), nullptr);
  EXPECT_NE(page.FindText("точка расчета ближе 0.5м к источнику шума"), nullptr);
  EXPECT_EQ(page.FindText("Lp63(A=0°) = "), nullptr);
  report::ExpectTextsInsideAndApart(page);
}

TEST_F(SwirlReportTest, LinesThatFoundNothingCloseUp) {
  SwirlResults r = Found();
  r.vH1Status = 2;
  r.dtLStatus = 3;
  r.dptStatus = 1;
  r.soundStatus = 1;
  const RecordingCanvas page = Draw(r);
  const std::vector<std::pair<std::string, int>> expected = {
      {"Результаты расчета для ZA-8 500/24 :", 4964},
      {"Расход воздуха через диффузор :   V = 44.0л/с   ( 158.4м3/час )", 5106},
      {"Скорость воздуха у стены на расстоянии L ( L=2.7м ) :   vL = 0.23м/с", 5181},
      {"Относительный температурный перепад на расстоянии L=db/2+H1 :   dtL/dtz = 0.060", 5256},
      {"Относительный температурный перепад на расстоянии L=X+H1 : ", 5331},
  };
  EXPECT_EQ(Column(page, 2112, "Результаты расчета"), expected);
  EXPECT_EQ(page.FindText("Уровень звуковой мощности :"), nullptr);

  // Velocities below 0.1 m/s; a midpoint ratio without a value keeps its label.
  r = Found();
  r.vH1 = 0.05f;
  r.vL = 0.0999f;
  r.dtH1Status = 2;
  const RecordingCanvas low = Draw(r);
  EXPECT_NE(low.FindText("Скорость воздуха между диффузорами на расстоянии H1 :   vH1 < 0.10м/с"),
            nullptr);
  EXPECT_NE(low.FindText("Скорость воздуха у стены на расстоянии L ( L=2.7м ) :   vL < 0.10м/с"),
            nullptr);
  EXPECT_NE(low.FindText("Относительный температурный перепад на расстоянии L=db/2+H1 :"), nullptr);
}

TEST_F(SwirlReportTest, SingleDiffuser) {
  m_state.Diffuser_nl = m_state.Diffuser_nb = 1;
  SwirlResults r = Found();
  r.vH1Status = r.dtH1Status = -1;
  const RecordingCanvas page = Draw(r);
  EXPECT_NE(page.FindText("dl ="), nullptr);
  EXPECT_NE(page.FindText("db ="), nullptr);
  EXPECT_EQ(page.CallsOf(CallKind::Ellipse).size(), 1u);
  const auto lines = Column(page, 2112, "Результаты расчета");
  ASSERT_GE(lines.size(), 5u);
  EXPECT_TRUE(lines[2].first.starts_with("Скорость воздуха у стены")) << lines[2].first;
  EXPECT_TRUE(lines[3].first.starts_with("Относительный температурный перепад на расстоянии L=X"))
      << lines[3].first;
  // Four result lines: the sound headings at 0.784 H + 0.022 H.
  EXPECT_EQ(page.FindText("Уровень звуковой мощности :")->points[0].y, 5480);
}

// Counts that only a damaged file holds draw no circles (as many as the room's sound takes as
// sources are still drawn) and leave the rest of the report as it was.
TEST_F(SwirlReportTest, APlanOfMoreDiffusersThanSoundSourcesDrawsNone) {
  struct Case {
    int line;
    int nl, nb;
    size_t circles;
  };
  const Case cases[] = {
      {__LINE__, 1000, 100, 100000},
      {__LINE__, 100001, 1, 0},
      {__LINE__, 2147483647, 2147483647, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    m_state.Diffuser_nl = c.nl;
    m_state.Diffuser_nb = c.nb;
    const RecordingCanvas page = Draw(Found());
    EXPECT_EQ(page.CallsOf(CallKind::Ellipse).size(), c.circles);
    EXPECT_NE(page.FindText("Размещение диффузоров :"), nullptr);
  }
}

// The plan's size, grid and numbers for rooms of each grid band.
TEST_F(SwirlReportTest, PlanToScale) {
  struct Case {
    int line;
    float length, width;
    int right;                         // of the outline, whose top edge is at 0.5 H
    size_t across, up;                 // grid lines
    std::vector<std::string> numbers;  // a few of the axis numbers
  };
  const Case cases[] = {
      {__LINE__, 8, 6, 432 + 1728, 8, 6, {"8", "6"}},
      {__LINE__, 30, 10, 432 + 2160, 15, 10, {"30", "10", "28"}},
      {__LINE__, 60, 45, 432 + 1728, 12, 9, {"60", "40"}},
      {__LINE__, 5, 10, 432 + 648, 5, 10, {"5", "10"}},
      {__LINE__, 10, 6, 432 + 2160, 10, 6, {"10", "6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    m_state.Room_Length = c.length;
    m_state.Room_Width = c.width;
    const RecordingCanvas page = Draw(Found());
    size_t vertical = 0, horizontal = 0;
    bool outlined = false;
    for (const RecordedCall& call : page.CallsOf(CallKind::Line)) {
      if (call.pen.color != platform::colors::Gray) continue;
      if (call.pen.width == 4 && call.points[1] == (platform::Point{c.right, 3400}))
        outlined = true;
      if (call.pen.width != 3) continue;
      if (call.points[0].x == call.points[1].x) ++vertical;
      if (call.points[0].y == call.points[1].y) ++horizontal;
    }
    EXPECT_TRUE(outlined);
    EXPECT_EQ(vertical, c.across);
    EXPECT_EQ(horizontal, c.up);
    for (const std::string& n : c.numbers) EXPECT_NE(page.FindText(n), nullptr) << n;
  }
  // The 30 m room numbers its width 0.025 W left of the plan, 0.01 H above the line; its
  // metres are closer than the numbers are tall, so the width is numbered every 2 m.
  m_state.Room_Length = 30;
  m_state.Room_Width = 10;
  const RecordingCanvas page = Draw(Found());
  ExpectAt(page, "8", 312, 3476);
  EXPECT_EQ(Column(page, 312, "Размещение диффузоров"),
            (std::vector<std::pair<std::string, int>>{
                {"0", 4072}, {"2", 3908}, {"4", 3764}, {"6", 3620}, {"8", 3476}, {"10", 3332}}));
  EXPECT_EQ(page.FindText("15"), nullptr);  // the length numbers go 2 m apart
}

TEST_F(SwirlReportTest, CancelBeginsNothing) {
  m_services->QueuePrintCancel();
  EXPECT_FALSE(PrintSwirlReport(m_state, Za8_500_24()));
  EXPECT_EQ(m_services->PrintDialogs(), 1);
  EXPECT_TRUE(m_services->Messages().empty());
  EXPECT_TRUE(m_services->ErrorBoxes().empty());
}

TEST_F(SwirlReportTest, AMissingDatabaseAbortsTheJobAndIsReported) {
  std::filesystem::remove(m_folder.File("UBlp.sqlite"));
  RecordingPrintJob& job = m_services->QueuePrintJob(kW, kH);
  EXPECT_TRUE(PrintSwirlReport(m_state, Za8_500_24()));
  EXPECT_TRUE(job.Aborted());
  ASSERT_EQ(m_services->ErrorBoxes().size(), 1u);
  EXPECT_NE(m_services->ErrorBoxes()[0].find("UBlp"), std::string::npos)
      << m_services->ErrorBoxes()[0];
}

TEST(SwirlPlanDiameter, DrawnSizes) {
  EXPECT_DOUBLE_EQ(SwirlPlanDiameter(*FindSwirlSize(SwirlSeries::RU4, 2)), 0.6);
  EXPECT_DOUBLE_EQ(SwirlPlanDiameter(*FindSwirlSize(SwirlSeries::VA7, 0)), 0.15);
  EXPECT_DOUBLE_EQ(SwirlPlanDiameter(*FindSwirlSize(SwirlSeries::ZA8, 11)), 0.825);
  EXPECT_DOUBLE_EQ(SwirlPlanDiameter(*FindSwirlSize(SwirlSeries::ZU9, 1)), 0.31);
  for (const SwirlSize& size : SwirlSizeCatalogue()) EXPECT_GT(SwirlPlanDiameter(size), 0);
}

// The values a damaged project file can hold, in every stored field the page reads and run
// through the window's calculations, and the values the calculations could hand the page: no
// text on the page shows "inf", "nan" or a 39-digit number.
TEST_F(SwirlReportTest, ExtremeValuesShowNoAbsurdNumber) {
  const air_testing::QuietFloatingPoint quiet;
  float ProjectState::*const stored[] = {
      &ProjectState::Room_AllowedVelocity,
      &ProjectState::Room_Temperature,
      &ProjectState::Supply_TemperatureK,
      &ProjectState::Diffuser_FlowPerDiffuser,
      &ProjectState::Room_Height,
      &ProjectState::Room_OccupiedZoneHeight,
      &ProjectState::Diffuser_X1,
      &ProjectState::Diffuser_X3,
      &ProjectState::Diffuser_dl,
      &ProjectState::Diffuser_db,
      &ProjectState::Criteria_SoundIncrease,
  };
  float SwirlResults::*const computed[] = {&SwirlResults::vH1, &SwirlResults::vL,
                                           &SwirlResults::L,   &SwirlResults::dtH1,
                                           &SwirlResults::dtL, &SwirlResults::dpt};
  const ProjectState base = m_state;
  auto expectShown = [](const RecordingCanvas& page, float v) {
    for (const std::string& text : page.Texts()) {
      EXPECT_FALSE(air_testing::ShowsAbsurdNumber(text)) << v << ": " << text;
    }
  };
  for (const float v : air_testing::kExtremeFloats) {
    for (float ProjectState::*field : stored) {
      m_state = base;
      m_state.*field = v;
      const auto r = ComputeSwirlResults(m_state, Za8_500_24());
      ASSERT_TRUE(r.has_value());
      expectShown(Draw(*r), v);
    }
    m_state = base;
    for (float SwirlResults::*field : computed) {
      SwirlResults r = Found();
      r.*field = v;
      expectShown(Draw(r), v);
    }
  }
}

}  // namespace
}  // namespace swirl_report_test
}  // namespace mur5::swirl
