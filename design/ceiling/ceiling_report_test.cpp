// The RA-5, RE-1 and DA-1 reports on a recording job of 4800 x 6800 device pixels, over a cold
// design in a 10 × 5 × 3 m room (22 °C, supply 16 °C, occupied zone 1.8 m) with two diffusers
// 3 m apart and one row, on ramp sound tables. The places were worked out by hand from the
// fractions of the page: the section 0.73 W = 3504 px wide (350.4 px per metre) from
// (432, 1360), the plan 0.45 W = 2160 px wide (216 px per metre) from (432, 3400), the lines
// of the blocks on the running 32-bit position.
#include "design/ceiling/ceiling_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "design/report/report_page_frame.h"
#include "design/report/report_test_fixture.h"
#include "design/sound/sound_text.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/extreme_values.h"

namespace mur5::ceiling {
namespace ceiling_report_test {
namespace {

using air_testing::RampTable;
using platform::CallKind;
using platform::RecordedCall;
using platform::RecordingPrintJob;

constexpr int kW = report::kReportTestWidth;
constexpr int kH = report::kReportTestHeight;

class CeilingReportTest : public report::ReportTest {
 protected:
  void SetUp() override {
    report::ReportTest::SetUp();
    air_testing::WriteProductDatabase(m_folder.Path(), "UB5lp",
                                      {RampTable("UB5300v_rel", 6, 8, 20, 2, -1)});
    air_testing::WriteProductDatabase(m_folder.Path(), "UB1lp",
                                      {RampTable("UB1V3_rel", 4, 8, 0, 2, -1)});
    air_testing::WriteProductDatabase(m_folder.Path(), "HM1lp",
                                      {RampTable("HM1_rel", 4, 8, -3, 2, -1)});
    ProjectState& s = m_state;
    s.Project_Name = "Офис";
    s.Room_Length = 10;
    s.Room_Width = 5;
    s.Room_Height = 3;
    s.Room_OccupiedZoneHeight = 1.8f;
    s.Room_Temperature = 22;
    s.Supply_TemperatureK = 289;
    s.Room_AllowedVelocity = 0.2f;
    s.Air_RatePerArea = 1.4f;
    s.Air_Flow = 120;
    s.Air_ChangeRate = 2.9f;
    s.Room_AllowedSoundLevel = 35;
    s.Criteria_SoundIncrease = 3;
    s.Criteria_ReverberationTime = 1;
    s.Diffuser_Type = 1;
    s.Diffuser_SizeIndex = 0;
    s.Diffuser_FlowPerDiffuser = 60;
    s.Diffuser_nl = 2;
    s.Diffuser_nb = 1;
    s.Diffuser_dl = 3;
    s.Diffuser_X1 = 3.5f;
    s.Diffuser_X2 = 3.5f;
    s.Diffuser_X3 = 2.5f;
    s.Diffuser_X4 = 2.5f;
    s.Diffuser_Opening = 100;
  }

  // The design as a RE-1/J2/3 or a DA-1A/F1/3.
  void UseRegister(CeilingSeries series) {
    m_state.Diffuser_Type = series == CeilingSeries::RE1 ? 5 : 6;
    m_state.Diffuser_SizeIndex = 2;
    m_state.Diffuser_Register = series == CeilingSeries::RE1 ? 4 : 2;
  }

  RecordingPrintJob& Print(CeilingSeries series) {
    RecordingPrintJob& job = m_services->QueuePrintJob(kW, kH);
    PrintCeilingReport(m_state, series);
    EXPECT_TRUE(job.Ended());
    EXPECT_TRUE(m_services->ErrorBoxes().empty());
    return job;
  }

