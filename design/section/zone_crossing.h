#pragma once
// The velocity at the occupied zone's edge of a jet that goes on to the floor. A jet that
// reaches the floor has crossed the zone's edge on its way there, yet a routine that records
// the last point of its pass above the edge finds none where the pass starts at or inside the
// zone (an outlet less than about a metre above it), and a layer down the far wall that starts
// below the edge has no value there: both left vH1 at 0 beside a fast floor. The rule of every
// family's results:
//   - a jet with a floor velocity (vH2 > 0) and no velocity at the edge shows the velocity it
//     crossed the edge with: that of its axis at the last point at or above the edge before it
//     first goes below, or, where the pass starts at or below the edge, at its start (at most
//     the outlet's, as the march is);
//   - a warm jet, which only slows on its way down, shows at the edge at least its floor
//     velocity.

#include "design/section/jet_march.h"

namespace mur5::section {

// The axis velocity where the march (v > 0.1) first goes below `edge` (m above the floor, the
// outlet at `outletHeight`): that of the last point at or above the edge before it, or of the
// first point when that already lies below; the last point's when none goes below.
float EdgeCrossingVelocity(const JetMarch& march, double outletHeight, double edge);

// The rule above: vH1 takes `crossing` where it is not above 0 while vH2 is, and at least vH2
// for a warm jet.
void KeepZoneVelocity(float& vH1, float vH2, float crossing, bool warm);

}  // namespace mur5::section
