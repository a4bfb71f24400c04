#pragma once
// Test designs of the duct nozzle jets: a 4 m high room with its 0.4 m duct axis 1 m from the
// left wall (and, for opposite ducts, the second 1 m from the right wall), a ZU-4 of 80 mm with
// 1/128 m² of outlet (V0 = 0.128 · flow), 22 °C room air, an occupied zone of 1.8 m and an
// allowed velocity of 0.25 m/s; and what the jet tests read back from a recorded picture.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "design/nozzle/duct/duct_nozzle_section.h"
#include "design/nozzle/nozzle_section_frame.h"
#include "design/nozzle/nozzle_window_fixture.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"
#include "platform/core/failed_check.h"
#include "platform/core/recording_canvas.h"

namespace mur5::duct_nozzle::testing_designs {

// What a drawing gave: the outcome it left in its cases and the message it returned.
struct DrawnPicture {
  nozzle::DuctJetOutcome outcome = nozzle::DuctJetOutcome::Drawn;
  std::optional<platform::FailedCheck> message;
};
inline DrawnPicture PictureOf(std::optional<platform::FailedCheck> message,
                              const nozzle::NozzleJetCases& cases) {
  return {cases.ductOutcome, std::move(message)};
}

struct Duct {
  float L = 6;       // room length, m
  float mount = 2;   // duct axis above the floor, m
  float A = 0;       // installation angle, °
  float jet = 0;     // jet angle, °
  float flow = 100;  // l/s per nozzle
  float dT = -5;     // supply minus room, K
};

inline ProjectState StateOf(const Duct& d) {
  ProjectState s;
  s.Room_Length = d.L;
  s.Room_Height = 4;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 295 + d.dT;
  s.Room_AllowedVelocity = 0.25f;
  s.Nozzle_Type = 0;
  s.Nozzle_X1 = 1;
  s.Nozzle_X2 = 1;
  s.Nozzle_DuctGap = d.L - 2;
  s.Nozzle_MountHeight = d.mount;
  s.Nozzle_DuctDiameter = 0.4f;
  s.Nozzle_OutletDiameter = 0.08f;
  s.Nozzle_OutletArea = 0.0078125f;
  s.Nozzle_FlowPerNozzle = d.flow;
  s.Nozzle_InstallAngle = d.A;
  s.Nozzle_JetAngle = d.jet;
  return s;
}

// The design of the duct window tests: the nozzle windows' row (nozzle_window_fixture.h) on
// one duct 3 m from the left wall, the nozzles installed 30° down and blown 20° up, 200 l/s in
// all (1.02 m/s in the 500 mm duct), 3 dB of duct noise.
inline ProjectState DuctWindowState() {
  ProjectState s = testing::NozzleRowDesign();
  s.Criteria_SoundIncrease = 3;
  s.Air_Flow = 200;
  s.Nozzle_Mode = 3;
  s.Nozzle_Mounting = 1;
  s.Nozzle_InstallAngle = -30;
  s.Nozzle_JetAngle = 20;
  s.Nozzle_DuctDiameterIndex = 9;
  return s;
}

// The window's target of `drawing` on an 890 × 506 recording canvas.
inline section::SectionTarget WindowTarget(platform::RecordingCanvas& canvas,
                                           DuctNozzleDrawing drawing) {
  return {canvas, ScreenDuctNozzleSectionStyle(890, 506, drawing), {}};
}

// The duct flags 1 … 8 at their own index (index 0 unused).
inline std::vector<int> OneDuctFlags(const nozzle::NozzleJetCases& c) {
  return {0,
          c.Nozzle_DuctJetCase1,
          c.Nozzle_DuctJetCase2,
          c.Nozzle_DuctJetCase3,
          c.Nozzle_DuctJetCase4,
          c.Nozzle_DuctJetCase5,
          c.Nozzle_DuctJetCase6,
          c.Nozzle_DuctJetCase7,
          c.Nozzle_DuctJetCase8};
}

// The lines in jet blue (or `color`) of `width` pixels on the canvas.
inline int JetLines(const platform::RecordingCanvas& canvas, int width = 1,
                    platform::Color color = platform::colors::Blue) {
  int n = 0;
  for (const auto& call : canvas.CallsOf(platform::CallKind::Line)) {
    n += call.pen.color == color && call.pen.width == width;
  }
  return n;
}

// The line ends on the canvas that lie outside its own picture.
inline int PointsOutside(const platform::RecordingCanvas& canvas) {
  int n = 0;
  for (const auto& call : canvas.CallsOf(platform::CallKind::Line)) {
    for (const platform::Point& p : call.points) {
      n += !(p.x >= 0 && p.x < canvas.Width() && p.y >= 0 && p.y < canvas.Height());
    }
  }
  return n;
}

// The jet of a design on a printed page (4000 × 5600, 3-pixel pens) after the frame of
// `drawing`: `draw(target, frame)` draws it by the flags a window left; returns the page's jet
// lines in `color`, and with `refused` the calls the page refused.
template <class Draw>
int PrintedJetLines(const ProjectState& s, DuctNozzleDrawing drawing, platform::Color color,
                    Draw draw, int& refused) {
  platform::RecordingCanvas page(4000, 5600);
  section::SectionTarget printed{page, ScreenDuctNozzleSectionStyle(4000, 5600, drawing),
                                 section::PensOfWidth(3)};
  const auto opened =
      section::RoomSectionFrame(page, nozzle::NozzleSectionInputs(s), printed.style);
  if (!opened) return -1;
  page.Clear();
  draw(printed, *opened);
  refused = page.RefusedCalls();
  return JetLines(page, 3, color);
}

// How the jet points in `color` left and right of the pixel column `middle` pair up as mirror
// images: the points more than a pixel left and right of it, and the left ones without a right
// partner within the truncation of their pixels.
struct MirrorPairs {
  size_t left = 0, right = 0;
  int unmatched = 0;
};
inline MirrorPairs MirrorPairsAbout(const platform::RecordingCanvas& canvas, double middle,
                                    platform::Color color) {
  std::vector<platform::Point> left, right;  // distance from the middle line, row
  for (const auto& call : canvas.CallsOf(platform::CallKind::Line)) {
    if (call.pen.color != color) continue;
    const platform::Point p = call.points[1];
    const int dx = static_cast<int>(std::lround(p.x - middle));
    if (dx < -1) left.push_back({-dx, p.y});
    if (dx > 1) right.push_back({dx, p.y});
  }
  MirrorPairs r{left.size(), right.size(), 0};
  for (const platform::Point& p : left) {
    r.unmatched += std::none_of(right.begin(), right.end(), [&](const platform::Point& q) {
      return std::abs(p.x - q.x) <= 2 && std::abs(p.y - q.y) <= 1;
    });
  }
  return r;
}

}  // namespace mur5::duct_nozzle::testing_designs
