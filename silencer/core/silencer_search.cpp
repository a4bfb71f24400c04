/*
 * Walks a grid of gaps, splitter counts, heights and lengths and collects the geometries that
 * SilencerCalculate accepts. SearchSilencers checks the thickness and runs one Search object: an
 * outer loop fixes n, s and B, Variant tries H and L, Accepted judges, and Keep ranks and stores.
 * The results go into the caller's SilencerState, whose Input the search only reads. Sorting comes
 * last, so until then the list stands in the order found. TakeSolution copies one entry back into
 * the inputs.
 */
#include "silencer/core/silencer_search.h"

#include <utility>

#include "platform/core/text.h"
#include "silencer/core/input_rules.h"
#include "silencer/core/silencer_evaluation.h"
#include "silencer/core/silencer_key.h"
#include "silencer/core/solution_ranking.h"
#include "silencer/core/wording.h"

namespace rq {
namespace {

constexpr float kGapStep = 10;         // mm, the searched gaps
constexpr float kHeightStart = 300;    // mm
constexpr float kHeightStep = 100;     // mm
constexpr float kLengthStepRq2 = 250;  // mm
constexpr float kLengthStepRq3 = 50;   // mm

// One run of the search over the state's inputs.
class Search {
 public:
  // The limits are dereferenced here without a test, so a Search may be built only after
  // SearchSilencers has checked the thickness. m_in must stay declared before m_limits, because
  // d() reads it during construction.
  Search(SilencerState& state, const std::string& folder)
      : m_state(state), m_in(state.Input), m_folder(folder), m_limits(*LimitsOf(d())) {}

  platform::Result<SearchSummary> Run() {
    // Must be set before the loops start: Variant reads its length step back from the state.
    m_state.Search.LengthSearch_Step = m_in.Silencer_Series == 0 ? kLengthStepRq2 : kLengthStepRq3;
    m_state.Solutions.Solution_Count = 0;
    platform::Result<void> done =
        given(m_in.Silencer_Width) ? CountsOfGivenWidth() : GapsAndCounts();
    if (!done) {
      m_state.Solutions.Solution_Count = 0;
      return std::unexpected(done.error());
    }
    if (m_state.Solutions.Solution_Count > 1) SortSolutions(m_state.Solutions);
    return m_summary;
  }

 private:
  float d() const { return m_in.Splitter_Thickness; }
  static bool given(float dimension) { return dimension != 0; }

  platform::Result<void> GapsAndCounts() {
    // Whole multiples of 10 are exact in a float, so the upper limit itself is reached. For d =
    // 100 that makes 8 gaps times 8 counts, 64 calls of Variant.
    for (float s = m_limits.distanceMin; s <= m_limits.distanceMax; s += kGapStep) {
      for (int n = kSplitterCountMin; n <= kSplitterCountMax; ++n) {
        const float B = platform::ToStoredFloat(n * (double(d()) + s));
        if (auto done = Variant(n, s, B); !done) return done;
      }
    }
    return {};
  }

  platform::Result<void> CountsOfGivenWidth() {
    const float B = m_in.Silencer_Width;
    for (int n = kSplitterCountMin; n <= kSplitterCountMax; ++n) {
      // With B = 800 and d = 100, n = 3 gives 166.7 and is skipped, n = 4, 5 and 6 give 100, 60
      // and 33.3, and n = 7 gives 14.3 and is skipped.
      const float s = platform::ToStoredFloat(double(B) / n - d());
      if (OutOfRange(s, m_limits.distanceMin, m_limits.distanceMax)) continue;
      if (auto done = Variant(n, s, B); !done) return done;
    }
    return {};
  }

  // The heights, and for each the lengths, of one (s, n) until one is accepted.
  platform::Result<void> Variant(int n, float s, float B) {
    const bool heightGiven = given(m_in.Silencer_Height);
    const bool lengthGiven = given(m_in.Silencer_Length);
    const float lengthStep = m_state.Search.LengthSearch_Step;
    // A given height or length makes its loop condition permanently true, so the break at the end
    // of the body is what limits it to one pass. A searched height needs B of at least 300 mm,
    // otherwise nothing is tested.
    for (float H = heightGiven ? m_in.Silencer_Height : kHeightStart;
         heightGiven || (H <= m_limits.heightMax && H <= B); H += kHeightStep) {
      for (float L = lengthGiven ? m_in.Silencer_Length : kLengthMin;
           lengthGiven || L <= kLengthMax; L += lengthStep) {
        // Returning here leaves both loops at once, which keeps it to one variant per (n, s).
        if (Accepted(n, s, B, H, L)) return Keep(n, s, B, H, L);
        if (lengthGiven) break;
      }
      if (heightGiven) break;
    }
    return {};
  }

