#pragma once
// The edge pass of the slot diffusers' free jets: one edge of a jet envelope, traced from the
// outlet step by step along the jet's centre line while the centre-line velocity stays at
// least the allowed velocity, drawn where it lies inside the jet's side bound, under the
// ceiling and above the floor, and closed against the bound, the ceiling or the axis. The four
// heating drawings (vertical, two sides, opposite sides, wall) and the free cold wall jet all
// trace their edges with it.
//
// Jet coordinates: ex m from the outlet in the jet's direction, ey m above the outlet
// (negative below it). Lengths in m, velocities in m/s, 32-bit values.

#include <functional>
#include <optional>

#include "design/section/distance_walk.h"
#include "design/section/room_section_frame.h"
#include "design/slot/slot_section_frame.h"
#include "platform/core/canvas.h"

namespace mur5::slot {

struct JetPoint {
  float x = 0, y = 0;
};

// Where a jet sits on the picture and what bounds it.
struct JetPlace {
  const section::SectionFrame& frame;
  double outlet = 0;      // m from the left wall
  int direction = 1;      // +1 to the right, −1 to the left
  double base = 0;        // height of the outlet above the floor, m
  double bound = 1e30;    // the side bound, m from the outlet along ex
  double ceiling = 1e30;  // highest ey that is still under the ceiling
  double floor = -1e30;   // lowest ey that is still above the floor

  double Px(double ex) const { return frame.X(outlet + direction * ex); }
  double Py(double ey) const { return frame.Y(base + ey); }
};

// One step of the centre line: the axis point, its velocity and the edge point where the
// velocity is still at least va (none elsewhere).
struct EdgeStep {
  JetPoint axis;
  float v = 0;
  std::optional<JetPoint> edge;
};

// What a pass leaves for its closing strokes.
struct EdgePass {
  std::optional<JetPoint> drawn;  // the last edge point drawn (none when it drew none)
  std::optional<JetPoint> last;   // the last edge point computed
  bool lastInside = false;        // that point was drawn
  bool crossed = false;           // a point lay beyond the side bound, under the ceiling
  JetPoint axisEnd;               // the axis point of the step that ended the pass
};

// Runs the steps k = k0, k0 + 1, … of `length` m from the pen's position while the velocity of
// the previous step (v0 before the first) is at least va, drawing each edge point inside the
// bound; the steps are a walk on the drawing's budget `walks`, so that a pass always ends.
EdgePass TraceEdge(platform::Canvas& canvas, section::WalkBudget& walks, const JetPlace& place,
                   long long k0, double length, float v0, float va,
                   const std::function<EdgeStep(long long)>& step);
// The same pass giving each edge point it draws to `draw` (jet coordinates) instead of a canvas.
EdgePass TraceEdge(const std::function<void(const JetPoint&)>& draw, section::WalkBudget& walks,
                   const JetPlace& place, long long k0, double length, float v0, float va,
                   const std::function<EdgeStep(long long)>& step);

// The jet that leaves its slot at the angle α (degrees, positive upwards): the centre line
// y(x) = x · tan α + 0.09 · √0.2 · Ar · b · (x / (b · cos α))³ at x = k · step from k0 =
// ⌈6.666666666666667 · b / 0.2⌉ on, its path s along the chords from the outlet, the axis
// velocity c · v0 · √(b / 0.2 / s) and the edges r = 0.2 s √(0.5 ln(v / va)) off the axis across
// the last chord.
class InclinedJet {
 public:
  InclinedJet(const SlotJetStart& start, float va, double alphaDeg, double step, double c);

  // The angle leaves the jet a direction: |α| < 90°.
  bool Valid() const;
  // One edge pass from the pen's position: side +1 the upper edge, −1 the lower.
  EdgePass Pass(platform::Canvas& canvas, section::WalkBudget& walks, const JetPlace& place,
                int side) const;

 private:
  SlotJetStart m_start;
  float m_va;
  double m_alpha, m_step, m_c;
  long long m_k0;
};

// The closing of the upper pass, then of the lower pass with the upper's result: to the axis
// end when the last edge point was drawn; along the side bound when the pass crossed it; up to
// the ceiling line (and along it to above the upper's last drawn point) when the last edge
// point lay above the outlet's height. A pass that drew no point closes nothing.
void CloseUpper(platform::Canvas& canvas, const JetPlace& place, const EdgePass& upper);
void CloseLower(platform::Canvas& canvas, const JetPlace& place, const EdgePass& upper,
                const EdgePass& lower);

}  // namespace mur5::slot
