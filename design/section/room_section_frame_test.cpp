// The room section frame on the recording canvas of the results window's picture (890 × 506):
// origin (26.7, 35.42), 0.89 · 890 = 792.1 px wide while the room is not taller than
// 0.5 · 890 = 445 px.
#include "design/section/room_section_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/recording_canvas.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/text_boxes.h"

namespace mur5::section {
namespace room_section_frame_test {
namespace {

using platform::CallKind;
using namespace platform::colors;

constexpr int kW = 890;
constexpr int kH = 506;

// Three bands by the length for both axes, 2 m beyond 19.9 m however long the room (the
// one-wall grille pictures' grid).
constexpr GridPolicy kThreeBands{{{{{5, 0.5, 1}, {19.9, 1, 1}, {GridBands::kBeyond, 2, 2}}}, 3},
                                 {},
                                 true,
                                 AxisNumbers::WholeMetres};

SectionFrame Draw(platform::RecordingCanvas& canvas, const SectionInputs& in,
                  const GridPolicy& grid = kThreeBands) {
  return RoomSectionFrame(canvas, in, ScreenSectionStyle(kW, kH, grid)).value();
}

// Vertical grid lines: the maroon lines from the ceiling line to the floor line after the
// room outline.
int VerticalGridLines(const platform::RecordingCanvas& canvas, const SectionFrame& f) {
  int n = 0;
  const auto lines = canvas.CallsOf(CallKind::Line);
  for (size_t i = 4; i < lines.size(); ++i) {
    const auto& p = lines[i].points;
    if (lines[i].pen.color == Maroon && p[0].x == p[1].x && p[0].y == static_cast<int>(f.top) &&
        p[1].y == static_cast<int>(f.top + f.h)) {
      ++n;
    }
  }
  return n;
}

std::vector<std::string> Seq(int from, int to, int step) {
  std::vector<std::string> v;
  for (int n = from; n <= to; n += step) v.push_back(std::to_string(n));
  return v;
}

TEST(RoomSectionFrame, DrawsTheRoomWithZoneGridNumbersAndLabels) {
  platform::RecordingCanvas canvas(kW, kH);
  const SectionFrame f = Draw(canvas, SectionInputs{6, 3, 1.8f, 2.5f, 100});
  EXPECT_FLOAT_EQ(f.left, 26.7f);
  EXPECT_FLOAT_EQ(f.top, 35.42f);
  EXPECT_FLOAT_EQ(f.w, 792.1f);
  EXPECT_FLOAT_EQ(f.h, 396.05f);
  EXPECT_NEAR(f.X(3), 26.7 + 396.05, 1e-4);
  EXPECT_EQ(canvas.RefusedCalls(), 0);
  // Pen, brush and font as the jet drawings find them.
  EXPECT_EQ(canvas.pen.color, Red);
  EXPECT_EQ(canvas.font.color, Red);
  EXPECT_EQ(canvas.brush.color, White);
  EXPECT_TRUE(
      air_testing::MatchesReference(canvas.Dump(), "design/section/testdata/frame_6x3.ref"));
}

// Grid step and numbering by the room length alone, for both directions.
TEST(RoomSectionFrame, GridAndNumbersFollowTheRoomLength) {
  struct Case {
    int line;
    float length;
    GridPolicy bands;
    int verticalLines;
    size_t heightNumbers;                    // of the 3 m height, "0" not counted
    std::vector<std::string> lengthNumbers;  // after "0"
  } cases[] = {
      {__LINE__, 5, kThreeBands, 10, 3, Seq(1, 5, 1)},     // 0.5 m grid, 1 m numbers
      {__LINE__, 5.01f, kThreeBands, 5, 3, Seq(1, 5, 1)},  // 1 m grid
      {__LINE__, 19.9f, kThreeBands, 19, 3, Seq(1, 19, 1)},
      {__LINE__, 20, kThreeBands, 10, 1, Seq(2, 20, 2)},  // 2 m, the last on the wall
      {__LINE__, 60, kThreeBands, 30, 1, Seq(2, 60, 2)},
      {__LINE__, 49.8f, GridBands::TwoWalls, 24, 1, Seq(2, 48, 2)},
      // The stored 49.9 lies above the decimal limit 49.9.
      {__LINE__, 49.9f, GridBands::TwoWalls, 4, 0, Seq(10, 40, 10)},
      {__LINE__, 60, GridBands::TwoWalls, 6, 0, Seq(10, 60, 10)},  // 10 m beyond 49.9 m
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(kW, kH);
    const SectionFrame f = Draw(canvas, SectionInputs{c.length, 3, 1.8f, 2.5f, 100}, c.bands);
    EXPECT_EQ(VerticalGridLines(canvas, f), c.verticalLines);
    const std::vector<std::string> texts = canvas.Texts();
    // The height numbers come first ("0" and then one per numbering step up to 3 m).
    const size_t heights = c.heightNumbers + 1;
    ASSERT_GT(texts.size(), heights + 1);
    std::vector<std::string> lengths(
        texts.begin() + static_cast<long>(heights) + 1,
        texts.begin() + static_cast<long>(heights + 1 + c.lengthNumbers.size()));
    EXPECT_EQ(texts[heights], "0");
    EXPECT_EQ(lengths, c.lengthNumbers);
  }
}

// The length axis's numbers as drawn, "0" first.
std::vector<double> LengthNumbersOf(const platform::RecordingCanvas& canvas) {
  std::vector<double> numbers;
  const auto texts = canvas.CallsOf(CallKind::Text);
  int row = -1;
  for (const auto& t : texts) {
    if (!air_testing::IsAxisNumber(t.text)) continue;
    // The height numbers share an x, the length numbers a y: the second "0" starts the row.
    if (row < 0 && t.text == "0" && !numbers.empty()) row = t.points[0].y;
    if (row < 0 && t.text == "0") {
      numbers.push_back(0);
      continue;
    }
    if (row >= 0 && t.points[0].y == row) numbers.push_back(std::stod(t.text));
  }
  if (row < 0) return {};
  numbers.erase(numbers.begin());  // the height axis's "0"
  return numbers;
}

// Rooms from 2 m to 1000 m in the window's picture and in one of half its size: every axis is
// numbered 0, s, 2s, … in one step s of 1, 2, 5, 10, 20, 50 … m, the smallest at which no two
// numbers collide, and the grid lines stand at least the minimum gap apart (no solid band).
TEST(RoomSectionFrame, AxisNumbersStepEvenlyWhateverTheRoom) {
  struct Case {
    int line;
    int width, height;
    float length;
    double step;  // of the length numbers
  } cases[] = {
      {__LINE__, kW, kH, 2, 1},
      {__LINE__, kW, kH, 45, 1},
      {__LINE__, kW, kH, 100, 2},
      {__LINE__, kW, kH, 1000, 50},
      {__LINE__, kW / 2, kH / 2, 45, 2},
      {__LINE__, kW / 2, kH / 2, 100, 10},
      {__LINE__, kW / 2, kH / 2, 1000, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(c.width, c.height);
    const SectionFrame f =
        RoomSectionFrame(canvas, SectionInputs{c.length, 10, 1.8f, 2.5f, 100},
                         ScreenSectionStyle(c.width, c.height, GridBands::Ceiling))
            .value();
    EXPECT_EQ(air_testing::OverlappingTexts(canvas, air_testing::IsAxisNumber), "");
    const std::vector<double> numbers = LengthNumbersOf(canvas);
    ASSERT_EQ(numbers.size(), static_cast<size_t>(c.length / c.step) + 1);
    for (size_t k = 0; k < numbers.size(); ++k)
      EXPECT_EQ(numbers[k], static_cast<double>(k) * c.step) << k;
    EXPECT_GE(f.gridStepX * f.w / f.length, MinGridGap(canvas));
    EXPECT_GE(f.gridStepY * f.h / f.height, MinGridGap(canvas));
  }
}

TEST(RoomSectionFrame, EvenStepsFollowOneTwoFive) {
  const std::pair<double, double> cases[] = {{0.5, 1},  {1, 2},     {2, 5}, {5, 10},     {10, 20},
                                             {50, 100}, {0.2, 0.5}, {3, 5}, {1e36, 2e36}};
  for (const auto& [step, next] : cases) EXPECT_DOUBLE_EQ(NextEvenStep(step), next) << step;
}

TEST(RoomSectionFrame, ATallRoomIsDrawnNarrowerAtTheSameScale) {
  platform::RecordingCanvas canvas(kW, kH);
  const SectionFrame f = Draw(canvas, SectionInputs{4, 10, 1.8f, 2.5f, 100});
  EXPECT_FLOAT_EQ(f.h, 445);
  EXPECT_FLOAT_EQ(f.w, 178);
}

TEST(RoomSectionFrame, LabelsOnlyWhereTheirHeightsAreGiven) {
  struct Case {
    int line;
    float zone, mount;
    bool occ, mountLabel;
    platform::Color flowColor;
  } cases[] = {
      {__LINE__, 0, 0.6f, false, true, Red},      // no zone; the grille above 0.5 m
      {__LINE__, 0, 0.5f, false, false, Maroon},  // no label at all: the flow label stays maroon
      {__LINE__, 1.8f, 2.3f, true, false, Red},   // exactly 0.5 m above the zone: no "H="
      {__LINE__, 1.8f, 2.31f, true, true, Red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(kW, kH);
    Draw(canvas, SectionInputs{6, 3, c.zone, c.mount, 100});
    bool occ = false, mount = false;
    for (const std::string& t : canvas.Texts()) {
      occ = occ || t.starts_with("occ=");
      mount = mount || t.starts_with("H=");
    }
    EXPECT_EQ(occ, c.occ);
    EXPECT_EQ(mount, c.mountLabel);
    const platform::RecordedCall* flow = canvas.FindText("Vol = 100.0 l/s");
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->font.color, c.flowColor);
    // No zone: neither its silver fill nor its red border.
    int silver = 0;
    for (const auto& call : canvas.CallsOf(CallKind::FillRect))
      silver += call.brush.color == Silver;
    EXPECT_EQ(silver, c.occ ? 1 : 0);
  }
}

// A room of 1000 m keeps a grid thinned to fit; one beyond any real size (an edited project
// file) keeps its outline and labels without grid and numbers, and nothing hangs.
TEST(RoomSectionFrame, AnyRoomKeepsAThinGridOrNone) {
  struct Case {
    int line;
    float length, height;
    GridPolicy bands;
    bool grid;
  } cases[] = {
      {__LINE__, 1000, 3, GridBands::Ceiling, true},
      {__LINE__, 1e9f, 3, GridBands::Ceiling, false},
      {__LINE__, 6, 1e9f, kThreeBands, false},
      {__LINE__, 3e38f, 3, GridBands::TwoWalls, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(kW, kH);
    const SectionFrame f =
        Draw(canvas, SectionInputs{c.length, c.height, 1.8f, 2.5f, 100}, c.bands);
    EXPECT_EQ(VerticalGridLines(canvas, f) > 0, c.grid);
    EXPECT_LE(VerticalGridLines(canvas, f), kW / MinGridGap(canvas));
    EXPECT_EQ(canvas.FindText("0") != nullptr, c.grid);
    EXPECT_EQ(air_testing::OverlappingTexts(canvas, air_testing::IsAxisNumber), "");
    EXPECT_NE(canvas.FindText("Vol = 100.0 l/s"), nullptr);
    EXPECT_GE(canvas.CallsOf(CallKind::Line).size(), 4u);
  }
}

// A picture of the first part of a long room: its right edge is no wall, so the occupied zone
// runs to the edge and its boundary does not come down there.
TEST(RoomSectionFrame, AnOpenRightEdgeCarriesTheZoneToTheEdge) {
  platform::RecordingCanvas canvas(kW, kH);
  SectionInputs in{6, 3, 1.8f, 2.5f, 100};
  in.rightIsWall = false;
  const SectionFrame f = Draw(canvas, in, GridBands::Ceiling);
  const auto fills = canvas.CallsOf(CallKind::FillRect);
  ASSERT_EQ(fills.size(), 3u);  // picture, air, zone
  EXPECT_EQ(fills[2].rect.right, static_cast<int>(f.Right()));
  std::vector<platform::RecordedCall> zone;
  for (const auto& line : canvas.CallsOf(CallKind::Line)) {
    if (line.pen.color == Red) zone.push_back(line);
  }
  ASSERT_EQ(zone.size(), 2u);  // up from the floor and across to the edge
  EXPECT_EQ(zone[1].points[1].x, static_cast<int>(f.Right()));
  EXPECT_EQ(zone[1].points[1].y, zone[1].points[0].y);
}

// The frame needs a room: without length or height it draws nothing but the white picture and
// says why, whatever the grid policy.
TEST(RoomSectionFrame, ARoomWithoutLengthOrHeightIsRefused) {
  struct Case {
    int line;
    float length, height;
    const char* text;
  } cases[] = {
      {__LINE__, 0, 3, "Определите длину помещения !"},
      {__LINE__, -2, 3, "Определите длину помещения !"},
      {__LINE__, 6, 0, "Определите высоту помещения !"},
      {__LINE__, 6, -0.5f, "Определите высоту помещения !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(kW, kH);
    const DrawnSection drawn =
        RoomSectionFrame(canvas, SectionInputs{c.length, c.height, 1.8f, 2.5f, 100},
                         ScreenSectionStyle(kW, kH, GridBands::Ceiling));
    ASSERT_FALSE(drawn);
    EXPECT_EQ(drawn.error().text, c.text);
    ASSERT_EQ(canvas.Calls().size(), 1u);
    EXPECT_EQ(canvas.Calls()[0].kind, CallKind::FillRect);
  }
}

}  // namespace
}  // namespace room_section_frame_test
}  // namespace mur5::section
