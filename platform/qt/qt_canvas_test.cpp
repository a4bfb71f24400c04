#include "platform/qt/qt_canvas.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/program_wording.h"

namespace platform {
namespace qt_canvas_test {
namespace {

// A small white picture with a canvas on it; pixel tests read it back after End().
class Picture {
 public:
  explicit Picture(int w = 24, int h = 24, int ppi = 96, QColor background = Qt::white)
      : m_image(w, h, QImage::Format_RGB32) {
    m_image.fill(background);
    m_painter.begin(&m_image);
    m_canvas.emplace(m_painter, w, h, ppi);
  }
  QtCanvas& canvas() { return *m_canvas; }
  const QImage& End() {
    if (m_painter.isActive()) m_painter.end();
    return m_image;
  }
  QRgb At(int x, int y) { return End().pixel(x, y) & 0xffffff; }
  // The columns (or rows) of row y (column x) that are not the background, as "..##.." text.
  std::string Row(int y, int from, int to, QRgb background = 0xffffff) {
    std::string s;
    for (int x = from; x <= to; ++x) s += (At(x, y) == background) ? '.' : '#';
    return s;
  }
  std::string Column(int x, int from, int to, QRgb background = 0xffffff) {
    std::string s;
    for (int y = from; y <= to; ++y) s += (At(x, y) == background) ? '.' : '#';
    return s;
  }
  // Bounding box of everything that is not the background; right and bottom exclusive.
  QRect InkBox(QRgb background = 0xffffff) {
    const QImage& img = End();
    QRect box;
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        if ((img.pixel(x, y) & 0xffffff) != background) box |= QRect(x, y, 1, 1);
      }
    }
    return box;
  }

