#pragma once
// A canvas that draws nothing and keeps every drawing call with its resolved arguments (the
// pen, brush and font in force, the points after the base class's checks), so that a test can
// assert "a line from (58, 40) to (106, 40) in maroon" or compare the whole drawing, dumped as
// text, with a committed reference.
//
// Text metrics are deterministic, so that tests can compute positions by hand:
//  - cell height: `font.height` when it is not 0 (its magnitude), otherwise `font.size` points
//    at the canvas's pixels per inch, round(|size| * ppi / 72);
//  - width: the number of UTF-8 code points (bytes that are not continuation bytes) times the
//    cell height, divided by 2 and truncated.

#include <string>
#include <vector>

#include "platform/core/canvas.h"

namespace platform {

enum class CallKind { Line, Polyline, Rectangle, Ellipse, FillRect, Arc, Text, StretchDraw };

struct RecordedCall {
  CallKind kind = CallKind::Line;
  // Line: from, to. Polyline: every point. Arc: start and end of the arc's rays.
  // Text: the top-left corner of the text cell.
  std::vector<Point> points;
  // Rectangle, Ellipse, FillRect, the Arc's box (normalised) and the StretchDraw target.
  Rect rect;
  Pen pen;
  Brush brush;
  Font font;
  int fontHeight = 0;  // the text cell height the font resolves to
  std::string text;    // TextOut, UTF-8
  Bitmap bitmap;       // StretchDraw

  // One line in the dump's form, without line end.
  std::string Dump() const;
};

class RecordingCanvas : public Canvas {
 public:
  // A surface of `width` x `height` device pixels; `pixelsPerInch` resolves font sizes given in
  // points.
  RecordingCanvas(int width, int height, int pixelsPerInch = 96);

  int Width() const override { return m_width; }
  int Height() const override { return m_height; }
  int PixelsPerInch() const override { return m_ppi; }
  TextSize TextExtent(const std::string& utf8) override;

  const std::vector<RecordedCall>& Calls() const { return m_calls; }
  std::vector<RecordedCall> CallsOf(CallKind kind) const;
  // The first text call with exactly this text, nullptr when there is none.
  const RecordedCall* FindText(const std::string& utf8) const;
  // Every text drawn, in order.
  std::vector<std::string> Texts() const;
  void Clear() { m_calls.clear(); }

  // The whole recording, one line per call in order, each ending with '\n'. Forms:
  //   line 58,40 -> 106,40 pen=maroon/1/solid
  //   polyline 0,0 10,0 10,10 pen=black/1/dot
  //   rect [10,20 30,40] pen=black/1/solid brush=solid:white
  //   ellipse [10,20 30,40] pen=black/1/solid brush=clear
  //   fill [10,20 30,40] brush=solid:silver
  //   arc [10,20 30,40] start=30,30 end=10,30 pen=black/1/solid
  //   text 432,136 "H=3.0м" font=Arial/h81/w400/cs204/esc0 color=black brush=solid:white
  //   stretch [262,100 524,314] "Graphic1.bmp" 262x214
  // Fonts given in points show as h11(8pt); italic and underline add /i and /u. A text's '"',
  // '\' and control characters are escaped (\", \\, \n, \xNN). A bitmap shows its file name
  // without the folder, so that dumps do not depend on where the program runs.
  std::string Dump() const;

  // Cell height of `font` on this canvas (the rule above).
  int FontCellHeight(const Font& f) const;

 protected:
  void DoLine(Point from, Point to) override;
  void DoPolyline(const std::vector<Point>& points) override;
  void DoRectangle(const Rect& r) override;
  void DoEllipse(const Rect& r) override;
  void DoFillRect(const Rect& r) override;
  void DoArc(const Rect& box, Point start, Point end) override;
  void DoTextOut(int x, int y, const std::string& utf8) override;
  void DoStretchDraw(const Rect& r, const Bitmap& bitmap) override;

 private:
  RecordedCall& Record(CallKind kind);

  int m_width;
  int m_height;
  int m_ppi;
  std::vector<RecordedCall> m_calls;
};

}  // namespace platform
