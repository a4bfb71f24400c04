#include "platform/core/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "platform/core/numbers.h"
#include "platform/core/text_file.h"

namespace platform {

std::string ColorName(Color c) {
  struct Named {
    Color color;
    const char* name;
  };
  static constexpr Named kNames[] = {
      {colors::Black, "black"}, {colors::Maroon, "maroon"},   {colors::Green, "green"},
      {colors::Olive, "olive"}, {colors::Navy, "navy"},       {colors::Purple, "purple"},
      {colors::Teal, "teal"},   {colors::Gray, "gray"},       {colors::Silver, "silver"},
      {colors::Red, "red"},     {colors::Lime, "lime"},       {colors::Yellow, "yellow"},
      {colors::Blue, "blue"},   {colors::Fuchsia, "fuchsia"}, {colors::Aqua, "aqua"},
      {colors::White, "white"},
  };
  for (const auto& n : kNames) {
    if (n.color == c) return n.name;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "rgb(%d,%d,%d)", c.r, c.g, c.b);
  return buf;
}

namespace {

uint32_t LittleEndian32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

Result<Bitmap> LoadBitmap(const std::string& path) {
  unsigned char header[26] = {};
  // Only a regular file is read, so that a pipe named like a picture cannot block.
  auto start = ReadFileStart(path, sizeof header);
  if (!start) return Fail(Error{.code = ErrorCode::PictureNotOpened, .file = path});
  const Error notABitmap{.code = ErrorCode::NotABitmap, .file = path};
  if (start->size() != sizeof header) return Fail(notABitmap);
  std::copy(start->begin(), start->end(), header);
  if (header[0] != 'B' || header[1] != 'M') return Fail(notABitmap);
  // BITMAPINFOHEADER (40 bytes and later versions): signed 32-bit width and height at 18 and
  // 22; a negative height marks a top-down bitmap.
  uint32_t infoSize = LittleEndian32(header + 14);
  if (infoSize < 40) return Fail(notABitmap);
  auto width = static_cast<int32_t>(LittleEndian32(header + 18));
  auto height = static_cast<int32_t>(LittleEndian32(header + 22));
  if (width <= 0 || height == 0 || height == std::numeric_limits<int32_t>::min()) {
    return Fail(notABitmap);
  }
  return Bitmap{path, width, height < 0 ? -height : height};
}

namespace {

// The part of the segment a–b inside the box (edges included), by its parameters t0 ≤ t1 on
// a + t·(b − a); nullopt when none of it is.
std::optional<std::pair<double, double>> ClipSegment(Point a, Point b, const Rect& box) {
  double t0 = 0, t1 = 1;
  const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {static_cast<double>(a.x) - box.left, static_cast<double>(box.right) - a.x,
                       static_cast<double>(a.y) - box.top, static_cast<double>(box.bottom) - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, r);
    } else {
      t1 = std::min(t1, r);
    }
  }
  if (t0 > t1) return std::nullopt;
  return std::pair{t0, t1};
}

bool Inside(Point p, const Rect& box) {
  return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

Point Along(Point a, Point b, double t) {
  return Point{static_cast<int>(std::lround(a.x + t * (static_cast<double>(b.x) - a.x))),
               static_cast<int>(std::lround(a.y + t * (static_cast<double>(b.y) - a.y)))};
}

}  // namespace

void Canvas::ClippedPolyline(const std::vector<Point>& points) {
  std::vector<Point> piece;
  auto flush = [&] {
    if (piece.size() == 2) DoLine(piece[0], piece[1]);
    if (piece.size() > 2) DoPolyline(piece);
    piece.clear();
  };
  for (size_t i = 1; i < points.size(); ++i) {
    const auto inside = ClipSegment(points[i - 1], points[i], *pen.clip);
    if (!inside) {
      flush();
      continue;
    }
    const Point from = Along(points[i - 1], points[i], inside->first);
    const Point to = Along(points[i - 1], points[i], inside->second);
    if (piece.empty() || !(piece.back() == from)) {
      flush();
      piece.push_back(from);
    }
    piece.push_back(to);
    if (inside->second < 1) flush();
  }
  flush();
}

void Canvas::LineTo(int x, int y) {
  const Point to{x, y};
  // A jet outline is thousands of clipped lines: each is drawn as the one piece a clipped
  // polyline of its two ends would draw, without building one; a line with both ends in the
  // clip is all inside it and drawn as it is.
  if (!pen.clip || (Inside(m_position, *pen.clip) && Inside(to, *pen.clip))) {
    DoLine(m_position, to);
  } else {
    ClippedLine(m_position, to);
  }
  m_position = to;
}

// Apart from LineTo, so that the line inside the clip, nearly every line, takes a short path.
[[gnu::noinline]] void Canvas::ClippedLine(Point from, Point to) {
  if (const auto inside = ClipSegment(from, to, *pen.clip)) {
    DoLine(Along(from, to, inside->first), Along(from, to, inside->second));
  }
}

void Canvas::Polyline(const std::vector<Point>& points) {
  if (points.size() < 2) return;
  if (pen.clip) {
    ClippedPolyline(points);
  } else {
    DoPolyline(points);
  }
}

namespace {
// A chord point of a clipped arc in pixels; a point of a huge arc beyond the int range stays at
// its end (far outside every clip).
int Chord(double v) {
  constexpr double kMost = std::numeric_limits<int>::max(),
                   kLeast = std::numeric_limits<int>::min();
  return static_cast<int>(std::lround(std::clamp(v, kLeast, kMost)));
}
}  // namespace

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Rect box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  if (!pen.clip) {
    DoArc(box, Point{x3, y3}, Point{x4, y4});
    return;
  }
  // The arc as short chords: the same rays as DoArc, measured on the ellipse's axes,
  // counter-clockwise on the screen. An arc inside the clip is drawn as an arc; one that
  // leaves it, as its chords clipped.
  // In double: the corners of a box far outside the picture would overflow an int sum.
  const double cx = (static_cast<double>(box.left) + box.right) / 2.0;
  const double cy = (static_cast<double>(box.top) + box.bottom) / 2.0;
  const double rx = std::max(1.0, static_cast<double>(box.right) - box.left) / 2.0;
  const double ry = std::max(1.0, static_cast<double>(box.bottom) - box.top) / 2.0;
  auto angle = [&](int x, int y) { return std::atan2((cy - y) / ry, (x - cx) / rx); };
  const double from = angle(x3, y3);
  double span = angle(x4, y4) - from;
  constexpr double kTurn = 2 * kExactPi;
  while (span <= 0) span += kTurn;
  const int chords = static_cast<int>(std::clamp(span * std::max(rx, ry) / 4, 8.0, 720.0));
  std::vector<Point> points;
  points.reserve(static_cast<size_t>(chords) + 1);
  bool inside = true;
  for (int i = 0; i <= chords; ++i) {
    const double t = from + span * i / chords;
    const Point p{Chord(cx + rx * std::cos(t)), Chord(cy - ry * std::sin(t))};
    inside = inside && Inside(p, *pen.clip);
    points.push_back(p);
  }
  if (inside) {
    DoArc(box, Point{x3, y3}, Point{x4, y4});
  } else {
    ClippedPolyline(points);
  }
}