  bool Accepted(int n, float s, float B, float H, float L) {
    ++m_summary.tested;
    return SilencerCalculate(m_state.Tables, m_in, m_state.Result.Result_FlowNoiseLwA, n,
                             m_in.Option_GuideRails, d(), B, H, L, s, m_in.Silencer_AirFlow,
                             m_in.Silencer_MaxVelocity, m_in.Silencer_MaxPressureDrop,
                             m_in.Silencer_RequiredAttenuation) == 0;
  }

  // The ranking value, and the variant at the end of the list while there is room.
  platform::Result<void> Keep(int n, float s, float B, float H, float L) {
    // The table is read at the first variant accepted and serves the rest of the run: parsing
    // it took two thirds of a search when it was read for every variant. A search that accepts
    // nothing still never reads it.
    if (!m_rankingRead) {
      // The flag is set only after a successful read. An error passes up through Variant and the
      // outer loop to Run.
      if (auto read = ReadRankingTable(m_state.Ranking, d(), m_folder); !read) return read;
      m_rankingRead = true;
    }
    float rank = 0;
    // The rank stays 0 when H or L lies outside the ranking table.
    cb_project(m_state.Ranking, rank, n, d(), H, L, m_in.Silencer_Series,
               m_in.Option_PerforatedSheet, m_in.Option_Foil, m_in.Option_Screen,
               m_in.Option_GuideRails);
    SolutionList& list = m_state.Solutions;
    // A full list drops the variant without an error. The widest grid, 15 gaps by 8 counts for d =
    // 200, yields at most 120.
    if (list.Solution_Count >= kSolutionCapacity) return {};
    const int i = list.Solution_Count++;
    list.Solution_Keys[i] = SolutionKey(m_in, B, H, L, s, n);
    list.Solution_B[i] = B;
    list.Solution_H[i] = H;
    list.Solution_L[i] = L;
    list.Solution_s[i] = s;
    list.Solution_n[i] = n;
    list.Solution_Rank[i] = rank;
    return {};
  }

  SilencerState& m_state;
  const SilencerInput& m_in;
  const std::string& m_folder;
  const ThicknessLimits m_limits;
  SearchSummary m_summary;
  bool m_rankingRead = false;
};

}  // namespace

platform::Result<SearchSummary> SearchSilencers(SilencerState& state, const std::string& folder) {
  // The check block has accepted d as 100 or 200; any other thickness has nothing to search.
  if (!LimitsOf(state.Input.Splitter_Thickness)) {
    // Run is not reached on this path, so an earlier search's entries are dropped here.
    state.Solutions.Solution_Count = 0;
    return SearchSummary{};
  }
  return Search(state, folder).Run();
}

std::string SolutionKey(const SilencerInput& in, float B, float H, float L, float s, int n) {
  return SilencerKey(in, B, H, L, s, n, kSolutionMarks);
}

void SortSolutions(SolutionList& list) {
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int i = 0; i + 1 < list.Solution_Count; ++i) {
      // Only a strictly greater rank swaps, which keeps equal ranks in order and lets the passes
      // end: 3, 1, 2 becomes 1, 2, 3 in the first pass, and the second swaps nothing.
      if (!(list.Solution_Rank[i] > list.Solution_Rank[i + 1])) continue;
      std::swap(list.Solution_Keys[i], list.Solution_Keys[i + 1]);
      std::swap(list.Solution_B[i], list.Solution_B[i + 1]);
      std::swap(list.Solution_H[i], list.Solution_H[i + 1]);
      std::swap(list.Solution_L[i], list.Solution_L[i + 1]);
      std::swap(list.Solution_s[i], list.Solution_s[i + 1]);
      std::swap(list.Solution_n[i], list.Solution_n[i + 1]);
      std::swap(list.Solution_Rank[i], list.Solution_Rank[i + 1]);
      swapped = true;
    }
  }
}

void TakeSolution(SilencerInput& input, const SolutionList& list, int k) {
  // Also keeps out the stale entries beyond the count.
  if (k < 0 || k >= list.Solution_Count) return;
  // Once set, these dimensions are no longer 0, so another search on the same inputs treats them
  // as given.
  input.Silencer_Width = list.Solution_B[k];
  input.Silencer_Height = list.Solution_H[k];
  input.Silencer_Length = list.Solution_L[k];
  input.Splitter_Count = list.Solution_n[k];
  input.Splitter_Distance = list.Solution_s[k];
}

// A search that accepts nothing still succeeds, with an empty list; this message is built
// separately.
platform::FailedCheck NoSolutionFound() {
  return InformationMessage(
      "Error: Automatic calculation of the silencer can not find any solution !"
      "\nEnter different input data, acoustic requirements or additional calculation criteria !");
}

}  // namespace rq
