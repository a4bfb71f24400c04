#pragma once
// What every jet outline of the grille pictures draws with: the outline pen, the frame's mapping
// and the jet, the outlet strokes, lines to edge points, to the floor, the ceiling and the far
// wall, the way back along a march, the wall jets on the far wall, and the outlines that the
// cold and the warm pictures share. Each outline starts with the target's jet pen (one pixel on
// the screen, the wider solid pens of the printed page); an outline may turn it dotted.

#include "design/grille/grille_jet_cases.h"
#include "design/section/jet_march.h"
#include "design/section/outline_pen.h"
#include "design/section/room_section_frame.h"
#include "design/section/wall_jet.h"
#include "platform/core/canvas.h"

namespace mur5::grille {

inline constexpr double kWallC = 0.068;  // thickness coefficient of a wall jet on the far wall
// The near-wall profile of the grille's wall jets: the exponent 1/7, the search to 10 m.
inline constexpr section::WallProfile kSeventh{1.0 / 7};

inline float Add(float a, double b) { return static_cast<float>(a + b); }

// One picture: the outline pen on the target (the target's cold or warm pen), the frame's
// mapping and the jet. A mirrored picture draws the jet from the opposite wall (a point x m from
// its wall at L − x).
class Picture {
 public:
  Picture(section::SectionTarget& target, const section::SectionFrame& frame,
          const platform::Pen& pen, const GrilleJet& jet, bool mirrored = false)
      : f(frame),
        j(jet),
        m_pen(target, frame, pen, mirrored ? section::Mirror::Rounded : section::Mirror::None),
        m_mirrored(mirrored) {}

  const section::SectionFrame& f;
  const GrilleJet& j;

  platform::Canvas& Canvas() const { return m_pen.Target().canvas; }
  double PX(double x) const { return m_mirrored ? f.XMirror(x) : f.X(x); }
  double Right() const { return static_cast<double>(f.left) + f.w; }
  double Floor() const { return static_cast<double>(f.top) + f.h; }

  // A point x m from the supply wall, z m above the floor.
  void To(double x, double z) { m_pen.LineTo(x, z); }
  // A point in device pixels.
  void ToPixel(double px, double py) { m_pen.LineToPixel(px, py); }
  // An edge or axis point of the march (height above the outlet axis).
  void ToJet(double x, double y) { To(x, static_cast<double>(j.Hm) + y); }
  void ToFloor(double x) { ToPixel(PX(x), Floor()); }
  void ToCeiling(double x) { ToPixel(PX(x), static_cast<double>(f.top)); }
  // On the ceiling at distance x with the thickness d below it.
  void ToCeilingLayer(double x, double d) { ToPixel(PX(x), f.top + d * f.h / f.height); }
  // On the far wall: `d` m below the ceiling, or at height z, `delta` m off the wall.
  void ToWallDepth(double d, double delta) {
    ToPixel(Right() - delta * f.w / f.length, f.top + d * f.h / f.height);
  }
  void ToWallHeight(double z, double delta) { ToPixel(Right() - delta * f.w / f.length, f.Y(z)); }
  void ToWall(double z) { ToPixel(Right(), f.Y(z)); }

  // The outlet strokes, each beginning a new outline: from the axis at the wall to the upper
  // or lower lip.
  void StrokeUp() { Stroke(static_cast<double>(j.Hm) + j.outlet.height / 2.0); }
  void StrokeDown() { Stroke(static_cast<double>(j.Hm) - j.outlet.height / 2.0); }

  double Z(float y) const { return static_cast<double>(j.Hm) + y; }

 private:
  void Stroke(double lip) {
    m_pen.MoveTo(0, j.Hm);
    m_pen.LineTo(0, lip);
  }
  section::OutlinePen m_pen;
  bool m_mirrored;
};

// The wall jet on the far wall from the meeting height K: outward along its outer boundary
// (thickness with 0.068) for t from `from` while t ≤ `until`, then back along its inner boundary
// while t > `backTo`; `up` runs it up the wall (heights K + t), otherwise down (K − t).
void FarWallJet(Picture& pic, const section::WallJet& wall, float K, float from, double until,
                double backTo, bool up);

// The closed outline of a jet that dies out in the room: to each upper edge before the far
// wall, to the axis point of the last one (the tip), back from the tip along the lower edges to
// the start of the march, and to the lower lip and the axis at the outlet. `aboveFloorOnly`:
// the way back draws only the lower edges above the floor.
void DyingJet(Picture& pic, bool aboveFloorOnly);

// An edge of a jet that lands (plain march): to each edge point before `xLimit` above the
// floor; at the first that is not, straight down to the floor at its distance, then along the
// floor to `alongTo` when it is given. Returns the distance of the last edge point.
float EdgeToFloor(Picture& pic, bool upper, double xLimit, const double* alongTo);

// The upper edge of a jet that dips to the floor and rises again (plain march): to each upper
// edge before `xLimit` above the floor; dotted from the first point at which the axis comes
// back up, the outline ending once the axis has risen 0.7 m from its lowest point.
void DottedUpperEdge(Picture& pic, double xLimit);

}  // namespace mur5::grille