  // The lines of the results block, after its heading.
  static std::vector<RecordedCall> ResultLines(const RecordingPrintJob& job) {
    return report::ReportResultLines(job.Page());
  }
};

TEST_F(CeilingReportTest, Ra5EveryBlockAtItsPlace) {
  RecordingPrintJob& job = Print(CeilingSeries::RA5);
  EXPECT_EQ(job.Title(), report::kResultReportTitle);
  report::ExpectTextsAt(
      job.Page(),
      {
          {"Расчет воздухораспределения", 432, 136, 187},
          {"Проект : Офис", 432, 612, 72},
          {"Воздухораспределение :", 432, 1088, 96},
          // 0.017 W above the ceiling, over X1 + 0.75 · 0.3 m.
          {"Vol = 60.0 l/s", 1737, 1258, 81},
          {"Помещение :", 4128, 1088, 96},
          {"длина = 10.0м", 4128, 1224, 62},
          {"объем = 150.0м3", 4128, 1523, 62},
          {"Размещение :", 4128, 1836, 96},
          {"X1 = 3.50м", 4128, 1972, 62},
          {"db = 0.00м", 4128, 2495, 62},
          {"Размещение диффузоров :", 432, 3196, 96},
          {"Обозначения :", 2736, 3196, 96},
          {"Vol   [ л/с ] :   Расход  воздуха через диффузор", 2736, 3332, 57},
          {"dpt   [ Пa ] :   Общие потери давления в диффузоре", 2736, 4080, 57},
          {"Размещение :", 2736, 4216, 57},
          {"nb   [  ] :   Количество диффузоров вдоль короткой стены", 2736, 4760, 57},
          {"Критерии для расчета :", 432, 4964, 96},
          {"Оптимальная температура помещения : 22.0°C", 432, 5100, 62},
          {"Рабочая разность температур : -6.0°C", 432, 5249, 62},
          {"Высота обслуживаемой зоны : 1.8м", 432, 5922, 62},
          {"Диффузор :", 432, 6120, 96},
          {"Соединительная коробка: V - Oтверстие сверху", 432, 6256, 62},
          {"Результаты расчета для охлаждения :", 2064, 4964, 96},
          {"Тип воздухораспределителя : RA-5 300", 2064, 5100, 62},
          {"Расход воздуха через диффузор : Vol = 60.0л/с   ( 216.0м3/час )", 2064, 5174, 62},
          {"Площадь живого сечения диффузора : Aeff = 0.0129м2", 2064, 5249, 62},
          {"Скорость воздуха в живом сечении : veff = 4.65м/с", 2064, 5324, 62},
      });
  EXPECT_EQ(job.Page().FindText("Vol = 60.0 l/s")->font.color, platform::colors::Red);
  // No zone label and no range text on the page.
  for (const std::string& text : job.Page().Texts()) {
    EXPECT_FALSE(text.starts_with("occ=")) << text;
    EXPECT_FALSE(text.starts_with("Vol = (")) << text;
  }
  // Every line of the results with its status 0, the sound headings 0.022 H below the line
  // before, the last line at 0.948 H.
  const std::vector<RecordedCall> lines = ResultLines(job);
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_TRUE(lines[4].text.starts_with(
      "Скорость воздуха между воздухораспределителями на расстоянии  H1 ( H1=1.2м ) : vH1"));
  EXPECT_EQ(lines[10].text, "Потери давления в диффузоре ( Рег=100% ) : dpt = 30.1Пa");
  EXPECT_EQ(lines[11].text, "Уровень звуковой мощности от диффузора ( регулятор=100% ) :");
  EXPECT_EQ(lines[11].points[0].y - lines[10].points[0].y, 150);
  EXPECT_EQ(lines[14].text, "Уровень звукового давления в помещении на расстоянии 1.8м :");
  EXPECT_EQ(lines.back().points[0].y, 6446);
  EXPECT_TRUE(lines.back().text.starts_with("Lp2000 = "));
  EXPECT_TRUE(
      air_testing::MatchesReference(job.Page().Dump(), "design/ceiling/testdata/ra5_report.ref"));
}

// A line whose routine refuses, or whose condition fails, is left out and takes no room: the
// lines after it move up, each 0.011 H below the line before (0.022 H for a sound heading).
// Every text on the page and clear of the others, for each series.
TEST_F(CeilingReportTest, LongestTextsStayOnThePageApart) {
  const ProjectState base = m_state;
  for (CeilingSeries series : {CeilingSeries::RA5, CeilingSeries::RE1, CeilingSeries::DA1}) {
    SCOPED_TRACE(static_cast<int>(series));
    m_state = base;
    if (series != CeilingSeries::RA5) UseRegister(series);
    report::UseLongestTexts(m_state);
    report::ExpectTextsInsideAndApart(Print(series).Page());
    if (series == CeilingSeries::RA5) continue;
    // The line told in place of vH1 past the depth-decay curves.
    m_state.Diffuser_FlowPerDiffuser = 2000;
    const RecordingPrintJob& fast = Print(series);
    const std::vector<std::string> texts = fast.Page().Texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) {
                              return t.find(": vH1 вне данных изделия") != std::string::npos;
                            }),
              1);
    report::ExpectTextsInsideAndApart(fast.Page());
  }
}

