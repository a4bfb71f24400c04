// The Canvas base rules (pen position, coordinate checks, arc box) and the recording canvas
// that every drawing test relies on.
#include "platform/core/canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/core/program_wording.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/reference_check.h"

namespace platform {
namespace canvas_test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Canvas, LineToDrawsFromThePenPositionAndMovesIt) {
  RecordingCanvas canvas(100, 100);
  canvas.MoveTo(10, 20);
  canvas.LineTo(30, 20);
  canvas.LineTo(30, 40);
  ASSERT_EQ(canvas.Calls().size(), 2u);
  EXPECT_EQ(canvas.Calls()[0].points, (std::vector<Point>{{10, 20}, {30, 20}}));
  EXPECT_EQ(canvas.Calls()[1].points, (std::vector<Point>{{30, 20}, {30, 40}}));
  EXPECT_EQ(canvas.PenPosition(), (Point{30, 40}));

  // Polyline and Arc neither use nor move the pen position; a polyline of one point is nothing.
  canvas.Polyline({{0, 0}, {5, 5}, {9, 0}});
  canvas.Polyline({{1, 1}});
  canvas.Arc(0, 0, 10, 10, 10, 5, 0, 5);
  EXPECT_EQ(canvas.PenPosition(), (Point{30, 40}));
  EXPECT_EQ(canvas.CallsOf(CallKind::Polyline).size(), 1u);
  canvas.LineTo(0, 0);
  EXPECT_EQ(canvas.Calls().back().points.front(), (Point{30, 40}));
}

// A clipped pen: a line draws the one piece a two-point polyline would (inside, cut at one or two
// edges, or nothing), and the pen position always moves to the line's end.
TEST(Canvas, ClippedLinesDrawThePieceInsideAndMoveThePen) {
  const Rect box{10, 10, 50, 50};
  const struct {
    Point from, to;
  } cases[] = {{{20, 20}, {40, 30}}, {{0, 30}, {30, 30}},  {{30, 0}, {30, 80}},
               {{0, 0}, {60, 60}},   {{60, 20}, {80, 40}}, {{45, 45}, {45, 45}}};
  for (const auto& c : cases) {
    RecordingCanvas lines(100, 100), polylines(100, 100);
    lines.pen.clip = polylines.pen.clip = box;
    lines.MoveTo(c.from.x, c.from.y);
    lines.LineTo(c.to.x, c.to.y);
    polylines.Polyline({c.from, c.to});
    EXPECT_EQ(lines.Dump(), polylines.Dump()) << c.from.x << "," << c.from.y;
    EXPECT_EQ(lines.PenPosition(), c.to);
  }
}

// A clipped arc whose box lies far outside the picture or spans the whole int range (a jet's
// circle or a diffuser in a room from an edited file) is drawn as its chords clipped to the box,
// without an int overflow on the way, and nothing outside the clip is drawn.
TEST(Canvas, ClippedArcOfTheWholeIntRangeStaysInsideTheClip) {
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  RecordingCanvas canvas(100, 100);
  canvas.pen.clip = Rect{10, 10, 50, 50};
  canvas.Arc(kLeast, kLeast, kMost, kMost, kMost, 0, kLeast, 0);
  canvas.Arc(-10, 30, kMost, kMost - 1, kMost, 30, -10, 30);
  canvas.Arc(2000000000, 2000000000, -2000000000, -2000000000, 2000000000, 0, 0, 2000000000);
  for (const auto& call : canvas.Calls()) {
    for (Point p : call.points) {
      EXPECT_TRUE(p.x >= 10 && p.x <= 50 && p.y >= 10 && p.y <= 50) << call.Dump();
    }
  }
}

