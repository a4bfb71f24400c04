#pragma once
// What the wall nozzle jet tests share: the section drawing of a design on the recording canvas
// of the window's picture (890 × 506) with its flags, the design of one jet, and where the jet
// outline goes.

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

// A room 4 m high with its zone at 1.8 m, 22 °C and 0.2 m/s; a ZU-4 of 80 mm (outlet
// 0.0050265 m², so that veff = 0.199 · flow) or, with `big`, of 160 mm (0.0201 m²), in a wall of
// the room of length L, Hn m above the floor at θ°, blowing air dT warmer than the room.
struct Jet {
  float L, Hn, theta, flow, dT;
  bool big = false;
};

inline ProjectState Design(const Jet& j) {
  ProjectState s;
  s.Room_Length = j.L;
  s.Room_Height = 4;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Room_AllowedVelocity = 0.2f;
  s.Supply_TemperatureK = 295 + j.dT;
  s.Nozzle_Type = 0;
  s.Nozzle_MountHeight = j.Hn;
  s.Nozzle_JetAngle = j.theta;
  s.Nozzle_FlowPerNozzle = j.flow;
  s.Nozzle_OutletDiameter = j.big ? 0.16f : 0.08f;
  s.Nozzle_OutletArea = j.big ? 0.0201f : 0.0050265f;
  return s;
}

// Flags 1 … 8.
inline std::vector<int> WallFlags(nozzle::NozzleJetCases c) {
  std::vector<int> out;
  for (int n = 1; n <= 8; ++n) out.push_back(nozzle::WallJetCase(c, n));
  return out;
}

inline nozzle::NozzleJetCases AllWallFlagsSet() {
  nozzle::NozzleJetCases c;
  for (int n = 1; n <= 8; ++n) nozzle::WallJetCase(c, n) = 1;
  return c;
}

struct DrawnSection {
  std::optional<platform::FailedCheck> message;
  nozzle::NozzleJetCases flags;  // all set before the drawing
  section::SectionFrame frame;
  std::vector<platform::RecordedCall> jet;   // the lines after the frame's, polylines split
  std::vector<platform::RecordedCall> runs;  // the polylines among them, whole
  std::vector<platform::RecordedCall> texts;
};

// Runs `routine` (Calculate_Cooling, Calculate_Heating) for `s` on the window's target of
// `drawing`.
template <class Routine>
DrawnSection DrawWallSection(const ProjectState& s, nozzle::NozzleDrawing drawing,
                             Routine routine) {
  const section::SectionFrameStyle style = nozzle::ScreenNozzleSectionStyle(kW, kH, drawing);
  platform::RecordingCanvas frameOnly(kW, kH);
  section::SectionTarget alone{frameOnly, style, {}};
  DrawnSection d;
  if (auto f = nozzle::DrawSectionFrame(alone, s, drawing)) d.frame = *f;
  platform::RecordingCanvas canvas(kW, kH);
  section::SectionTarget target{canvas, style, {}};
  d.flags = AllWallFlagsSet();
  d.message = routine(target, s, d.flags);
  const auto& calls = canvas.Calls();
  for (size_t i = frameOnly.Calls().size(); i < calls.size(); ++i) {
    if (calls[i].kind == platform::CallKind::Line) d.jet.push_back(calls[i]);
    if (calls[i].kind != platform::CallKind::Polyline) continue;
    d.runs.push_back(calls[i]);
    // A patterned run is one polyline; its steps are read as the lines they join.
    for (size_t k = 1; k < calls[i].points.size(); ++k) {
      platform::RecordedCall line = calls[i];
      line.kind = platform::CallKind::Line;
      line.points = {calls[i].points[k - 1], calls[i].points[k]};
      d.jet.push_back(line);
    }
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
