// The report blocks on a recording page of 4800 x 6800 device pixels, at the
// places of the grille report and of another report. The pixels were worked out
// by hand: a fixed line at trunc(fraction · H), a running line on the 32-bit
// float position advanced by step · H (the fifth criteria line lands at 5405
// where the fixed 0.795 H is 5406).
#include "design/report/report_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/recording_canvas.h"
#include "platform/core/text.h"

namespace mur5::report {
namespace report_blocks_test {
namespace {

using platform::CallKind;
using platform::RecordedCall;

constexpr int kW = 4800;
constexpr int kH = 6800;

struct TextAt {
  std::string text;
  int x, y, height;
};

class ReportBlocksTest : public ::testing::Test {
 protected:
  void ExpectTexts(const std::vector<TextAt>& expected) {
    const std::vector<RecordedCall> texts = m_canvas.CallsOf(CallKind::Text);
    ASSERT_EQ(texts.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(expected[i].text);
      EXPECT_EQ(texts[i].text, expected[i].text);
      EXPECT_EQ(texts[i].points[0], (platform::Point{expected[i].x, expected[i].y}));
      EXPECT_EQ(texts[i].fontHeight, expected[i].height);
      EXPECT_EQ(texts[i].font.color, platform::colors::Black);
    }
  }
  // The line calls drawn with `pen`, as "x1,y1 x2,y2".
  std::vector<std::string> LinesWith(const platform::Pen& pen) const {
    std::vector<std::string> out;
    for (const RecordedCall& c : m_canvas.CallsOf(CallKind::Line)) {
      if (c.pen.color == pen.color && c.pen.width == pen.width && c.pen.style == pen.style) {
        out.push_back(std::to_string(c.points[0].x) + "," + std::to_string(c.points[0].y) + " " +
                      std::to_string(c.points[1].x) + "," + std::to_string(c.points[1].y));
      }
    }
    return out;
  }
  std::vector<std::string> Texts() const { return m_canvas.Texts(); }
  // Grid lines across the length (vertical ones).
  size_t VerticalGridLines() const {
    size_t n = 0;
    for (const RecordedCall& c : m_canvas.CallsOf(CallKind::Line)) {
      n += c.pen.color == kGridColor && c.pen.width == 3 && c.points[0].x == c.points[1].x;
    }
    return n;
  }
  static constexpr platform::Color kGridColor = platform::colors::Gray;

