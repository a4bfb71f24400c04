#include "platform/qt/image_box.h"

#include <QPaintEvent>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "platform/core/picture_text.h"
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
  // A drawing's picture has the screen's device pixels, so its fonts in points resolve at the
  // screen's resolution times its pixel ratio.
  const int ppi = m_drawing ? static_cast<int>(std::lround(m_ppi * devicePixelRatioF())) : m_ppi;
  // Dots per metre, so that Qt's own view of the image resolution matches the canvas's.
  const int dpm = static_cast<int>(ppi / 0.0254 + 0.5);
  m_image.setDotsPerMeterX(dpm);
  m_image.setDotsPerMeterY(dpm);
  m_painter.begin(&m_image);
  m_canvas->Rebind(m_painter, m_image.width(), m_image.height(), ppi);
  // A reader sees the picture beside the form's labels: its texts are antialiased, which keeps
  // the glyphs of a small face apart, and none is smaller than the legible floor.
  m_canvas->SetScreenText(
      {.antialiased = true, .leastPixelSize = m_page ? 0 : LegiblePixelSize(ppi)});
  update();
}

QSize ImageBox::DeviceSize() const {
  const double ratio = devicePixelRatioF();
  return QSize(std::max(1, static_cast<int>(std::lround(width() * ratio))),
               std::max(1, static_cast<int>(std::lround(height() * ratio))));
}

void ImageBox::SetDrawingFunction(std::function<void(Canvas&)> drawing) {
  m_drawing = std::move(drawing);
  m_startPen = m_canvas->pen;
  m_startBrush = m_canvas->brush;
  m_startFont = m_canvas->font;
  m_startPosition = m_canvas->PenPosition();
  Redraw();
}

void ImageBox::Redraw() {
  if (m_painter.isActive()) m_painter.end();
  m_image = QImage(DeviceSize(), QImage::Format_RGB32);
  m_image.fill(Qt::white);
  Rebind();
  m_canvas->pen = m_startPen;
  m_canvas->brush = m_startBrush;
  m_canvas->font = m_startFont;
  m_canvas->MoveTo(m_startPosition.x, m_startPosition.y);
  m_drawing(*m_canvas);
  update();
}

void ImageBox::DrawOn(Canvas& canvas) const {
  if (!m_drawing) return;
  canvas.pen = m_startPen;
  canvas.brush = m_startBrush;
  canvas.font = m_startFont;
  canvas.MoveTo(m_startPosition.x, m_startPosition.y);
  m_drawing(canvas);
}

void ImageBox::RedrawIfResized() {
  if (m_drawing && m_image.size() != DeviceSize()) Redraw();
}

void ImageBox::resizeEvent(QResizeEvent*) { RedrawIfResized(); }

void ImageBox::SetImageSize(int width, int height) {
  m_drawing = nullptr;
  if (m_painter.isActive()) m_painter.end();
  m_image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  m_image.fill(Qt::white);
  Rebind();
}

void ImageBox::Clear(Color color) {
  m_drawing = nullptr;
  m_painter.fillRect(m_image.rect(), QColor(color.r, color.g, color.b));
  m_canvas->ForgetPixels();
  update();
}

Result<void> ImageBox::LoadPicture(const std::string& path) {
  // The header check names a missing file and a file that is no BMP.
  auto bitmap = LoadBitmap(path);
  if (!bitmap) return std::unexpected(bitmap.error());
  QImage loaded(QString::fromStdString(path), "BMP");
  if (loaded.isNull()) return Fail(Error{.code = ErrorCode::PictureUnreadable, .file = path});
  m_drawing = nullptr;
  if (m_painter.isActive()) m_painter.end();
  m_image = loaded.convertToFormat(QImage::Format_RGB32);
  Rebind();
  return {};
}

void ImageBox::SetStretch(bool stretch) {
  m_stretch = stretch;
  update();
}

void ImageBox::SetShowsPage(bool page) {
  if (page == m_page) return;
  m_page = page;
  if (m_drawing) Redraw();
}

void ImageBox::paintEvent(QPaintEvent*) {
  // A move to a screen of another pixel ratio changes the device size without a resize.
  RedrawIfResized();
  QPainter p(this);
  if (m_drawing) {
    // Device pixel for device pixel.
    p.drawImage(QRectF(rect()), m_image);
  } else if (m_stretch) {
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(rect(), m_image);
  } else {
    p.drawImage(QPoint(0, 0), m_image);
  }
}

}  // namespace platform
