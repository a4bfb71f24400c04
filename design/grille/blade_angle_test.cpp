#include "design/grille/blade_angle.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/recording_canvas.h"
#include "platform/core/text.h"
#include "platform/testing/reference_check.h"

namespace mur5::grille {
namespace blade_angle_test {
namespace {

// The supply temperature as the grille tab stores it: the entered °C + 273, as a float.
float SupplyK(double celsius) { return static_cast<float>(celsius + 273.0); }

// Expected angles worked out by hand from the characteristic's points: at a point its angle,
// between two points the straight line through them, −10° below 19.74 °C, −53° from 26.23 °C.
TEST(GrilleAngleBlades, FollowsTheCharacteristic) {
  struct Case {
    int line;
    double supplyC;
    double angle;
    const char* shown;  // the angle edit's "%1.0f"
  };
  const Case cases[] = {
      // Below and at the flat start.
      {__LINE__, 18.0, -10.0, "-10"},
      {__LINE__, 18.88, -10.0, "-10"},
      {__LINE__, 19.74, -10.0, "-10"},
      // Between points 2 and 3: -10 - 0.5 * 0.15 / 0.30.
      {__LINE__, 19.89, -10.25, "-10"},
      // Point 3: the stored temperature lies just above 20.04, so -10.5 shows as -11.
      {__LINE__, 20.04, -10.5, "-11"},
      // -13 - 4 * 0.02 / 0.67, -39 - 5 * 0.04 / 0.22, -47 - 5 * 0.61 / 0.67.
      {__LINE__, 21.0, -13.119403, "-13"},
      {__LINE__, 24.0, -39.909091, "-40"},
      {__LINE__, 25.0, -51.552239, "-52"},
      // Midway between points 6 and 7, and points 8 to 13 exactly.
      {__LINE__, 22.545, -25.0, "-25"},
      {__LINE__, 23.09, -30.0, "-30"},
      {__LINE__, 23.59, -36.0, "-36"},
      {__LINE__, 23.96, -39.0, "-39"},
      {__LINE__, 24.18, -44.0, "-44"},
      {__LINE__, 24.39, -47.0, "-47"},
      {__LINE__, 25.06, -52.0, "-52"},
      // Just below the last point, at it and beyond.
      {__LINE__, 26.2, -52.974359, "-53"},
      {__LINE__, 26.23, -53.0, "-53"},
      {__LINE__, 30.0, -53.0, "-53"},
      // Supply temperature not given yet: 0 K reads as -273 °C.
      {__LINE__, -273.0, -10.0, "-10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float angle = 99;
    EXPECT_EQ(Grille_AngleBlades(SupplyK(c.supplyC), angle), 0);
    EXPECT_NEAR(angle, c.angle, 2e-4);
    EXPECT_EQ(platform::Format("%1.0f", static_cast<double>(angle)), c.shown);
  }
}

TEST(GrilleAngleBlades, IsContinuousAtEveryPoint) {
  const double points[] = {19.74, 20.04, 20.98, 21.65, 22.19, 22.90, 23.09,
                           23.59, 23.96, 24.18, 24.39, 25.06, 26.23};
  for (double t : points) {
    SCOPED_TRACE(t);
    float below = 0, at = 0;
    Grille_AngleBlades(SupplyK(t) - 0.0001f, below);
    Grille_AngleBlades(SupplyK(t), at);
    EXPECT_NEAR(below, at, 0.01);
  }
}

// The chart at the picture box's size, 262 x 214: plot rectangle L = 26.2, T = 6.42,
// PW = 227.94, PH = 186.18; X(t) = 26.2 + (t - 18) * 22.794, Y(a) = 6.42 + (a + 60) * 3.7236;
// every coordinate below is one of these, worked out by hand and truncated toward zero.
constexpr int kChartW = 262;
constexpr int kChartH = 214;

struct Segment {
  platform::Point from, to;
  platform::Color color;
  friend bool operator==(const Segment&, const Segment&) = default;
};

std::vector<Segment> LinesOf(const platform::RecordingCanvas& canvas) {
  std::vector<Segment> lines;
  for (const auto& c : canvas.CallsOf(platform::CallKind::Line)) {
    lines.push_back({c.points.at(0), c.points.at(1), c.pen.color});
  }
  return lines;
}

void PrintTo(const Segment& s, std::ostream* os) {
  *os << s.from.x << "," << s.from.y << " -> " << s.to.x << "," << s.to.y << " "
      << platform::ColorName(s.color);
}

TEST(GrilleCharacteristicCurve, DrawsFrameGridLabelsAndCurve) {
  using namespace platform::colors;
  float angle = 0;
  Grille_AngleBlades(SupplyK(20), angle);  // -10.43
  platform::RecordingCanvas canvas(kChartW, kChartH);
  canvas.brush = {Silver, platform::BrushStyle::Clear};
  Grille_CharacteristicCurve(canvas, SupplyK(20), angle);

  const auto fills = canvas.CallsOf(platform::CallKind::FillRect);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].rect, (platform::Rect{0, 0, 262, 214}));
  EXPECT_EQ(fills[1].rect, (platform::Rect{26, 6, 254, 192}));
  for (const auto& f : fills) {
    EXPECT_EQ(f.brush.color, White);
    EXPECT_EQ(f.brush.style, platform::BrushStyle::Solid);
  }

