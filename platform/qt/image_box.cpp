#include "platform/qt/image_box.h"

#include <QPaintEvent>
#include <algorithm>

#include "platform/core/services.h"

namespace platform {

ImageBox::ImageBox(int width, int height, QWidget* parent)
    : QWidget(parent), m_ppi(Services::Current().ScreenPixelsPerInch()) {
  if (m_ppi <= 0) m_ppi = 96;
  m_canvas = std::make_unique<QtCanvas>(m_painter, 0, 0, m_ppi);
  m_canvas->SetChangedCallback([this] { update(); });
  SetImageSize(width, height);
  resize(m_image.size());
}

ImageBox::~ImageBox() {
  if (m_painter.isActive()) m_painter.end();
}

void ImageBox::Rebind() {
  if (m_painter.isActive()) m_painter.end();
  // Dots per metre, so that Qt's own view of the image resolution matches the canvas's.
  const int dpm = static_cast<int>(m_ppi / 0.0254 + 0.5);
  m_image.setDotsPerMeterX(dpm);
  m_image.setDotsPerMeterY(dpm);
  m_painter.begin(&m_image);
  m_canvas->Rebind(m_painter, m_image.width(), m_image.height(), m_ppi);
  update();
}

void ImageBox::SetImageSize(int width, int height) {
  if (m_painter.isActive()) m_painter.end();
  m_image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  m_image.fill(Qt::white);
  Rebind();
}

void ImageBox::Clear(Color color) {
  m_painter.fillRect(m_image.rect(), QColor(color.r, color.g, color.b));
  update();
}

Result<void> ImageBox::LoadPicture(const std::string& path) {
  // The header check names a missing file and a file that is no BMP.
  auto bitmap = LoadBitmap(path);
  if (!bitmap) return std::unexpected(bitmap.error());
  QImage loaded(QString::fromStdString(path), "BMP");
  if (loaded.isNull()) return Fail(Error{.code = ErrorCode::PictureUnreadable, .file = path});
  if (m_painter.isActive()) m_painter.end();
  m_image = loaded.convertToFormat(QImage::Format_RGB32);
  Rebind();
  return {};
}

void ImageBox::SetStretch(bool stretch) {
  m_stretch = stretch;
  update();
}

void ImageBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (m_stretch) {
    p.drawImage(rect(), m_image);
  } else {
    p.drawImage(QPoint(0, 0), m_image);
  }
}

}  // namespace platform
