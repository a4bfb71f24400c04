#pragma once
// A picture on a form with a persistent canvas, as the legacy image control had. A drawing
// (SetDrawing) is made on a picture of the box's size on screen in device pixels, so that it
// shows whole and sharp whatever the screen's resolution, and is made again when that size
// changes. Loaded pictures keep their own size and show at the top-left corner, or smoothly
// stretched to the box (SetStretch). The canvas keeps its pen, brush and font between
// drawings; every drawing call repaints the widget. Drawing code takes the size from the
// canvas's Width()/Height().

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <optional>
#include <type_traits>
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

  // Draws `drawing` on a new white picture of the box's size on screen in device pixels, now
  // and again whenever that size changes (a resize, a screen of another pixel ratio), each
  // time from the pen, brush and font the canvas has now. A loaded picture, Clear and
  // SetImageSize end it.
  // Returns what the first making of it returned (a drawing that reports a warning or an error
  // reports it once; later makings only draw).
  template <typename Drawing>
  auto SetDrawing(Drawing drawing) -> std::invoke_result_t<Drawing&, Canvas&>;

  // Makes the box's drawing once more on `canvas` (of the picture's size) instead of the
  // picture, from the pen, brush, font and pen position it starts from there: what the box
  // shows, for a canvas that keeps or measures the calls. Without a drawing nothing is drawn.
  void DrawOn(Canvas& canvas) const;

  // A new white picture of width x height pixels (the canvas then draws on it).
  void SetImageSize(int width, int height);
  // Fills the whole picture with `color`.
  void Clear(Color color);
  // Replaces the picture by the BMP file at `path`, at the bitmap's own size; fails with
  // PictureNotOpened, NotABitmap or PictureUnreadable and the file, and keeps the picture.
  Result<void> LoadPicture(const std::string& path);

  // Shows the picture stretched to the widget instead of at its own size.
  void SetStretch(bool stretch);

  // The drawing is a printed page shown on the screen (a print preview): its texts keep the
  // page's fonts and sizes, with no legible floor of the screen (they are still antialiased).
  void SetShowsPage(bool page);
  bool Stretch() const { return m_stretch; }

  // A copy of the picture as it is now (the image itself keeps changing under the canvas).
  QImage Snapshot() const { return m_image.copy(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetDrawingFunction(std::function<void(Canvas&)> drawing);
  void Rebind();
  // The box's size on screen in device pixels.
  QSize DeviceSize() const;
  // Makes the drawing again when the picture no longer has the box's device size.
  void RedrawIfResized();
  void Redraw();

  QImage m_image;
  QPainter m_painter;
  std::unique_ptr<QtCanvas> m_canvas;
  int m_ppi;
  bool m_stretch = false;
  bool m_page = false;
  std::function<void(Canvas&)> m_drawing;
  // The canvas state each making of the drawing starts from.
  Pen m_startPen;
  Brush m_startBrush;
  Font m_startFont;
  Point m_startPosition;
};

template <typename Drawing>
auto ImageBox::SetDrawing(Drawing drawing) -> std::invoke_result_t<Drawing&, Canvas&> {
  using Answer = std::invoke_result_t<Drawing&, Canvas&>;
  if constexpr (std::is_void_v<Answer>) {
    SetDrawingFunction(std::move(drawing));
  } else {
    std::optional<Answer> first;
    SetDrawingFunction([drawing = std::move(drawing), slot = &first](Canvas& canvas) mutable {
      if (slot == nullptr) {
        drawing(canvas);
        return;
      }
      *slot = drawing(canvas);
      slot = nullptr;
    });
    return std::move(*first);
  }
}

}  // namespace platform