 private:
  QImage m_image;
  QPainter m_painter;
  std::optional<QtCanvas> m_canvas;
};

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kRed = 0xff0000;
constexpr QRgb kWhite = 0xffffff;

TEST(QtCanvasTest, LinesLeaveOutTheEndPixel) {
  struct Case {
    int line;
    int width;
    PenStyle style;
    std::string row1;  // columns 0..7 of row 1 after a line from (1,1) to (5,1)
  };
  const Case cases[] = {
      {__LINE__, 1, PenStyle::Solid, ".####..."},
      {__LINE__, 0, PenStyle::Solid, ".####..."},
      // Three on, three off; the fourth pixel is the first gap.
      {__LINE__, 1, PenStyle::Dot, ".###...."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Picture pic;
    pic.canvas().brush.style = BrushStyle::Clear;
    pic.canvas().pen = Pen{colors::Black, c.width, c.style};
    pic.canvas().MoveTo(1, 1);
    pic.canvas().LineTo(5, 1);
    EXPECT_EQ(pic.Row(1, 0, 7), c.row1);
    EXPECT_EQ(pic.canvas().PenPosition(), (Point{5, 1}));
  }
}

TEST(QtCanvasTest, PolylineJoinsSegmentsAndLeavesOutTheLastPixel) {
  Picture pic;
  pic.canvas().Polyline({{1, 1}, {1, 4}, {4, 4}});
  EXPECT_EQ(pic.Column(1, 0, 5), ".####.");
  EXPECT_EQ(pic.Row(4, 0, 5), ".###..");
}

// The picture that painting `points` segment by segment straight on a QPainter gives (as the
// legacy device drew a run of LineTo calls), or as one polyline with every point, with the pen
// the canvas makes of `pen`.
QImage PaintedOneByOne(const std::vector<Point>& points, const Pen& pen, bool asPolyline) {
  QImage image(120, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const QColor color(pen.color.r, pen.color.g, pen.color.b);
  QPen qpen = pen.width <= 1 ? QPen(color, 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
                             : QPen(color, pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  if (pen.width <= 1 && pen.style == PenStyle::Dot) qpen.setDashPattern({3, 3});
  painter.setPen(qpen);
  if (asPolyline) {
    QPolygon polygon;
    for (const Point& p : points) polygon << QPoint(p.x, p.y);
    painter.drawPolyline(polygon);
  } else {
    for (size_t i = 1; i < points.size(); ++i) {
      painter.drawLine(QPoint(points[i - 1].x, points[i - 1].y), QPoint(points[i].x, points[i].y));
    }
  }
  return image;
}

TEST(QtCanvasTest, DenseTracesPaintAsTheirSegmentsOneByOne) {
  // A trace stepped a dozen times to the pixel, as the jets' outlines are: most steps stay in
  // their pixel, some climb one, and it turns back on itself at the top.
  std::vector<Point> trace;
  for (int i = 0; i <= 12 * 100; ++i) {
    const double x = 10 + i / 12.0;
    const double y = 50 - 40 * std::sin(x / 110 * 3.14159);
    trace.push_back(Point{static_cast<int>(x), static_cast<int>(y)});
  }
  const Pen pens[] = {{colors::Black, 1, PenStyle::Solid},
                      {colors::Navy, 0, PenStyle::Dot},
                      {colors::Maroon, 3, PenStyle::Solid}};
  for (const Pen& pen : pens) {
    for (bool asPolyline : {false, true}) {
      SCOPED_TRACE(ColorName(pen.color) + (asPolyline ? " polyline" : " lines"));
      Picture pic(120, 60);
      pic.canvas().pen = pen;
      pic.canvas().brush.style = BrushStyle::Clear;
      if (asPolyline) {
        pic.canvas().Polyline(trace);
      } else {
        pic.canvas().MoveTo(trace[0].x, trace[0].y);
        for (const Point& p : trace) pic.canvas().LineTo(p.x, p.y);
      }
      EXPECT_TRUE(pic.End() == PaintedOneByOne(trace, pen, asPolyline));
    }
  }
}

TEST(QtCanvasTest, StepsToNeighbouringPixelsPaintAsThePainterPaintsThem) {
  // A walk of single-pixel steps in every direction (and none), in and out over every edge of
  // the picture, its colour changing now and then: the canvas sets the pixels of such steps
  // itself, and they must be the painter's to the last one.
  std::vector<std::pair<Point, Color>> walk;
  const Color palette[] = {colors::Black, colors::Red, colors::Navy, colors::White};
  unsigned seed = 7;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  Point at{0, 0};
  Color colour = colors::Black;
  for (int i = 0; i < 20000; ++i) {
    at.x = std::clamp(at.x + static_cast<int>(next(3)) - 1, -2, 41);
    at.y = std::clamp(at.y + static_cast<int>(next(3)) - 1, -2, 31);
    if (next(40) == 0) colour = palette[next(4)];
    walk.emplace_back(at, colour);
  }
  Picture pic(40, 30, 96, Qt::gray);
  QImage expected(40, 30, QImage::Format_RGB32);
  expected.fill(Qt::gray);
  QPainter painter(&expected);
  pic.canvas().MoveTo(0, 0);
  Point from{0, 0};
  for (const auto& [p, c] : walk) {
    pic.canvas().pen = Pen{c, 1, PenStyle::Solid};
    pic.canvas().LineTo(p.x, p.y);
    painter.setPen(QPen(QColor(c.r, c.g, c.b), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawLine(QPoint(from.x, from.y), QPoint(p.x, p.y));
    from = p;
  }
  painter.end();
  EXPECT_TRUE(pic.End() == expected);
}

TEST(QtCanvasTest, ZigZagWithinAPixelStillReachesItsFarPoints) {
  // Back and forth inside pixel (10, 10), then between it and its neighbours, then away.
  const double path[][2] = {{10.2, 10.3}, {10.9, 10.8}, {10.1, 10.9}, {10.7, 10.1},
                            {11.5, 10.5}, {10.5, 10.5}, {10.5, 11.5}, {10.5, 10.5},
                            {30.5, 20.5}, {30.9, 20.1}, {30.2, 5.4}};
  Picture pic(60, 40);
  Canvas& canvas = pic.canvas();
  canvas.MoveTo(path[0][0], path[0][1]);
  std::vector<Point> pixels{{10, 10}};
  for (const auto& p : path) {
    canvas.LineTo(p[0], p[1]);
    pixels.push_back(Point{static_cast<int>(p[0]), static_cast<int>(p[1])});
  }
  EXPECT_EQ(canvas.PenPosition(), (Point{30, 5}));
  EXPECT_TRUE(pic.End() == PaintedOneByOne(pixels, canvas.pen, false).copy(0, 0, 60, 40));
  // The way to the far corner, the corner (reached twice, the second time within its pixel)
  // and the way up from it.
  EXPECT_EQ(pic.At(20, 15), kBlack);
  EXPECT_EQ(pic.Column(30, 4, 21), "." + std::string(16, '#') + ".");
}

TEST(QtCanvasTest, DottedGapsShowTheBrushWhileItIsSolid) {
  Picture pic(24, 24, 96, Qt::gray);
  const QRgb gray = QColor(Qt::gray).rgb() & 0xffffff;
  pic.canvas().pen = Pen{colors::Black, 1, PenStyle::Dot};
  pic.canvas().brush = Brush{colors::Red, BrushStyle::Solid};
  pic.canvas().MoveTo(0, 1);
  pic.canvas().LineTo(8, 1);
  pic.canvas().brush.style = BrushStyle::Clear;
  pic.canvas().MoveTo(0, 3);
  pic.canvas().LineTo(8, 3);
  EXPECT_EQ(pic.At(0, 1), kBlack);
  EXPECT_EQ(pic.At(4, 1), kRed);
  EXPECT_EQ(pic.At(8, 1), gray);  // the end pixel, gap colour or not
  EXPECT_EQ(pic.At(4, 3), gray);
  EXPECT_EQ(pic.At(6, 3), kBlack);
}

TEST(QtCanvasTest, WidePensDrawSolidWithRoundCaps) {
  Picture pic(60, 40);
  pic.canvas().pen = Pen{colors::Black, 11, PenStyle::Dot};
  pic.canvas().MoveTo(20, 20);
  pic.canvas().LineTo(40, 20);
  // Solid along the whole length, the round caps reaching past both ends by half the width.
  const QRect ink = pic.InkBox();
  EXPECT_NEAR(ink.left(), 15, 1);
  EXPECT_NEAR(ink.right(), 45, 1);
  EXPECT_NEAR(ink.height(), 11, 1);
  for (int x = 16; x <= 44; ++x) ASSERT_EQ(pic.At(x, 20), kBlack) << x;
  // A round cap, unlike a square one, leaves the corners of its square out.
  EXPECT_EQ(pic.At(15, 15), kWhite);
  EXPECT_EQ(pic.At(45, 25), kWhite);
}

TEST(QtCanvasTest, RectangleAndEllipseLeaveOutRightAndBottom) {
  Picture pic;
  pic.canvas().brush = Brush{colors::Red, BrushStyle::Solid};
  pic.canvas().Rectangle(0, 0, 4, 4);
  EXPECT_EQ(pic.Row(0, 0, 5), "####..");
  EXPECT_EQ(pic.At(0, 1), kBlack);
  EXPECT_EQ(pic.At(1, 1), kRed);
  EXPECT_EQ(pic.At(2, 2), kRed);
  EXPECT_EQ(pic.At(3, 2), kBlack);
  EXPECT_EQ(pic.Row(3, 0, 5), "####..");
  EXPECT_EQ(pic.Row(4, 0, 5), "......");

  Picture ellipse;
  ellipse.canvas().brush.style = BrushStyle::Clear;
  ellipse.canvas().Ellipse(12, 2, 3, 11);  // corners in any order
  EXPECT_EQ(ellipse.InkBox(), QRect(3, 2, 9, 9));
  EXPECT_EQ(ellipse.At(7, 6), kWhite);  // clear brush: inside untouched
}

TEST(QtCanvasTest, FillRectUsesTheBrushOnly) {
  Picture pic;
  pic.canvas().pen = Pen{colors::Black, 3, PenStyle::Solid};
  pic.canvas().brush = Brush{colors::Red, BrushStyle::Solid};
  pic.canvas().FillRect(Rect{2, 2, 5, 4});
  EXPECT_EQ(pic.InkBox(), QRect(2, 2, 3, 2));
  EXPECT_EQ(pic.At(2, 2), kRed);

  Picture clear;
  clear.canvas().brush.style = BrushStyle::Clear;
  clear.canvas().FillRect(Rect{2, 2, 5, 4});
  EXPECT_TRUE(clear.InkBox().isEmpty());
}

TEST(QtCanvasTest, ArcRunsCounterClockwiseBetweenTheRays) {
  // The circle in (0,0)-(21,21) covers pixels 0..20 with its centre at (10, 10); rays to the
  // east and to the north. From east to north is the upper right quarter; from north to east the
  // other three.
  Picture quarter;
  quarter.canvas().Arc(0, 0, 21, 21, 21, 10, 10, 0);
  EXPECT_EQ(quarter.canvas().PenPosition(), (Point{0, 0}));
  QRect q = quarter.InkBox();
  EXPECT_GE(q.left(), 9);
  EXPECT_LE(q.bottom(), 11);
  EXPECT_GE(q.right(), 19);  // the first pixel of the arc may be left out, as a line's last
  EXPECT_EQ(q.top(), 0);

  Picture rest;
  rest.canvas().Arc(21, 21, 0, 0, 10, 0, 21, 10);
  QRect r = rest.InkBox();
  EXPECT_EQ(r, QRect(0, 0, 21, 21));
  EXPECT_EQ(rest.At(17, 3), kWhite);  // on the circle in the upper right quarter: not drawn
  EXPECT_TRUE(rest.At(3, 17) != kWhite || rest.At(3, 16) != kWhite || rest.At(4, 17) != kWhite);
}

TEST(QtCanvasTest, TypefacesAreSubstituted) {
  EXPECT_EQ(SubstituteTypeface("Arial"), "Liberation Sans");
  EXPECT_EQ(SubstituteTypeface("times new roman"), "Liberation Serif");
  EXPECT_EQ(SubstituteTypeface("Courier New"), "Liberation Mono");
  EXPECT_EQ(SubstituteTypeface("MS Sans Serif"), "MS Sans Serif");
  Picture pic;
  pic.canvas().font.name = "Times New Roman";
  EXPECT_EQ(QFontInfo(pic.canvas().ResolvedFont()).family(), "Liberation Serif");
}

TEST(QtCanvasTest, FontHeightIsTheCellHeight) {
  // Some heights (13, 160) fall between two whole pixel sizes of the face: the cell keeps the
  // height asked for and the glyphs stay inside it.
  for (int height : {9, 13, 20, 33, 81, 160}) {
    SCOPED_TRACE(height);
    Picture pic(400, 200);
    Canvas& canvas = pic.canvas();
    canvas.font.height = height;
    EXPECT_EQ(canvas.TextHeight("Hg"), height);
    canvas.brush.style = BrushStyle::Clear;
    canvas.TextOut(2, 3, "Hgjy");
    const QRect ink = pic.InkBox();
    EXPECT_GE(ink.top(), 3);
    EXPECT_LT(ink.bottom(), 3 + height);
    EXPECT_GT(ink.height(), height * 3 / 4);
  }
}

TEST(QtCanvasTest, FontSizeInPointsFollowsTheResolution) {
  struct Case {
    int line;
    int ppi;
    int points;
    int pixelSize;
  };
  const Case cases[] = {
      {__LINE__, 96, 12, 16},
      {__LINE__, 120, 8, 13},   // 13.33
      {__LINE__, 600, 10, 83},  // 83.33
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Picture pic(8, 8, c.ppi);
    pic.canvas().font.size = c.points;
    EXPECT_EQ(pic.canvas().ResolvedFont().pixelSize(), c.pixelSize);
  }
}

// A screen's least face lifts every smaller text, by cell height, point size or character
// height, and the cell is then that face's; a larger text and a canvas without the least face
// keep theirs. Its texts are antialiased: grey edges, where the printed page has none.
TEST(QtCanvasTest, ScreenTextsKeepTheLeastFaceAndAreAntialiased) {
  struct Case {
    int line;
    int least;
    int height, points;
    int pixelSize, cell;
  } cases[] = {
      {__LINE__, 11, 9, 0, 11, 12},  {__LINE__, 11, 0, 6, 11, 12}, {__LINE__, 11, -7, 0, 11, 12},
      {__LINE__, 11, 20, 0, 18, 20}, {__LINE__, 0, 9, 0, 8, 9},    {__LINE__, 23, 0, 8, 23, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Picture pic(120, 60);
    pic.canvas().SetScreenText({.antialiased = true, .leastPixelSize = c.least});
    EXPECT_EQ(pic.canvas().OnScreen(), c.least > 0);
    pic.canvas().font.height = c.height;
    pic.canvas().font.size = c.points;
    EXPECT_EQ(pic.canvas().ResolvedFont().pixelSize(), c.pixelSize);
    EXPECT_EQ(pic.canvas().TextHeight("Hg"), c.cell);
  }
  auto greys = [](bool antialiased) {
    Picture pic(60, 30);
    pic.canvas().SetScreenText({.antialiased = antialiased, .leastPixelSize = 11});
    pic.canvas().brush.style = BrushStyle::Clear;
    pic.canvas().TextOut(2, 2, "Sog");
    const QImage& image = pic.End();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y) & 0xffffff;
        n += p != kWhite && p != kBlack;
      }
    }
    return n;
  };
  EXPECT_GT(greys(true), 0);
  EXPECT_EQ(greys(false), 0);
}

TEST(QtCanvasTest, TextCellStartsAtTheGivenCorner) {
  Picture pic(120, 60);
  Canvas& canvas = pic.canvas();
  canvas.font.height = 20;
  canvas.font.color = colors::Black;
  canvas.brush = Brush{colors::Red, BrushStyle::Solid};
  const TextSize size = canvas.TextExtent("Hx");
  canvas.TextOut(10, 5, "Hx");
  // The opaque box is the cell, exactly.
  EXPECT_EQ(pic.InkBox(), QRect(10, 5, size.width, 20));
  EXPECT_EQ(pic.At(10, 5), kRed);
}

TEST(QtCanvasTest, TransparentTextDrawsTheGlyphsOnly) {
  Picture pic(120, 60);
  Canvas& canvas = pic.canvas();
  canvas.font.height = 20;
  canvas.font.color = colors::Navy;
  canvas.brush.style = BrushStyle::Clear;
  canvas.TextOut(10, 5, "H");
  const QRect ink = pic.InkBox();
  EXPECT_TRUE(QRect(10, 5, canvas.TextWidth("H"), 20).contains(ink));
  EXPECT_GT(ink.height(), 10);  // a capital fills most of the cell above the descent
  EXPECT_EQ(pic.At(ink.left(), ink.bottom()), qRgb(0, 0, 128) & 0xffffff);
}

TEST(QtCanvasTest, EscapementNineHundredRunsUpwards) {
  Picture pic(60, 120);
  Canvas& canvas = pic.canvas();
  canvas.font.height = 20;
  canvas.font.escapement = 900;
  canvas.brush = Brush{colors::Red, BrushStyle::Solid};
  const int width = canvas.TextWidth("Hxy");
  canvas.TextOut(10, 100, "Hxy");
  // The cell turns about its top-left corner: it now lies above (10, 100), to the right.
  EXPECT_EQ(pic.InkBox(), QRect(10, 100 - width, 20, width));
}

TEST(QtCanvasTest, StretchDrawScalesTheBitmapIntoTheRectangle) {
  QTemporaryDir dir;
  QImage source(2, 1, QImage::Format_RGB32);
  source.setPixel(0, 0, qRgb(255, 0, 0));
  source.setPixel(1, 0, qRgb(0, 0, 255));
  const std::string path = dir.filePath("two.bmp").toStdString();
  ASSERT_TRUE(source.save(QString::fromStdString(path), "BMP"));
  auto bitmap = LoadBitmap(path);
  ASSERT_TRUE(bitmap.has_value()) << NeutralErrorText(bitmap.error());

  Picture pic;
  pic.canvas().StretchDraw(Rect{2, 2, 10, 6}, *bitmap);
  EXPECT_EQ(pic.InkBox(), QRect(2, 2, 8, 4));
  EXPECT_EQ(pic.At(2, 2), kRed);
  EXPECT_EQ(pic.At(9, 5), 0x0000ffu);
}

TEST(QtCanvasTest, InactivePainterDrawsNothing) {
  QPainter idle;
  QtCanvas canvas(idle, 10, 10, 96);
  canvas.LineTo(5, 5);
  canvas.TextOut(1, 1, "x");
  canvas.font.height = 20;
  EXPECT_GT(canvas.TextHeight("x"), 0);
  EXPECT_EQ(canvas.Width(), 10);
}

}  // namespace
}  // namespace qt_canvas_test
}  // namespace platform
