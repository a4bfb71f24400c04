#include "platform/qt/qt_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>

namespace platform {
namespace {

// Text advances kept at most, a few pictures' worth; past that the store starts again.
constexpr size_t kMostKeptAdvances = 4096;

QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

// A cosmetic dotted pen of the legacy device: three pixels drawn, three left out.
const QList<qreal> kDotPattern = {3, 3};

QPen MakePen(const Pen& pen, Color color, bool dotted) {
  if (pen.width <= 1) {
    // Width 0 is Qt's cosmetic pen: one device pixel whatever the transformation.
    QPen p(ToQColor(color), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (dotted) p.setDashPattern(kDotPattern);
    return p;
  }
  return QPen(ToQColor(color), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Which of its two pixels the painter's aliased one-pixel solid line covers for a step to a
// neighbouring pixel or to its own: bit 0 the start, bit 1 the end, by [dy + 1][dx + 1]. Learned
// once from the painter itself, at two places of a small picture, so that the canvas can set
// those pixels itself; `known` is false where the painter covered anything else or the two
// places differed (the canvas then leaves every line to the painter).
struct NeighbourSteps {
  std::array<std::array<uint8_t, 3>, 3> covers{};
  bool known = true;
};

const NeighbourSteps& LearnedNeighbourSteps() {
  static const NeighbourSteps steps = [] {
    NeighbourSteps learned;
    const QPen qpen = MakePen(Pen{}, colors::Black, false);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        int found = -1;
        for (const QPoint from : {QPoint(2, 2), QPoint(9, 6)}) {
          QImage image(12, 9, QImage::Format_RGB32);
          image.fill(Qt::white);
          QPainter painter(&image);
          painter.setRenderHint(QPainter::Antialiasing, false);
          painter.setPen(qpen);
          const QPoint to = from + QPoint(dx, dy);
          painter.drawLine(from, to);
          painter.end();
          int covers = 0;
          for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
              if ((image.pixel(x, y) & 0xffffff) == 0xffffff) continue;
              if (QPoint(x, y) == from) {
                covers |= 1;
              } else if (QPoint(x, y) == to) {
                covers |= 2;
              } else {
                learned.known = false;
              }
            }
          }
          if (found >= 0 && found != covers) learned.known = false;
          found = covers;
        }
        learned.covers[static_cast<size_t>(dy + 1)][static_cast<size_t>(dx + 1)] =
            static_cast<uint8_t>(found);
      }
    }
    return learned;
  }();
  return steps;
}

// The rectangle Qt strokes and fills for a legacy box whose right and bottom edges are
// exclusive: Qt's aliased outline of QRect(l, t, w, h) covers w + 1 columns.
QRect OutlineRect(const Rect& r) {
  return QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1);
}

Rect Normalized(const Rect& r) {
  return Rect{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
              std::max(r.top, r.bottom)};
}

bool SameFace(const Font& a, const Font& b) {
  return a.name == b.name && a.height == b.height && a.size == b.size && a.weight == b.weight &&
         a.italic == b.italic && a.underline == b.underline;
}

int CellHeight(const QFont& f, QPaintDevice* device) {
  QFontMetrics fm(f, device);
  return fm.ascent() + fm.descent();
}

}  // namespace

