// The round slot diffuser report on a recording job of 4800 x 6800 device pixels, over one duct
// of RTB-13/5 diffusers (0.4 m, 3 m up) across a 10 × 6 × 3.5 m room at 22 °C with supply air
// 6 K colder, on a ramp pressure-drop table. The places were worked out by hand from the
// fractions of the page: the section 0.83 W = 3984 px wide (398.4 px per metre) from
// (432, 1360), the plan 0.45 W = 2160 px wide (216 px per metre) from (432, 3400), the lines
// of the running blocks on the 32-bit position, 74.8 px (0.011 H) apart.
#include "design/round_slot/round_slot_report.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "design/round_slot/round_slot_cooling_drawing.h"
#include "design/round_slot/round_slot_heating_drawing.h"
#include "design/round_slot/round_slot_plan.h"
#include "design/round_slot/round_slot_report_drawings.h"
#include "design/round_slot/round_slot_section_frame.h"
#include "design/report/report_test_fixture.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/extreme_values.h"

namespace mur5::round_slot {
namespace round_slot_report_test {
namespace {

using platform::CallKind;
using platform::RecordedCall;
using platform::RecordingPrintJob;

constexpr int kW = report::kReportTestWidth;
constexpr int kH = report::kReportTestHeight;

// The running lines of the criteria and results blocks: 0.751 H, then 0.011 H steps.
constexpr int kRunningY[] = {5106, 5181, 5256, 5331, 5405, 5480, 5555, 5630, 5705, 5779,
                             5854, 5929, 6004, 6079, 6153, 6228, 6303, 6378, 6453};

// Three ducts 3 m apart from 2 m: the two-sided drawings show the first two.
void UseThreeDucts(ProjectState& s) {
  s.DuctDiffuser_nl = 3;
  s.DuctDiffuser_X1 = 2;
  s.DuctDiffuser_X2 = 2;
  s.DuctDiffuser_dl = 3;
}

// A discharge mode with what its drawing needs: the larger size for the two-sided jets, warm
// supply air for heating.
void UseMode(ProjectState& s, int mode, bool threeDucts) {
  s.DuctDiffuser_Mode = mode;
  if (mode == 2) s.DuctDiffuser_SizeIndex = 5;
  if (mode == 4) s.Supply_TemperatureK = 303;
  if (threeDucts) UseThreeDucts(s);
}

class RoundSlotReportTest : public report::ReportTest {
 protected:
  void SetUp() override {
    report::ReportTest::SetUp();
    WriteLossTable(19);
    ProjectState& s = m_state;
    s.Project_Name = "Цех";
    s.Room_Length = 10;
    s.Room_Width = 6;
    s.Room_Height = 3.5f;
    s.Room_OccupiedZoneHeight = 1.8f;
    s.Room_Temperature = 22;
    s.Supply_TemperatureK = 289;
    s.Room_AllowedVelocity = 0.2f;
    s.Room_AllowedSoundLevel = 35;
    s.Air_RatePerArea = 5;
    s.Air_Flow = 300;
    s.Air_ChangeRate = 5.1f;
    s.Criteria_ReverberationTime = 1;
    s.DuctDiffuser_Mode = 0;
    s.DuctDiffuser_SizeIndex = 4;
    s.DuctDiffuser_FlowPerMetre = 100;
    s.DuctDiffuser_Length = 1.5f;
    s.DuctDiffuser_Diameter = 0.4f;
    s.DuctDiffuser_MountHeight = 3;
    s.DuctDiffuser_nl = 1;
    s.DuctDiffuser_nb = 2;
    s.DuctDiffuser_X1 = 5;
    s.DuctDiffuser_X2 = 5;
    s.DuctDiffuser_X3 = 1;
    s.DuctDiffuser_X4 = 2;
    s.DuctDiffuser_db = 3;
  }

  void WriteLossTable(int rows) {
    air_testing::WriteProductDatabase(
        m_folder.Path(), "RTB13dpt", {air_testing::RampTable("RTB13_dpt", rows, 14, 1, 0.1, 0.01)});
  }

