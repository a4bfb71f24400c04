#pragma once
// platform::Canvas over a QPainter: screen pictures (a QImage), printed pages (QPrinter) and PDF
// files (QPdfWriter) draw through it with the legacy pixel rules (see canvas.h). Antialiasing is
// off, so that a 1-pixel line covers exactly the pixels the legacy device covered; a screen
// picture may draw its texts antialiased (SetScreenText), where the glyphs of a small face
// would otherwise run into each other.
//
// The painter stays owned by the caller and must be active on its device while the canvas draws;
// on an inactive painter every call draws nothing.

#include <QFont>
#include <QImage>
#include <QPen>
#include <QString>
#include <functional>
#include <string>

#include "platform/core/canvas.h"

class QPainter;

namespace platform {

// The installed metric-compatible face for a legacy typeface: "Arial" -> "Liberation Sans",
// "Times New Roman" -> "Liberation Serif", "Courier New" -> "Liberation Mono" (any case);
// other names pass through.
QString SubstituteTypeface(const std::string& name);

class QtCanvas : public Canvas {
 public:
  // `width` x `height`: the drawing surface in device pixels; `pixelsPerInch`: the device's
  // resolution, which turns font sizes given in points into pixels.
  QtCanvas(QPainter& painter, int width, int height, int pixelsPerInch);

  // Draws from now on through `painter` on a surface of the given size (an image replaced by a
  // loaded picture, a page begun). Pen, brush and font stay as they are.
  void Rebind(QPainter& painter, int width, int height, int pixelsPerInch);

  // Whoever paints on the painter past the canvas (an image box clearing its picture) calls
  // this afterwards: the canvas forgets what it read of the picture's pixels.
  void ForgetPixels() { m_dotKnown = false; }

  // How texts are drawn on a picture a reader sees on the screen: antialiased, and in a face no
  // smaller than `leastPixelSize` pixels (0: as the font asks), whatever height or size the
  // font asks for; the text cell (TextHeight, the opaque box) is then that face's cell.
  // Printed pages and PDF files keep the fonts as asked, unantialiased.
  struct ScreenText {
    bool antialiased = false;
    int leastPixelSize = 0;
  };
  void SetScreenText(ScreenText text);
  ScreenText ScreenTextSettings() const { return m_screenText; }

  // Called after every drawing call (an image box repaints itself through it).
  void SetChangedCallback(std::function<void()> changed) { m_changed = std::move(changed); }

  int Width() const override { return m_width; }
  int Height() const override { return m_height; }
  int PixelsPerInch() const override { return m_ppi; }
  // A canvas with a least text size for the screen (SetScreenText) is a screen's.
  bool OnScreen() const override { return m_screenText.leastPixelSize > 0; }
  TextSize TextExtent(const std::string& utf8) override;

  // The Qt font the current `font` resolves to: substituted face; for a positive `font.height`
  // the largest pixel size whose cell (ascent + descent) fits that height, for a negative one
  // that character height, otherwise `font.size` points at the canvas resolution; not below
  // the screen's least pixel size (SetScreenText). The text cell (TextHeight, the opaque box)
  // is `font.height` exactly when it is positive and that least size does not lift it.
  QFont ResolvedFont();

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
  // Strokes with the current pen through `draw` (which draws the outline with the painter's pen
  // and no brush), painting the gaps of a dotted pen in the brush colour first while the brush
  // is solid.
  template <typename Draw>
  void Stroke(const Draw& draw);
  // The Qt pen for the current pen in `color` (the gaps of a dotted pen are drawn solid in the
  // brush colour), built again only when the pen changes.
  const QPen& PenFor(Color color, bool dotted);
  void UsePen(const QPen& qpen);
  struct ResolvedText {
    QFont font;
    int cell = 0;    // height of the text cell in pixels
    int ascent = 0;  // from the cell's top to the baseline
    // The font as text: with the device's resolution, what a text's advance depends on.
    std::string measureKey;
  };
  const ResolvedText& Resolve();
  // The advance of `utf8` in the resolved font on the painter's device, in pixels.
  int Advance(const ResolvedText& r, const std::string& utf8);
  bool Active() const;
  // Whether pixel `p` of the picture already has colour `c` (or lies outside the picture), as
  // far as the canvas can read it back; false on a device it cannot read.
  bool HasColour(Point p, Color c) const;
  // Sets the pixels of a line between neighbouring pixels itself where it can; false where the
  // painter has to draw it.
  bool SetNeighbourStep(Point from, Point to);
  // The painter's image when the canvas can read its pixels back (see HasColour), else null;
  // looked at once for each device the painter draws on.
  const QImage* ReadableImage() const;
  void Changed();

  QPainter* m_painter;
  int m_width;
  int m_height;
  int m_ppi;
  ScreenText m_screenText;
  std::function<void()> m_changed;

  // The last resolved font and the legacy font it came from.
  Font m_fontKey;
  int m_fontKeyPpi = 0;
  bool m_fontValid = false;
  ResolvedText m_resolved;

  // The Qt pens last built: solid or the gap colour [0], dotted [1].
  struct CachedPen {
    Pen pen;
    Color color;
    QPen qpen;
    bool valid = false;
  };
  CachedPen m_pens[2];

  // The last one-pixel line left out because its pixel had the pen's colour: until anything
  // else is drawn, the same line again needs no look at the picture.
  Point m_dot;
  Color m_dotColour;
  bool m_dotKnown = false;

  // The device ReadableImage last looked at, and what it found.
  mutable const QPaintDevice* m_readDevice = nullptr;
  mutable const QImage* m_readImage = nullptr;

  // The last bitmap drawn, so that a picture redrawn many times is read once.
  std::string m_bitmapPath;
  QImage m_bitmapImage;
};

}  // namespace platform
