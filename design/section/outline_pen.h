#pragma once
// The pen of the jet outlines on a section target, in room metres (from the left wall, above
// the floor, or below the ceiling for the jets that hang from it). Every family draws its outlines
// through it, so that a bad point has one rule: each point is checked before it becomes a pixel,
// and a point whose pixel is not finite or lies beyond ±1e9 draws nothing and is counted in
// Skipped(); no outline relies on the canvas to refuse it. Lines are clipped to the room by the
// target's jet pens (RoomSectionFrame on the target sets their clip to the room's outline): an
// outline may run past a wall or the ceiling and only its part inside the room is drawn.
//
// While the canvas pen is not solid the points gather into one polyline, drawn when the next
// outline starts or the pen ends, so a dotted run keeps its pattern instead of starting it again
// on every short step. The pen in force is the canvas's at each LineTo: an outline may change the
// canvas pen's style after MoveTo.

#include <vector>

#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"

namespace mur5::section {

// How the pen maps x: as the frame does, or mirrored about the middle of the room for the jet
// from the opposite wall, either with the frame's own XMirror (the room length less x rounded
// to a 32-bit value) or with the length less x kept in double.
enum class Mirror { None, Rounded, Exact };

// How the pen maps its second coordinate: a height above the floor (the frame's Y) or a depth
// below the ceiling (the frame's Depth), each with the frame's own rounding.
enum class Vertical { Height, Depth };

class OutlinePen {
 public:
  // `pen`: the target's cold or warm pen, set on the canvas at each MoveTo.
  OutlinePen(SectionTarget& target, const SectionFrame& frame, const platform::Pen& pen,
             Mirror mirror = Mirror::None, Vertical vertical = Vertical::Height)
      : m_t(target), m_f(frame), m_pen(pen), m_mirror(mirror), m_vertical(vertical) {}
  ~OutlinePen() { EndRun(); }
  OutlinePen(const OutlinePen&) = delete;
  OutlinePen& operator=(const OutlinePen&) = delete;

  // Begins an outline at (x, z).
  void MoveTo(double x, double z);
  void LineTo(double x, double z);
  // A line to a point already in device pixels, under the same rule: for an outline that
  // measures a point off the frame's own edges (a layer a depth below the ceiling line, a wall
  // jet a width off the far wall) rather than in room metres.
  void LineToPixel(double px, double py);
  const SectionFrame& Frame() const { return m_f; }
  SectionTarget& Target() const { return m_t; }
  int Skipped() const { return m_skipped; }

  // The most a pixel coordinate may be, either way.
  static constexpr double kMostPixel = 1e9;

 private:
  bool Pixel(double x, double z, double& px, double& py);
  bool Drawable(double px, double py);
  // The line to a pixel point already found drawable.
  void DrawTo(double px, double py);
  void EndRun();
  SectionTarget& m_t;
  const SectionFrame& m_f;
  platform::Pen m_pen;
  Mirror m_mirror;
  Vertical m_vertical;
  int m_skipped = 0;
  std::vector<platform::Point> m_run;  // the patterned points not yet drawn
  platform::Pen m_runPen;              // and the pen they were gathered with
};

}  // namespace mur5::section
