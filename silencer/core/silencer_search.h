#pragma once
// The automatic search of the main window's "Calculate": every silencer geometry of the chosen
// splitter thickness and series that meets all requirements, one variant per combination of
// gap s and splitter count n, ranked by cb_project (solution_ranking.h), lowest first.
//
// It runs after the check block (its search variant), which has read the inputs and the
// product tables of the thickness. B, H and L are searched unless given (not 0):
//   s  B not given: 30, 40, ..., 100 mm (d = 100) or 60, 70, ..., 200 mm (d = 200);
//      B given: s = B / n - d, the count skipped when s is out of that range
//   n  1 to 8, inside the gaps
//   B  not given: n·(d + s)
//   H  not given: 300, 400, ... mm while H <= 1200 mm (d = 100) or 1800 mm (d = 200) and
//      H <= B; a given H is not compared with B
//   L  not given: 500 mm, then in steps of LengthSearch_Step while L <= 3000 mm
// For each (s, n), heights ascending and for each height the lengths ascending, until
// SilencerCalculate accepts one; that variant is kept (at most 127) and the search goes on with
// the next (s, n).

#include <string>

#include "platform/core/error.h"
#include "platform/core/failed_check.h"
#include "platform/core/program_folder.h"
#include "silencer/core/silencer_state.h"

namespace rq {

struct SearchSummary {
  int tested = 0;  // geometries judged by SilencerCalculate
};

// The search: sets LengthSearch_Step to 250 mm for RQ-2 (series 0), 50 mm for RQ-3, fills
// SolutionList and sorts it (SortSolutions); Result_FlowNoiseLwA holds the value of the last
// candidate that reached the air-flow noise test. The ranking table of the thickness is read
// from `folder` when the first variant is accepted and serves the rest of the search; a table
// that cannot be read ends the search with its error and an empty list.
platform::Result<SearchSummary> SearchSilencers(
    SilencerState& state, const std::string& folder = platform::ProgramFolder());

// The key of a variant: "RQ-2-d-B-H-L-s-n" (RQ-3 for any series but 0), the dimensions in
// whole mm, then " /P", " /F" and " /V" for the perforated sheet, the foil and the guide rails
// chosen ("RQ-2-100-520-600-1500-30-4 /F").
std::string SolutionKey(const SilencerInput& input, float B, float H, float L, float s, int n);

// Ascending Solution_Rank; entries of equal rank keep their order (a bubble sort that swaps
// all seven fields of two neighbours).
void SortSolutions(SolutionList& list);

// The variant `k` of the list taken into the inputs: its B, H, L, n and s. Nothing when k is
// not one of the list's entries.
void TakeSolution(SilencerInput& input, const SolutionList& list, int k);

// No variant found ("Calculation", information icon).
platform::FailedCheck NoSolutionFound();

}  // namespace rq
