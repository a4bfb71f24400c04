// The maker's logo as a plain text mark, in the two sizes the main windows choose by screen
// resolution (and the report head uses).
#include <QFont>
#include <QPainter>

#include "data/bitmap_writer.h"
#include "data/generator.h"

namespace sample_data {
namespace {

void DrawLogo(QPainter& painter, int width, int height) {
  painter.fillRect(0, 0, width, height, QColor(128, 0, 0));
  QFont font("Liberation Sans");
  font.setBold(true);
  font.setPixelSize(height * 11 / 20);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, width, height * 3 / 4), Qt::AlignCenter, "SORVEL");
  QFont note("Liberation Sans");
  note.setPixelSize(std::max(8, height / 6));
  painter.setFont(note);
  painter.drawText(QRect(0, height * 2 / 3, width, height / 3), Qt::AlignCenter, "sample logo");
}

}  // namespace

platform::Result<void> WriteLogos(const std::string& folder) {
  for (auto [w, h, name] :
       {std::tuple{166, 60, "sorvel 166x60.bmp"}, std::tuple{135, 49, "sorvel 135x49.bmp"}}) {
    auto done = WriteBitmap(folder, name, w, h, [w, h](QPainter& p) { DrawLogo(p, w, h); });
    if (!done) return done;
  }
  return {};
}

}  // namespace sample_data