void Canvas::MoveTo(double x, double y) {
  auto px = ToPixel(x), py = ToPixel(y);
  if (!px || !py) {
    ++m_refused;
    return;
  }
  MoveTo(*px, *py);
}

void Canvas::LineTo(double x, double y) {
  auto px = ToPixel(x), py = ToPixel(y);
  if (!px || !py) {
    ++m_refused;
    return;
  }
  LineTo(*px, *py);
}

void Canvas::Rectangle(double x1, double y1, double x2, double y2) {
  auto a = ToPixel(x1), b = ToPixel(y1), c = ToPixel(x2), d = ToPixel(y2);
  if (!a || !b || !c || !d) {
    ++m_refused;
    return;
  }
  Rectangle(*a, *b, *c, *d);
}

void Canvas::Ellipse(double x1, double y1, double x2, double y2) {
  auto a = ToPixel(x1), b = ToPixel(y1), c = ToPixel(x2), d = ToPixel(y2);
  if (!a || !b || !c || !d) {
    ++m_refused;
    return;
  }
  Ellipse(*a, *b, *c, *d);
}

void Canvas::Arc(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                 double y4) {
  const std::optional<int> p[] = {ToPixel(x1), ToPixel(y1), ToPixel(x2), ToPixel(y2),
                                  ToPixel(x3), ToPixel(y3), ToPixel(x4), ToPixel(y4)};
  for (const auto& v : p) {
    if (!v) {
      ++m_refused;
      return;
    }
  }
  Arc(*p[0], *p[1], *p[2], *p[3], *p[4], *p[5], *p[6], *p[7]);
}

void Canvas::TextOut(double x, double y, const std::string& utf8) {
  auto px = ToPixel(x), py = ToPixel(y);
  if (!px || !py) {
    ++m_refused;
    return;
  }
  TextOut(*px, *py, utf8);
}

}  // namespace platform
