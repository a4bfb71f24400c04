#pragma once
// Reading a slot diffuser section drawing back from a recording canvas, the results window's
// picture (890 × 506) or a printed page: the frame it was drawn in, and its jets as chains of lines
// in the jets' pen colour, each line starting where the one before ended (a move of the pen starts
// a new chain). Lines the frame itself draws in that colour (the occupied zone is red) are left
// out.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "design/slot/slot_section_frame.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/cpu_clock.h"

namespace mur5::slot {

using SlotDrawingCall = std::function<std::optional<platform::FailedCheck>(
    section::SectionTarget&, const ProjectState&, SlotCases&)>;

struct DrawnSlotJets {
  static constexpr int kW = 890;
  static constexpr int kH = 506;

  DrawnSlotJets() = default;
  // A canvas of another size (a page: 600 pixels per inch).
  DrawnSlotJets(int width, int height) : canvas(width, height, 600) {}

  platform::RecordingCanvas canvas{kW, kH};
  section::SectionFrame f;
  std::vector<std::vector<platform::Point>> chains;
  std::vector<platform::RecordedCall> arcs;
  std::vector<std::string> texts;
  air_testing::ThreadCpuClock::duration took{};

  int Px(double x) const { return static_cast<int>(f.X(x)); }
  int Py(double depth) const { return static_cast<int>(f.Depth(depth)); }
  int Pz(double z) const { return static_cast<int>(f.Y(z)); }
  int Left() const { return static_cast<int>(f.left); }
  int Right() const { return static_cast<int>(f.Right()); }
  // The metres from the left wall and below the ceiling of a pixel.
  double Mx(const platform::Point& p) const {
    return (p.x - static_cast<double>(f.left)) * f.length / f.w;
  }
  double Md(const platform::Point& p) const {
    return (p.y - static_cast<double>(f.top)) * f.height / f.h;
  }
};

// Draws `drawing` (whose frame is that of `kind`) for `s` on `d`'s canvas in the frame `style`
// with pens `penWidth` wide and `options`, and reads back the chains of `jetColor`.
inline void DrawSlotJetsIn(const section::SectionFrameStyle& style, const SlotDrawingCall& drawing,
                           SlotDrawing kind, ProjectState s, platform::Color jetColor,
                           DrawnSlotJets& d, int penWidth, const SlotDrawingOptions& options) {
  using platform::CallKind;
  platform::RecordingCanvas scratch(d.canvas.Width(), d.canvas.Height());
  section::SectionTarget frameOnly{scratch, style, {}};
  d.f = SlotSectionFrame(frameOnly, s, kind)->frame;
  const auto frameLines = scratch.CallsOf(CallKind::Line);
  section::SectionTarget target{d.canvas, style, section::PensOfWidth(penWidth)};
  const auto start = air_testing::ThreadCpuClock::now();
  SlotCases cases;
  cases.options = options;
  ASSERT_EQ(drawing(target, s, cases), std::nullopt);
  d.took = air_testing::ThreadCpuClock::now() - start;
  for (const platform::RecordedCall& call : d.canvas.CallsOf(CallKind::Line)) {
    if (call.pen.color != jetColor) continue;
    if (std::ranges::any_of(frameLines, [&](const platform::RecordedCall& f) {
          return f.points == call.points && f.pen.color == call.pen.color;
        })) {
      continue;
    }
    if (d.chains.empty() || d.chains.back().back() != call.points[0]) {
      d.chains.push_back({call.points[0]});
    }
    d.chains.back().push_back(call.points[1]);
  }
  d.arcs = d.canvas.CallsOf(CallKind::Arc);
  d.texts = d.canvas.Texts();
}

// The same on the window's picture.
inline void DrawSlotJets(const SlotDrawingCall& drawing, SlotDrawing kind, ProjectState s,
                         platform::Color jetColor, DrawnSlotJets& d, int penWidth = 1,
                         const SlotDrawingOptions& options = {}) {
  DrawSlotJetsIn(ScreenSlotSectionStyle(DrawnSlotJets::kW, DrawnSlotJets::kH), drawing, kind, s,
                 jetColor, d, penWidth, options);
}

}  // namespace mur5::slot
