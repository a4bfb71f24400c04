#include "platform/testing/text_boxes.h"

#include <algorithm>

namespace air_testing {

namespace {

std::string Where(const TextBox& t) {
  return "'" + t.text + "' at (" + std::to_string(t.box.left) + ", " + std::to_string(t.box.top) +
         ")";
}

}  // namespace

std::string TextsCloserThan(const std::vector<TextBox>& boxes, int gap) {
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const platform::Rect a = boxes[i].box, b = boxes[j].box;
      if (a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap &&
          b.top < a.bottom + gap) {
        return Where(boxes[i]) + " and " + Where(boxes[j]);
      }
    }
  }
  return {};
}

std::vector<TextBox> RecordedTextBoxes(const platform::RecordingCanvas& canvas,
                                       const std::function<bool(const std::string&)>& which) {
  std::vector<TextBox> texts;
  for (const platform::RecordedCall& c : canvas.CallsOf(platform::CallKind::Text)) {
    if (which && !which(c.text)) continue;
    int codePoints = 0;
    for (char ch : c.text) codePoints += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    const platform::Point at = c.points.at(0);
    texts.push_back(TextBox{
        c.text,
        platform::Rect{at.x, at.y, at.x + codePoints * c.fontHeight / 2, at.y + c.fontHeight},
        c.fontHeight, c.font});
  }
  return texts;
}

bool SegmentCrossesBox(platform::Point a, platform::Point b, const platform::Rect& box) {
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  // Clip the segment to each of the four open half-planes of the box.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {double(a.x - box.left), double(box.right - a.x), double(a.y - box.top),
                       double(box.bottom - a.y)};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, r);
    else
      t1 = std::min(t1, r);
  }
  return t0 < t1;
}

std::string OverlappingTexts(const platform::RecordingCanvas& canvas,
                             const std::function<bool(const std::string&)>& which) {
  return TextsCloserThan(RecordedTextBoxes(canvas, which), 0);
}

bool IsAxisNumber(const std::string& text) {
  if (text.empty()) return false;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
  }
  return true;
}

platform::Canvas& TextBoxCanvas::Target() {
  m_target.pen = pen;
  m_target.brush = brush;
  m_target.font = font;
  return m_target;
}

platform::TextSize TextBoxCanvas::TextExtent(const std::string& utf8) {
  return Target().TextExtent(utf8);
}

void TextBoxCanvas::DoLine(platform::Point from, platform::Point to) {
  m_segments.push_back(Segment{from, to});
  platform::Canvas& target = Target();
  target.MoveTo(from.x, from.y);
  target.LineTo(to.x, to.y);
}

void TextBoxCanvas::DoPolyline(const std::vector<platform::Point>& points) {
  for (size_t i = 1; i < points.size(); ++i)
    m_segments.push_back(Segment{points[i - 1], points[i]});
  Target().Polyline(points);
}

void TextBoxCanvas::DoRectangle(const platform::Rect& r) {
  Target().Rectangle(r.left, r.top, r.right, r.bottom);
}

void TextBoxCanvas::DoEllipse(const platform::Rect& r) {
  Target().Ellipse(r.left, r.top, r.right, r.bottom);
}

void TextBoxCanvas::DoFillRect(const platform::Rect& r) { Target().FillRect(r); }

void TextBoxCanvas::DoArc(const platform::Rect& box, platform::Point start, platform::Point end) {
  Target().Arc(box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
}

void TextBoxCanvas::DoTextOut(int x, int y, const std::string& utf8) {
  platform::Canvas& target = Target();
  const platform::TextSize size = target.TextExtent(utf8);
  m_boxes.push_back(
      TextBox{utf8, platform::Rect{x, y, x + size.width, y + size.height}, size.height, font});
  target.TextOut(x, y, utf8);
}

void TextBoxCanvas::DoStretchDraw(const platform::Rect& r, const platform::Bitmap& bitmap) {
  Target().StretchDraw(r, bitmap);
}

}  // namespace air_testing
