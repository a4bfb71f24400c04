// Sample pictures of the ceiling diffusers, one per type of the ceiling diffuser tab, and of the
// variable diffusers, at the size of the tabs' picture boxes: a plain view from below (face
// plate and outlet pattern) under the type's name.
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <cmath>

#include "data/bitmap_writer.h"
#include "data/generator.h"
#include "platform/core/numbers.h"

namespace sample_data {
namespace {

constexpr int kWidth = 262;
constexpr int kHeight = 214;

enum class Outlet {
  Swirl,       // radial slots around the centre
  SwirlRound,  // radial slots on a round plate
  Rings,       // concentric rings of a round diffuser
  Squares,     // nested squares of a square diffuser
};

struct DiffuserPicture {
  const char* file;
  const char* caption;
  Outlet outlet;
  bool square;  // a square face plate (else round)
};

constexpr DiffuserPicture kPictures[] = {
    {"Graphic10.bmp", "RU-4", Outlet::Swirl, true},
    {"Graphic33.bmp", "RA-5", Outlet::Swirl, true},
    {"Graphic11.bmp", "VA-7", Outlet::SwirlRound, false},
    {"Graphic12.bmp", "ZA-8", Outlet::Swirl, true},
    {"Graphic13.bmp", "ZU-9", Outlet::SwirlRound, false},
    {"Graphic14.bmp", "RE-1", Outlet::Rings, false},
    {"Graphic15.bmp", "DA-1", Outlet::Squares, true},
    // The variable diffusers: DE-11 and ZA-11VA share one picture.
    {"Graphic20.bmp", "DE-11 / ZA-11VA", Outlet::SwirlRound, false},
    {"Graphic21.bmp", "VA-8", Outlet::Swirl, true},
};

// The face plate, centred below the caption.
constexpr QPointF kCentre(131, 110);
constexpr double kHalf = 62;

void DrawSlots(QPainter& p, int count) {
  for (int i = 0; i < count; ++i) {
    const double angle = 2 * platform::kExactPi * i / count;
    const QPointF inner(kCentre.x() + 18 * std::cos(angle), kCentre.y() + 18 * std::sin(angle));
    const QPointF outer(kCentre.x() + 50 * std::cos(angle + 0.35),
                        kCentre.y() + 50 * std::sin(angle + 0.35));
    p.drawLine(inner, outer);
  }
}

void DrawDiffuser(QPainter& p, const DiffuserPicture& picture) {
  DrawSampleFrame(p, kWidth, kHeight, picture.caption);
  const QRectF plate(kCentre.x() - kHalf, kCentre.y() - kHalf, 2 * kHalf, 2 * kHalf);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 2));
  if (picture.square) {
    p.drawRect(plate);
  } else {
    p.drawEllipse(plate);
  }
  p.setPen(QPen(Qt::black, 1));
  switch (picture.outlet) {
    case Outlet::Swirl:
    case Outlet::SwirlRound:
      DrawSlots(p, 16);
      p.drawEllipse(kCentre, 14.0, 14.0);
      break;
    case Outlet::Rings:
      for (const double r : {48.0, 36.0, 24.0, 12.0}) p.drawEllipse(kCentre, r, r);
      break;
    case Outlet::Squares:
      for (const double h : {48.0, 36.0, 24.0, 12.0}) {
        p.drawRect(QRectF(kCentre.x() - h, kCentre.y() - h, 2 * h, 2 * h));
      }
      break;
  }
}

}  // namespace

platform::Result<void> WriteDiffuserPictures(const std::string& folder) {
  for (const DiffuserPicture& picture : kPictures) {
    auto done = WriteBitmap(folder, picture.file, kWidth, kHeight,
                            [&picture](QPainter& p) { DrawDiffuser(p, picture); });
    if (!done) return done;
  }
  return {};
}

}  // namespace sample_data
