// Sample pictures of the wall supply grilles, one per picture file of the grille catalogue, at
// the size of the grille tab's picture box: a plain front view (face frame, core and blades)
// under the names of the types that show it.
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include "data/bitmap_writer.h"
#include "data/generator.h"

namespace sample_data {
namespace {

constexpr int kWidth = 262;
constexpr int kHeight = 214;

enum class Blades {
  Horizontal,    // one row of horizontal blades
  Vertical,      // one row of vertical blades
  Double,        // horizontal blades in front of vertical ones
  Thermostatic,  // horizontal blades with the thermostatic element at the side
};

struct GrillePicture {
  const char* file;
  const char* caption;  // the types that show this picture
  Blades blades;
  bool semicircular;
};

constexpr GrillePicture kPictures[] = {
    {"Graphic1.bmp", "PN-1", Blades::Horizontal, false},
    {"Graphic2.bmp", "PN-2", Blades::Double, false},
    {"Graphic5.bmp", "PN-6 / PN-7", Blades::Horizontal, false},
    {"Graphic6.bmp", "QV-1", Blades::Horizontal, false},
    {"Graphic7.bmp", "QV-2", Blades::Double, false},
    {"Graphic8.bmp", "QV-5", Blades::Vertical, false},
    {"Graphic9.bmp", "QV-6", Blades::Double, false},
    {"Graphic16.bmp", "TW-1", Blades::Horizontal, true},
    {"Graphic17.bmp", "TW-2", Blades::Double, true},
    {"Graphic18.bmp", "TW-3", Blades::Vertical, true},
    {"Graphic19.bmp", "TW-4", Blades::Double, true},
    {"Graphic28.bmp", "PN-13 / QV-3", Blades::Horizontal, false},
    {"Graphic29.bmp", "PN-14 / QV-4", Blades::Double, false},
    {"Graphic30.bmp", "PN-17 / QV-7", Blades::Vertical, false},
    {"Graphic31.bmp", "PN-18 / QV-8", Blades::Double, false},
    {"Graphic32.bmp", "PN-18/NX", Blades::Thermostatic, false},
    {"Graphic34.bmp", "QV-8/NX", Blades::Thermostatic, false},
};

// The face of the grille inside the sample frame, below the caption and above the note.
constexpr QRect kFace(36, 44, 190, 128);
constexpr int kFlange = 10;  // width of the face frame around the core

void DrawHorizontalBlades(QPainter& p, const QRect& core, int count) {
  for (int i = 1; i <= count; ++i) {
    const int y = core.top() + i * core.height() / (count + 1);
    p.drawLine(core.left(), y, core.right(), y);
  }
}

void DrawVerticalBlades(QPainter& p, const QRect& core, int count) {
  for (int i = 1; i <= count; ++i) {
    const int x = core.left() + i * core.width() / (count + 1);
    p.drawLine(x, core.top(), x, core.bottom());
  }
}

void DrawBlades(QPainter& p, const QRect& core, Blades blades) {
  switch (blades) {
    case Blades::Horizontal:
      DrawHorizontalBlades(p, core, 9);
      break;
    case Blades::Vertical:
      DrawVerticalBlades(p, core, 13);
      break;
    case Blades::Double:
      p.setPen(QPen(Qt::gray, 1));
      DrawVerticalBlades(p, core, 13);
      p.setPen(QPen(Qt::black, 2));
      DrawHorizontalBlades(p, core, 9);
      break;
    case Blades::Thermostatic:
      DrawHorizontalBlades(p, core, 9);
      break;
  }
}

// The thermostatic element: a small capsule on the right of the core, marked "T".
void DrawThermostaticElement(QPainter& p, const QRect& core) {
  const QRect element(core.right() - 26, core.center().y() - 13, 22, 26);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(element, 6, 6);
  p.setBrush(Qt::NoBrush);
  QFont font("Liberation Sans");
  font.setPixelSize(14);
  font.setBold(true);
  p.setFont(font);
  p.drawText(element, Qt::AlignCenter, "T");
}

void DrawGrille(QPainter& p, const GrillePicture& picture) {
  DrawSampleFrame(p, kWidth, kHeight, picture.caption);
  const QRect core = kFace.adjusted(kFlange, kFlange, -kFlange, -kFlange);
  p.setBrush(Qt::NoBrush);
  if (picture.semicircular) {
    // Half a disc standing on its chord, with the core a concentric half disc.
    const QPointF centre(kFace.center().x() + 0.5, kFace.bottom());
    const double radius = 100.0;
    const auto halfDisc = [&centre](double r) {
      const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
      QPainterPath path;
      path.arcMoveTo(box, 180);
      path.arcTo(box, 180, -180);
      path.closeSubpath();
      return path;
    };
    const QPainterPath face = halfDisc(radius);
    const QPainterPath inner = halfDisc(radius - kFlange);
    p.setPen(QPen(Qt::black, 2));
    p.drawPath(face);
    p.setPen(QPen(Qt::black, 1));
    p.drawPath(inner);
    p.save();
    p.setClipPath(inner);
    DrawBlades(p, inner.boundingRect().toRect(), picture.blades);
    p.restore();
    return;
  }
  p.setPen(QPen(Qt::black, 2));
  p.drawRect(kFace);
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(core);
  DrawBlades(p, core, picture.blades);
  if (picture.blades == Blades::Thermostatic) DrawThermostaticElement(p, core);
}

}  // namespace

platform::Result<void> WriteGrillePictures(const std::string& folder) {
  for (const GrillePicture& picture : kPictures) {
    auto done = WriteBitmap(folder, picture.file, kWidth, kHeight,
                            [&picture](QPainter& p) { DrawGrille(p, picture); });
    if (!done) return done;
  }
  return {};
}

}  // namespace sample_data
