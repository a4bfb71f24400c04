// The slot diffuser report on a recording job of 4800 × 6800 device pixels, over the slot
// fixture tables. The places were worked out by hand from the page fractions: x 0.09 W = 432,
// 0.43 W = 2064, 0.61 W = 2928, 0.86 W = 4128; y 0.16 H = 1088, 0.18 H = 1224, 0.27 H = 1836,
// 0.29 H = 1972, 0.47 H = 3196, 0.49 H = 3332, 0.73 H = 4964, 0.75 H = 5100, 0.9 H = 6120,
// 0.92 H = 6256; heading font 0.02 W = 96, lines 0.013 W = 62 (heating results 0.015 W = 72),
// legend 0.012 W = 57.
#include "design/slot/slot_report.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <optional>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "design/report/report_test_fixture.h"
#include "design/slot/slot_test_fixture.h"
#include "design/slot/slot_types.h"
#include "design/sound/sound_text.h"
#include "platform/testing/extreme_values.h"

namespace mur5::slot {
namespace slot_report_test {
namespace {

using platform::CallKind;
using platform::RecordedCall;
using platform::RecordingPrintJob;

constexpr int kW = report::kReportTestWidth;
constexpr int kH = report::kReportTestHeight;

class SlotReportTest : public report::ReportTest {
 protected:
  void SetUp() override {
    report::ReportTest::SetUp();
    WriteSlotTables(m_folder.Path());
    m_state = SlotDesign();
    m_state.Project_Name = "Офис";
    m_state.Air_Flow = 120;
    m_state.Room_AllowedSoundLevel = 35;
    m_state.SlotDiffuser_X2 = 8;
  }

  RecordingPrintJob& Print(int width = kW, int height = kH) {
    RecordingPrintJob& job = m_services->QueuePrintJob(width, height);
    PrintSlotReport(m_state);
    EXPECT_TRUE(job.Ended());
    EXPECT_TRUE(m_services->ErrorBoxes().empty());
    return job;
  }

