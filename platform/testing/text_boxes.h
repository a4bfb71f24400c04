#pragma once
// The boxes of the texts a drawing draws, for tests that no two texts run into each other: by
// the recording canvas's text-extent rule, or measured by a real canvas (TextBoxCanvas over a
// Qt canvas measures with the faces the screen shows).

#include <functional>
#include <string>
#include <vector>

#include "platform/core/canvas.h"
#include "platform/core/recording_canvas.h"

namespace air_testing {

struct TextBox {
  std::string text;
  platform::Rect box;   // the text cell, right and bottom edges exclusive
  int fontHeight = 0;   // the cell height, as TextHeight gives it
  platform::Font font;  // the font it was drawn in
};

// The boxes of the texts that pass `which` (every text without it), by the recording canvas's
// rule, in the order drawn.
std::vector<TextBox> RecordedTextBoxes(
    const platform::RecordingCanvas& canvas,
    const std::function<bool(const std::string&)>& which = nullptr);

// The first two texts that pass `which` and whose boxes overlap, as "'a' at (x, y) and 'b' at
// (x, y)"; empty when none do.
std::string OverlappingTexts(const platform::RecordingCanvas& canvas,
                             const std::function<bool(const std::string&)>& which);

// The first two boxes less than `gap` pixels apart (0: overlapping; 1: also touching), in the
// same form; empty when none are.
std::string TextsCloserThan(const std::vector<TextBox>& boxes, int gap);

// Whether the segment a–b runs through the inside of `box` (touching its edge does not count).
bool SegmentCrossesBox(platform::Point a, platform::Point b, const platform::Rect& box);

// True for a text of digits only (an axis number).
bool IsAxisNumber(const std::string& text);

// A canvas that draws everything through `target`, with the pen, brush and font it holds
// itself, and keeps the box of every text, measured by `target`.
class TextBoxCanvas : public platform::Canvas {
 public:
  explicit TextBoxCanvas(platform::Canvas& target) : m_target(target) {}

  int Width() const override { return m_target.Width(); }
  int Height() const override { return m_target.Height(); }
  int PixelsPerInch() const override { return m_target.PixelsPerInch(); }
  bool OnScreen() const override { return m_target.OnScreen(); }
  platform::TextSize TextExtent(const std::string& utf8) override;

  const std::vector<TextBox>& Boxes() const { return m_boxes; }
  // Every straight line drawn, a polyline's as its pieces.
  struct Segment {
    platform::Point from, to;
  };
  const std::vector<Segment>& Segments() const { return m_segments; }

 protected:
  void DoLine(platform::Point from, platform::Point to) override;
  void DoPolyline(const std::vector<platform::Point>& points) override;
  void DoRectangle(const platform::Rect& r) override;
  void DoEllipse(const platform::Rect& r) override;
  void DoFillRect(const platform::Rect& r) override;
  void DoArc(const platform::Rect& box, platform::Point start, platform::Point end) override;
  void DoTextOut(int x, int y, const std::string& utf8) override;
  void DoStretchDraw(const platform::Rect& r, const platform::Bitmap& bitmap) override;

 private:
  platform::Canvas& Target();

  platform::Canvas& m_target;
  std::vector<TextBox> m_boxes;
  std::vector<Segment> m_segments;
};

}  // namespace air_testing
