/*
 * Fills and reads the pick lists for splitter gaps and silencer widths. A Read function parses the
 * edits into SilencerInput and stops at the first failed check, a Build function adds a row for
 * each splitter count that fits, and a Take function copies the chosen row back into the input.
 * Rows are parallel arrays, valid only below Candidate_Count. The gap list fills Candidate_s and
 * the width list Candidate_B, so the Take and row text functions must match the list built last.
 */
#include "silencer/core/candidate_lists.h"

#include "platform/core/text.h"
#include "silencer/core/input_rules.h"
#include "silencer/core/wording.h"

namespace rq {
namespace {

constexpr float kThin = 100;

CandidateInputs Stop(std::string message, const char* edit, bool clear) {
  return CandidateInputs{platform::InputCheckFailed(std::move(message), edit), clear};
}

// Edit1: the thickness both lists start from.
std::optional<CandidateInputs> ReadThickness(SilencerInput& input, std::string_view text) {
  // A blank text stops before anything is stored, so the earlier thickness remains. A refused
  // number has already replaced it.
  if (platform::IsBlank(text)) return Stop(EnterThicknessMessage(), "Edit1", false);
  input.Splitter_Thickness = platform::ReadFloat(text);
  if (auto refusal = ThicknessRefusal(input.Splitter_Thickness)) {
    return Stop(std::move(*refusal), "Edit1", true);
  }
  return std::nullopt;
}

// The ranges of d = 100, or else of 200 mm.
ThicknessLimits RangesOf(float d) { return *LimitsOf(d == kThin ? kThin : 200); }

// Old row values stay in the arrays but lie beyond the count. The zero marks make the first row
// the default when no row matches the current count.
void Clear(CandidateList& list) {
  list.Candidate_Count = 0;
  list.Candidate_Preselected = 0;
  list.Candidate_Selected = 0;
}

// Appends the row of n (its s or B already set by the caller at the new index).
void Append(CandidateList& list, int n, int currentCount) {
  // The index returned here is the one where the caller has just written s or B, so that value
  // must be stored before this call.
  const int row = list.Candidate_Count++;
  list.Candidate_n[row] = n;
  if (n == currentCount) list.Candidate_Preselected = list.Candidate_Selected = row;
}

}  // namespace

CandidateInputs ReadGapListInputs(SilencerInput& input, std::string_view thickness,
                                  std::string_view width) {
  if (auto stop = ReadThickness(input, thickness)) return *stop;
  input.Silencer_Width = platform::IsBlank(width) ? 0 : platform::ReadFloat(width);
  // The width limits depend on the thickness, which is why the thickness is read first.
  if (auto refusal = WidthRefusal(input.Splitter_Thickness, input.Silencer_Width)) {
    return Stop(std::move(*refusal), "Edit2", true);
  }
  return {};
}

CandidateInputs ReadWidthListInputs(SilencerInput& input, std::string_view thickness,
                                    std::string_view distance, std::string_view width) {
  if (auto stop = ReadThickness(input, thickness)) return *stop;
  if (platform::IsBlank(distance)) {
    // The message quotes the gap range of the thickness just stored.
    return Stop(EnterDistanceMessage(input.Splitter_Thickness), "Edit6", true);
  }
  input.Splitter_Distance = platform::ReadFloat(distance);
  input.Silencer_Width = platform::IsBlank(width) ? 0 : platform::ReadFloat(width);
  return {};
}

void BuildGapList(CandidateList& list, float d, float B, int currentCount) {
  Clear(list);
  const ThicknessLimits ranges = RangesOf(d);
  for (int n = kSplitterCountMin; n <= kSplitterCountMax; ++n) {
    // Rounded before the range test, so the value tested is the one stored. With B = 1000 and d =
    // 100, n = 6 gives 66.67 and fits, while n = 8 gives 25 and is dropped.
    const float s = platform::ToStoredFloat(double(B) / n - d);
    if (OutOfRange(s, ranges.distanceMin, ranges.distanceMax)) continue;
    list.Candidate_s[list.Candidate_Count] = s;
    Append(list, n, currentCount);
  }
}

void BuildWidthList(CandidateList& list, float d, float s, int currentCount) {
  Clear(list);
  const ThicknessLimits ranges = RangesOf(d);
  for (int n = kSplitterCountMin; n <= kSplitterCountMax; ++n) {
    // With d = 100 and s = 30 the widths run from 130 at n = 1 to 1040 at n = 8.
    const float B = platform::ToStoredFloat(n * (double(d) + s));
    if (OutOfRange(B, ranges.widthMin, ranges.widthMax)) continue;
    list.Candidate_B[list.Candidate_Count] = B;
    Append(list, n, currentCount);
  }
}

void TakeGapCandidate(SilencerInput& input, CandidateList& list, int row) {
  // A negative row, or any row of an empty list, leaves both the input and the selection as they
  // were.
  if (row < 0 || row >= list.Candidate_Count) return;
  list.Candidate_Selected = row;
  input.Splitter_Count = list.Candidate_n[row];
  input.Splitter_Distance = list.Candidate_s[row];
}

void TakeWidthCandidate(SilencerInput& input, CandidateList& list, int row) {
  if (row < 0 || row >= list.Candidate_Count) return;
  list.Candidate_Selected = row;
  input.Silencer_Width = list.Candidate_B[row];
  input.Splitter_Count = list.Candidate_n[row];
}

platform::FailedCheck NoGapFound() {
  return InformationMessage(
      "Error: No distance between the splitters is found for specified conditions !");
}

std::string GapRowText(const CandidateList& list, int row) {
  // Two decimals are for display only: TakeGapCandidate copies the stored value, so a row showing
  // 66.67 gives about 66.6667.
  return platform::Format("s=%-1.2f   n=%d", list.Candidate_s[row], list.Candidate_n[row]);
}

std::string WidthRowText(const CandidateList& list, int row) {
  return platform::Format("B=%-1.2f   n=%d", list.Candidate_B[row], list.Candidate_n[row]);
}

}  // namespace rq
