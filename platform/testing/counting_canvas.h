#pragma once
// A recording canvas that counts what is drawn instead of keeping it: for the tests that bound
// how long a drawing of a great many points takes, where keeping every call would cost more
// than the drawing itself.

#include "platform/core/recording_canvas.h"

namespace air_testing {

class CountingCanvas : public platform::RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;

  long long Drawn() const { return m_drawn; }

 protected:
  void DoLine(platform::Point, platform::Point) override { ++m_drawn; }
  void DoPolyline(const std::vector<platform::Point>& points) override {
    m_drawn += static_cast<long long>(points.size());
  }
  void DoRectangle(const platform::Rect&) override { ++m_drawn; }
  void DoEllipse(const platform::Rect&) override { ++m_drawn; }
  void DoFillRect(const platform::Rect&) override { ++m_drawn; }
  void DoArc(const platform::Rect&, platform::Point, platform::Point) override { ++m_drawn; }
  void DoTextOut(int, int, const std::string&) override { ++m_drawn; }
  void DoStretchDraw(const platform::Rect&, const platform::Bitmap&) override { ++m_drawn; }

 private:
  long long m_drawn = 0;
};

}  // namespace air_testing
