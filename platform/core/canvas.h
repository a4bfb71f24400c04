#pragma once
// The drawing surface of every picture, plan, chart and printed page. One interface for the
// screen (QPainter on an image), the printer and PDF (QPainter on the device) and the tests
// (RecordingCanvas). Pen, brush, font and pen position persist between calls, as on the legacy
// canvas; drawing code sets them and then draws.
//
// Pixel rules kept by every implementation:
//  - LineTo draws from the pen position to (x, y) without the end pixel and moves the position.
//  - Rectangle/Ellipse: outline with the pen, inside with the brush; right and bottom exclusive.
//  - A pen wider than 1 draws solid whatever its style, with round caps and joins; the gaps of
//    a dotted line show the brush colour while the brush is solid.
//  - TextOut(x, y) puts the top-left corner of the text cell at (x, y), on an opaque box of the
//    brush colour while the brush is solid; the font height is the cell height in pixels.
//  - Arc: the ellipse in the box (corners in any order), counter-clockwise from the ray through
//    (x3, y3) to the ray through (x4, y4); the pen position is neither used nor moved.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/error.h"

namespace platform {

struct Color {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

// The named legacy colours.
namespace colors {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Maroon{128, 0, 0};
inline constexpr Color Green{0, 128, 0};
inline constexpr Color Olive{128, 128, 0};
inline constexpr Color Navy{0, 0, 128};
inline constexpr Color Purple{128, 0, 128};
inline constexpr Color Teal{0, 128, 128};
inline constexpr Color Gray{128, 128, 128};
inline constexpr Color Silver{192, 192, 192};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Lime{0, 255, 0};
inline constexpr Color Yellow{255, 255, 0};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Fuchsia{255, 0, 255};
inline constexpr Color Aqua{0, 255, 255};
inline constexpr Color White{255, 255, 255};
}  // namespace colors

// Colour name for dumps and messages: "maroon", or "rgb(1,2,3)" for an unnamed colour.
std::string ColorName(Color c);

struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

enum class PenStyle { Solid, Dot };
enum class BrushStyle { Solid, Clear };

struct Pen {
  constexpr Pen() = default;
  constexpr Pen(Color c, int w, PenStyle s) : color(c), width(w), style(s) {}

  Color color = colors::Black;
  int width = 1;  // 0 and 1 both mean one device pixel
  PenStyle style = PenStyle::Solid;
  // Lines, polylines and arcs drawn with this pen keep inside this box (its edges included):
  // a jet's outline stays in its room.
  std::optional<Rect> clip;
};

struct Brush {
  Color color = colors::White;
  BrushStyle style = BrushStyle::Solid;
};

// Legacy character sets, recorded with the font.
inline constexpr int kDefaultCharset = 1;
inline constexpr int kRussianCharset = 204;
inline constexpr int kEastEuropeCharset = 238;

struct Font {
  std::string name = "Arial";
  int height = 0;    // cell height in pixels (ascent + descent); 0: use `size`
  int size = 8;      // points, used when height is 0
  int weight = 400;  // 400 normal, 700 bold
  bool italic = false;
  bool underline = false;
  Color color = colors::Black;
  int charset = kDefaultCharset;
  int escapement = 0;  // tenths of a degree; 900 runs the text upwards
};

struct TextSize {
  int width = 0, height = 0;
};

// A picture loaded from a file (BMP). Only the path and size live here; each canvas draws it
// with its own means.
struct Bitmap {
  std::string path;
  int width = 0;
  int height = 0;
};

// Reads a bitmap's size from its file; fails with PictureNotOpened or NotABitmap and the file.
Result<Bitmap> LoadBitmap(const std::string& path);

// Truncates a floating-point coordinate toward zero; nullopt for NaN, infinities and values
// beyond the int range, which drawing calls then refuse instead of converting them.
// Inline: every point of a drawing passes here.
inline std::optional<int> ToPixel(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  double t = std::trunc(v);
  if (t < static_cast<double>(std::numeric_limits<int>::min()) ||
      t > static_cast<double>(std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  return static_cast<int>(t);
}

class Canvas {
 public:
  virtual ~Canvas() = default;

  Pen pen;
  Brush brush;
  Font font;

  // Size of the drawing surface in device pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Its resolution: font sizes in points resolve at it (a screen picture's counts the screen's
  // device pixel ratio).
  virtual int PixelsPerInch() const = 0;
  // Whether a reader sees the surface on a screen beside the form's labels (a picture box), not
  // on a printed page, in a PDF file or in a recording: picture texts keep the screen's legible
  // floor there (platform/core/picture_text.h).
  virtual bool OnScreen() const { return false; }

  void MoveTo(int x, int y) { m_position = {x, y}; }
  void LineTo(int x, int y);
  Point PenPosition() const { return m_position; }
  void Polyline(const std::vector<Point>& points);
  void Rectangle(int x1, int y1, int x2, int y2) { DoRectangle(Rect{x1, y1, x2, y2}); }
  void Ellipse(int x1, int y1, int x2, int y2) { DoEllipse(Rect{x1, y1, x2, y2}); }
  void FillRect(const Rect& r) { DoFillRect(r); }
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void TextOut(int x, int y, const std::string& utf8) { DoTextOut(x, y, utf8); }
  void StretchDraw(const Rect& r, const Bitmap& bitmap) { DoStretchDraw(r, bitmap); }

  // Floating-point forms: truncated toward zero; a call with a coordinate that is not a
  // finite int-range value draws nothing (and moves nothing).
  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void Rectangle(double x1, double y1, double x2, double y2);
  void Ellipse(double x1, double y1, double x2, double y2);
  void Arc(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
  void TextOut(double x, double y, const std::string& utf8);

  // Size of the text cell with the current font.
  virtual TextSize TextExtent(const std::string& utf8) = 0;
  int TextWidth(const std::string& utf8) { return TextExtent(utf8).width; }
  int TextHeight(const std::string& utf8) { return TextExtent(utf8).height; }

  // Number of drawing calls refused for a coordinate out of range (for tests and diagnosis).
  int RefusedCalls() const { return m_refused; }

 protected:
  virtual void DoLine(Point from, Point to) = 0;
  virtual void DoPolyline(const std::vector<Point>& points) = 0;
  virtual void DoRectangle(const Rect& r) = 0;
  virtual void DoEllipse(const Rect& r) = 0;
  virtual void DoFillRect(const Rect& r) = 0;
  virtual void DoArc(const Rect& box, Point start, Point end) = 0;
  virtual void DoTextOut(int x, int y, const std::string& utf8) = 0;
  virtual void DoStretchDraw(const Rect& r, const Bitmap& bitmap) = 0;

 private:
  // The pieces of the polyline inside the pen's clip, each drawn as one polyline (a line for a
  // piece of two points).
  void ClippedPolyline(const std::vector<Point>& points);
  // The part of a line with an end outside the pen's clip that lies inside it.
  void ClippedLine(Point from, Point to);
  Point m_position;
  int m_refused = 0;
};

}  // namespace platform