  RecordingPrintJob& Print(int width = kW, int height = kH) {
    RecordingPrintJob& job = m_services->QueuePrintJob(width, height);
    EXPECT_TRUE(PrintRoundSlotReport(m_state));
    EXPECT_TRUE(job.Ended());
    EXPECT_TRUE(m_services->ErrorBoxes().empty());
    return job;
  }
};

TEST_F(RoundSlotReportTest, EveryBlockAtItsPlace) {
  // A whole information text, not 255 bytes of it: more than its line holds at the page's
  // smallest font, so it is cut there with "…".
  m_state.Project_Info = std::string(1023, 'x');
  RecordingPrintJob& job = Print();
  EXPECT_EQ(job.Title(), report::kResultReportTitle);
  const std::string cut = "Информация : " + std::string(168, 'x') + "…";  // 182 characters of 24 px
  EXPECT_NE(job.Page().FindText(cut), nullptr);
  report::ExpectTextsAt(
      job.Page(),
      {
          {"Проект : Цех", 432, 612, 72},
          {"Воздухораспределение :", 432, 1088, 96},
          {"Размещение диффузоров :", 432, 3196, 96},
          {"Обозначения :", 2928, 3196, 96},
          {"vH1   [ м/с ] :   Скорость воздуха на границе обслуживаемой зоны", 2928, 3740, 57},
          // 0.02 H below the last symbol, the placement symbols 0.01 H apart.
          {"Размещение :", 2928, 4148, 57},
          {"X1   [ м ] :   Расстояние от левой стены", 2928, 4216, 57},
          {"Помещение :", 432, 4964, 96},
          {"длина = 10.0м", 432, 5106, 67},
          {"площадь пола = 60.0м2", 432, 5331, 65},  // a blank before the criteria
          {"объем = 210.0м3", 432, 5406, 67},
          {"Размещение :", 432, 5712, 96},
          {"X1 = 5.00м", 432, 5848, 67},
          {"X4 = 2.00м", 432, 6072, 67},
          {"nl = 1", 432, 6147, 67},
          {"H = 3.0м", 432, 6446, 67},
          {"Критерии для расчета :", 1152, 4964, 96},
          {"Оптимальная температура помещения : 22.0°C", 1152, 5106, 67},
          {"Рабочая разность температур : -6.0°C", 1152, 5256, 67},
          {"Высота обслуживаемой зоны : 1.8м", 1152, 5929, 67},
          {"Диффузор :", 1152, 6120, 96},
          {"Приток : Охлаждение - с одной стороны влево", 1152, 6262, 67},
          {"диаметр = 0.4м", 1152, 6412, 67},
          {"угол поворота = 0°", 1152, 6487, 67},
          {"Результаты расчета для охлаждения :", 2688, 4964, 96},
          {"Тип воздухораспределителя : RTB-13/5", 2688, 5106, 67},
          // Set smaller to end at the page's edge.
          {"Расход воздуха через диффузор : Vol = 100.0л/с м   ( 360.0м3/час м )", 2688, 5181, 62},
      });
  // The legend: eleven symbols and eight placement symbols in every mode, the last at 0.69 H.
  const RecordedCall* last =
      job.Page().FindText("db   [ м ] :   Расстояние между решетками по ширине помещения");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->points[0].y, 4692);
  report::ExpectTextsInsideAndApart(job.Page());
}

TEST_F(RoundSlotReportTest, ResultLinesByModeTemperaturesAndStatus) {
  // Each line up to its value ("=" or "<"); the heading decides heating by the temperatures.
  auto label = [](const std::string& t) { return t.substr(0, t.find_first_of("=<")); };
  const std::vector<std::string> sound = {
      "Уровень звуковой мощности, создаваемый диффузором :",         "LW63 ", "LW500 ", "LW4000 ",
      "Уровень звукового давления в помещении на расстоянии 1.8м :", "Lp63 ", "Lp500 ", "Lp4000 "};
  const std::vector<std::string> plain = {
      "Скорость воздуха в струе на границе обслуживаемой зоны : vH1 ",
      "Скорость воздуха в струе на уровне пола : vH2 "};
  const std::vector<std::string> indented = {
      "   Скорость воздуха в струе на границе обслуживаемой зоны : vH1 ",
      "   Скорость воздуха в струе на уровне пола : vH2 "};
  const std::vector<std::string> drop = {"Скорость воздуха в воздуховоде : vd ",
                                         "Потери давления в воздухораспределителе : dpt "};
  auto join = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::vector<std::string> head = {"Тип воздухораспределителя : RTB-13/5",
                                         "Расход воздуха через диффузор : Vol "};
  const std::vector<std::string> head6 = {"Тип воздухораспределителя : RTB-13/6",
                                          "Расход воздуха через диффузор : Vol "};
  const std::vector<std::string> inc = {
      "Уровень шума, излучаемого вентилятором и воздуховодами : inc "};
  const std::string cooling = "Результаты расчета для охлаждения :";
  const std::string heating = "Результаты расчета  для отопления :";
  struct Case {
    int line;
    std::function<void(ProjectState&)> edit;
    int tableRows;
    std::string heading;
    std::vector<std::string> lines;
  } cases[] = {
      // Fourteen lines from 0.751 H without the sound increase.
      {__LINE__, [](ProjectState&) {}, 19, cooling, join({head, plain, drop, sound})},
      // Both sides of one duct, all nineteen lines down to 0.949 H.
      {__LINE__,
       [](ProjectState& s) {
         s.DuctDiffuser_Mode = 2;
         s.DuctDiffuser_SizeIndex = 5;
         s.Criteria_SoundIncrease = 3;
       },
       19, cooling,
       join({head6, {"Левая стена :"}, indented, {"Правая стена :"}, indented, drop, inc, sound})},
      // Three ducts: the second pair is the space one diffuser serves.
      {__LINE__,
       [](ProjectState& s) {
         s.DuctDiffuser_Mode = 3;
         UseThreeDucts(s);
       },
       19, cooling,
       join({head,
             {"Левая стена :"},
             indented,
             {"Пространство, обслуживаемое воздухораспределителем :"},
             indented,
             drop,
             sound})},
      // Ducts 4 cm apart: the inner jet has no point before the middle and says so in one
      // line; the left-wall jet keeps its lines.
      {__LINE__,
       [](ProjectState& s) {
         s.DuctDiffuser_Mode = 3;
         UseThreeDucts(s);
         s.DuctDiffuser_dl = 0.04f;
       },
       19, cooling,
       join({head,
             {"Левая стена :"},
             indented,
             {"Пространство, обслуживаемое воздухораспределителем :",
              "   vH1, vH2 не вычисляются : воздуховоды стоят слишком близко друг к другу"},
             drop,
             sound})},
      {__LINE__,
       [](ProjectState& s) {
         s.DuctDiffuser_Mode = 4;
         s.Supply_TemperatureK = 303;
       },
       19, heating,
       join({head,
             {"Вертикальный выброс струи воздухораспределителя : h1 ",
              "Максимальный выброс воздухораспределителя : h1max "},
             drop,
             sound})},
      // Warm air in a cooling mode: the heating heading and no jet line.
      {__LINE__, [](ProjectState& s) { s.Supply_TemperatureK = 303; }, 19, heating,
       join({head, drop, sound})},
      // Supply air as warm as the room counts as cooling, where mode 4 has no jet line.
      {__LINE__,
       [](ProjectState& s) {
         s.DuctDiffuser_Mode = 4;
         s.Supply_TemperatureK = 295;
       },
       19, cooling, join({head, drop, sound})},
      // A duct beyond the table: no vd and no dpt; the sound moves up two steps.
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_Diameter = 1; }, 19, cooling,
       join({head, plain, sound})},
      // A table short of its last row has no data for the last class.
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_Diameter = 0.85f; }, 18, cooling,
       join({head, plain, sound})},
      // 60 l/s per m and slot row is beyond the sound data: the block ends with dpt.
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_FlowPerMetre = 300; }, 19, cooling,
       join({head, plain, drop})},
  };
  const ProjectState design = m_state;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    m_state = design;
    WriteLossTable(c.tableRows);
    c.edit(m_state);
    RecordingPrintJob& job = Print();
    EXPECT_NE(job.Page().FindText(c.heading), nullptr);
    const std::vector<RecordedCall> lines = report::ReportResultLines(job.Page());
    ASSERT_EQ(lines.size(), c.lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(label(lines[i].text), c.lines[i]);
      EXPECT_EQ(lines[i].points[0], (platform::Point{2688, kRunningY[i]})) << lines[i].text;
    }
  }
}