TEST_F(CeilingReportTest, ALeftOutLineMovesTheLaterOnesUp) {
  // What a line says before its first value.
  auto head = [](const std::string& text) { return text.substr(0, text.find_first_of("=<")); };
  std::vector<std::string> full;
  for (const RecordedCall& line : ResultLines(Print(CeilingSeries::RA5))) {
    full.push_back(head(line.text));
  }
  auto starting = [&](const char* text) {
    for (size_t i = 0; i < full.size(); ++i) {
      if (full[i].starts_with(text)) return i;
    }
    ADD_FAILURE() << text;
    return size_t{0};
  };
  const size_t vH1 = starting("Скорость воздуха между");
  const size_t half = starting("Относительный");  // the first: L=dl/2+H1
  const size_t power = starting("Уровень звуковой мощности");
  struct Case {
    const char* what;
    void (*change)(ProjectState&);
    std::vector<size_t> missing;  // indexes into the full page's lines
    int lastY;
    const char* flowLabel;  // written whatever the flow fit says and however many diffusers
    std::vector<std::string> added{};  // lines at the end in place of the missing ones
  };
  for (const Case& c : std::vector<Case>{
           {"one diffuser along the length",
            [](ProjectState& s) { s.Diffuser_nl = 1; },
            {vH1, half},
            6296,
            "Vol = 60.0 l/s"},
           // Beyond the sound data as well: one line in place of the sound.
           {"a flow outside the size's fit",
            [](ProjectState& s) { s.Diffuser_FlowPerDiffuser = 120; },
            {vH1, power, power + 1, power + 2, power + 3, power + 4, power + 5},
            5922,
            "Vol = 120.0 l/s",
            {"Уровни звука не вычисляются : скорость 11.11м/с вне данных изделия ( 1.5 - 9.3м/с "
             ")"}},
           // H1 = 0: neither vH1 nor the wall velocity at the zone either; the diffuser's power,
           // and one line in place of the room level.
           {"no sound level with the listener at the ceiling",
            [](ProjectState& s) { s.Room_OccupiedZoneHeight = 3; },
            {vH1, vH1 + 1, power + 3, power + 4, power + 5},
            6147,
            "Vol = 60.0 l/s",
            {std::string(sound::kListenerAtSourceLine)}},
       }) {
    SCOPED_TRACE(c.what);
    const ProjectState saved = m_state;
    c.change(m_state);
    RecordingPrintJob& job = Print(CeilingSeries::RA5);
    m_state = saved;
    EXPECT_NE(job.Page().FindText(c.flowLabel), nullptr);
    const std::vector<RecordedCall> lines = ResultLines(job);
    std::vector<std::string> kept;
    for (size_t i = 0; i < full.size(); ++i) {
      if (std::find(c.missing.begin(), c.missing.end(), i) == c.missing.end()) {
        kept.push_back(full[i]);
      }
    }
    for (const std::string& line : c.added) kept.push_back(head(line));
    ASSERT_EQ(lines.size(), kept.size());
    ASSERT_EQ(lines[0].points[0].y, 5100);
    for (size_t k = 0; k < lines.size(); ++k) {
      EXPECT_EQ(head(lines[k].text), kept[k]) << k;
      if (k == 0) continue;
      // The sound's headings, and the line in place of the sound, stand one line lower.
      const bool soundHeading =
          lines[k].text.starts_with("Уровень") || lines[k].text.starts_with("Уровни");
      EXPECT_NEAR(lines[k].points[0].y - lines[k - 1].points[0].y, soundHeading ? 149.6 : 74.8, 1)
          << lines[k].text;
    }
    EXPECT_EQ(lines.back().points[0].y, c.lastY);
  }
}