TEST(Canvas, FloatingCoordinatesTruncateTowardZero) {
  struct Case {
    int line;
    double x;
    int expected;
  } cases[] = {
      {__LINE__, 2.9, 2},
      {__LINE__, -2.9, -2},
      {__LINE__, -0.5, 0},
      {__LINE__, 0.999999, 0},
      {__LINE__, 2147483647.9, 2147483647},
      {__LINE__, -2147483648.9, -2147483647 - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    RecordingCanvas canvas(100, 100);
    canvas.MoveTo(c.x, 1.5);
    canvas.LineTo(7.7, c.x);
    canvas.Rectangle(c.x, 0.0, 1.0, 2.2);
    canvas.Ellipse(0.0, c.x, 1.0, 2.2);
    canvas.TextOut(c.x, -3.3, "a");
    canvas.Arc(0.0, 0.0, 9.9, 9.9, c.x, 5.5, 0.0, 5.5);
    ASSERT_EQ(canvas.Calls().size(), 5u);
    EXPECT_EQ(canvas.Calls()[0].points, (std::vector<Point>{{c.expected, 1}, {7, c.expected}}));
    EXPECT_EQ(canvas.Calls()[1].rect, (Rect{c.expected, 0, 1, 2}));
    EXPECT_EQ(canvas.Calls()[2].rect, (Rect{0, c.expected, 1, 2}));
    EXPECT_EQ(canvas.Calls()[3].points.front(), (Point{c.expected, -3}));
    EXPECT_EQ(canvas.Calls()[4].rect, (Rect{0, 0, 9, 9}));
    EXPECT_EQ(canvas.Calls()[4].points, (std::vector<Point>{{c.expected, 5}, {0, 5}}));
    EXPECT_EQ(canvas.RefusedCalls(), 0);
  }
}

TEST(Canvas, CoordinatesOutsideTheIntRangeAreRefused) {
  for (double bad : {kNaN, kInf, -kInf, 1e12, -1e12, 2147483648.0, -2147483649.0}) {
    SCOPED_TRACE(bad);
    RecordingCanvas canvas(100, 100);
    canvas.MoveTo(5, 6);
    canvas.MoveTo(bad, 1.0);
    canvas.LineTo(1.0, bad);
    canvas.Rectangle(0.0, 0.0, bad, 1.0);
    canvas.Ellipse(bad, 0.0, 1.0, 1.0);
    canvas.TextOut(0.0, bad, "x");
    canvas.Arc(0.0, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0, bad);
    EXPECT_TRUE(canvas.Calls().empty());
    EXPECT_EQ(canvas.RefusedCalls(), 6);
    EXPECT_EQ(canvas.PenPosition(), (Point{5, 6}));
  }
}

TEST(Canvas, ArcTakesTheBoxCornersInAnyOrder) {
  const Rect box{10, 20, 50, 60};
  struct Case {
    int line;
    int x1, y1, x2, y2;
  } cases[] = {
      {__LINE__, 10, 20, 50, 60},
      {__LINE__, 50, 60, 10, 20},
      {__LINE__, 50, 20, 10, 60},
      {__LINE__, 10, 60, 50, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    RecordingCanvas canvas(100, 100);
    canvas.Arc(c.x1, c.y1, c.x2, c.y2, 50, 40, 10, 40);
    ASSERT_EQ(canvas.Calls().size(), 1u);
    EXPECT_EQ(canvas.Calls()[0].rect, box);
    EXPECT_EQ(canvas.Calls()[0].points, (std::vector<Point>{{50, 40}, {10, 40}}));
  }
}

TEST(RecordingCanvas, EachCallKeepsThePenBrushAndFontInForce) {
  RecordingCanvas canvas(200, 100);
  canvas.pen = Pen{colors::Maroon, 3, PenStyle::Dot};
  canvas.LineTo(10, 0);
  canvas.pen.color = colors::Navy;
  canvas.brush = Brush{colors::Silver, BrushStyle::Clear};
  canvas.font.height = 81;
  canvas.font.charset = kRussianCharset;
  canvas.TextOut(432, 136, "H=3.0м");
  ASSERT_EQ(canvas.Calls().size(), 2u);
  const RecordedCall& line = canvas.Calls()[0];
  EXPECT_EQ(line.pen.color, colors::Maroon);
  EXPECT_EQ(line.pen.width, 3);
  EXPECT_EQ(line.brush.style, BrushStyle::Solid);
  const RecordedCall* text = canvas.FindText("H=3.0м");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->points.front(), (Point{432, 136}));
  EXPECT_EQ(text->fontHeight, 81);
  EXPECT_EQ(text->font.charset, kRussianCharset);
  EXPECT_EQ(text->brush.style, BrushStyle::Clear);
  EXPECT_EQ(canvas.FindText("H=3.0"), nullptr);
  EXPECT_EQ(canvas.Texts(), std::vector<std::string>{"H=3.0м"});
}

// Height: the font's cell height, or its size in points at the canvas's resolution;
// width: code points x height / 2.
TEST(RecordingCanvas, TextExtentFollowsTheDocumentedRule) {
  struct Case {
    int line;
    int ppi, height, size;
    const char* text;
    int width, cellHeight;
  } cases[] = {
      {__LINE__, 96, 81, 8, "H=3.0м", 243, 81},  // 6 code points
      {__LINE__, 96, 20, 8, "", 0, 20},
      {__LINE__, 96, 0, 8, "ab", 11, 11},      // 8 pt at 96 ppi: 10.67 -> 11
      {__LINE__, 600, 0, 10, "abc", 124, 83},  // 10 pt at 600 ppi: 83.3 -> 83; 249 / 2
      {__LINE__, 96, -15, 8, "Жж", 15, 15},    // a negative height counts by its magnitude
      {__LINE__, 96, 7, 8, "abc", 10, 7},      // 3 x 7 / 2 = 10.5 -> 10
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    RecordingCanvas canvas(100, 100, c.ppi);
    canvas.font.height = c.height;
    canvas.font.size = c.size;
    TextSize size = canvas.TextExtent(c.text);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.cellHeight);
    EXPECT_EQ(canvas.TextWidth(c.text), c.width);
    EXPECT_EQ(canvas.TextHeight(c.text), c.cellHeight);
  }
}