TEST_F(RoundSlotReportTest, SectionInTheFrameOfItsMode) {
  // The zone's top lies at 1360 + 1394.4 − 1.8 · 398.4 = 2037.28; the three-duct section is
  // 6 m long and height-limited: 1536 px high, 2633.14 px wide, 438.86 px per metre.
  struct Case {
    int line;
    int mode;
    bool threeDucts;
    platform::Point occ;  // "occ=1.8": 0.005 W right of the room, 0.015 W (mode 2: 0.01 W) up
    int penWidth;         // of every line of the section
    bool whiteZone;       // the two-sided and opposite frames fill the zone white
    int ducts;
  } cases[] = {
      {__LINE__, 0, false, {4440, 1965}, 3, false, 1},
      {__LINE__, 1, false, {4440, 1965}, 3, false, 1},
      {__LINE__, 2, false, {4440, 1989}, 3, true, 1},
      // The opposite drawing takes the page's pen as it finds it, 1 pixel.
      {__LINE__, 3, false, {4440, 1965}, 1, true, 1},
      {__LINE__, 4, false, {4440, 1965}, 3, false, 1},
      // 1360 + 1536 − 1.8 · 438.86 = 2106.05.
      {__LINE__, 2, true, {3089, 2058}, 3, true, 2},
      {__LINE__, 3, true, {3089, 2034}, 1, true, 2},
  };
  const ProjectState design = m_state;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    m_state = design;
    UseMode(m_state, c.mode, c.threeDucts);
    const platform::RecordingCanvas& page = Print().Page();
    const RecordedCall* occ = page.FindText("occ=1.8");
    ASSERT_NE(occ, nullptr);
    EXPECT_EQ(occ->points[0], c.occ);
    EXPECT_EQ(occ->font.color, platform::colors::Red);
    EXPECT_EQ(occ->fontHeight, 81);
    // The section's lines lie above the plan heading at 0.47 H.
    int lines = 0;
    for (const RecordedCall& l : page.CallsOf(CallKind::Line)) {
      if (l.points[0].y >= 3196) continue;
      ++lines;
      EXPECT_EQ(l.pen.width, c.penWidth) << l.points[0].x << "," << l.points[0].y;
    }
    EXPECT_GT(lines, 20);
    int ducts = 0;
    for (const RecordedCall& e : page.CallsOf(CallKind::Ellipse)) {
      ducts += 1;
      EXPECT_EQ(e.pen.width, c.penWidth);
    }
    EXPECT_EQ(ducts, c.ducts);
    bool whiteZone = false;
    for (const RecordedCall& f : page.CallsOf(CallKind::FillRect)) {
      whiteZone |= f.rect.bottom == 2754 && f.rect.top > 1360 && f.rect.left > 432;
    }
    EXPECT_EQ(whiteZone, c.whiteZone && !c.threeDucts);
    const RecordedCall* note =
        page.FindText("Результаты расчета приведены для первых двух воздуховодов !");
    EXPECT_EQ(note != nullptr, c.threeDucts);
    if (note != nullptr) {
      EXPECT_EQ(note->points[0], (platform::Point{432, 1240}));  // 0.025 W above the room
      EXPECT_EQ(note->font.color, platform::colors::Maroon);
    }
  }
}

