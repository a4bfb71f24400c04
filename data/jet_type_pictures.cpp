// Sample jet-type pictures of the slot and round slot diffusers, at the size of the jet-type
// window on a 96-ppi screen (the window centres them unscaled, so a finer screen shows them
// with a white border rather than cut): the room in section with the diffuser in the ceiling (or
// high on the left wall for the wall modes) and an arrow for each jet direction, lettered as the
// window's caption names it.
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRectF>

#include <cmath>
#include <numbers>
#include <vector>

#include "data/bitmap_writer.h"
#include "data/generator.h"

namespace sample_data {
namespace {

constexpr int kWidth = 390;
constexpr int kHeight = 278;

// The room section: its ceiling, walls and floor.
constexpr QRectF kRoom(30, 44, 330, 196);

enum class Mount { Ceiling, Wall };

// One jet: its direction in degrees (0 to the right, 90 down) and its letter.
struct Jet {
  double degrees;
  char letter;
};

struct JetPicture {
  const char* file;
  const char* caption;
  Mount mount;
  std::vector<Jet> jets;
};

const std::vector<JetPicture>& Pictures() {
  static const std::vector<JetPicture> pictures = {
      {"Dis1.bmp", "a: в обе стороны вдоль потолка", Mount::Ceiling, {{0, 'a'}, {180, 'a'}}},
      {"Dis2.bmp", "b: вправо вдоль потолка", Mount::Ceiling, {{0, 'b'}}},
      {"Dis3.bmp", "c: влево вдоль потолка", Mount::Ceiling, {{180, 'c'}}},
      {"Dis4.bmp", "d: вертикально вниз", Mount::Ceiling, {{90, 'd'}}},
      {"Dis5.bmp", "e: в обе стороны вниз под 60°", Mount::Ceiling, {{60, 'e'}, {120, 'e'}}},
      {"Dis8.bmp", "f, g: две струи вниз под 60°", Mount::Ceiling, {{120, 'f'}, {60, 'g'}}},
      {"Dis9.bmp", "b, c: две струи вдоль потолка", Mount::Ceiling, {{0, 'b'}, {180, 'c'}}},
      {"Dis10.bmp", "g: со стены вдоль потолка", Mount::Wall, {{0, 'g'}}},
      {"Dis11.bmp", "f: со стены вниз", Mount::Wall, {{45, 'f'}}},
  };
  return pictures;
}

void DrawArrow(QPainter& p, QPointF from, double degrees, double length, char letter) {
  const double a = degrees * std::numbers::pi / 180;
  const QPointF dir(std::cos(a), std::sin(a));
  const QPointF normal(-dir.y(), dir.x());
  const QPointF to = from + dir * length;
  p.setPen(QPen(Qt::blue, 2));
  p.drawLine(from, to);
  p.setBrush(Qt::blue);
  p.drawPolygon(QPolygonF({to, to - dir * 12 + normal * 5, to - dir * 12 - normal * 5}));
  // The letter beside the arrow's middle, on the side away from the ceiling.
  const QPointF mid = from + dir * (length * 0.6);
  const QPointF side = normal.y() >= 0 ? normal : -normal;
  QFont font("Liberation Sans");
  font.setPixelSize(20);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QRectF(mid + side * 18 - QPointF(12, 12), QSizeF(24, 24)), Qt::AlignCenter,
             QString(QChar(letter)));
}

void DrawJetPicture(QPainter& p, const JetPicture& picture) {
  DrawSampleFrame(p, kWidth, kHeight, picture.caption);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(kRoom);
  p.setBrush(Qt::black);
  QPointF outlet;
  if (picture.mount == Mount::Ceiling) {
    const QRectF body(kRoom.center().x() - 16, kRoom.top(), 32, 10);
    p.drawRect(body);
    outlet = QPointF(body.center().x(), body.bottom() + 4);
  } else {
    const QRectF body(kRoom.left(), kRoom.top() + 14, 10, 24);
    p.drawRect(body);
    outlet = QPointF(body.right() + 4, body.center().y());
  }
  for (const Jet& jet : picture.jets) {
    const bool along = std::fmod(jet.degrees, 180) == 0;
    const double length = along ? (picture.mount == Mount::Wall ? 250 : 130) : 125;
    QPointF from = outlet;
    if (along && picture.mount == Mount::Ceiling) {
      from.setX(from.x() + (jet.degrees == 0 ? 16 : -16));  // from the body's end
    }
    DrawArrow(p, from, jet.degrees, length, jet.letter);
  }
}

}  // namespace

platform::Result<void> WriteJetTypePictures(const std::string& folder) {
  for (const JetPicture& picture : Pictures()) {
    auto done = WriteBitmap(folder, picture.file, kWidth, kHeight,
                            [&picture](QPainter& p) { DrawJetPicture(p, picture); });
    if (!done) return done;
  }
  return {};
}

}  // namespace sample_data