// One drawing with every kind of call, compared line by line with its committed dump; the two
// lines checked inline show the form the reference uses.
TEST(RecordingCanvas, DumpListsEveryCallInAStableForm) {
  RecordingCanvas canvas(640, 480);
  canvas.pen.color = colors::Maroon;
  canvas.MoveTo(58, 40);
  canvas.LineTo(106, 40);
  canvas.pen = Pen{colors::Black, 1, PenStyle::Dot};
  canvas.Polyline({{0, 0}, {10, 0}, {10, 10}});
  canvas.pen = Pen{};
  canvas.Rectangle(10, 20, 30, 40);
  canvas.brush.style = BrushStyle::Clear;
  canvas.Ellipse(-5, -5, 5, 5);
  canvas.brush = Brush{Color{1, 2, 3}, BrushStyle::Solid};
  canvas.FillRect(Rect{0, 0, 640, 480});
  canvas.Arc(30, 40, 10, 20, 30, 30, 10, 30);
  canvas.brush = Brush{};
  canvas.font = Font{};
  canvas.font.height = 81;
  canvas.font.charset = kRussianCharset;
  canvas.TextOut(432, 136, "H=3.0м");
  canvas.font = Font{};
  canvas.font.weight = 700;
  canvas.font.italic = true;
  canvas.font.underline = true;
  canvas.font.escapement = 900;
  canvas.font.color = colors::Teal;
  canvas.TextOut(5, 400, "quote \" back \\ line\nend\t");
  canvas.StretchDraw(Rect{262, 100, 524, 314}, Bitmap{"/some/folder/Graphic1.bmp", 262, 214});

  EXPECT_EQ(canvas.Calls()[0].Dump(), "line 58,40 -> 106,40 pen=maroon/1/solid");
  EXPECT_EQ(canvas.FindText("H=3.0м")->Dump(),
            "text 432,136 \"H=3.0м\" font=Arial/h81/w400/cs204/esc0 color=black "
            "brush=solid:white");
  EXPECT_TRUE(
      air_testing::MatchesReference(canvas.Dump(), "platform/core/testdata/recording_canvas.ref"));
  canvas.Clear();
  EXPECT_EQ(canvas.Dump(), "");
}

TEST(LoadBitmap, ReadsTheSizeAndNamesTheFileOnFailure) {
  air_testing::TempFolder dir;
  auto ok =
      LoadBitmap(dir.WriteFile("tiny.bmp", air_testing::BmpHeader(3, 2) + std::string(24, '\xff')));
  ASSERT_TRUE(ok) << NeutralErrorText(ok.error());
  EXPECT_EQ(ok->width, 3);
  EXPECT_EQ(ok->height, 2);
  EXPECT_EQ(ok->path, dir.File("tiny.bmp"));

  auto topDown = LoadBitmap(dir.WriteFile("topdown.bmp", air_testing::BmpHeader(5, -4)));
  ASSERT_TRUE(topDown) << NeutralErrorText(topDown.error());
  EXPECT_EQ(topDown->height, 4);

  struct Case {
    int line;
    const char* name;
    std::optional<std::string> bytes;  // nullopt: no file
    ErrorCode code;
  } cases[] = {
      {__LINE__, "missing.bmp", std::nullopt, ErrorCode::PictureNotOpened},
      {__LINE__, "text.bmp", std::string("this is not a picture, only some text"),
       ErrorCode::NotABitmap},
      {__LINE__, "short.bmp", std::string("BM\x10\x00", 4), ErrorCode::NotABitmap},
      {__LINE__, "zero.bmp", air_testing::BmpHeader(0, 5), ErrorCode::NotABitmap},
      {__LINE__, "flat.bmp", air_testing::BmpHeader(5, 0), ErrorCode::NotABitmap},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string path = c.bytes ? dir.WriteFile(c.name, *c.bytes) : dir.File(c.name);
    auto bad = LoadBitmap(path);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().code, c.code) << NeutralErrorText(bad.error());
    EXPECT_EQ(bad.error().file, path);
  }
  // A pipe named like a picture is refused at once; reading it would wait for a writer.
  auto pipe = LoadBitmap(dir.MakePipe("pipe.bmp"));
  ASSERT_FALSE(pipe);
  EXPECT_EQ(pipe.error().code, ErrorCode::PictureNotOpened);
}

}  // namespace
}  // namespace canvas_test
}  // namespace platform