TEST_F(RoundSlotReportTest, SectionEndsAboveThePlanHeadingOnAWidePage) {
  // A page wider than tall, and a room higher than long: the section, its numbers below the
  // floor included, stays above "Размещение диффузоров :" at 0.47 H.
  struct Case {
    int line;
    int mode;
    bool threeDucts;
    float length, height;
    int pageWidth, pageHeight;
  } cases[] = {
      {__LINE__, 1, false, 10, 3.5f, kH, kW},
      {__LINE__, 2, true, 10, 3.5f, kH, kW},
      {__LINE__, 4, false, 3, 10, kH, kW},
      {__LINE__, 3, false, 3, 10, kW, kH},
  };
  const ProjectState design = m_state;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    m_state = design;
    UseMode(m_state, c.mode, c.threeDucts);
    m_state.Room_Length = c.length;
    m_state.Room_Height = c.height;
    if (c.length < 5) m_state.DuctDiffuser_X1 = m_state.DuctDiffuser_X2 = 1.5f;
    const platform::RecordingCanvas& page = Print(c.pageWidth, c.pageHeight).Page();
    const RecordedCall* plan = page.FindText("Размещение диффузоров :");
    ASSERT_NE(plan, nullptr);
    const int lowest = report::ReportLowestBetween(page, report::kReportSectionHeading, plan->text);
    EXPECT_GT(lowest, plan->points[0].y / 2);
    EXPECT_LT(lowest, plan->points[0].y);
  }
}

