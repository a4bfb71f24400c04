// The sample picture of the round slot diffuser RTB-13 of the round slot diffuser tab, at the
// size of the tab's picture box: a length of round duct seen from the side with the slotted
// diffuser on it, under the series' name.
#include <QPainter>
#include <QPen>
#include <QRectF>

#include "data/bitmap_writer.h"
#include "data/generator.h"

namespace sample_data {
namespace {

constexpr int kWidth = 262;
constexpr int kHeight = 214;

void DrawDuctDiffuser(QPainter& p) {
  DrawSampleFrame(p, kWidth, kHeight, "RTB-13");
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 2));
  // The duct, with its round ends drawn as ellipses.
  const QRectF duct(36, 80, 190, 60);
  p.drawLine(duct.topLeft(), duct.topRight());
  p.drawLine(duct.bottomLeft(), duct.bottomRight());
  p.drawEllipse(QRectF(duct.left() - 10, duct.top(), 20, duct.height()));
  p.drawEllipse(QRectF(duct.right() - 10, duct.top(), 20, duct.height()));
  // The slotted length in the middle, its slots along the duct.
  p.setPen(QPen(Qt::black, 1));
  const QRectF diffuser(76, 84, 110, 52);
  p.drawRect(diffuser);
  for (int i = 1; i <= 4; ++i) {
    const double y = diffuser.top() + i * diffuser.height() / 5;
    p.drawLine(QPointF(diffuser.left() + 6, y), QPointF(diffuser.right() - 6, y));
  }
}

}  // namespace

platform::Result<void> WriteRoundSlotPictures(const std::string& folder) {
  return WriteBitmap(folder, "Graphic25.bmp", kWidth, kHeight, DrawDuctDiffuser);
}

}  // namespace sample_data
