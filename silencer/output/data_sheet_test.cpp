// The data sheet on a recorded page of 1000 × 1400 pixels, so that its fractions of W and H
// are read off by hand (a row of the input box at 0.07·H + 0.035·H + r·0.02·H = 147 + 28·r),
// over the linear test tables: pressure drop 5·v Pa, air-flow noise LwA 40 dB − 1.68 dB for a
// face of 0.72 m².
#include "silencer/output/data_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/recording_canvas.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/reference_check.h"
#include "silencer/core/table_fixture.h"
#include "silencer/output/data_sheet_texts.h"

namespace rq {
namespace data_sheet_test {
namespace {

using platform::CallKind;
using platform::Point;

class DataSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_state = testing::ThinSilencer(1500);
    m_state.Input.Silencer_AirFlow = 12960;  // 10 m/s
    m_state.Header.SilencerProject_FileName = "hall.pro";
    m_state.Header.SilencerProject_Name = "Concert hall";
    m_state.Header.SilencerProject_Designer = "Žaneta Čiž";
    m_state.Input.Silencer_MaxVelocity = 12;
    m_state.Input.Silencer_RequiredAttenuation = {5, 10, 15, 0, 20, 20, 15, 10};
    m_state.Result.Result_Attenuation = {6, 11, 18, 27, 33, 29, 21, 14};
    m_state.Result.Result_FlowNoise = {52, 50, 48, 45, 42, 38, 33, 28};
    m_logo = m_folder.WriteFile("logo.bmp", air_testing::BmpHeader(166, 60));
  }

  platform::RecordingCanvas Draw(int language, int geometry = 0) {
    platform::RecordingCanvas canvas(1000, 1400);
    m_result = DrawDataSheet(canvas, m_state, PrintSettings{language, geometry}, m_logo);
    return canvas;
  }

  // The texts drawn with their corner at x, above y = below.
  static int TextsAt(const platform::RecordingCanvas& canvas, int x, int below) {
    return static_cast<int>(std::count_if(
        canvas.Calls().begin(), canvas.Calls().end(), [&](const platform::RecordedCall& c) {
          return c.kind == CallKind::Text && c.points[0].x == x && c.points[0].y < below;
        }));
  }
  // The text with its corner at `at`, empty when there is none.
  static std::string TextAt(const platform::RecordingCanvas& canvas, Point at) {
    for (const auto& c : canvas.CallsOf(CallKind::Text))
      if (c.points[0] == at) return c.text;
    return "";
  }
  static int PolylinesIn(const platform::RecordingCanvas& canvas, platform::Color colour) {
    int count = 0;
    for (const auto& c : canvas.CallsOf(CallKind::Polyline))
      if (c.pen.color == colour && c.pen.width == 3) ++count;
    return count;
  }

  air_testing::TempFolder m_folder;
  std::string m_logo;
  SilencerState m_state;
  platform::Result<void> m_result;
};

// The velocity is worked out from V = 12960 m³/h through six gaps of 100 × 600 mm (10 m/s);
// the open range 2 < v < 20 m/s decides whether the tables are asked.
TEST(SheetResults, ComputeVelocityAndAskTheTablesOnlyInsideTheOpenRange) {
  struct Case {
    int line;
    float airFlow, length;
    int rails, count;
    SheetResults expected;
  } cases[] = {
      {__LINE__, 12960, 1500, 0, 6, {10, 50, 38.32f}},
      {__LINE__, 12960, 1500, 1, 6, {10, 40, 38.32f}},  // guide rails: 0.8 of the drop
      {__LINE__, 2592, 1500, 0, 6, {2, 0, 0}},          // exactly 2 m/s: no table values
      {__LINE__, 25920, 1500, 0, 6, {20, 0, 0}},        // exactly 20 m/s
      {__LINE__, 12960, 3500, 0, 6, {10, 0, 38.32f}},   // no drop for this length: 0
      {__LINE__, 12960, 1500, 0, 0, {0, 0, 0}},         // no gaps: nothing to divide by
  };
  const ProductTables tables = testing::LinearTables();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SilencerInput in = testing::ThinSilencer(c.length).Input;
    in.Silencer_AirFlow = c.airFlow;
    in.Option_GuideRails = c.rails;
    in.Splitter_Count = c.count;
    const SheetResults r = ComputeSheetResults(in, tables);
    EXPECT_FLOAT_EQ(r.velocity, c.expected.velocity);
    EXPECT_NEAR(r.pressureDrop, c.expected.pressureDrop, 1e-4);
    EXPECT_NEAR(r.flowNoiseLwA, c.expected.flowNoiseLwA, 1e-4);
  }
}