TEST_F(RoundSlotReportTest, WholePagesOfBothFrameVariants) {
  EXPECT_TRUE(air_testing::MatchesReference(
      Print().Page().Dump(), "design/round_slot/testdata/round_slot_report_mode1.ref"));
  m_state.DuctDiffuser_Mode = 2;
  m_state.DuctDiffuser_SizeIndex = 5;
  UseThreeDucts(m_state);
  EXPECT_TRUE(air_testing::MatchesReference(
      Print().Page().Dump(), "design/round_slot/testdata/round_slot_report_mode2.ref"));
}

TEST_F(RoundSlotReportTest, PlanPlacesTheDiffusersFromTheUpperEdge) {
  const platform::RecordingCanvas& page = Print().Page();
  std::vector<platform::Rect> ducts, diffusers;
  for (const RecordedCall& r : page.CallsOf(CallKind::Rectangle)) {
    EXPECT_EQ(r.pen.color, platform::colors::Black);
    EXPECT_EQ(r.pen.width, 3);
    if (r.brush.color == kPrintedDuctFill) ducts.push_back(r.rect);
    if (r.brush.color == platform::colors::White) diffusers.push_back(r.rect);
  }
  // The duct 0.4 m wide round 5 m across the whole plan, 1296 px high.
  EXPECT_EQ(ducts, (std::vector<platform::Rect>{{1468, 3400, 1555, 4696}}));
  // Centres X4 = 2 m and 2 + db = 5 m below the upper edge, each 1.5 m long.
  EXPECT_EQ(diffusers,
            (std::vector<platform::Rect>{{1468, 3670, 1555, 3994}, {1468, 4318, 1555, 4642}}));
  // Five slot rows per diffuser, the middle one on the axis, 0.1 m short of each end.
  int rows = 0;
  for (const RecordedCall& l : page.CallsOf(CallKind::Line)) {
    if (l.pen.color != platform::colors::Black || l.points[0].y < 3400) continue;
    ++rows;
    if (l.points[0].x == 1512 && l.points[0].y == 3691) {
      EXPECT_EQ(l.points[1].y, 3972);
    }
  }
  EXPECT_EQ(rows, 10);
}

