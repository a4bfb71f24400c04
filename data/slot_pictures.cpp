// Sample pictures of the linear slot diffusers RO-13, ZU-14 and VE-15, one per series of the
// slot diffuser tab, at the size of the tab's picture box: the face seen from below, a long
// narrow frame with its slots, under the series' name.
#include <QPainter>
#include <QPen>
#include <QRectF>

#include "data/bitmap_writer.h"
#include "data/generator.h"

namespace sample_data {
namespace {

constexpr int kWidth = 262;
constexpr int kHeight = 214;

struct SlotPicture {
  const char* file;
  const char* caption;
  int slotCount;   // slots drawn in the face
  bool deflector;  // blades across the slots (the heating series)
};

constexpr SlotPicture kPictures[] = {
    {"Graphic22.bmp", "RO-13", 4, false},
    {"Graphic23.bmp", "ZU-14", 4, true},
    {"Graphic24.bmp", "VE-15", 1, true},
};

// The face: long along the picture, inside the sample frame.
constexpr QRectF kFace(28, 84, 206, 52);

void DrawSlotDiffuser(QPainter& p, const SlotPicture& picture) {
  DrawSampleFrame(p, kWidth, kHeight, picture.caption);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 2));
  p.drawRect(kFace);
  p.setPen(QPen(Qt::black, 1));
  const double inner = kFace.height() - 16;
  const double pitch = inner / picture.slotCount;
  for (int i = 0; i < picture.slotCount; ++i) {
    const QRectF slot(kFace.left() + 10, kFace.top() + 8 + i * pitch + 2, kFace.width() - 20,
                      pitch - 4);
    p.drawRect(slot);
    if (!picture.deflector) continue;
    for (double x = slot.left() + 12; x < slot.right(); x += 12) {
      p.drawLine(QPointF(x, slot.top()), QPointF(x - 4, slot.bottom()));
    }
  }
}

}  // namespace

platform::Result<void> WriteSlotPictures(const std::string& folder) {
  for (const SlotPicture& picture : kPictures) {
    auto done = WriteBitmap(folder, picture.file, kWidth, kHeight,
                            [&picture](QPainter& p) { DrawSlotDiffuser(p, picture); });
    if (!done) return done;
  }
  return {};
}

}  // namespace sample_data