QString SubstituteTypeface(const std::string& name) {
  QString face = QString::fromStdString(name);
  if (face.compare(u"Arial", Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Sans");
  if (face.compare(u"Times New Roman", Qt::CaseInsensitive) == 0) {
    return QStringLiteral("Liberation Serif");
  }
  if (face.compare(u"Courier New", Qt::CaseInsensitive) == 0) {
    return QStringLiteral("Liberation Mono");
  }
  return face;
}

QtCanvas::QtCanvas(QPainter& painter, int width, int height, int pixelsPerInch)
    : m_painter(&painter), m_width(width), m_height(height), m_ppi(pixelsPerInch) {
  Rebind(painter, width, height, pixelsPerInch);
}

void QtCanvas::Rebind(QPainter& painter, int width, int height, int pixelsPerInch) {
  m_painter = &painter;
  m_width = width;
  m_height = height;
  m_ppi = pixelsPerInch;
  m_fontValid = false;
  // A device at the same address may be another picture now.
  m_dotKnown = false;
  m_readDevice = nullptr;
  m_readImage = nullptr;
  if (Active()) {
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setRenderHint(QPainter::TextAntialiasing, m_screenText.antialiased);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
  }
}

void QtCanvas::SetScreenText(ScreenText text) {
  m_screenText = text;
  m_fontValid = false;
  if (Active()) m_painter->setRenderHint(QPainter::TextAntialiasing, text.antialiased);
}

const QImage* QtCanvas::ReadableImage() const {
  // Only a picture whose pixels are the canvas's own, opaque, is read back.
  QPaintDevice* device = m_painter->device();
  if (device == m_readDevice) return m_readImage;
  m_readDevice = device;
  m_readImage = nullptr;
  if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
  const auto* image = static_cast<const QImage*>(device);
  const QImage::Format f = image->format();
  if ((f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
       f == QImage::Format_ARGB32_Premultiplied) &&
      image->devicePixelRatio() == 1.0) {
    m_readImage = image;
  }
  return m_readImage;
}

bool QtCanvas::HasColour(Point p, Color c) const {
  const QImage* image = ReadableImage();
  if (image == nullptr || m_painter->worldTransform().type() != QTransform::TxNone) return false;
  // Outside the picture the painter clips everything away.
  if (p.x < 0 || p.y < 0 || p.x >= image->width() || p.y >= image->height()) return true;
  // Each of these formats keeps a pixel as one 0xAARRGGBB word, opaque ones with AA = ff.
  const auto* row = reinterpret_cast<const QRgb*>(image->constScanLine(p.y));
  return row[p.x] == qRgb(c.r, c.g, c.b);
}

bool QtCanvas::Active() const { return m_painter != nullptr && m_painter->isActive(); }

void QtCanvas::Changed() {
  m_dotKnown = false;
  if (m_changed) m_changed();
}

QFont QtCanvas::ResolvedFont() { return Resolve().font; }

const QtCanvas::ResolvedText& QtCanvas::Resolve() {
  if (m_fontValid && m_fontKeyPpi == m_ppi && SameFace(m_fontKey, font)) return m_resolved;

  QFont f(SubstituteTypeface(font.name));
  f.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStyleStrategy(m_screenText.antialiased ? QFont::PreferAntialias : QFont::NoAntialias);
  f.setKerning(false);

  QPaintDevice* device = Active() ? m_painter->device() : nullptr;
  auto cellAt = [&](int px) {
    f.setPixelSize(px);
    return CellHeight(f, device);
  };
  ResolvedText resolved;
  if (font.height > 0) {
    // The legacy font mapper matched a positive height against the cell height (ascent +
    // descent) and scaled the face to it exactly. The hinted faces here come in whole pixel
    // sizes only, so take the largest whose cell fits, and keep the cell itself (the opaque
    // box, TextHeight) at the height asked for, with the baseline where the legacy face put it.
    const int wanted = font.height;
    int px = std::max(1, static_cast<int>(std::lround(static_cast<double>(wanted) * wanted /
                                                      std::max(1, cellAt(wanted)))));
    while (px > 1 && cellAt(px) > wanted) --px;
    // A cell is never lower than its pixel size, so px < wanted only bounds the loop, for a
    // face whose cell would stop growing.
    while (px < wanted && cellAt(px + 1) <= wanted) ++px;
    if (px < m_screenText.leastPixelSize) {
      // Lifted to the screen's least face: the cell is that face's own.
      f.setPixelSize(m_screenText.leastPixelSize);
      QFontMetrics fm(f, device);
      resolved.cell = fm.ascent() + fm.descent();
      resolved.ascent = fm.ascent();
    } else {
      f.setPixelSize(px);
      QFontMetricsF fm(f, device);
      const double ratio = fm.ascent() / std::max(1.0, fm.ascent() + fm.descent());
      resolved.cell = wanted;
      resolved.ascent = static_cast<int>(std::lround(wanted * ratio));
    }
  } else {
    // A negative height is the character height; a size in points converts at the device's
    // resolution, rounded as the legacy conversion did.
    const int px = font.height < 0
                       ? -font.height
                       : static_cast<int>(std::lround(std::abs(font.size) * m_ppi / 72.0));
    f.setPixelSize(std::max({1, px, m_screenText.leastPixelSize}));
    QFontMetrics fm(f, device);
    resolved.cell = fm.ascent() + fm.descent();
    resolved.ascent = fm.ascent();
  }
  resolved.font = f;
  resolved.measureKey = f.key().toStdString();

  m_fontKey = font;
  m_fontKeyPpi = m_ppi;
  m_fontValid = true;
  m_resolved = resolved;
  return m_resolved;
}

int QtCanvas::Advance(const ResolvedText& r, const std::string& utf8) {
  // A picture measures the same few texts (the axis numbers, tried for every step the axis
  // could take) in every drawing, and shaping a text costs more than drawing a jet's outline:
  // each advance is measured once for its font and device resolution.
  thread_local std::unordered_map<std::string, int> advances;
  QPaintDevice* device = Active() ? m_painter->device() : nullptr;
  std::string key = r.measureKey;
  if (device != nullptr) {
    key += '|' + std::to_string(device->logicalDpiX()) + ',' +
           std::to_string(device->logicalDpiY()) + ',' +
           std::to_string(device->devicePixelRatioF());
  }
  key += '\n';
  key += utf8;
  if (const auto known = advances.find(key); known != advances.end()) return known->second;
  QFontMetrics fm(r.font, device);
  const int advance = fm.horizontalAdvance(QString::fromStdString(utf8));
  if (advances.size() >= kMostKeptAdvances) advances.clear();
  advances.emplace(std::move(key), advance);
  return advance;
}

TextSize QtCanvas::TextExtent(const std::string& utf8) {
  const ResolvedText& r = Resolve();
  return TextSize{Advance(r, utf8), r.cell};
}

const QPen& QtCanvas::PenFor(Color color, bool dotted) {
  CachedPen& slot = m_pens[dotted ? 1 : 0];
  if (!slot.valid || slot.pen.width != pen.width || slot.pen.style != pen.style ||
      !(slot.color == color)) {
    slot = CachedPen{pen, color, MakePen(pen, color, dotted), true};
  }
  return slot.qpen;
}

void QtCanvas::UsePen(const QPen& qpen) {
  // A pen built once and set again shares its data with the painter's: the comparison is then
  // one pointer, and setPen, which marks the painter's whole state changed, is left out.
  if (m_painter->pen() != qpen) m_painter->setPen(qpen);
}

template <typename Draw>
void QtCanvas::Stroke(const Draw& draw) {
  const bool dotted = pen.style == PenStyle::Dot && pen.width <= 1;
  if (m_painter->brush().style() != Qt::NoBrush) m_painter->setBrush(Qt::NoBrush);
  if (dotted && brush.style == BrushStyle::Solid) {
    UsePen(PenFor(brush.color, false));
    draw();
  }
  UsePen(PenFor(pen.color, dotted));
  draw();
}

void QtCanvas::DoLine(Point from, Point to) {
  if (!Active()) return;
  // The traces of jets step a hundredth of a metre at a time, a dozen steps to the pixel on a
  // long room: most of their lines start and end in one pixel. The painter paints such a line
  // as that one pixel with a one-pixel pen (dotted too: a dot starts drawn), so once the pixel
  // has the pen's colour the line would change nothing, and leaving it out saves the painter a
  // call for each step.
  if (from == to && pen.width <= 1) {
    if (m_dotKnown && m_dot == from && m_dotColour == pen.color) return;
    if (HasColour(from, pen.color)) {
      m_dot = from;
      m_dotColour = pen.color;
      m_dotKnown = true;
      return;
    }
  }
  if (!SetNeighbourStep(from, to)) {
    Stroke([&] { m_painter->drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y)); });
  }
  Changed();
}