// The register reports differ from each other only in their items, and from the RA-5 report in
// the legend's place, the heading in heating and the connection box.
TEST_F(CeilingReportTest, RegisterReportsWithTheirOwnItems) {
  struct Case {
    CeilingSeries series;
    const char* type;
    const char* firstLegendLine;
    CallKind outline;
    const char* reference;
  };
  for (const Case& c : std::vector<Case>{
           {CeilingSeries::RE1, "Тип воздухораспределителя : RE-1/J2/3",
            "Vol   [ л/с ] :   Расход  воздуха через диффузор", CallKind::Ellipse,
            "design/ceiling/testdata/re1_report.ref"},
           {CeilingSeries::DA1, "Тип воздухораспределителя : DA-1A/F1/3",
            "Vol   [ л/с ] :   Расход воздуха через диффузор", CallKind::Rectangle, nullptr},
       }) {
    SCOPED_TRACE(c.type);
    UseRegister(c.series);
    RecordingPrintJob& job = Print(c.series);
    report::ExpectTextsAt(job.Page(),
                          {{c.type, 2064, 5100, 62}, {c.firstLegendLine, 2784, 3332, 57}});
    EXPECT_EQ(job.Page().FindText("Диффузор :"), nullptr);
    // Two outlines of the face width (0.304 m RE-1, 0.299 m DA-1) in the plan, black, pen 3.
    int outlines = 0;
    for (const RecordedCall& call : job.Page().CallsOf(c.outline)) {
      if (call.rect.top < 3400 || call.pen.width != 3) continue;
      ++outlines;
      EXPECT_EQ(call.pen.color, platform::colors::Black);
    }
    EXPECT_EQ(outlines, 2);
    if (c.reference != nullptr) {
      EXPECT_TRUE(air_testing::MatchesReference(job.Page().Dump(), c.reference));
    }
    // 12.375 l/s is 44.55 m³/h, held as the 32-bit 44.5499… on these pages.
    m_state.Diffuser_FlowPerDiffuser = 12.375f;
    EXPECT_NE(Print(c.series).Page().FindText(
                  "Расход воздуха через диффузор : Vol = 12.4л/с   ( 44.5м3/час )"),
              nullptr);
    m_state.Diffuser_FlowPerDiffuser = 60;
    // Warm supply air: the register reports name heating and still draw the cold section.
    m_state.Supply_TemperatureK = 300;
    RecordingPrintJob& warm = Print(c.series);
    EXPECT_NE(warm.Page().FindText("Результаты расчета  для отопления :"), nullptr);
    EXPECT_NE(warm.Page().FindText("Vol = 60.0 l/s"), nullptr);
    m_state.Supply_TemperatureK = 289;
  }
  m_state.Supply_TemperatureK = 300;
  m_state.Diffuser_Type = 1;
  m_state.Diffuser_SizeIndex = 0;
  RecordingPrintJob& ra5 = Print(CeilingSeries::RA5);
  EXPECT_NE(ra5.Page().FindText("Результаты расчета для охлаждения :"), nullptr);
  // The RA-5 page prints the product as it comes.
  m_state.Diffuser_FlowPerDiffuser = 12.375f;
  EXPECT_NE(Print(CeilingSeries::RA5)
                .Page()
                .FindText("Расход воздуха через диффузор : Vol = 12.4л/с   ( 44.6м3/час )"),
            nullptr);
}

// The section's grid and both axes' numbers step by the room length (0.5 m grid up to 5 m, then
// 1, 2 and 10 m), unlike the window's metre grid; a tall room is capped at 0.34 W high.
TEST_F(CeilingReportTest, SectionStepsByTheRoomLength) {
  struct Case {
    float length, height;
    std::vector<std::string> heightNumbers;  // up the left side, at x0 − 0.025 W
    int verticalGridLines;
    int floorLine;  // y of the section's floor
  };
  for (const Case& c : std::vector<Case>{
           // Rooms higher than 0.34 / 0.73 of their length: 0.34 W = 1632 px high.
           {5, 3, {"0", "1", "2", "3"}, 10, 1360 + 1632},
           {5.01f, 3, {"0", "1", "2", "3"}, 5, 1360 + 1632},
           {30, 3, {"0", "2"}, 15, 1360 + 350},
           {60, 4, {"0"}, 6, 1360 + 233},
       }) {
    SCOPED_TRACE(c.length);
    m_state.Room_Length = c.length;
    m_state.Room_Height = c.height;
    m_state.Diffuser_X1 = 1;
    m_state.Diffuser_X2 = static_cast<float>(c.length - 4);
    RecordingPrintJob& job = Print(CeilingSeries::RA5);
    std::vector<std::string> numbers;
    int vertical = 0;
    int floorLine = 0;
    for (const RecordedCall& call : job.Page().Calls()) {
      if (call.kind == CallKind::Text && call.points[0].x == 312 && call.points[0].y < 3196) {
        numbers.push_back(call.text);
      }
      if (call.kind != CallKind::Line || call.points[0].y >= 3196) continue;
      if (call.pen.width == 4 && floorLine == 0 && call.points[0].x == call.points[1].x) {
        floorLine = call.points[1].y;
      }
      vertical += call.pen.color == platform::colors::Gray && call.pen.width == 3 &&
                  call.points[0].x == call.points[1].x;
    }
    EXPECT_EQ(numbers, c.heightNumbers);
    EXPECT_EQ(vertical, c.verticalGridLines);
    EXPECT_EQ(floorLine, c.floorLine);
  }
}

