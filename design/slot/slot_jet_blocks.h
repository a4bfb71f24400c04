#pragma once
// The building blocks of the cold jets that the ceiling slot diffusers blow along the ceiling,
// as the section drawing traces them: the axis velocity along the path, the jet's inner side
// under the ceiling, its outer edge where the velocity has fallen to the allowed velocity, the
// buoyant gain of the jet once it falls, the straight run before it turns, and the sketch that
// puts their points on the picture. The corner jets, the meeting jets and every other ceiling
// drawing of the slot diffusers trace with these. Lengths in m, velocities in m/s; each value
// is held as a 32-bit float, the formulas evaluated in double.

#include "design/section/distance_walk.h"
#include "design/section/room_section_frame.h"
#include "design/slot/slot_section_frame.h"
#include "platform/core/canvas.h"

namespace mur5::slot {

inline constexpr float kBuoyancy = 0.25f;  // kw, the buoyancy constant of the falling jet
inline constexpr double kStep = 0.05;      // m of path between the points along the ceiling

class CeilingJet {
 public:
  // The outlet of the frame, the allowed velocity va > 0 and the axis-velocity constant Ku
  // (3.5, or 1.75 for the opposite sides).
  CeilingJet(const SlotJetStart& start, float va, double ku);

  float b = 0, veff = 0, ar = 0, va = 0;

  // um(s) = cos 60° · Ku · veff · √(b / s) for the path s > 0.
  float Um(float s) const;
  // W, the depth of the inner side at s for um > va: the last of the depths 0, 0.01, 0.02, … m
  // before the near-wall profile (exponent 1/7, thickness 0.068 (s + 14 b)) first reaches
  // va − 0.0005; 0 when the first does.
  float InnerSide(float s, float um) const;
  // ye, the depth at s at which the velocity u ≥ va has fallen to va:
  // (14 b + s) · 0.068 · (√(ln(u / va) / 0.937) + 0.14).
  float OuterEdge(float s, float u) const;
  // The gain of a jet falling `depth` below the point where it has the velocity I, with the
  // temperature ratio tq there: I · √((2.83 · √(0.25 · depth / b) − 1) · |Ar · tq| / 0.25).
  // False (gain untouched) where the root is negative: less than about b / 2 deep.
  bool Buoyancy(float I, double depth, float tq, float& gain) const;

 private:
  double m_factor = 0;
};

// d = cd · b · (X / b)^1.09, the run of a jet along the ceiling before it turns, for a free run
// X > 0 (to its wall, or half the spacing to the jet it meets).
float StraightRun(double cd, float b, double X);

// A point of the picture, pixels, before the canvas truncates it.
struct Pixel {
  double x = 0, y = 0;
};

// The picture the jets are traced on: a point x m from the left wall, `depth` m below the
// ceiling, is At(x, depth). Its walks share the drawing's budget of points.
struct JetSketch {
  platform::Canvas& canvas;
  const section::SectionFrame& frame;
  section::WalkBudget& walks;

  Pixel At(double x, double depth) const { return {frame.X(x), frame.Depth(depth)}; }
  void MoveTo(Pixel p) { canvas.MoveTo(p.x, p.y); }
  void LineTo(Pixel p) { canvas.LineTo(p.x, p.y); }
};

// The side wall a jet turns into: distances from it map to room positions.
struct SideWall {
  float roomLength = 0;
  bool right = false;

  // The room position `a` m from this wall.
  double X(double a) const { return right ? roomLength - a : a; }
  // The direction along the ceiling towards this wall: −1 to the left, +1 to the right.
  int Direction() const { return right ? 1 : -1; }
};

}  // namespace mur5::slot