bool QtCanvas::SetNeighbourStep(Point from, Point to) {
  // A dense trace that leaves its pixel steps to a neighbouring one, and the painter's call for
  // such a line costs many times the one or two pixels it sets. On a picture the canvas can
  // read and write (no transformation, clip, opacity or blending in the way), a solid one-pixel
  // line of such a step sets the pixels the painter would, as learned from the painter.
  const int dx = to.x - from.x, dy = to.y - from.y;
  if (dx < -1 || dx > 1 || dy < -1 || dy > 1 || pen.style != PenStyle::Solid || pen.width > 1) {
    return false;
  }
  const NeighbourSteps& steps = LearnedNeighbourSteps();
  const QImage* image = ReadableImage();
  if (!steps.known || image == nullptr ||
      m_painter->worldTransform().type() != QTransform::TxNone || m_painter->hasClipping() ||
      m_painter->opacity() != 1.0 ||
      m_painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
      m_painter->testRenderHint(QPainter::Antialiasing)) {
    return false;
  }
  const QRgb colour = qRgb(pen.color.r, pen.color.g, pen.color.b);
  // The painter writes the picture's own pixels in place, and so does the canvas.
  auto set = [&](Point p) {
    if (p.x < 0 || p.y < 0 || p.x >= image->width() || p.y >= image->height()) return;
    reinterpret_cast<QRgb*>(const_cast<uchar*>(image->constScanLine(p.y)))[p.x] = colour;
  };
  const uint8_t covers = steps.covers[static_cast<size_t>(dy + 1)][static_cast<size_t>(dx + 1)];
  if (covers & 1) set(from);
  if (covers & 2) set(to);
  return true;
}