TEST_F(RoundSlotReportTest, PlanGridStepsAlongTheLength) {
  struct Case {
    int line;
    float length;
    int inner;  // vertical grid lines inside the plan
    const char* number;
    bool shown;
  } cases[] = {
      {__LINE__, 39, 19, "38", true},    // 2 m
      {__LINE__, 39.9f, 7, "38", true},  // stored above 39.9: 5 m, numbers still every 2 m
      {__LINE__, 40, 7, "40", true},     // the eighth on the right wall
      {__LINE__, 50, 9, "50", true},     // numbers every 10 m
      {__LINE__, 50, 9, "48", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    m_state.Room_Length = c.length;
    const platform::RecordingCanvas& page = Print().Page();
    int inner = 0;
    for (const RecordedCall& l : page.CallsOf(CallKind::Line)) {
      inner += l.pen.color == platform::colors::Maroon && l.points[0].y == 3400 &&
               l.points[0].x == l.points[1].x && l.points[0].x > 432 && l.points[0].x < 2591;
    }
    EXPECT_EQ(inner, c.inner);
    bool found = false;
    for (const RecordedCall& t : page.CallsOf(CallKind::Text)) {
      found |= t.text == c.number && t.points[0].y > 3400;  // under the plan
    }
    EXPECT_EQ(found, c.shown);
  }
}

// The page's section and plan leave the slot geometry and the last jet point that the window's
// leave, in every mode; printing writes none of them into the design.
TEST_F(RoundSlotReportTest, ThePagesScratchValuesAreTheWindowsAndPrintingWritesNone) {
  using Drawing = std::optional<platform::FailedCheck> (*)(
      section::SectionTarget&, const ProjectState&, RoundSlotPictureCases&);
  const Drawing drawings[] = {Calculate_CoolingOneLeft, Calculate_CoolingOneRight,
                              Calculate_CoolingTwo, Calculate_CoolingAlternate,
                              Calculate_HeatingVertical};
  const ProjectState design = m_state;
  for (int mode = 0; mode <= 4; ++mode) {
    SCOPED_TRACE(mode);
    ProjectState screen = design;
    screen.DuctDiffuser_Mode = mode;
    if (mode == 2) screen.DuctDiffuser_SizeIndex = 5;
    if (mode == 4) screen.Supply_TemperatureK = 303;
    m_state = screen;
    Print();
    EXPECT_EQ(m_state.DuctDiffuser_Radius, screen.DuctDiffuser_Radius);
    EXPECT_EQ(m_state.DuctDiffuser_JetX, screen.DuctDiffuser_JetX);
    ProjectState printed = screen;
    platform::RecordingCanvas sheet(kW, kH, 600);
    report::ReportPage page(sheet, kW, kH);
    StoreRoundSlotPictureCases(printed, DrawPrintedRoundSlotSection(page, printed));
    StoreRoundSlotPictureCases(printed, DrawPrintedRoundSlotPlan(page, printed));
    platform::RecordingCanvas picture(890, 506);
    section::SectionTarget target{picture, ScreenRoundSlotSectionStyle(890, 506), {}};
    RoundSlotPictureCases cases;
    drawings[mode](target, screen, cases);
    StoreRoundSlotPictureCases(screen, cases);
    platform::RecordingCanvas plan(900, 543);
    DrawRoundSlotPlan(plan, screen, cases);
    StoreRoundSlotPictureCases(screen, cases);
    EXPECT_EQ(printed.DuctDiffuser_Radius, screen.DuctDiffuser_Radius);
    EXPECT_EQ(printed.DuctDiffuser_SlotAngle, screen.DuctDiffuser_SlotAngle);
    EXPECT_EQ(printed.DuctDiffuser_SpreadAngle, screen.DuctDiffuser_SpreadAngle);
    EXPECT_EQ(printed.DuctDiffuser_JetX, screen.DuctDiffuser_JetX);
    EXPECT_EQ(printed.DuctDiffuser_JetY, screen.DuctDiffuser_JetY);
    // The last slot row, on the far side of the axis.
    EXPECT_FLOAT_EQ(printed.DuctDiffuser_JetX, -0.2f * std::sin(screen.DuctDiffuser_SpreadAngle));
  }
}

// A mode from a damaged file: the headings stand, with no section, no plan, no placement
// values and no mode line; the diffuser block keeps its other lines at their places.
TEST_F(RoundSlotReportTest, ModeOutsideTheFiveLeavesTheDrawingsOut) {
  m_state.DuctDiffuser_Mode = 5;
  const platform::RecordingCanvas& page = Print().Page();
  EXPECT_TRUE(page.CallsOf(CallKind::Ellipse).empty());
  EXPECT_TRUE(page.CallsOf(CallKind::Rectangle).empty());
  EXPECT_TRUE(page.CallsOf(CallKind::Line).empty());
  EXPECT_EQ(page.FindText("X1 = 5.00м"), nullptr);
  for (const std::string& text : page.Texts()) EXPECT_FALSE(text.starts_with("Приток")) << text;
  report::ExpectTextsAt(page, {
                                  {"Размещение диффузоров :", 432, 3196, 96},
                                  {"Размещение :", 432, 5712, 96},
                                  {"длина = 1.5м", 1152, 6337, 67},
                                  {"угол поворота = 0°", 1152, 6487, 67},
                              });
}

TEST_F(RoundSlotReportTest, PrintingTwiceGivesTheSamePage) {
  m_state.DuctDiffuser_Mode = 4;
  m_state.Supply_TemperatureK = 303;
  const std::string first = Print().Page().Dump();
  EXPECT_EQ(Print().Page().Dump(), first);
}

// The pressure-drop database is read inside the job: without it the job is aborted and only
// then is the error shown, once; nothing of the body is drawn.
TEST_F(RoundSlotReportTest, MissingDatabaseAbortsTheJobThenReports) {
  std::filesystem::remove(m_folder.File("RTB13dpt.sqlite"));
  RecordingPrintJob& job = m_services->QueuePrintJob(kW, kH);
  EXPECT_TRUE(PrintRoundSlotReport(m_state));
  EXPECT_TRUE(job.Aborted());
  ASSERT_EQ(m_services->ErrorBoxes().size(), 1u);
  EXPECT_NE(m_services->ErrorBoxes()[0].find("RTB13dpt"), std::string::npos);
  EXPECT_EQ(job.Page().FindText(report::kReportSectionHeading), nullptr);
  EXPECT_TRUE(job.Page().CallsOf(CallKind::Ellipse).empty());
}

// The logo is loaded before the job begins: without it nothing is begun and its error is shown
// once; Cancel prints nothing and shows nothing, whatever the logo.
TEST_F(RoundSlotReportTest, MissingLogoBeginsNoJobAndCancelPrintsNothing) {
  std::filesystem::remove(m_folder.File(report::kReportLogoFile));
  const ProjectState before = m_state;
  m_services->QueuePrintCancel();
  EXPECT_FALSE(PrintRoundSlotReport(m_state));
  EXPECT_TRUE(m_services->ErrorBoxes().empty());

  RecordingPrintJob& job = m_services->QueuePrintJob(kW, kH);
  EXPECT_TRUE(PrintRoundSlotReport(m_state));
  EXPECT_FALSE(job.Begun());
  EXPECT_TRUE(job.Page().Calls().empty());
  ASSERT_EQ(m_services->ErrorBoxes().size(), 1u);
  EXPECT_NE(m_services->ErrorBoxes()[0].find(report::kReportLogoFile), std::string::npos);
  EXPECT_EQ(m_state.DuctDiffuser_Radius, before.DuctDiffuser_Radius);  // nothing drawn
}

// A flow per metre no design gives, as a damaged file can hold it: the page's lines name it,
// no text of the page shows an absurd number, and the page is printed whole.
TEST_F(RoundSlotReportTest, ExtremeFlowsPrintNoAbsurdNumber) {
  const air_testing::QuietFloatingPoint quiet;
  for (const float flow : {1e30f, FLT_MAX, -FLT_MAX}) {
    SCOPED_TRACE(flow);
    m_state.DuctDiffuser_FlowPerMetre = flow;
    const platform::RecordingCanvas& page = Print().Page();
    for (const std::string& text : page.Texts()) {
      EXPECT_FALSE(air_testing::ShowsAbsurdNumber(text)) << text;
    }
    EXPECT_NE(page.FindText("Расход воздуха через диффузор : Vol не вычисляется"), nullptr);
  }
}

// An absurd sound increase, placement or diffuser ("X1 = 1000000015047466219876688855040.00м"):
// the page names what it cannot show and shows no absurd number.
TEST_F(RoundSlotReportTest, ExtremeStoredValuesPrintNoAbsurdNumber) {
  const air_testing::QuietFloatingPoint quiet;
  float ProjectState::*const fields[] = {
      &ProjectState::Criteria_SoundIncrease, &ProjectState::DuctDiffuser_X1,
      &ProjectState::DuctDiffuser_X4,        &ProjectState::DuctDiffuser_db,
      &ProjectState::DuctDiffuser_Length,    &ProjectState::DuctDiffuser_Angle};
  const ProjectState saved = m_state;
  for (float ProjectState::*const field : fields) {
    for (const float value : {1e6f, 1e30f, INFINITY}) {
      SCOPED_TRACE(value);
      m_state = saved;
      m_state.*field = value;
      const platform::RecordingCanvas& page = Print().Page();
      for (const std::string& text : page.Texts()) {
        EXPECT_FALSE(air_testing::ShowsAbsurdNumber(text)) << text;
      }
    }
  }
  m_state = saved;
}

}  // namespace
}  // namespace round_slot_report_test
}  // namespace mur5::round_slot