  platform::RecordingCanvas m_canvas{kW, kH, 600};
  ReportPage m_page{m_canvas, kW, kH};
};

const platform::Pen kGrid{platform::colors::Gray, 3, platform::PenStyle::Solid};
const platform::Pen kOutline{platform::colors::Gray, 4, platform::PenStyle::Solid};

TEST_F(ReportBlocksTest, RoomBlockAtTheGrilleAndTheSwirlPlaces) {
  const ReportRoom room{.length = 6, .width = 4.5f, .height = 3};
  m_canvas.font.color = platform::colors::Red;  // a block sets its own colour
  ReportRoomBlock(m_page, {.x = 0.09, .headingY = 0.73, .firstLineY = 0.751}, room);
  ExpectTexts({{"Помещение :", 432, 4964, 96},
               {"длина = 6.0м", 432, 5106, 62},
               {"ширина = 4.5м", 432, 5181, 62},
               {"высота = 3.0м", 432, 5256, 62},
               {"площадь пола = 27.0м2", 432, 5331, 62},
               {"объем = 81.0м3", 432, 5406, 62}});

  m_canvas.Clear();
  ReportRoomBlock(m_page, {.x = 0.86, .headingY = 0.16, .firstLineY = 0.18, .lineFont = 0.014},
                  room);
  ExpectTexts({{"Помещение :", 4128, 1088, 96},
               {"длина = 6.0м", 4128, 1224, 67},
               {"ширина = 4.5м", 4128, 1298, 67},
               {"высота = 3.0м", 4128, 1373, 67},
               // Set smaller to end at the printable width (21 characters of 32 px from 4128).
               {"площадь пола = 27.0м2", 4128, 1448, 64},
               {"объем = 81.0м3", 4128, 1523, 67}});
}

TEST_F(ReportBlocksTest, CriteriaBlockPrintsEveryLineOnTheRunningPosition) {
  ProjectState s;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 287;
  s.Room_AllowedVelocity = 0.2f;
  s.Air_RatePerArea = 1.4f;
  s.Air_Flow = 50;
  s.Air_ChangeRate = 1.5f;
  s.Room_OccupiedZoneHeight = 1.8f;  // sound level, increase and reverberation 0: printed
  ReportCriteriaBlock(
      m_page,
      {.x = 0.24, .headingY = 0.73, .firstLineY = 0.751, .spacing = ReportLineSpacing::Running},
      ReportCriteriaOf(s));
  ExpectTexts({{"Критерии для расчета :", 1152, 4964, 96},
               {"Оптимальная температура помещения : 22.0°C", 1152, 5106, 62},
               {"Температура приточного воздуха : 14.0°C", 1152, 5181, 62},
               {"Рабочая разность температур : -8.0°C", 1152, 5256, 62},
               {"Допустимая скорость воздуха в", 1152, 5331, 62},
               {"   обслуживаемой зоне : 0.20м/с", 1152, 5405, 62},
               {"Требуемый воздухообмен : 1.4л/с м2 пола", 1152, 5480, 62},
               {"Требуемый воздухообмен в помещении : 50л/с", 1152, 5555, 62},
               {"Кратность воздухообмена : 1.5/час", 1152, 5630, 62},
               {"Уровень звукового давления : 0дБ(A)", 1152, 5705, 62},
               {"Увеличение звуковой мощности : 0дБ", 1152, 5779, 62},
               {"Время отражения звука : 0.0с", 1152, 5854, 62},
               {"Высота обслуживаемой зоны : 1.8м", 1152, 5929, 62}});
}

TEST_F(ReportBlocksTest, TemperatureDifferenceRoundsTheRoomTemperatureFirst) {
  EXPECT_EQ(ReportTemperatureDifference(22, 287), -8.0f);
  EXPECT_EQ(ReportTemperatureDifference(20, 293), 0.0f);  // equal: cooling
  // 21.3 + 273 rounds to 294.3f before the difference.
  EXPECT_EQ(ReportTemperatureDifference(21.3f, 300), static_cast<float>(300.0 - 294.3f));
}

TEST_F(ReportBlocksTest, ResultsBlockLinesLeftOutTakeNoRoom) {
  ReportResultsBlock(
      m_page,
      {.x = 0.57, .headingY = 0.73, .firstLineY = 0.751, .spacing = ReportLineSpacing::Running},
      ReportResultsHeading(true), {"первая", "вторая", {"третья", 0.022}});
  ExpectTexts({{"Результаты расчета  для отопления :", 2736, 4964, 96},
               {"первая", 2736, 5106, 62},
               {"вторая", 2736, 5181, 62},
               {"третья", 2736, 5331, 62}});
  EXPECT_EQ(ReportResultsHeading(false), "Результаты расчета для охлаждения :");
}

TEST_F(ReportBlocksTest, LegendOpensThePlacementSymbolsTwiceTheStepLower) {
  ReportLegendBlock(m_page, {.x = 0.61, .headingY = 0.47, .firstLineY = 0.49}, {"a", "b"},
                    {"c", "d"});
  ExpectTexts({{"Обозначения :", 2928, 3196, 96},
               {"a", 2928, 3332, 57},
               {"b", 2928, 3400, 57},
               {"Размещение :", 2928, 3536, 57},
               {"c", 2928, 3604, 57},
               {"d", 2928, 3672, 57}});

  m_canvas.Clear();
  ReportLegendBlock(m_page, {.x = 0.56, .headingY = 0.47, .firstLineY = 0.49, .lineFont = 0.013},
                    {"a"}, {});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Обозначения :", "a"}));
}

section::SectionInputs Room(float length, float height) {
  return {.length = length,
          .height = height,
          .zoneHeight = 1.8f,
          .mountHeight = 2.5f,
          .flowPerTerminal = 100};
}

TEST_F(ReportBlocksTest, PrintedSectionFrameOfATenMetreRoom) {
  const section::SectionFrame f = PrintedSectionFrame(m_page, Room(10, 2.5f)).value();
  EXPECT_EQ(f.left, 432.0f);
  EXPECT_EQ(f.top, 1360.0f);
  EXPECT_EQ(f.w, 3984.0f);  // 0.83 W
  EXPECT_EQ(f.h, 996.0f);   // 0.83 W · 2.5 / 10
  EXPECT_EQ(LinesWith(kOutline),
            (std::vector<std::string>{"432,1360 4416,1360", "4416,1360 4416,2356",
                                      "4416,2356 432,2356", "432,2356 432,1360"}));
  // Grid every metre: ten lines across (the last on the outline), two upward.
  const std::vector<std::string> grid = LinesWith(kGrid);
  ASSERT_EQ(grid.size(), 12u);
  EXPECT_EQ(grid[0], "830,1360 830,2356");
  EXPECT_EQ(grid[10], "432,1957 4416,1957");
  const auto fills = m_canvas.CallsOf(CallKind::FillRect);
  ASSERT_EQ(fills.size(), 1u);  // the white room, no zone fill
  EXPECT_EQ(fills[0].brush.color, platform::colors::White);
  // The zone's open outline in maroon, pen 3.
  EXPECT_EQ(LinesWith({platform::colors::Maroon, 3, platform::PenStyle::Solid}).size(), 3u);

  const std::vector<RecordedCall> texts = m_canvas.CallsOf(CallKind::Text);
  auto at = [&](const std::string& text) -> const RecordedCall& {
    for (const RecordedCall& c : texts) {
      if (c.text == text) return c;
    }
    ADD_FAILURE() << text;
    return texts.front();
  };
  EXPECT_EQ(at("0").points[0], (platform::Point{312, 2308}));  // x0 − 0.025 W, floor − 0.01 W
  EXPECT_EQ(at("0").fontHeight, 81);
  EXPECT_EQ(at("0").font.color, platform::colors::Black);
  EXPECT_EQ(at("10").points[0], (platform::Point{4392, 2390}));  // 0.005 W before, 0.005 H below
  EXPECT_EQ(at("occ=1.8").points[0], (platform::Point{4440, 1566}));  // Y(1.8) − 0.015 W
  EXPECT_EQ(at("occ=1.8").font.color, platform::colors::Red);
  EXPECT_EQ(at("H=2.5").points[0], (platform::Point{4440, 1288}));
  EXPECT_EQ(at("Vol = 100.0 l/s").points[0], (platform::Point{432, 1258}));  // 0.015 H above
  EXPECT_EQ(at("Vol = 100.0 l/s").font.color, platform::colors::Red);
  EXPECT_EQ(m_canvas.pen.width, 3);
}

TEST_F(ReportBlocksTest, PrintedSectionFrameCapsATallRoomAndStepsByLength) {
  const section::SectionFrame tall = PrintedSectionFrame(m_page, Room(4, 6)).value();
  EXPECT_EQ(tall.h, 1536.0f);  // 0.32 W
  EXPECT_EQ(tall.w, 1024.0f);  // 0.32 W · 4 / 6

  struct Case {
    float length;
    size_t across;  // grid lines across the length
  };
  for (const Case& c : {Case{5, 10}, Case{5.01f, 5}, Case{19.9f, 19}, Case{20, 10}, Case{50, 5}}) {
    SCOPED_TRACE(c.length);
    m_canvas.Clear();
    section::SectionInputs in = Room(c.length, 4);
    in.zoneHeight = 0;  // no zone, no "occ=": the flow label stays black
    in.mountHeight = 0.1f;
    PrintedSectionFrame(m_page, in);
    EXPECT_EQ(VerticalGridLines(), c.across);
    const std::vector<std::string> texts = Texts();
    EXPECT_EQ(texts.back(), "Vol = 100.0 l/s");
    EXPECT_EQ(m_canvas.CallsOf(CallKind::Text).back().font.color, platform::colors::Black);
    if (c.length == 50) {
      // A 4 m high hall of 50 m numbers its height axis with "0" alone.
      EXPECT_EQ(texts, (std::vector<std::string>{"0", "0", "10", "20", "30", "40", "50",
                                                 "Vol = 100.0 l/s"}));
    }
  }
}

TEST_F(ReportBlocksTest, PrintedSectionFrameWritesTheMountingHeightOnlyAboveZonePlusAFifth) {
  // Zone 1.8 m: a grille at exactly 2.0 m gets no label, one at 2.01 m does.
  for (float mount : {2.0f, 2.01f}) {
    m_canvas.Clear();
    section::SectionInputs in = Room(6, 3);
    in.mountHeight = mount;
    PrintedSectionFrame(m_page, in);
    const bool written =
        m_canvas.FindText(platform::Format("H=%1.1f", static_cast<double>(mount))) != nullptr;
    EXPECT_EQ(written, mount > 2.0f) << mount;
  }
}

TEST_F(ReportBlocksTest, PlacementViewOfASupplyWall) {
  const plan::PlanFrame f = ReportPlacementView(m_page, "Размещение решеток :", {6, 3});
  EXPECT_EQ(f.x0, 432.0);
  EXPECT_EQ(f.y0, 3400.0);
  EXPECT_EQ(f.drawW, 2160.0f);  // 0.45 W
  EXPECT_EQ(f.drawH, 1080.0f);
  EXPECT_EQ(LinesWith(kOutline).front(), "432,3400 2592,3400");
  EXPECT_EQ(LinesWith(kGrid).size(), 6u + 3u);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Размещение решеток :", "0", "1", "2", "3", "0", "1",
                                               "2", "3", "4", "5", "6"}));
  const std::vector<RecordedCall> texts = m_canvas.CallsOf(CallKind::Text);
  EXPECT_EQ(texts[0].points[0], (platform::Point{432, 3196}));
  EXPECT_EQ(texts[1].points[0], (platform::Point{264, 4432}));  // x0 − 0.035 W, floor − 0.01 W
  EXPECT_EQ(texts[2].points[0], (platform::Point{264, 4052}));  // Y(1) − 0.01 H
  EXPECT_EQ(texts[5].points[0], (platform::Point{408, 4548}));  // floor + 0.01 H
  EXPECT_EQ(texts[6].points[0], (platform::Point{768, 4548}));

