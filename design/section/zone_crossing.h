#pragma once
// The velocity at the occupied zone's edge of a jet that blows into the zone or close past it.
// A jet crosses the zone's edge on its way down, yet a routine that records the last point of
// its pass above the edge finds none where the pass starts at or inside the zone (an outlet
// close above it, or below it), and a layer down the far wall that starts below the edge has no
// value there: both left vH1 at 0, or at a velocity the jet has far inside the zone, while the
// same outlet a millimetre higher showed the velocity it crossed the edge with. The rule of
// every family's results:
//   - a pass that starts at or below the edge shows its start velocity (at most the outlet's,
//     as the march is) whatever the routine gave and whether or not the jet reaches the floor:
//     the air enters the zone with it;
//   - a pass that starts above the edge shows at least the velocity of its profile at the edge
//     where it starts, v · exp(−2 (g / (spread · s))²) at the height g above the edge: the jet
//     is as wide as its spread there, so an outlet just above the zone blows into it with
//     nearly its start velocity, whether its axis then goes down or up, and one a few of the
//     jet's widths above it not at all (the factor is below 0.3 % two widths up);
//   - a jet with a floor velocity (vH2 > 0) and no velocity at the edge shows the velocity it
//     crossed the edge with: that of its axis at the last point at or above the edge before it
//     first goes below;
//   - a warm jet, which only slows on its way down, shows at the edge at least its floor
//     velocity.

#include "design/section/jet_march.h"

namespace mur5::section {

// Where and how fast a jet's axis crosses the zone's edge.
struct EdgeCrossing {
  float v = 0;             // the axis velocity it crosses with
  bool fromStart = false;  // the pass starts at or below the edge: v is its start velocity
  float start = 0;         // the velocity at the edge where the pass starts (its profile's)
};

// The crossing of the march (v > 0.1) with `edge` (m above the floor, the outlet at
// `outletHeight`): the velocity of the last point at or above the edge before the first below
// it, or of the first point when that lies at or below the edge (fromStart); the last point's
// when none goes below; and the profile's velocity at the edge at the first point.
EdgeCrossing CrossingOfEdge(const JetMarch& march, double outletHeight, double edge);

// The velocity of CrossingOfEdge alone.
float EdgeCrossingVelocity(const JetMarch& march, double outletHeight, double edge);

// The rule above: vH1 becomes the start velocity of a pass from at or below the edge, is at
// least the profile's velocity at the edge where the pass starts, takes the crossing velocity
// where it is not above 0 while vH2 is, and is at least vH2 for a warm jet.
void KeepZoneVelocity(float& vH1, float vH2, const EdgeCrossing& crossing, bool warm);
// The same for a crossing found after the start (a routine that knows no start below the edge).
void KeepZoneVelocity(float& vH1, float vH2, float crossing, bool warm);

}  // namespace mur5::section
