// Sample pictures of the nozzle tab: the two nozzle types at the size of the tab's picture box
// (a side view with the jet axis under the type's name), and the installation sketch shown
// while the angle of a nozzle on its duct is typed: the duct in section with a nozzle turned by
// the installation angle from the vertical.
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include "data/bitmap_writer.h"
#include "data/generator.h"

namespace sample_data {
namespace {

constexpr int kWidth = 262;
constexpr int kHeight = 214;
// The installation sketch is wider than high: the tab stretches it to its box's width.
constexpr int kSketchWidth = 260;
constexpr int kSketchHeight = 180;

void DrawJetAxis(QPainter& p, QPointF from, QPointF to) {
  p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
  p.drawLine(from, to);
}

// ZU-4: a round collar and a cone narrowing to the outlet, seen from the side.
void DrawConeNozzle(QPainter& p) {
  DrawSampleFrame(p, kWidth, kHeight, "ZU-4");
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(40, 70, 40, 80));
  p.drawPolygon(
      QPolygonF({QPointF(80, 70), QPointF(170, 92), QPointF(170, 128), QPointF(80, 150)}));
  DrawJetAxis(p, QPointF(30, 110), QPointF(240, 110));
}

// RO-5: a ball turning in its ring, the outlet in the ball.
void DrawBallNozzle(QPainter& p) {
  DrawSampleFrame(p, kWidth, kHeight, "RO-5");
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(60, 60, 20, 100));
  p.drawEllipse(QPointF(110, 110), 42, 42);
  p.drawRect(QRectF(140, 95, 30, 30));
  DrawJetAxis(p, QPointF(50, 110), QPointF(240, 110));
}

// The duct in section, the vertical and a nozzle turned by the angle α, with the allowed range.
void DrawInstallation(QPainter& p) {
  const QPointF centre(90, 95);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, 55, 55);
  p.setPen(QPen(Qt::black, 1, Qt::DashLine));
  p.drawLine(QPointF(90, 20), QPointF(90, 170));
  p.drawLine(QPointF(20, 95), QPointF(250, 95));
  // The nozzle on the duct's side, turned 20° up from the horizontal axis.
  p.save();
  p.translate(centre);
  p.rotate(-20);
  p.setPen(QPen(Qt::black, 2));
  p.drawRect(QRectF(55, -10, 30, 20));
  p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
  p.drawLine(QPointF(0, 0), QPointF(160, 0));
  p.restore();
  p.setPen(QPen(Qt::black, 1));
  p.drawArc(QRectF(centre.x() - 120, centre.y() - 120, 240, 240), 0, 20 * 16);
  QFont font("Liberation Sans");
  font.setPixelSize(14);
  p.setFont(font);
  p.drawText(QPointF(215, 80), QStringLiteral("α"));
  font.setPixelSize(11);
  p.setFont(font);
  p.drawText(QPointF(150, 165), QStringLiteral("-30° ≤ α ≤ 30°"));
  p.setPen(Qt::gray);
  p.drawText(QPointF(4, 176), QStringLiteral("пример / sample"));
}

}  // namespace

platform::Result<void> WriteNozzlePictures(const std::string& folder) {
  if (auto done = WriteBitmap(folder, "Graphic26.bmp", kWidth, kHeight, DrawConeNozzle); !done) {
    return done;
  }
  if (auto done = WriteBitmap(folder, "Graphic27.bmp", kWidth, kHeight, DrawBallNozzle); !done) {
    return done;
  }
  return WriteBitmap(folder, "Skica 1.bmp", kSketchWidth, kSketchHeight, DrawInstallation);
}

}  // namespace sample_data
