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
namespace {

using platform::CallKind;
using namespace platform::colors;

constexpr int kW = 890;
constexpr int kH = 506;

SectionFrame Draw(platform::RecordingCanvas& canvas, const SectionInputs& in,
                  const GridPolicy& grid = GridBands::OneWall) {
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
  EXPECT_TRUE(air_testing::MatchesReference(canvas.Dump(),
                                            "design/section/testdata/frame_6x3.ref"));
}

// Grid step and numbering by the room length alone, for both directions.
TEST(RoomSectionFrame, GridAndNumbersFollowTheRoomLength) {
  struct Case {
    int line;
    float length;
    GridPolicy bands;
    int verticalLines;
    size_t heightNumbers;  // of the 3 m height, "0" not counted
    std::vector<std::string> lengthNumbers;  // after "0"
  } cases[] = {
      {__LINE__, 5, GridBands::OneWall, 10, 3, Seq(1, 5, 1)},      // 0.5 m grid, 1 m numbers
      {__LINE__, 5.01f, GridBands::OneWall, 5, 3, Seq(1, 5, 1)},   // 1 m grid
      {__LINE__, 19.9f, GridBands::OneWall, 19, 3, Seq(1, 19, 1)},
      {__LINE__, 20, GridBands::OneWall, 10, 1, Seq(2, 20, 2)},    // 2 m, the last on the wall
      {__LINE__, 60, GridBands::OneWall, 30, 1, Seq(2, 60, 2)},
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
    std::vector<std::string> lengths(texts.begin() + static_cast<long>(heights) + 1,
                                     texts.begin() + static_cast<long>(heights + 1 + c.lengthNumbers.size()));
    EXPECT_EQ(texts[heights], "0");
    EXPECT_EQ(lengths, c.lengthNumbers);
  }
}

// A 100 m room in a picture of half the size: its 2 m numbers stand 7.9 px apart and "10" is
// 11 px wide, so a number that would overlap the one before it is left out; the grid keeps
// every line.
TEST(RoomSectionFrame, NumbersThatWouldOverlapAreLeftOut) {
  platform::RecordingCanvas canvas(kW / 2, kH / 2);
  const SectionFrame f =
      RoomSectionFrame(canvas, SectionInputs{100, 10, 1.8f, 2.5f, 100},
                       ScreenSectionStyle(kW / 2, kH / 2, GridBands::OneWall))
          .value();
  EXPECT_EQ(VerticalGridLines(canvas, f), 50);
  EXPECT_EQ(air_testing::OverlappingTexts(canvas, air_testing::IsAxisNumber), "");
  // Left out: "2" beside "0", then every other two-digit number from 12 m (11 px wide and the
  // gap need two steps), and "100" beside "98".
  const std::vector<std::string> texts = canvas.Texts();
  for (const char* shown : {"0", "4", "6", "10", "14", "98"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
  }
  for (const char* left : {"2", "12", "16", "100"}) {
    EXPECT_EQ(std::find(texts.begin(), texts.end(), left), texts.end()) << left;
  }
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
      {__LINE__, 0, 0.6f, false, true, Red},     // no zone; the grille above 0.5 m
      {__LINE__, 0, 0.5f, false, false, Maroon}, // no label at all: the flow label stays maroon
      {__LINE__, 1.8f, 2.3f, true, false, Red},  // exactly 0.5 m above the zone: no "H="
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
    for (const auto& call : canvas.CallsOf(CallKind::FillRect)) silver += call.brush.color == Silver;
    EXPECT_EQ(silver, c.occ ? 1 : 0);
  }
}

// An edited project may hold a room of any size: a grid with more lines than the picture has
// pixels is left out with its numbers, the outline and labels stay, and nothing hangs.
TEST(RoomSectionFrame, AGridFinerThanThePixelsIsLeftOut) {
  struct Case {
    int line;
    float length, height;
    GridPolicy bands;
    bool grid;
  } cases[] = {
      {__LINE__, 890, 3, GridBands::Ceiling, true},  // one line per pixel across
      {__LINE__, 891, 3, GridBands::Ceiling, false},
      {__LINE__, 1e9f, 3, GridBands::Ceiling, false},
      {__LINE__, 6, 1e9f, GridBands::OneWall, false},
      {__LINE__, 3e38f, 3, GridBands::TwoWalls, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(kW, kH);
    const SectionFrame f = Draw(canvas, SectionInputs{c.length, c.height, 1.8f, 2.5f, 100}, c.bands);
    EXPECT_EQ(VerticalGridLines(canvas, f) > 0, c.grid);
    EXPECT_EQ(canvas.FindText("0") != nullptr, c.grid);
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
    const DrawnSection drawn = RoomSectionFrame(
        canvas, SectionInputs{c.length, c.height, 1.8f, 2.5f, 100},
        ScreenSectionStyle(kW, kH, GridBands::Nozzle));
    ASSERT_FALSE(drawn);
    EXPECT_EQ(drawn.error().text, c.text);
    ASSERT_EQ(canvas.Calls().size(), 1u);
    EXPECT_EQ(canvas.Calls()[0].kind, CallKind::FillRect);
  }
}

}  // namespace
}  // namespace mur5::section
