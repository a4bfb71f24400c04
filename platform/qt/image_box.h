#pragma once
// A picture on a form with a persistent canvas, as the legacy image control had: drawings,
// charts and loaded pictures land in an image of their own size, which the widget shows at its
// top-left corner (or stretched to the widget, SetStretch). The canvas keeps its pen, brush and
// font between drawings; every drawing call repaints the widget. Drawing code takes the size
// from ImageCanvas().Width()/Height().

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/core/canvas.h"
#include "platform/core/error.h"
#include "platform/qt/qt_canvas.h"

namespace platform {

class ImageBox : public QWidget {
  Q_OBJECT

 public:
  // A white picture of width x height pixels; the widget starts at that size. Font sizes in
  // points resolve at the screen's pixels per inch (Services::ScreenPixelsPerInch).
  ImageBox(int width, int height, QWidget* parent = nullptr);
  ~ImageBox() override;

  Canvas& ImageCanvas() { return *m_canvas; }
  QtCanvas& ImageQtCanvas() { return *m_canvas; }

  // A new white picture of width x height pixels (the canvas then draws on it).
  void SetImageSize(int width, int height);
  // Fills the whole picture with `color`.
  void Clear(Color color);
  // Replaces the picture by the BMP file at `path`, at the bitmap's own size; fails with
  // PictureNotOpened, NotABitmap or PictureUnreadable and the file, and keeps the picture.
  Result<void> LoadPicture(const std::string& path);

  // Shows the picture stretched to the widget instead of at its own size.
  void SetStretch(bool stretch);
  bool Stretch() const { return m_stretch; }

  // A copy of the picture as it is now (the image itself keeps changing under the canvas).
  QImage Snapshot() const { return m_image.copy(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Rebind();

  QImage m_image;
  QPainter m_painter;
  std::unique_ptr<QtCanvas> m_canvas;
  int m_ppi;
  bool m_stretch = false;
};

}  // namespace platform