  const std::vector<Segment> expectedLines = {
      // Frame: top, right, bottom, left.
      {{26, 6}, {254, 6}, Maroon},
      {{254, 6}, {254, 192}, Maroon},
      {{254, 192}, {26, 192}, Maroon},
      {{26, 192}, {26, 6}, Maroon},
      // Grid every 1 K ...
      {{48, 6}, {48, 192}, Maroon},
      {{71, 6}, {71, 192}, Maroon},
      {{94, 6}, {94, 192}, Maroon},
      {{117, 6}, {117, 192}, Maroon},
      {{140, 6}, {140, 192}, Maroon},
      {{162, 6}, {162, 192}, Maroon},
      {{185, 6}, {185, 192}, Maroon},
      {{208, 6}, {208, 192}, Maroon},
      {{231, 6}, {231, 192}, Maroon},
      // ... and every 5 degrees.
      {{26, 25}, {254, 25}, Maroon},
      {{26, 43}, {254, 43}, Maroon},
      {{26, 62}, {254, 62}, Maroon},
      {{26, 80}, {254, 80}, Maroon},
      {{26, 99}, {254, 99}, Maroon},
      {{26, 118}, {254, 118}, Maroon},
      {{26, 136}, {254, 136}, Maroon},
      {{26, 155}, {254, 155}, Maroon},
      {{26, 173}, {254, 173}, Maroon},
      // The jet angle, Y(-10.433) = 190.99, and the supply temperature, 0.2 PW from the left.
      {{26, 190}, {254, 190}, Red},
      {{71, 6}, {71, 192}, Red},
  };
  EXPECT_EQ(LinesOf(canvas), expectedLines);

  struct Label {
    const char* text;
    int x, y;
  };
  const Label labels[] = {
      {"18", 19, 194},  {"20", 64, 194},    {"22", 110, 194}, {"24", 156, 194}, {"26", 201, 194},
      {"28", 247, 194}, {"[°C]", 222, 194}, {"-15", 5, 166},  {"-25", 5, 129},  {"-35", 5, 92},
      {"-45", 5, 54},   {"-55", 5, 17},     {"[°]", 5, 34},
  };
  const auto texts = canvas.CallsOf(platform::CallKind::Text);
  ASSERT_EQ(texts.size(), std::size(labels));
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(labels[i].text);
    EXPECT_EQ(texts[i].text, labels[i].text);
    EXPECT_EQ(texts[i].points.at(0), (platform::Point{labels[i].x, labels[i].y}));
    EXPECT_EQ(texts[i].font.color, Maroon);
    EXPECT_EQ(texts[i].brush.color, White);
    EXPECT_EQ(texts[i].brush.style, platform::BrushStyle::Solid);
    EXPECT_EQ(texts[i].font.name, platform::Font{}.name);  // the font is left as it was
  }

  const auto curves = canvas.CallsOf(platform::CallKind::Polyline);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves[0].pen.color, Olive);
  const std::vector<platform::Point> curve = {
      {26, 192},                                       // 18 °C, -10°
      {46, 192},  {65, 192},  {72, 190},  {94, 181},   // 18.88 .. 20.98 °C
      {109, 166}, {121, 147}, {137, 125}, {142, 118},  // 21.65 .. 23.09 °C
      {153, 95},  {162, 84},  {167, 65},  {171, 54},   // 23.59 .. 24.39 °C
      {187, 36},  {213, 32},                           // 25.06, 26.23 °C
      {254, 32},                                       // 28 °C, -53°
  };
  EXPECT_EQ(curves[0].points, curve);
  EXPECT_EQ(canvas.RefusedCalls(), 0);

  // The whole drawing, pens, brushes and fonts included, against its reference.
  EXPECT_TRUE(air_testing::MatchesReference(canvas.Dump(),
                                            "design/grille/testdata/blade_characteristic.ref"));
}

// The red markers: the jet angle line at any angle, the supply temperature line only within
// 18..28 °C (291..301 K, both limits included).
TEST(GrilleCharacteristicCurve, MarksTheAngleAndTheSupplyTemperature) {
  struct Case {
    int line;
    float supplyK;
    float angle;
    std::optional<int> y;  // of the angle line
    std::optional<int> x;  // of the temperature line
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {__LINE__, 293.0f, -10.0f, 192, 71},            // bottom edge of the plot
      {__LINE__, 293.0f, -60.0f, 6, 71},              // top edge
      {__LINE__, 293.0f, 0.0f, 229, 71},              // below the plot, drawn anyway
      {__LINE__, 291.0f, -30.0f, 118, 26},            // 18 °C: the left edge
      {__LINE__, 301.0f, -30.0f, 118, 254},           // 28 °C: the right edge
      {__LINE__, 290.0f, -10.0f, 192, std::nullopt},  // 17 °C
      {__LINE__, 302.0f, -53.0f, 32, std::nullopt},   // 29 °C
      {__LINE__, 0.0f, -10.0f, 192, std::nullopt},    // supply not given
      // An angle that no pixel can show (from an edited project file) draws no line.
      {__LINE__, 293.0f, 1e30f, std::nullopt, 71},
      {__LINE__, 293.0f, nan, std::nullopt, 71},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(kChartW, kChartH);
    Grille_CharacteristicCurve(canvas, c.supplyK, c.angle);
    std::vector<Segment> expected;
    if (c.y) expected.push_back({{26, *c.y}, {254, *c.y}, platform::colors::Red});
    if (c.x) expected.push_back({{*c.x, 6}, {*c.x, 192}, platform::colors::Red});
    std::vector<Segment> red;
    for (const Segment& s : LinesOf(canvas)) {
      if (s.color == platform::colors::Red) red.push_back(s);
    }
    EXPECT_EQ(red, expected);
    EXPECT_EQ(canvas.CallsOf(platform::CallKind::Polyline).size(), 1u);
  }
}

}  // namespace
}  // namespace blade_angle_test
}  // namespace mur5::grille
