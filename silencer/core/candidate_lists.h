#pragma once
// The candidate lists of the main window's "s" and "B": for a given width B every splitter
// count n from 1 to 8 whose gap s = B / n - d lies in the gap range of the thickness, or for a
// given gap s every n whose width B = n·(d + s) lies in the width range. The user takes one row
// in a small dialog; nothing else is computed.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/failed_check.h"
#include "silencer/core/silencer_state.h"

namespace rq {

// The inputs a list command reads before it builds its list. `failed` ("Calculation", warning
// icon) names the edit that gets the focus back; `clearEdit`: that edit is emptied.
struct CandidateInputs {
  std::optional<platform::FailedCheck> failed;
  bool clearEdit = false;
};

// "s": d from `thickness` (Edit1: empty, or neither 100 nor 200, stops), then B from `width`
// (Edit2, empty = 0: out of the width range of d stops). The values read stay stored.
CandidateInputs ReadGapListInputs(SilencerInput& input, std::string_view thickness,
                                  std::string_view width);

// "B": d as for "s", then s from `distance` (Edit6: empty stops; no range check), then B from
// `width` (Edit2, empty = 0, never stops; the list does not use it).
CandidateInputs ReadWidthListInputs(SilencerInput& input, std::string_view thickness,
                                    std::string_view distance, std::string_view width);

// Rebuilds `list` with the gaps (BuildGapList) or widths (BuildWidthList) of n = 1..8 that fit
// the ranges of d (100, else the 200 mm ranges); the row of n = `currentCount` is preselected,
// else the first.
void BuildGapList(CandidateList& list, float d, float B, int currentCount);
void BuildWidthList(CandidateList& list, float d, float s, int currentCount);

// OK in the dialogs: row `row` of the "s" list gives Splitter_Count and Splitter_Distance, of
// the "B" list Silencer_Width and Splitter_Count; Candidate_Selected = row. Nothing for a row
// that is not in the list.
void TakeGapCandidate(SilencerInput& input, CandidateList& list, int row);
void TakeWidthCandidate(SilencerInput& input, CandidateList& list, int row);

// The "s" list found no gap ("Calculation", information icon).
platform::FailedCheck NoGapFound();

// A row as the dialogs show it: "s=66.67   n=6" or "B=1600.00   n=8".
std::string GapRowText(const CandidateList& list, int row);
std::string WidthRowText(const CandidateList& list, int row);

}  // namespace rq