TEST(SheetKey, NamesSeriesOptionsAndDimensions) {
  SilencerInput in;
  in.Splitter_Thickness = 100;
  in.Splitter_Count = 4;
  in.Silencer_Width = 1200;
  in.Silencer_Height = 600;
  in.Silencer_Length = 1500;
  in.Option_PerforatedSheet = 1;
  in.Option_GuideRails = 1;
  EXPECT_EQ(SheetKeyLine(in), "RQ-2 / P / V / 100 / 4   1200x600x1500");
  in.Silencer_Series = 7;
  in.Option_Foil = 1;
  EXPECT_EQ(SheetKeyLine(in), "RQ-3 / P / F / V / 100 / 4   1200x600x1500");
}

// Texts of each language land at their places, in the language's character set.
TEST_F(DataSheetTest, TextsOfEachLanguageStandAtTheirPlaces) {
  struct Case {
    int line, language;
    std::string text;
    Point at;
    int charset;
  } cases[] = {
      {__LINE__, 0, "Silencer calculation", {120, 25}, 0},
      {__LINE__, 0, "Project ( hall.pro )", {130, 112}, 0},
      {__LINE__, 0, "Designed by", {130, 231}, 0},
      {__LINE__, 1, "Izračun dušilnika zvoka", {120, 25}, 238},
      {__LINE__, 2, "Доролнительные требования", {130, 1171}, 204},
      {__LINE__, 2, "Шумопо. на 250Гц", {750, 1211}, 204},
      {__LINE__, 2, "vsmax [м/с]", {750, 231}, 204},
      {__LINE__, 2, "Гц", {632, 696}, 204},
      {__LINE__, 3, "Berechnung des Schalldämpfers", {120, 25}, 0},
      {__LINE__, 4, "Vođica kulise na ulazu i izlazu", {130, 1262}, 238},
      {__LINE__, 5, "Wydajność przepływu powietrza", {176, 749}, 238},
      {__LINE__, 5, "Wydajność przepływu", {750, 889}, 238},
      {__LINE__, 6, "Perfis guias dos septos à entrada e saída", {130, 1262}, 0},
      {__LINE__, 6, "Tarvo RQ 3.0 / N5520913388", {560, 1351}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto canvas = Draw(c.language);
    const platform::RecordedCall* text = canvas.FindText(c.text);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->points[0], c.at);
    EXPECT_EQ(text->font.charset, c.charset);
    EXPECT_EQ(text->font.name, "Arial");
  }
}

TEST_F(DataSheetTest, BoxesStandAtTheirFractionsOfThePage) {
  const auto canvas = Draw(0);
  std::vector<platform::Rect> boxes;
  for (const auto& c : canvas.CallsOf(CallKind::Rectangle))
    if (c.pen.color == platform::Color{0, 51, 153} && c.pen.width == 1) boxes.push_back(c.rect);
  // Attenuation chart outline, then the project, input, two tables, requests, key and results.
  EXPECT_EQ(boxes, (std::vector<platform::Rect>{{150, 308, 680, 686},
                                                {120, 98, 700, 280},
                                                {740, 98, 970, 532},
                                                {740, 555, 970, 849},
                                                {740, 875, 970, 1169},
                                                {120, 1157, 520, 1283},
                                                {120, 1309, 520, 1379},
                                                {740, 1197, 970, 1379}}));
  const auto frame = canvas.CallsOf(CallKind::Rectangle).front();
  EXPECT_EQ(frame.rect, (platform::Rect{90, 1, 999, 1399}));
  EXPECT_EQ(frame.pen.color, platform::colors::Black);
  const auto logo = canvas.CallsOf(CallKind::StretchDraw);
  ASSERT_EQ(logo.size(), 1u);
  EXPECT_EQ(logo[0].rect, (platform::Rect{770, 14, 950, 79}));  // 14 + 0.18·1000·60/166
  EXPECT_TRUE(m_result.has_value());
}

