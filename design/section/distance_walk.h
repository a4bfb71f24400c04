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
// long the room): it ends after that many, as a counted loop would.
//
//   for (DistanceWalk w(from, 0.01); w.On() && w.t <= until; w.Next()) { const float t = w.t; … }

#include <climits>

namespace mur5::section {

class DistanceWalk {
 public:
  DistanceWalk(float from, double step, int most = INT_MAX)
      : t(from), m_step(step), m_left(most), m_on(most > 0) {}

  // False once a step has left the distance where it was, or the walk has visited its most.
  bool On() const { return m_on; }
  void Next();

  float t;

 private:
  double m_step;
  int m_left;
  bool m_on;
};

}  // namespace mur5::section
