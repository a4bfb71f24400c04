#include "platform/core/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/core/text_file.h"

namespace platform {

std::string ColorName(Color c) {
  struct Named {
    Color color;
    const char* name;
  };
  static constexpr Named kNames[] = {
      {colors::Black, "black"}, {colors::Maroon, "maroon"}, {colors::Green, "green"},
      {colors::Olive, "olive"}, {colors::Navy, "navy"},     {colors::Purple, "purple"},
      {colors::Teal, "teal"},   {colors::Gray, "gray"},     {colors::Silver, "silver"},
      {colors::Red, "red"},     {colors::Lime, "lime"},     {colors::Yellow, "yellow"},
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

std::optional<int> ToPixel(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  double t = std::trunc(v);
  if (t < static_cast<double>(std::numeric_limits<int>::min()) ||
      t > static_cast<double>(std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  return static_cast<int>(t);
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

void Canvas::LineTo(int x, int y) {
  DoLine(m_position, Point{x, y});
  m_position = {x, y};
}

void Canvas::Polyline(const std::vector<Point>& points) {
  if (points.size() >= 2) DoPolyline(points);
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Rect box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  DoArc(box, Point{x3, y3}, Point{x4, y4});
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