// The whole English page, drawn call by call.
TEST_F(DataSheetTest, EnglishSheetMatchesItsReference) {
  m_state.Input.Option_Foil = 1;
  EXPECT_TRUE(air_testing::MatchesReference(Draw(0).Dump(),
                                            "silencer/output/testdata/data_sheet_english.ref"));
}

TEST_F(DataSheetTest, ValuesOfZeroLeaveTheirPlacesEmpty) {
  auto canvas = Draw(0);
  // Input box (values at 740 + 0.63·230): type, d, V, vsmax, no dpmax or LwA limit, seven of
  // the eight required bands, 500 Hz left empty.
  EXPECT_EQ(TextsAt(canvas, 884, 532), 11);
  EXPECT_EQ(TextAt(canvas, {884, 231}), "12.0");
  EXPECT_EQ(TextAt(canvas, {884, 315}), "5.0");
  EXPECT_EQ(TextAt(canvas, {884, 371}), "15.0");
  EXPECT_EQ(TextAt(canvas, {884, 399}), "");
  EXPECT_EQ(PolylinesIn(canvas, platform::Color{200, 0, 0}), 1);
  EXPECT_EQ(PolylinesIn(canvas, platform::Color{0, 0, 200}), 1);
  // Results box, values at 740 + 0.62·230, rows from 1197 + 49.
  EXPECT_EQ(TextAt(canvas, {882, 1246}), "18");
  EXPECT_EQ(TextAt(canvas, {882, 1274}), "10.0");
  EXPECT_EQ(TextAt(canvas, {882, 1302}), "50.0");
  EXPECT_EQ(TextAt(canvas, {882, 1330}), "12960");
  EXPECT_EQ(TextAt(canvas, {882, 1358}), "38");

  // A first band of 0 empties the whole column and takes the curve; 250 Hz stays in the results.
  m_state.Result.Result_Attenuation[0] = 0;
  m_state.Result.Result_FlowNoise[0] = 0;
  canvas = Draw(0);
  EXPECT_EQ(PolylinesIn(canvas, platform::Color{200, 0, 0}), 0);
  EXPECT_EQ(PolylinesIn(canvas, platform::Color{0, 0, 200}), 0);
  EXPECT_EQ(TextsAt(canvas, 884, 1400), 11);  // the input box's only
  EXPECT_EQ(TextAt(canvas, {882, 1246}), "18");

  // At exactly 20 m/s the velocity shows, the pressure drop and noise level stay empty.
  m_state.Input.Silencer_AirFlow = 25920;
  canvas = Draw(0);
  EXPECT_EQ(TextAt(canvas, {882, 1274}), "20.0");
  EXPECT_EQ(TextsAt(canvas, 882, 1400), 3);  // De 250, vs, V
}

TEST_F(DataSheetTest, GeometryTakesThePlaceOfTheFlowNoiseChart) {
  const auto canvas = Draw(2, 1);
  EXPECT_EQ(canvas.FindText("Уровень шума")->points[0], (Point{750, 889}));  // the table only
  EXPECT_EQ(PolylinesIn(canvas, platform::Color{0, 0, 200}), 0);
  EXPECT_EQ(PolylinesIn(canvas, platform::Color{200, 0, 0}), 1);
  EXPECT_NE(canvas.FindText("52"), nullptr);
  const platform::RecordedCall* label = canvas.FindText("B=1200");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->font.name, "Verdana");
  EXPECT_EQ(label->font.height, 14);  // floor(0.01·1400)
  EXPECT_EQ(label->brush.style, platform::BrushStyle::Solid);
  EXPECT_EQ(canvas.FindText("s/2")->points[0].x, 180);  // 0.21·W − 0.03·W
  bool outline = false;
  for (const auto& c : canvas.CallsOf(CallKind::Rectangle))
    outline = outline || c.rect == platform::Rect{120, 728, 700, 1134};
  EXPECT_TRUE(outline);
}