  // The lines of the results block, after its heading.
  static std::vector<std::string> ResultLines(const RecordingPrintJob& job) {
    std::vector<std::string> lines;
    bool in = false;
    for (const RecordedCall& c : job.Page().CallsOf(CallKind::Text)) {
      if (in && c.points[0].x == 2064) lines.push_back(c.text);
      in = in || c.text.starts_with("Результаты расчета");
    }
    return lines;
  }
};

// Each mode's page: every block at its place, the supply text of the mode, the results in the
// font of their case, and no text off the page or over another.
TEST_F(SlotReportTest, EveryBlockStandsAtItsPlaceInEveryMode) {
  struct Case {
    int line;
    int mode;
    std::function<void(ProjectState&)> edit;
    const char* supply;
    int resultFont;
  };
  auto warm = [](ProjectState& s) { s.Supply_TemperatureK = 303; };
  const Case cases[] = {
      {__LINE__, kSlotCoolOneSide, [](ProjectState&) {}, "Приток : Охлаждение - В одну сторону",
       62},
      {__LINE__, kSlotCoolTwoSides, [](ProjectState& s) { s.SlotDiffuser_SlotCountIndex = 1; },
       "Приток : Охлаждение - В две стороны", 62},
      {__LINE__, kSlotCoolOpposite, [](ProjectState&) {},
       "Приток : Охлаждение - В противоположные стороны", 62},
      {__LINE__, kSlotCoolWall, [](ProjectState& s) { s.SlotDiffuser_MountHeight = 2.8f; },
       "Приток : Охлаждение - Стена", 62},
      {__LINE__, kSlotHeatVertical, warm, "Приток : Отопление - Вертикально", 72},
      {__LINE__, kSlotHeatTwoSides,
       [&](ProjectState& s) { warm(s), s.SlotDiffuser_SlotCountIndex = 1; },
       "Приток : Отопление - В две стороны ( 60° )", 72},
      {__LINE__, kSlotHeatOpposite, warm, "Приток : Отопление - В противоположные стороны ( 60° )",
       72},
      {__LINE__, kSlotHeatWall,
       [&](ProjectState& s) { warm(s), s.SlotDiffuser_MountHeight = 2.5f; },
       "Приток : Отопление - Стена", 72},
      {__LINE__, kSlotCoolUnequal, [](ProjectState&) {},
       "Приток : Охлаждение - 2/3 влево + 1/3 вправо", 62},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    m_state.SlotDiffuser_Mode = c.mode;
    ProjectState saved = m_state;
    c.edit(m_state);
    const RecordingPrintJob& job = Print();
    const platform::RecordingCanvas& page = job.Page();
    report::ExpectTextsAt(
        page,
        {
            {"Воздухораспределение :", 432, 1088, 96},
            {"Размещение диффузоров :", 432, 3196, 96},
            {"Обозначения :", 2928, 3196, 96},
            {"Помещение :", 4128, 1088, 96},
            {"высота = 3.0м", 4128, 1224, 62},
            {"Размещение :", 4128, 1836, 96},
            {"Критерии для расчета :", 432, 4964, 96},
            {"Оптимальная температура помещения : 22.0°C", 432, 5100, 62},
            {"Диффузор :", 432, 6120, 96},
            {"Тип воздухораспределителя : " +
                 SlotCountLabels(m_state.SlotDiffuser_Type)[m_state.SlotDiffuser_SlotCountIndex],
             2064, 5100, c.resultFont},
        });
    // The longest supply texts are set a little smaller to end before the results.
    const RecordedCall* supply = page.FindText(c.supply);
    ASSERT_NE(supply, nullptr);
    EXPECT_EQ(supply->points[0], (platform::Point{432, 6256}));
    report::ExpectTextsInsideAndApart(page);
    m_state = saved;
  }
}

// The legend: twelve symbols 0.01 H apart from 0.49 H, "Размещение :" 0.02 H below the last at
// 0.62 H and the placement symbols after it to 0.70 H. (The first, longest line is set smaller
// to end on the page.)
// On a page wider than tall the section of every kind of drawing, the numbers below its floor
// included, stays above "Размещение диффузоров :" at 0.47 H.
TEST_F(SlotReportTest, SectionEndsAboveThePlanHeadingOnAWidePage) {
  const ProjectState design = m_state;
  for (int mode : {0, 3, 4, 8}) {
    SCOPED_TRACE(mode);
    m_state = design;
    m_state.SlotDiffuser_Mode = mode;
    if (mode == 3) m_state.SlotDiffuser_MountHeight = 2.8f;
    if (mode == 4) m_state.Supply_TemperatureK = 303;
    const platform::RecordingCanvas& page = Print(kH, kW).Page();
    const RecordedCall* plan = page.FindText("Размещение диффузоров :");
    ASSERT_NE(plan, nullptr);
    const int lowest = report::ReportLowestBetween(page, report::kReportSectionHeading, plan->text);
    EXPECT_GT(lowest, plan->points[0].y / 2);
    EXPECT_LT(lowest, plan->points[0].y);
  }
}

TEST_F(SlotReportTest, LegendLinesStandAtTheirPlaces) {
  const platform::RecordingCanvas& page = Print().Page();
  const RecordedCall* first =
      page.FindText("Vol   [ л/с м ] :   Расход воздуха через воздухораспределитель на 1 м длины");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->points[0], (platform::Point{2928, 3332}));
  report::ExpectTextsAt(
      page,
      {{"dpt   [ Пa ] :   Потери давления в диффузоре", 2928, 3332 + 11 * 68, 57},
       {"Размещение :", 2928, 3332 + 13 * 68, 57},
       {"nb   [  ] :   Количество диффузоров вдоль короткой стены", 2928, 3332 + 21 * 68, 57}});
}

// The room block puts the height first; the placement block holds the ceiling fields in a
// ceiling mode and the wall fields, with the mounting height, in a wall mode; the diffuser
// block adds the jet angle in the wall modes.
TEST_F(SlotReportTest, RoomPlacementAndDiffuserBlocks) {
  std::vector<std::string> texts = Print().Page().Texts();
  auto after = [&](const std::string& heading, size_t n) {
    const auto at = std::ranges::find(texts, heading);
    EXPECT_NE(at, texts.end()) << heading;
    return std::vector<std::string>(at + 1, at + 1 + static_cast<long>(n));
  };
  EXPECT_EQ(after("Помещение :", 5),
            (std::vector<std::string>{"высота = 3.0м", "длина = 10.0м", "ширина = 6.0м",
                                      "площадь пола = 60.0м2", "объем = 180.0м3"}));
  // The plan's own labels come before the placement block; its heading is the second one.
  const auto second =
      std::find(std::ranges::find(texts, "Размещение :") + 1, texts.end(), "Размещение :");
  ASSERT_NE(second, texts.end());
  EXPECT_EQ(std::vector<std::string>(second + 1, second + 9),
            (std::vector<std::string>{"dl = 2.00м", "db = 1.00м", "X1 = 2.00м", "X2 = 8.00м",
                                      "X3 = 1.00м", "X4 = 0.00м", "nl = 1", "nb = 1"}));
  EXPECT_EQ(after("Диффузор :", 2),
            (std::vector<std::string>{"Приток : Охлаждение - В одну сторону", "длина = 1.0м"}));

  m_state.SlotDiffuser_Mode = kSlotCoolWall;
  m_state.SlotDiffuser_MountHeight = 2.5f;
  m_state.SlotDiffuser_JetAngle = 12;
  texts = Print().Page().Texts();
  const auto wallBlock =
      std::find(std::ranges::find(texts, "Размещение :") + 1, texts.end(), "Размещение :");
  ASSERT_NE(wallBlock, texts.end());
  EXPECT_EQ(std::vector<std::string>(wallBlock + 1, wallBlock + 6),
            (std::vector<std::string>{"db = 1.00м", "X3 = 1.00м", "X4 = 0.00м", "nb = 1",
                                      "высота установки = 2.5м"}));
  EXPECT_EQ(after("Диффузор :", 3), (std::vector<std::string>{"Приток : Охлаждение - Стена",
                                                              "длина = 1.0м", "угол = 12°"}));
}

// The results of each case, line by line after the type and the flow: which readings the mode
// prints and in which words, the case of the temperatures, the pressure drop and the sound.
// Each expected text is the beginning of its line; the values come from the results routines.
TEST_F(SlotReportTest, ResultLinesOfEachCase) {
  const std::string zoneWall = "Скорость воздуха у стены на уровне обслуживаемой зоны ( L=";
  const std::string floorWall = "Скорость воздуха у стены на уровне пола ( L=";
  const std::string ratio = "Относительный температурный перепад на расстоянии ";
  const std::string dpt = "Потери давления в воздухораспределителе ( Рег=100% ) : dpt = ";
  const std::string inc = "Уровень шума, излучаемого вентилятором и воздуховодами : inc = 3.0дБ";
  const std::string power = "Уровень звуковой мощности, создаваемый диффузором :";
  const std::vector<std::string> sound = {
      power,       "LW63 = ",
      "LW2000 = ", "Уровень звукового давления в помещении на расстоянии 1.8м :",
      "Lp63 = ",   "Lp2000 = "};
  auto with = [](std::vector<std::string> lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
  };
  struct Case {
    int line;
    std::function<void(ProjectState&)> edit;
    const char* heading;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // One diffuser 1.5 m from the left wall, 2.5 m from the right: the farther wall, X2.
      {__LINE__,
       [](ProjectState& s) {
         s.Room_Length = 4, s.SlotDiffuser_X1 = 1.5f, s.SlotDiffuser_X2 = 2.5f;
       },
       "Результаты расчета для охлаждения :",
       with({zoneWall + "3.7м ) : vL", floorWall + "5.5м ) : vL",
             ratio + "L=X2+H1 ( L=3.7м ) : dtL/dtz = ", ratio + "L=X2+H ( L=5.5м ) : dtL/dtz = ",
             dpt},
            sound)},
      // Two diffusers in mode 0: between them only.
      {__LINE__, [](ProjectState& s) { s.SlotDiffuser_nl = 2, s.SlotDiffuser_X2 = 6; },
       "Результаты расчета для охлаждения :",
       with({"Скорость воздуха между диффузорами на расстоянии H1 ( H1=1.2м ) :   vH1",
             ratio + "L=dl/2+H1 ( L=2.2м ) :   dtL/dtz = ", dpt},
            sound)},
      // Mode 1 at equal distances: the nearer wall is the right one.
      {__LINE__,
       [](ProjectState& s) {
         s.SlotDiffuser_Mode = kSlotCoolTwoSides, s.SlotDiffuser_SlotCountIndex = 1;
         s.SlotDiffuser_X1 = 5, s.SlotDiffuser_X2 = 5;
       },
       "Результаты расчета для охлаждения :",
       with({zoneWall + "6.2м ) : vL", floorWall + "8.0м ) : vL",
             ratio + "L=X2+H1 ( L=6.2м ) : dtL/dtz = ", ratio + "L=X2+H ( L=8.0м ) : dtL/dtz = ",
             dpt},
            sound)},
      // Mode 3, 0.2925 m below the ceiling: the attached jet at the far wall, each velocity
      // with its ratio.
      {__LINE__,
       [](ProjectState& s) {
         s.SlotDiffuser_Mode = kSlotCoolWall, s.SlotDiffuser_MountHeight = 2.7f;
       },
       "Результаты расчета для охлаждения :",
       with({zoneWall + "11.2м ) : vL", ratio + "L( L=11.2м ) :   dtL/dtz = ",
             floorWall + "13.0м ) : vL", ratio + "L( L=13.0м ) :   dtL/dtz = ", dpt},
            sound)},
      // The same with the supply air at room temperature: still the cooling lines, the jet's
      // own ratio and dtL = 0.
      {__LINE__,
       [](ProjectState& s) {
         s.SlotDiffuser_Mode = kSlotCoolWall, s.SlotDiffuser_MountHeight = 2.7f;
         s.Supply_TemperatureK = 295;
       },
       "Результаты расчета для охлаждения :",
       with({zoneWall + "11.2м ) : vL", ratio + "L( L=11.2м ) :   dtL/dtz = 0.100   dtL = 0.0K",
             floorWall + "13.0м ) : vL", ratio + "L( L=13.0м ) :   dtL/dtz = 0.093   dtL = 0.0K",
             dpt},
            sound)},
      // A cooling mode with warmer supply air: the heating heading and no readings.
      {__LINE__, [](ProjectState& s) { s.Supply_TemperatureK = 303; },
       "Результаты расчета  для отопления :", with({dpt}, sound)},
      {__LINE__,
       [](ProjectState& s) {
         s.SlotDiffuser_Mode = kSlotHeatVertical, s.Supply_TemperatureK = 303;
       },
       "Результаты расчета  для отопления :",
       with({"Вертикальный выброс струи воздухораспределителя : h1 = ",
             "Максимальный выброс воздухораспределителя : h1max = ", dpt},
            sound)},
      // The fan's noise adds its line before the sound power.
      {__LINE__, [](ProjectState& s) { s.Criteria_SoundIncrease = 3, s.SlotDiffuser_nl = 2; },
       "Результаты расчета для охлаждения :",
       with({"Скорость воздуха между диффузорами на расстоянии H1 ( H1=1.2м ) :   vH1",
             ratio + "L=dl/2+H1 ( L=2.2м ) :   dtL/dtz = ", dpt, inc},
            sound)},
      // Mode 8 with the VE-15: its shares have no jet data; one line says so where the four
      // wall velocities would stand, the left wall's ratios follow.
      {__LINE__,
       [](ProjectState& s) {
         s.SlotDiffuser_Mode = kSlotCoolUnequal, s.SlotDiffuser_Type = kSlotSeriesVE15;
       },
       "Результаты расчета для охлаждения :",
       with({"vL не вычисляются : для VE-15 нет данных раздачи 2/3 налево + 1/3 направо",
             ratio + "L=X1+H1 ( L=", ratio + "L=X1+H ( L=", dpt},
            sound)},
      // The occupied zone 0.2 m below the ceiling diffusers: their power, and one line for the
      // room level.
      {__LINE__,
       [](ProjectState& s) { s.Room_OccupiedZoneHeight = 2.8f, s.SlotDiffuser_nl = 2; },
       "Результаты расчета для охлаждения :",
       {"Скорость воздуха между диффузорами на расстоянии H1 ( H1=0.2м ) :   vH1",
        ratio + "L=dl/2+H1 ( L=1.2м ) :   dtL/dtz = ", dpt, power,
        "LW63 = ", "LW2000 = ", std::string(mur5::sound::kListenerAtSourceLine)}},
      // 130 l/s through the diffuser lies beyond the pressure-drop and the sound tables.
      {__LINE__,
       [](ProjectState& s) { s.SlotDiffuser_FlowPerMetre = 130, s.SlotDiffuser_nl = 2; },
       "Результаты расчета для охлаждения :",
       {"Скорость воздуха между диффузорами на расстоянии H1 ( H1=1.2м ) :   vH1",
        ratio + "L=dl/2+H1 ( L=2.2м ) :   dtL/dtz = "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState saved = m_state;
    c.edit(m_state);
    const RecordingPrintJob& job = Print();
    m_state = saved;
    ASSERT_NE(job.Page().FindText(c.heading), nullptr);
    const std::vector<std::string> lines = ResultLines(job);
    ASSERT_EQ(lines.size(), c.lines.size() + 2);
    for (size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_TRUE(lines[i + 2].starts_with(c.lines[i])) << lines[i + 2] << "\n" << c.lines[i];
      EXPECT_EQ(lines[i + 2].find("nan"), std::string::npos) << lines[i + 2];
    }
  }
}

// A flow per metre no design gives, as a damaged file can hold it: the page's lines name it
// ("Vol = -340282346638528859811704183484516925440.0л/с м ( -infм3/час м )" was printed), no
// text of the page shows an absurd number, and the page is printed whole.
TEST_F(SlotReportTest, ExtremeFlowsPrintNoAbsurdNumber) {
  const air_testing::QuietFloatingPoint quiet;
  for (const float flow : {1e30f, FLT_MAX, -FLT_MAX}) {
    SCOPED_TRACE(flow);
    m_state.SlotDiffuser_FlowPerMetre = flow;
    const RecordingPrintJob& job = Print();
    for (const std::string& text : job.Page().Texts()) {
      EXPECT_FALSE(air_testing::ShowsAbsurdNumber(text)) << text;
    }
    EXPECT_NE(job.Page().FindText("Расход воздуха через диффузор : Vol не вычисляется"), nullptr);
  }
}

// An occupied zone of 10^30 m gave "( L=-1000000015047466219876688855040.0м )" in the H1 line;
// absurd spacings and heights gave their digits in the labels and the placement block.
TEST_F(SlotReportTest, ExtremePlacesPrintNoAbsurdNumber) {
  const air_testing::QuietFloatingPoint quiet;
  float ProjectState::*const fields[] = {
      &ProjectState::Room_OccupiedZoneHeight,  &ProjectState::SlotDiffuser_db,
      &ProjectState::SlotDiffuser_X3,          &ProjectState::SlotDiffuser_X4,
      &ProjectState::SlotDiffuser_MountHeight, &ProjectState::SlotDiffuser_JetAngle,
      &ProjectState::SlotDiffuser_Length};
  const ProjectState saved = m_state;
  for (const int mode : {0, 3, 8}) {
    for (float ProjectState::*const field : fields) {
      for (const float value : {1e30f, -1e30f, INFINITY}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << value);
        m_state = saved;
        m_state.SlotDiffuser_Mode = mode;
        m_state.*field = value;
        const RecordingPrintJob& job = Print();
        for (const std::string& text : job.Page().Texts()) {
          EXPECT_FALSE(air_testing::ShowsAbsurdNumber(text)) << text;
        }
      }
    }
  }
  m_state = saved;
}

// The rest height "hmax=" of the vertical warm jet, right of the room where the 0.04 W gap before
// the room block holds it, else inside the room against its right wall: in either place in its
// own font, never below the page's smallest, and a blank clear of the block at 0.86 W and of
// every other text (it was once squeezed to about 5 pt into the gap, to end on the block).
TEST_F(SlotReportTest, TheRestHeightLabelKeepsItsFontAndABlankToTheRoomBlock) {
  const struct {
    int line;
    float roomHeight, flow;
  } cases[] = {
      {__LINE__, 3, 20},    // "hmax=0.9": the fixture's room
      {__LINE__, 12, 20},   // "hmax=10.0" and more, in a tall room
      {__LINE__, 30, 100},  // the longest value, the highest room the tab takes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState saved = m_state;
    m_state.SlotDiffuser_Mode = kSlotHeatVertical;
    m_state.Supply_TemperatureK = 303;
    m_state.Room_Height = c.roomHeight;
    m_state.SlotDiffuser_FlowPerMetre = c.flow;
    const platform::RecordingCanvas& page = Print().Page();
    m_state = saved;
    std::optional<RecordedCall> label;
    int smallest = std::numeric_limits<int>::max();
    for (const RecordedCall& t : page.CallsOf(CallKind::Text)) {
      if (t.text.starts_with("hmax=")) {
        label = t;
      } else if (!t.text.empty()) {
        smallest = std::min(smallest, t.fontHeight);
      }
    }
    ASSERT_TRUE(label);
    EXPECT_GE(label->fontHeight, smallest) << label->text;
    const platform::Rect box = report::ReportTextBox(*label);
    EXPECT_LE(box.right + label->fontHeight / 2, 4128) << label->text;
    report::ExpectTextsInsideAndApart(page);
  }
}

// The lines follow each other 0.011 H apart (74.8 px), the sound headings 0.022 H below the line
// before; a line left out takes no room.
TEST_F(SlotReportTest, ResultLinesFollowTheRunningPosition) {
  std::vector<int> ys;
  bool in = false;
  for (const RecordedCall& c : Print().Page().CallsOf(CallKind::Text)) {
    if (in && c.points[0].x == 2064) ys.push_back(c.points[0].y);
    in = in || c.text.starts_with("Результаты расчета");
  }
  // Type, flow, two velocities, two ratios, the pressure drop, then the sound.
  EXPECT_EQ(ys, (std::vector<int>{5100, 5174, 5249, 5324, 5399, 5473, 5548, 5698, 5773, 5847, 5997,
                                  6072, 6147}));
}

TEST_F(SlotReportTest, CancelPrintsNothingAndChangesNothing) {
  m_services->QueuePrintCancel();
  const ProjectState before = m_state;
  PrintSlotReport(m_state);
  EXPECT_EQ(m_services->PrintDialogs(), 1);
  EXPECT_TRUE(m_services->ErrorBoxes().empty());
  EXPECT_EQ(m_state.SlotDiffuser_FaceWidth, before.SlotDiffuser_FaceWidth);
  EXPECT_EQ(m_state.SlotDiffuser_SlotWidth, before.SlotDiffuser_SlotWidth);
}

TEST_F(SlotReportTest, AMissingLogoBeginsNoJobAndSaysSo) {
  std::filesystem::remove(m_folder.File(report::kReportLogoFile));
  RecordingPrintJob& job = m_services->QueuePrintJob(kW, kH);
  PrintSlotReport(m_state);
  EXPECT_FALSE(job.Begun());
  EXPECT_TRUE(job.Page().Calls().empty());
  ASSERT_EQ(m_services->ErrorBoxes().size(), 1u);
  EXPECT_NE(m_services->ErrorBoxes()[0].find(report::kReportLogoFile), std::string::npos);
}

// A temperature table that cannot be read while the page is drawn aborts the job and says which
// file it was; the page is not printed.
TEST_F(SlotReportTest, AMissingTemperatureDatabaseAbortsThePageAndSaysSo) {
  std::filesystem::remove(m_folder.File("WFtq.sqlite"));
  RecordingPrintJob& job = m_services->QueuePrintJob(kW, kH);
  PrintSlotReport(m_state);
  EXPECT_TRUE(job.Aborted());
  ASSERT_EQ(m_services->ErrorBoxes().size(), 1u);
  EXPECT_NE(m_services->ErrorBoxes()[0].find("WFtq.sqlite"), std::string::npos)
      << m_services->ErrorBoxes()[0];
}

}  // namespace
}  // namespace slot_report_test
}  // namespace mur5::slot
