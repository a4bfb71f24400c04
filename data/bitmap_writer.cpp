/*
 * Paints on an in-memory RGB image and saves it as BMP; the frame routine only draws, so it
 * belongs inside the callback handed to the writer.
 */
#include "data/bitmap_writer.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

namespace sample_data {

platform::Result<void> WriteBitmap(const std::string& folder, const std::string& name, int width,
                                   int height, const std::function<void(QPainter&)>& draw) {
  QImage image(width, height, QImage::Format_RGB888);
  // A new QImage has uninitialised pixels.
  image.fill(Qt::white);
  {
    // The block ends the painter before the image is saved.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw(painter);
  }
  // No separator is added, so the folder must end with one.
  std::string path = folder + name;
  if (!image.save(QString::fromStdString(path), "BMP")) {
    return platform::Fail("cannot write picture " + path);
  }
  return {};
}

void DrawSampleFrame(QPainter& painter, int width, int height, const std::string& caption) {
  painter.setPen(QPen(Qt::black, 1));
  // A 1-pixel outline extends one pixel past the rectangle's size, hence the −1.
  painter.drawRect(0, 0, width - 1, height - 1);
  QFont font("Liberation Sans");
  font.setPixelSize(std::max(9, height / 14));
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(0, 2, width, height / 8 + 4), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromStdString(caption));
  QFont note("Liberation Sans");
  // Height 214 gives 9 pixels; below 198 the floor of 8 applies.
  note.setPixelSize(std::max(8, height / 22));
  painter.setFont(note);
  painter.setPen(Qt::gray);
  painter.drawText(QRect(0, height - height / 12 - 4, width, height / 12 + 2), Qt::AlignHCenter,
                   QStringLiteral("пример / sample"));
}

}  // namespace sample_data
