#pragma once
// Temperature ratio dtL/dtz of a swirl diffuser's jet after the path length L: the jet's excess
// temperature divided by the working difference between supply air and room. It depends on the
// series, the size and L only, from the size's kind-6 table in UBdt.sqlite (rows L = 1.6 … 6.0 m
// in steps of 0.2, column 0), read on two rows always and interpolated linearly in L.
//
// Inputs (ProjectState): Room_Height, Room_OccupiedZoneHeight; Diffuser_db (the midpoint path);
// Diffuser_X1 … Diffuser_X4 (the wall path). The output `ratio` is written only with status 0.
// A missing database or table is the error, naming the file and the table; so is a diffuser
// outside the catalogue.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/swirl/swirl_catalogue.h"
#include "platform/core/error.h"

namespace mur5::swirl {

// Statuses besides kSwirlFound (swirl_tables.h); no flow is read, so none is outside.
inline constexpr int kSwirlRatioNoData = 2;        // column 0 is empty (or missing) in a row read
inline constexpr int kSwirlPathLengthOutside = 3;  // L lies outside 1.6 … 6.0 m

// Between two diffusers: L = Diffuser_db / 2 + H1, a longer path taken as 6.0 m. Legacy names:
// `Diffuser_dtH1` (the results window) and `AutoSelect_Diffuser_dtH1` (the automatic selection).
platform::Result<int> MidpointTemperatureRatio(const ProjectState& s, const SwirlSize& size,
                                               float& ratio, const lookup::TableSource& tables);
// Along the ceiling to the nearest wall and down it: L = X + H1, not limited. Legacy names:
// `Diffuser_dtL` (the results window) and `AutoSelect_Diffuser_dtL` (the automatic selection).
platform::Result<int> WallTemperatureRatio(const ProjectState& s, const SwirlSize& size,
                                           float& ratio, const lookup::TableSource& tables);

}  // namespace mur5::swirl
