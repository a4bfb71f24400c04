#include "platform/testing/text_boxes.h"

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
  platform::Canvas& target = Target();
  target.MoveTo(from.x, from.y);
  target.LineTo(to.x, to.y);
}

void TextBoxCanvas::DoPolyline(const std::vector<platform::Point>& points) {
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