  m_canvas.Clear();
  const plan::PlanFrame wide = ReportPlacementView(m_page, "Размещение решеток :", {60, 45});
  EXPECT_EQ(wide.drawH, 1296.0f);  // capped at 0.27 W
  EXPECT_EQ(wide.drawW, 1728.0f);
  EXPECT_EQ(LinesWith(kGrid).size(), 12u + 9u);  // every 5 m both ways
  const std::vector<std::string> t = Texts();
  // Height numbers every 10 m (0.02 H above their line), width numbers every 10
  // m.
  EXPECT_EQ(t, (std::vector<std::string>{"Размещение решеток :", "0", "10", "20", "30", "40", "0",
                                         "10", "20", "30", "40", "50", "60"}));
}

// The room seen from above numbers its width 0.025 W left of the plan and 0.01 H above each
// line whatever the step; a room too large to grid (an edited file) gets its box alone.
TEST_F(ReportBlocksTest, PlacementViewOfARoomFromAbove) {
  const ReportPlanNumbers top{.upNumbersDx = 0.025, .liftByStep = false};
  ReportPlacementView(m_page, "Размещение диффузоров :", {60, 45}, top);
  const std::vector<RecordedCall> texts = m_canvas.CallsOf(CallKind::Text);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[1].points[0], (platform::Point{312, 4648}));  // "0": floor − 0.01 W
  EXPECT_EQ(texts[2].points[0], (platform::Point{312, 4340}));  // "10": Y(10) − 0.01 H

  m_canvas.Clear();
  ReportPlacementView(m_page, "Размещение диффузоров :", {1e9f, 6}, top);
  EXPECT_EQ(LinesWith(kGrid).size(), 0u);
  EXPECT_EQ(LinesWith(kOutline).size(), 4u);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Размещение диффузоров :"}));
}

}  // namespace
}  // namespace report_blocks_test
}  // namespace mur5::report
