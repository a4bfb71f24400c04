#pragma once
// One pass over a jet march: step, look at the point, advance, until the pass ends. Every pass
// ends by one of three rules, whatever the room or the flow:
//  - the axis velocity falls to the pass's limit (v ≥ limit or v > limit no longer holds);
//  - the march ends (Ended(): beyond the outlet's reach, or a step that no longer moves x);
//  - the visit asks to stop (it returns false; a visit returning nothing never stops).
// A pass is also given the most points it walks at its fine step (0.01 m unless told). Past them it
// goes on in one coarser step, the rest of its way in as many points again (for a forward pass the
// rest of the reach, for a backward one the way back to the start distance), so that no pass walks
// more than about twice its most points (a way without a finite length ends at the most). Within
// a room of a kilometre the points past the most lie outside the room, where no pixel tells them
// apart; a pass in such a room is that of a 0.01 m march.
//
//   ForEachEnvelope(jet.March(), va, AtLeast(va), [&](const JetMarch& m, const Envelope& e) {
//     pen.LineTo(…);
//     return e.xUpper < length;  // false ends the pass
//   });

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "design/section/jet_march.h"

namespace mur5::section {

// The most points of a pass (and of every walk over a jet or a profile) at the fine step.
inline constexpr int kMostPassPoints = 200000;

// Where a pass ends on the axis velocity, and the most points it walks at 0.01 m.
struct PassLimit {
  double velocity = 0;
  bool strict = false;  // v > velocity rather than v ≥ velocity
  int most = kMostPassPoints;
  double step = 0.01;  // m, the fine step of a forward pass

  bool Holds(float v) const { return strict ? v > velocity : v >= velocity; }
};
// The pass while v ≥ limit, and while v > limit.
constexpr PassLimit AtLeast(double limit) { return PassLimit{limit, false}; }
constexpr PassLimit Above(double limit) { return PassLimit{limit, true}; }

// Why a pass ended.
enum class PassEnd {
  Limit,    // the velocity fell to the limit (a backward pass: its `go` no longer holds)
  Reach,    // the march ended
  Stopped,  // the visit asked to stop
};

namespace pass_detail {

// The visit's answer: true (go on) for a visit that returns nothing.
template <class Visit, class... Args>
bool Goes(Visit& visit, Args&&... args) {
  if constexpr (std::is_void_v<std::invoke_result_t<Visit&, Args...>>) {
    visit(std::forward<Args>(args)...);
    return true;
  } else {
    return static_cast<bool>(visit(std::forward<Args>(args)...));
  }
}

// The coarse step of a pass that has walked its most points with `rest` m still to go.
inline double CoarseStep(double rest, int most) { return std::max(0.01, rest / most); }

}  // namespace pass_detail

// A pass forward from the march's current point: each point is stepped and given to
// `visit(const JetMarch&)` while `limit` holds at the point before it; the point at which the
// velocity falls to the limit is visited too (it is the last of the pass).
template <class Visit>
PassEnd ForEachPoint(JetMarch m, PassLimit limit, Visit&& visit) {
  double step = limit.step;
  for (int n = 1;; ++n) {
    if (m.Ended()) return PassEnd::Reach;
    if (!limit.Holds(m.Velocity())) return PassEnd::Limit;
    m.Step();
    if (!pass_detail::Goes(visit, std::as_const(m))) return PassEnd::Stopped;
    if (n == limit.most) {
      step = std::max(limit.step,
                      pass_detail::CoarseStep(static_cast<double>(m.Reach()) - m.X(), limit.most));
      // A march without a finite reach has no rest to share out: it ends at its most points.
      if (!std::isfinite(step)) return PassEnd::Reach;
    }
    m.Advance(step);
  }
}

// The same pass, visiting only the points with v ≥ va, each with its envelope at va:
// `visit(const JetMarch&, const Envelope&)`.
template <class Visit>
PassEnd ForEachEnvelope(JetMarch m, double va, PassLimit limit, Visit&& visit) {
  return ForEachPoint(std::move(m), limit, [&](const JetMarch& p) {
    return !(p.Velocity() >= va) || pass_detail::Goes(visit, p, p.EdgesAt(va));
  });
}

// A pass backward from the trace point `from` (a snapshot of a march on the same trajectory as
// `m`): while `go(m)` holds for the point about to be computed (only its x is new), the point
// 0.01 m back is computed (Back()) and given to `visit(const JetMarch&)`.
template <class Go, class Visit>
PassEnd ForEachPointBack(JetMarch m, const JetMarch::Point& from, Go&& go, Visit&& visit,
                         int most = kMostPassPoints) {
  m.StartBackFrom(from);
  double step = 0.01;
  for (int n = 1;; ++n) {
    if (m.Ended()) return PassEnd::Reach;
    if (!go(std::as_const(m))) return PassEnd::Limit;
    m.Back();
    if (!pass_detail::Goes(visit, std::as_const(m))) return PassEnd::Stopped;
    if (n == most) {
      step = pass_detail::CoarseStep(static_cast<double>(m.X()) - m.StartDistance(), most);
      if (!std::isfinite(step)) return PassEnd::Reach;
    }
    m.BackAdvance(step);
  }
}

// The backward pass visiting only the points with v ≥ va, each with its envelope at va (in the
// backward direction: its lower pair is the upper edge of the forward jet).
template <class Go, class Visit>
PassEnd ForEachEnvelopeBack(JetMarch m, const JetMarch::Point& from, double va, Go&& go,
                            Visit&& visit, int most = kMostPassPoints) {
  return ForEachPointBack(
      std::move(m), from, std::forward<Go>(go),
      [&](const JetMarch& p) {
        return !(p.Velocity() >= va) || pass_detail::Goes(visit, p, p.EdgesAt(va));
      },
      most);
}

}  // namespace mur5::section
