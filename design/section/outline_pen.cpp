/*
 * Maps outline points from metres to device pixels and passes the drawable ones to the canvas.
 * MoveTo and LineTo convert through Pixel, whose last step is the Drawable check; DrawTo then
 * draws solid lines at once and gathers other styles in m_run. EndRun flushes that run before a
 * solid line or a new outline, which keeps the strokes in order.
 */
#include "design/section/outline_pen.h"

#include <cmath>

namespace mur5::section {

bool OutlinePen::Pixel(double x, double z, double& px, double& py) {
  switch (m_mirror) {
    case Mirror::None:
      px = m_f.X(x);
      break;
    case Mirror::Rounded:
      px = m_f.XMirror(x);
      break;
    case Mirror::Exact:
      px = m_f.X(m_f.length - x);
      break;
  }
  py = m_vertical == Vertical::Depth ? m_f.Depth(z) : m_f.Y(z);
  return Drawable(px, py);
}

bool OutlinePen::Drawable(double px, double py) {
  if (std::isfinite(px) && std::isfinite(py) && std::fabs(px) < kMostPixel &&
      std::fabs(py) < kMostPixel) {
    return true;
  }
  ++m_skipped;
  return false;
}

void OutlinePen::EndRun() {
  if (m_run.empty()) return;
  const platform::Pen pen = m_t.canvas.pen;
  // The canvas pen may have changed since the run began, so the run's own pen is lent to the
  // canvas.
  m_t.canvas.pen = m_runPen;
  m_t.canvas.Polyline(m_run);
  m_t.canvas.pen = pen;
  m_run.clear();
}

void OutlinePen::MoveTo(double x, double z) {
  EndRun();
  m_t.canvas.pen = m_pen;
  double px, py;
  if (Pixel(x, z, px, py)) m_t.canvas.MoveTo(px, py);
}

void OutlinePen::LineTo(double x, double z) {
  double px, py;
  if (Pixel(x, z, px, py)) DrawTo(px, py);
}

void OutlinePen::LineToPixel(double px, double py) {
  if (Drawable(px, py)) DrawTo(px, py);
}

void OutlinePen::DrawTo(double px, double py) {
  platform::Canvas& c = m_t.canvas;
  if (c.pen.style == platform::PenStyle::Solid) {
    EndRun();
    c.LineTo(px, py);
    return;
  }
  if (m_run.empty()) {
    m_runPen = c.pen;
    m_run.push_back(c.PenPosition());
  }
  // Moving without drawing keeps the canvas position current, so a later solid line starts where
  // the run ends.
  c.MoveTo(px, py);
  m_run.push_back(c.PenPosition());
}

}  // namespace mur5::section
