#pragma once
// What the wall nozzle jet tests share: the section drawing of a design on the recording canvas
// of the window's picture (890 × 506) with its flags, and where the jet outline goes.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "design/nozzle/nozzle_jet_cases.h"
#include "design/nozzle/nozzle_section_frame.h"
#include "platform/core/recording_canvas.h"

namespace mur5::testing {

inline constexpr int kW = 890;
inline constexpr int kH = 506;

// Flags 1 … 8.
inline std::vector<int> WallFlags(NozzleJetCases c) {
  std::vector<int> out;
  for (int n = 1; n <= 8; ++n) out.push_back(WallJetCase(c, n));
  return out;
}

inline NozzleJetCases AllWallFlagsSet() {
  NozzleJetCases c;
  for (int n = 1; n <= 8; ++n) WallJetCase(c, n) = 1;
  return c;
}

struct DrawnSection {
  std::optional<platform::FailedCheck> message;
  NozzleJetCases flags;  // all set before the drawing
  section::SectionFrame frame;
  std::vector<platform::RecordedCall> jet;  // the lines after the frame's
  std::vector<platform::RecordedCall> texts;
};

// Runs `routine` (Calculate_Cooling, Calculate_Heating) for `s` on the window's target of
// `drawing`.
template <class Routine>
DrawnSection DrawWallSection(const ProjectState& s, NozzleDrawing drawing, Routine routine) {
  const section::SectionFrameStyle style = ScreenNozzleSectionStyle(kW, kH, drawing);
  platform::RecordingCanvas frameOnly(kW, kH);
  section::SectionTarget alone{frameOnly, style, {}};
  DrawnSection d;
  if (auto f = DrawSectionFrame(alone, s, drawing)) d.frame = *f;
  platform::RecordingCanvas canvas(kW, kH);
  section::SectionTarget target{canvas, style, {}};
  d.flags = AllWallFlagsSet();
  d.message = routine(target, s, d.flags);
  const auto& calls = canvas.Calls();
  for (size_t i = frameOnly.Calls().size(); i < calls.size(); ++i) {
    if (calls[i].kind == platform::CallKind::Line) d.jet.push_back(calls[i]);
  }
  d.texts = canvas.CallsOf(platform::CallKind::Text);
  return d;
}

// Which of the room's surfaces the outline touches, in pixels of the frame, and whether its
// last line ends at the outlet. Checks that it starts with a stroke from the outlet, is drawn
// in `pen` and stays inside the room.
struct OutlineReach {
  bool ceiling = false, farWall = false, floor = false, closes = false;
};

inline OutlineReach ReachOf(const DrawnSection& d, const ProjectState& s, platform::Color pen) {
  OutlineReach r;
  if (d.jet.empty()) {
    ADD_FAILURE() << "no outline";
    return r;
  }
  const section::SectionFrame& f = d.frame;
  const int x0 = static_cast<int>(f.X(0));
  const platform::Point outlet{x0, static_cast<int>(f.Y(s.Nozzle_MountHeight))};
  EXPECT_EQ(d.jet.front().points[0], outlet);
  EXPECT_EQ(d.jet.front().points[1].x, x0);
  const int top = static_cast<int>(f.top), floor = static_cast<int>(f.Floor());
  const int right = static_cast<int>(f.Right());
  for (const auto& line : d.jet) {
    EXPECT_EQ(line.pen.color, pen);
    for (const platform::Point& p : line.points) {
      EXPECT_GE(p.x, x0 - 1);
      EXPECT_LE(p.x, right + 1);
      EXPECT_GE(p.y, top - 1);
      EXPECT_LE(p.y, floor + 1);
      r.ceiling |= p.y == top;
      r.farWall |= p.x == right;
      r.floor |= p.y == floor;
    }
  }
  r.closes = d.jet.back().points[1] == outlet;
  return r;
}

}  // namespace mur5::testing
