/*
 * Records drawing calls as data and prints them as text. The Do methods call Record, which appends
 * an entry holding the current pen, brush, font and resolved font height, and then fill in the
 * arguments of their kind. CallsOf, FindText and Texts search the entries in drawing order, and
 * Dump writes them out line by line. TextExtent and Record share FontCellHeight, so measured and
 * dumped heights agree.
 */
#include "platform/core/recording_canvas.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/core/text.h"

namespace platform {
namespace {

std::string PointText(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

std::string RectText(const Rect& r) {
  return "[" + PointText({r.left, r.top}) + " " + PointText({r.right, r.bottom}) + "]";
}

std::string PenText(const Pen& p) {
  return "pen=" + ColorName(p.color) + "/" + std::to_string(p.width) + "/" +
         (p.style == PenStyle::Dot ? "dot" : "solid");
}

std::string BrushText(const Brush& b) {
  return b.style == BrushStyle::Clear ? "brush=clear" : "brush=solid:" + ColorName(b.color);
}

// Escaping line ends keeps a call on one line of the dump. Bytes from 0x80 up pass unchanged, so
// UTF-8 text stays readable; a tab becomes \x09.
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char ch : s) {
    // Where char is signed, bytes of multi-byte characters are negative and would pass the test
    // for control characters below 0x20 without this cast.
    auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20 || c == 0x7F) {
      out += Format("\\x%02X", c);
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

// A hand-made call may lack points; it dumps as 0,0 rather than failing.
Point PointAt(const std::vector<Point>& points, size_t i) {
  return i < points.size() ? points[i] : Point{};
}

std::string FileNameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

int ClampToInt(int64_t v) {
  // Only the upper bound is checked, so a value must not lie below the range of int.
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

}  // namespace

std::string RecordedCall::Dump() const {
  switch (kind) {
    case CallKind::Line:
      return "line " + PointText(PointAt(points, 0)) + " -> " + PointText(PointAt(points, 1)) +
             " " + PenText(pen);
    case CallKind::Polyline: {
      std::string out = "polyline";
      for (Point p : points) out += " " + PointText(p);
      return out + " " + PenText(pen);
    }
    case CallKind::Rectangle:
      return "rect " + RectText(rect) + " " + PenText(pen) + " " + BrushText(brush);
    case CallKind::Ellipse:
      return "ellipse " + RectText(rect) + " " + PenText(pen) + " " + BrushText(brush);
    case CallKind::FillRect:
      return "fill " + RectText(rect) + " " + BrushText(brush);
    case CallKind::Arc:
      return "arc " + RectText(rect) + " start=" + PointText(PointAt(points, 0)) +
             " end=" + PointText(PointAt(points, 1)) + " " + PenText(pen);
    case CallKind::Text: {
      std::string f = "font=" + font.name + "/h" + std::to_string(fontHeight);
      // The point size is shown only when it decided the cell height, that is, when font.height is
      // 0.
      if (font.height == 0) f += "(" + std::to_string(font.size) + "pt)";
      f += "/w" + std::to_string(font.weight);
      if (font.italic) f += "/i";
      if (font.underline) f += "/u";
      f += "/cs" + std::to_string(font.charset) + "/esc" + std::to_string(font.escapement);
      return "text " + PointText(PointAt(points, 0)) + " " + Quoted(text) + " " + f +
             " color=" + ColorName(font.color) + " " + BrushText(brush);
    }
    case CallKind::StretchDraw:
      return "stretch " + RectText(rect) + " " + Quoted(FileNameOf(bitmap.path)) + " " +
             std::to_string(bitmap.width) + "x" + std::to_string(bitmap.height);
  }
  return "?";
}

RecordingCanvas::RecordingCanvas(int width, int height, int pixelsPerInch)
    : m_width(width), m_height(height), m_ppi(pixelsPerInch) {}

int RecordingCanvas::FontCellHeight(const Font& f) const {
  // Widened to 64 bits first, because the magnitude of the smallest int does not fit an int; it
  // comes out clamped to the largest int.
  if (f.height != 0) return ClampToInt(std::llabs(static_cast<int64_t>(f.height)));
  double points = std::fabs(static_cast<double>(f.size));
  // For example, 8 points at 96 pixels per inch give 10.67, rounded to 11.
  return ClampToInt(std::llround(points * m_ppi / 72.0));
}

TextSize RecordingCanvas::TextExtent(const std::string& utf8) {
  int64_t codePoints = 0;
  for (char ch : utf8) {
    // Continuation bytes have the form 10xxxxxx, so masking the top two bits skips them: a
    // two-byte Cyrillic letter counts once.
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++codePoints;
  }
  int h = FontCellHeight(font);
  // Multiplying before halving keeps the odd half: 5 code points at height 11 give 55 / 2 = 27,
  // where halving the height first would give 25. The product is 64-bit and is clamped afterwards.
  return TextSize{ClampToInt(codePoints * h / 2), h};
}

std::vector<RecordedCall> RecordingCanvas::CallsOf(CallKind kind) const {
  std::vector<RecordedCall> out;
  for (const auto& c : m_calls) {
    if (c.kind == kind) out.push_back(c);
  }
  return out;
}

// The pointer refers into m_calls, so the next recorded call or Clear may leave it dangling.
// CallsOf and Texts return copies, which stay usable.
const RecordedCall* RecordingCanvas::FindText(const std::string& utf8) const {
  for (const auto& c : m_calls) {
    if (c.kind == CallKind::Text && c.text == utf8) return &c;
  }
  return nullptr;
}

std::vector<std::string> RecordingCanvas::Texts() const {
  std::vector<std::string> out;
  for (const auto& c : m_calls) {
    if (c.kind == CallKind::Text) out.push_back(c.text);
  }
  return out;
}

std::string RecordingCanvas::Dump() const {
  std::string out;
  for (const auto& c : m_calls) out += c.Dump() + "\n";
  return out;
}

RecordedCall& RecordingCanvas::Record(CallKind kind) {
  // The returned reference holds only until the next Record, since the vector may reallocate; the
  // Do methods fill it in at once.
  RecordedCall& c = m_calls.emplace_back();
  c.kind = kind;
  // Copies of the canvas's current tools, so changing them later does not alter calls already
  // recorded.
  c.pen = pen;
  c.brush = brush;
  c.font = font;
  // Resolved here because a RecordedCall does not know the canvas's pixels per inch when it is
  // dumped.
  c.fontHeight = FontCellHeight(font);
  return c;
}

void RecordingCanvas::DoLine(Point from, Point to) { Record(CallKind::Line).points = {from, to}; }

void RecordingCanvas::DoPolyline(const std::vector<Point>& points) {
  Record(CallKind::Polyline).points = points;
}

void RecordingCanvas::DoRectangle(const Rect& r) { Record(CallKind::Rectangle).rect = r; }

void RecordingCanvas::DoEllipse(const Rect& r) { Record(CallKind::Ellipse).rect = r; }

void RecordingCanvas::DoFillRect(const Rect& r) { Record(CallKind::FillRect).rect = r; }

void RecordingCanvas::DoArc(const Rect& box, Point start, Point end) {
  RecordedCall& c = Record(CallKind::Arc);
  c.rect = box;
  // Dump reads index 0 as the start and index 1 as the end, so this order matters.
  c.points = {start, end};
}

void RecordingCanvas::DoTextOut(int x, int y, const std::string& utf8) {
  RecordedCall& c = Record(CallKind::Text);
  c.points = {Point{x, y}};
  c.text = utf8;
}

void RecordingCanvas::DoStretchDraw(const Rect& r, const Bitmap& bitmap) {
  RecordedCall& c = Record(CallKind::StretchDraw);
  c.rect = r;
  c.bitmap = bitmap;
}

}  // namespace platform