TEST_F(DataSheetTest, MarksAndKeyLineFollowTheOptions) {
  m_state.Input.Option_PerforatedSheet = 1;
  m_state.Input.Option_Foil = 1;
  m_state.Input.Option_GuideRails = 1;
  const auto canvas = Draw(0);
  std::vector<int> marks;
  for (const auto& c : canvas.CallsOf(CallKind::Text))
    if (c.text == "X") marks.push_back(c.points[0].y);
  EXPECT_EQ(marks, (std::vector<int>{1206, 1234, 1262}));
  const platform::RecordedCall* key = canvas.FindText("RQ-2 / P / F / V / 100 / 6   1200x600x1500");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->font.name, "Arial Black");
  EXPECT_EQ(key->points[0], (Point{130, 1356}));
}

// A project text too long for its row is set smaller, down to the sheet's smallest font (12 px
// on 1000 px), and cut with "…" where it would still end past 695 (the box's end half the left
// margin inside it); the values start at 276, so the row holds 418 px: 46 characters of 9 px,
// 69 of 6 px.
TEST_F(DataSheetTest, ProjectTextsFitTheirRows) {
  struct Case {
    int line;
    std::string text, shown;
    int height;
  } cases[] = {
      {__LINE__, std::string(46, 'n'), std::string(46, 'n'), 18},
      {__LINE__, std::string(60, 'n'), std::string(60, 'n'), 13},
      {__LINE__, std::string(69, 'n'), std::string(69, 'n'), 12},
      {__LINE__, std::string(255, 'n'), std::string(68, 'n') + "\u2026", 12},
      {__LINE__, std::string(67, 'n') + " word", std::string(67, 'n') + "\u2026", 12},  // no blank
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    m_state.Header.SilencerProject_Name = c.text;
    m_state.Header.SilencerProject_Info = c.text;
    const auto canvas = Draw(0);
    for (const int top : {147, 259}) {  // the first and the fifth row
      const platform::RecordedCall* value = nullptr;
      for (const auto& t : canvas.Calls())
        if (t.kind == CallKind::Text && t.points[0].x == 276 && t.points[0].y >= top &&
            t.points[0].y < top + 28)
          value = &t;
      ASSERT_NE(value, nullptr);
      EXPECT_EQ(value->text, c.shown);
      EXPECT_EQ(value->fontHeight, c.height);
      EXPECT_EQ(value->points[0].y, top + (18 - c.height) / 2);  // the row's middle kept
    }
  }
}

// A missing logo leaves only the logo out and names the file.
TEST_F(DataSheetTest, MissingLogoIsReportedAndTheRestIsDrawn) {
  m_logo = m_folder.File("none.bmp");
  const auto canvas = Draw(0);
  ASSERT_FALSE(m_result.has_value());
  EXPECT_EQ(m_result.error().file, m_logo);
  EXPECT_TRUE(canvas.CallsOf(CallKind::StretchDraw).empty());
  EXPECT_NE(canvas.FindText("RQ-2 / 100 / 6   1200x600x1500"), nullptr);
  EXPECT_EQ(TextAt(canvas, {882, 1358}), "38");
  EXPECT_EQ(PolylinesIn(canvas, platform::Color{0, 0, 200}), 1);
}

// At the preview's layout size the title, row and scale fonts are 16, 7 and 5 pixels high.
TEST_F(DataSheetTest, PreviewSizeFonts) {
  platform::RecordingCanvas canvas(428, 607);
  ASSERT_TRUE(DrawDataSheet(canvas, m_state, PrintSettings{0, 1}, m_logo));
  EXPECT_EQ(canvas.FindText("Silencer calculation")->font.height, 16);
  EXPECT_EQ(canvas.FindText("Designed by")->font.height, 7);
  EXPECT_EQ(canvas.FindText("8000")->font.height, 5);
  EXPECT_EQ(canvas.FindText("B=1200")->font.height, 6);
}

}  // namespace
}  // namespace data_sheet_test
}  // namespace rq
