#pragma once
// A walk along a 32-bit distance in fixed steps (0.01 m forward, −0.01 m back), as the wall
// jets and the outlines of the jet pictures are walked: each step adds the step in double and
// rounds the sum to a float. From 2^18 m the float spacing is wider than 0.01 m and such a sum
// rounds back to the distance itself, so a walk that ends only on its distance (or on a
// velocity taken there) would stand still for ever in a room of some 262 km; the walk ends
// instead at the first step that no longer moves. Below that nothing changes: the distances
// are those of the plain float walk.
//
// A walk may also be given the most distances it visits (a drawing that must stay short however
// long the room): it ends after that many, as a counted loop would. Or it may draw on the budget
// of its drawing (WalkBudget below): it then walks every fine step while the drawing has points
// left and goes on in coarser steps after that.
//
//   for (DistanceWalk w(from, 0.01); w.On() && w.t <= until; w.Next()) { const float t = w.t; … }

#include <climits>

#include "design/section/room_section_frame.h"

namespace mur5::section {

// The fine points that all walks of one drawing take together, and how far a walk of it can be
// in the picture. A drawing makes one budget and hands it to each of its walks; while points are
// left every walk takes its own fine step, so an ordinary drawing (a room of a kilometre walked
// in 0.01 m steps is 100,000 points) is walked point for point. Once they are spent, a walk
// covers what is left of the reach (m from its first point: twice the room's length and height
// together, more than any point of the room lies from any other along a jet) in at most
// kCoarseWalkPoints equal steps, finer than the window's pixels for a walk along the room, and
// doubles its step beyond the reach, where nothing of it is drawn. A drawing so stays short
// however large the room, the flow, or the number of terminals.
inline constexpr long long kMostDrawingPoints = 100000;
inline constexpr double kCoarseWalkPoints = 2000;

class WalkBudget {
 public:
  explicit WalkBudget(const SectionFrame& frame, long long points = kMostDrawingPoints);
  // The reach given, m.
  explicit WalkBudget(double reach, long long points = kMostDrawingPoints)
      : m_left(points), m_reach(reach) {}

  bool Spent() const { return m_left <= 0; }
  // Takes one fine point for a walk whose steps are fixed (a march in its own steps): false once
  // the points are spent, where such a walk ends, as it cannot go on in coarser steps.
  bool Take() { return m_left-- > 0; }

  // The length of the next step of a walk whose fine step is `fine` m (positive), which has come
  // `travelled` m from where it began and whose last step was `last` m long.
  double NextStep(double fine, double travelled, double last);

 private:
  long long m_left;
  double m_reach;
};

class DistanceWalk {
 public:
  DistanceWalk(float from, double step, int most = INT_MAX)
      : t(from), m_step(step), m_left(most), m_on(most > 0) {}
  // A walk on the budget of its drawing.
  DistanceWalk(float from, double step, WalkBudget& budget)
      : t(from), m_step(step), m_left(INT_MAX), m_on(true), m_from(from), m_budget(&budget) {}

  // False once a step has left the distance where it was, or the walk has visited its most.
  bool On() const { return m_on; }
  void Next();
  // The step the last Next() took (signed, m): the walk's own step until a budget is spent.
  double LastStep() const {
    return m_budget && m_last > 0 ? (m_step < 0 ? -m_last : m_last) : m_step;
  }

  float t;

 private:
  double m_step;
  int m_left;
  bool m_on;
  float m_from = 0;
  WalkBudget* m_budget = nullptr;
  double m_last = 0;  // the length of the last step of a walk on a budget
};

// A walk over the grid k · step (step > 0), k = first, first + 1, … (the distance taken in double
// from its index, as the counted loops of the drawings have it), on the budget of its drawing:
// past the budget k moves on by as many grid steps as the budget's step holds, so that every
// point stays on the grid. It ends (On() false) only where k would leave the range of its index;
// the walk's own rule (a distance, a velocity) ends it well before that.
//
//   for (GridWalk w(first, 0.05, budget); w.On() && w.At() <= until; w.Next()) { … w.k … }
class GridWalk {
 public:
  GridWalk(long long first, double step, WalkBudget& budget)
      : k(first), m_first(first), m_step(step), m_budget(&budget) {}

  bool On() const { return m_on; }
  double At() const { return static_cast<double>(k) * m_step; }
  void Next();

  long long k;

 private:
  long long m_first;
  double m_step;
  WalkBudget* m_budget;
  long long m_stride = 1;
  bool m_on = true;
};

}  // namespace mur5::section
