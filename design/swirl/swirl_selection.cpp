/*
 * Tries the swirl sizes of the catalogue against the project's limits and keeps those that pass.
 * SelectSwirlDiffusers computes the values of a size and AcceptsSwirlCandidate judges them;
 * MakeAutoSelectList then packs the accepted candidates into a list of limited capacity, read back
 * through CandidateAt. A candidate holds only type and size index, so texts and reports look its
 * size up again.
 */
#include "design/swirl/swirl_selection.h"

#include "design/swirl/swirl_report.h"
#include "design/swirl/swirl_tables.h"
#include "platform/core/numbers.h"

namespace mur5::swirl {
namespace {

using platform::D;

}  // namespace

// One list for the whole program, created on the first call; changes made through the reference
// are seen by later callers.
AutoSelectList& AutoSelection() {
  static AutoSelectList list;
  return list;
}

bool AcceptsSwirlCandidate(const ProjectState& s, const SwirlResults& r) {
  const double allowed = D(s.Room_AllowedVelocity);
  // A single diffuser passes here whatever vH1 and its status hold.
  const bool between =
      IsSingleSwirlDiffuser(s) || (r.vH1Status == kSwirlFound && D(r.vH1) <= allowed);
  // A value counts only if its status is kSwirlFound; otherwise the size is rejected. A value
  // equal to its limit still passes.
  const bool wall = r.vLStatus == kSwirlFound && D(r.vL) <= allowed;
  const bool drop = r.dptStatus == kSwirlFound && D(r.dpt) <= kSwirlMostPressureDrop;
  const bool sound = r.soundStatus == kSwirlFound &&
                     D(r.sound.lpa) <= kSwirlSoundAllowance * D(s.Room_AllowedSoundLevel);
  return between && wall && drop && sound;
}

platform::Result<std::vector<AutoSelectCandidate>> SelectSwirlDiffusers(
    const ProjectState& s, const lookup::TableSource& tables) {
  std::vector<AutoSelectCandidate> accepted;
  for (const SwirlSize& size : SwirlSizeCatalogue()) {
    auto r = ComputeSwirlAcceptanceValues(s, size, tables);
    // An error ends the whole selection and drops the sizes accepted so far, whereas a status
    // other than kSwirlFound only costs that size its place.
    if (!r) return std::unexpected(r.error());
    if (AcceptsSwirlCandidate(s, *r)) {
      accepted.push_back({AutoSelectTypeOf(size.series), size.sizeIndex});
    }
  }
  return accepted;
}

platform::Result<std::vector<AutoSelectCandidate>> SelectSwirlDiffusers(const ProjectState& s) {
  // Lives until the selection returns, so all sizes read through the same source.
  const lookup::CommandTables tables;
  return SelectSwirlDiffusers(s, tables);
}

AutoSelectList MakeAutoSelectList(const std::vector<AutoSelectCandidate>& accepted) {
  AutoSelectList list;
  for (const AutoSelectCandidate& c : accepted) {
    // Candidates beyond the capacity are dropped; the earliest accepted stay.
    if (list.Count == kAutoSelectListCapacity) break;
    list.AutoSelect_TypeList[static_cast<size_t>(list.Count)] = c.AutoSelect_Type;
    list.AutoSelect_SizeList[static_cast<size_t>(list.Count)] = c.AutoSelect_SizeIndex;
    ++list.Count;
  }
  // Follows the loop because CandidateAt checks the index against Count.
  if (list.Count > 0) list.OnShow = CandidateAt(list, 0);
  return list;
}

std::optional<AutoSelectCandidate> CandidateAt(const AutoSelectList& list, int index) {
  // Bounded by Count, not by capacity, since slots from Count on hold no candidate.
  if (index < 0 || index >= list.Count) return std::nullopt;
  const auto k = static_cast<size_t>(index);
  return AutoSelectCandidate{list.AutoSelect_TypeList[k], list.AutoSelect_SizeList[k]};
}

std::vector<std::string> CandidateEntryTexts(const AutoSelectList& list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list.Count; ++i) {
    auto size = CandidateSize(*CandidateAt(list, i));
    // A size that cannot be resolved gets an empty text, so entry i still belongs to candidate i.
    texts.emplace_back(size ? std::string(size->SizeLabel) : std::string());
  }
  return texts;
}

platform::Result<std::string> CandidateResultText(const ProjectState& s,
                                                  const AutoSelectCandidate& candidate,
                                                  const lookup::TableSource& tables) {
  auto size = CandidateSize(candidate);
  if (!size) return std::unexpected(size.error());
  // Computed afresh from the given state, as the list keeps no results.
  auto results = ComputeSwirlResults(s, *size, tables);
  if (!results) return std::unexpected(results.error());
  return SwirlResultText(s, *size, *results, SwirlWording::Selection);
}

platform::Result<bool> PrintCandidateReport(const ProjectState& s,
                                            const AutoSelectCandidate& candidate,
                                            const lookup::TableSource& tables) {
  auto size = CandidateSize(candidate);
  if (!size) return std::unexpected(size.error());
  return PrintSwirlReport(s, *size, SwirlWording::Selection, tables);
}

}  // namespace mur5::swirl