// The printed plan measures its rows from the upper edge by X4, as the placement window does,
// so that the two are not mirrored when X3 and X4 differ.
TEST_F(CeilingReportTest, PlanRowsFromTheUpperEdgeByX4) {
  m_state.Diffuser_X3 = 1;
  m_state.Diffuser_X4 = 4;
  RecordingPrintJob& job = Print(CeilingSeries::RA5);
  std::vector<platform::Rect> circles;
  for (const RecordedCall& call : job.Page().CallsOf(CallKind::Ellipse))
    circles.push_back(call.rect);
  ASSERT_EQ(circles.size(), 2u);
  // Centres (1188, 3400 + 4 · 216) and (1836, same), radius 0.15 · 216 = 32.4 px.
  EXPECT_EQ(circles[0], (platform::Rect{1155, 4231, 1220, 4296}));
  EXPECT_EQ(circles[1], (platform::Rect{1803, 4231, 1868, 4296}));
}

TEST_F(CeilingReportTest, AMissingSoundDatabaseAbortsThePage) {
  std::filesystem::remove(m_folder.File("UB5lp.sqlite"));
  RecordingPrintJob& job = m_services->QueuePrintJob(kW, kH);
  PrintCeilingReport(m_state, CeilingSeries::RA5);
  EXPECT_TRUE(job.Aborted());
  ASSERT_EQ(m_services->ErrorBoxes().size(), 1u);
  EXPECT_NE(m_services->ErrorBoxes()[0].find("UB5lp.sqlite"), std::string::npos)
      << m_services->ErrorBoxes()[0];
}

TEST_F(CeilingReportTest, CancelPrintsNothing) {
  m_services->QueuePrintCancel();
  PrintCeilingReport(m_state, CeilingSeries::RE1);
  EXPECT_EQ(m_services->PrintDialogs(), 1);
  EXPECT_TRUE(m_services->ErrorBoxes().empty());
}

// The values a damaged project file can hold, in every stored field the page reads: no text on
// the page, the section's and the plan's included, shows "inf", "nan" or a 39-digit number.
TEST_F(CeilingReportTest, ExtremeStoredValuesShowNoAbsurdNumber) {
  const air_testing::QuietFloatingPoint quiet;
  float ProjectState::*const fields[] = {
      &ProjectState::Room_AllowedVelocity,
      &ProjectState::Room_Temperature,
      &ProjectState::Supply_TemperatureK,
      &ProjectState::Room_Height,
      &ProjectState::Room_OccupiedZoneHeight,
      &ProjectState::Diffuser_FlowPerDiffuser,
      &ProjectState::Diffuser_X1,
      &ProjectState::Diffuser_X3,
      &ProjectState::Diffuser_dl,
      &ProjectState::Diffuser_db,
      &ProjectState::Diffuser_Opening,
      &ProjectState::Criteria_SoundIncrease,
  };
  const ProjectState base = m_state;
  for (CeilingSeries series : {CeilingSeries::RA5, CeilingSeries::RE1, CeilingSeries::DA1}) {
    for (float ProjectState::*field : fields) {
      for (const float v : air_testing::kExtremeFloats) {
        m_state = base;
        if (series != CeilingSeries::RA5) UseRegister(series);
        m_state.*field = v;
        platform::RecordingCanvas canvas(kW, kH, 600);
        report::ReportPage page(canvas, kW, kH);
        ASSERT_TRUE(DrawCeilingReport(page, m_state, series));
        for (const std::string& text : canvas.Texts()) {
          EXPECT_FALSE(air_testing::ShowsAbsurdNumber(text)) << v << ": " << text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace ceiling_report_test
}  // namespace mur5::ceiling