void QtCanvas::DoPolyline(const std::vector<Point>& points) {
  if (!Active()) return;
  // Points repeated one after the other (a dense trace's steps within one pixel) add nothing
  // to the outline whatever the pen: each is passed once.
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const Point& p : points) {
    const QPoint q(p.x, p.y);
    if (polygon.isEmpty() || polygon.constLast() != q) polygon << q;
  }
  // A polyline that never leaves its first pixel keeps two points, as the painter had them.
  if (polygon.size() < 2) polygon << polygon.constFirst();
  Stroke([&] { m_painter->drawPolyline(polygon); });
  Changed();
}

void QtCanvas::DoRectangle(const Rect& rect) {
  if (!Active()) return;
  const Rect r = Normalized(rect);
  if (r.right - r.left < 1 || r.bottom - r.top < 1) return;
  if (brush.style == BrushStyle::Solid) {
    m_painter->fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top),
                        ToQColor(brush.color));
  }
  Stroke([&] { m_painter->drawRect(OutlineRect(r)); });
  Changed();
}

void QtCanvas::DoEllipse(const Rect& rect) {
  if (!Active()) return;
  const Rect r = Normalized(rect);
  if (r.right - r.left < 1 || r.bottom - r.top < 1) return;
  if (brush.style == BrushStyle::Solid) {
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(ToQColor(brush.color));
    m_painter->drawEllipse(OutlineRect(r));
  }
  Stroke([&] { m_painter->drawEllipse(OutlineRect(r)); });
  Changed();
}

void QtCanvas::DoFillRect(const Rect& rect) {
  if (!Active() || brush.style != BrushStyle::Solid) return;
  const Rect r = Normalized(rect);
  m_painter->fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top),
                      ToQColor(brush.color));
  Changed();
}

void QtCanvas::DoArc(const Rect& box, Point start, Point end) {
  if (!Active()) return;
  if (box.right - box.left < 1 || box.bottom - box.top < 1) return;
  const QRect r = OutlineRect(box);
  // The centre and axes of the ellipse as drawn. Qt measures arcs by the ellipse's parameter,
  // the legacy device by the ray from the centre through the given point; dividing by the axes
  // turns the one into the other. y grows downwards on the device and upwards in Qt's angles.
  const double w = std::max(r.width(), 1), h = std::max(r.height(), 1);
  const double cx = r.left() + r.width() / 2.0, cy = r.top() + r.height() / 2.0;
  auto angle = [&](Point p) {
    return std::atan2((cy - p.y) / h, (p.x - cx) / w) * 180.0 / std::numbers::pi;
  };
  const double from = angle(start);
  double span = angle(end) - from;
  while (span <= 0) span += 360.0;  // counter-clockwise; equal rays give the whole ellipse
  Stroke([&] {
    m_painter->drawArc(r, static_cast<int>(std::lround(from * 16)),
                       static_cast<int>(std::lround(span * 16)));
  });
  Changed();
}

void QtCanvas::DoTextOut(int x, int y, const std::string& utf8) {
  if (!Active()) return;
  const ResolvedText r = Resolve();
  const QString text = QString::fromStdString(utf8);
  m_painter->save();
  m_painter->translate(x, y);
  // Escapement in tenths of a degree, counter-clockwise on the screen: 900 runs upwards,
  // turning about the cell's top-left corner.
  if (font.escapement != 0) m_painter->rotate(-font.escapement / 10.0);
  if (brush.style == BrushStyle::Solid) {
    m_painter->fillRect(QRect(0, 0, Advance(r, utf8), r.cell), ToQColor(brush.color));
  }
  m_painter->setFont(r.font);
  m_painter->setPen(ToQColor(font.color));
  m_painter->drawText(QPoint(0, r.ascent), text);
  m_painter->restore();
  Changed();
}

void QtCanvas::DoStretchDraw(const Rect& rect, const Bitmap& bitmap) {
  if (!Active()) return;
  if (bitmap.path != m_bitmapPath || m_bitmapImage.isNull()) {
    m_bitmapPath = bitmap.path;
    m_bitmapImage = QImage(QString::fromStdString(bitmap.path));
  }
  // A file that cannot be read any more since it was loaded draws nothing.
  if (m_bitmapImage.isNull()) return;
  const Rect r = Normalized(rect);
  if (r.right - r.left < 1 || r.bottom - r.top < 1) return;
  m_painter->drawImage(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), m_bitmapImage);
  Changed();
}

}  // namespace platform
