#pragma once
// The automatic selection of a swirl diffuser: every size of the four series, in catalogue
// order (RU-4, VA-7, ZA-8, ZU-9, each by rising size index), is judged with the flow per
// diffuser and the placement of the project against the room's criteria; the accepted sizes
// make the candidate list, and the one on show is described by the results window's text and
// printed on its report page (SwirlWording::Selection).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/swirl/swirl_catalogue.h"
#include "design/swirl/swirl_results.h"
#include "platform/core/error.h"

namespace mur5::swirl {

inline constexpr double kSwirlMostPressureDrop = 90;  // Pa
inline constexpr double kSwirlSoundAllowance = 1.1;   // × Room_AllowedSoundLevel
inline constexpr int kAutoSelectListCapacity = 100;   // more than the 39 sizes

inline constexpr const char* kNoSwirlCandidateText =
    "Для заданных условий невозможно подобрать диффузор.";

// The accepted candidates of the last selection and the one on show. Kept for the life of the
// process (not saved); only the next selection replaces it.
struct AutoSelectList {
  // AutoSelect_Type and AutoSelect_SizeIndex; none after a selection without candidates.
  std::optional<AutoSelectCandidate> OnShow;
  // Entry k of both lists is entry k of the candidate list, in acceptance order.
  std::array<int, kAutoSelectListCapacity> AutoSelect_TypeList{};
  std::array<int, kAutoSelectListCapacity> AutoSelect_SizeList{};
  int Count = 0;
};

// The process-wide list: empty at program start. Only forms reach it.
AutoSelectList& AutoSelection();

// Whether `r` (from ComputeSwirlAcceptanceValues) meets the criteria: vH1 found and at most
// Room_AllowedVelocity (not judged for a single diffuser), vL found and at most
// Room_AllowedVelocity, the pressure drop found and at most 90 Pa, the sound found and LpA at
// most 1.1 × Room_AllowedSoundLevel. Equality passes.
bool AcceptsSwirlCandidate(const ProjectState& s, const SwirlResults& r);

// The accepted sizes of all 39, in catalogue order, read through `tables`. A product database
// or table that cannot be read is the error, naming the file and the table.
platform::Result<std::vector<AutoSelectCandidate>> SelectSwirlDiffusers(
    const ProjectState& s, const lookup::TableSource& tables);
// The same over the kept tables with each database checked once for the whole run (some 150
// look-ups in five files).
platform::Result<std::vector<AutoSelectCandidate>> SelectSwirlDiffusers(const ProjectState& s);

// A list of `accepted`, the first on show (none when empty).
AutoSelectList MakeAutoSelectList(const std::vector<AutoSelectCandidate>& accepted);

// The entry texts of the list ("RU-4 600D", …), one per candidate.
std::vector<std::string> CandidateEntryTexts(const AutoSelectList& list);

// The candidate of entry `index`; none for an index outside the list.
std::optional<AutoSelectCandidate> CandidateAt(const AutoSelectList& list, int index);

// The results text of `candidate` with fresh calculations, in the selection's wording.
platform::Result<std::string> CandidateResultText(
    const ProjectState& s, const AutoSelectCandidate& candidate,
    const lookup::TableSource& tables = lookup::KeptTables());

// "Напечатать": the report page of `candidate` (PrintSwirlReport in the selection's wording).
// False when the print dialog was cancelled; a candidate outside the catalogue is the error.
platform::Result<bool> PrintCandidateReport(
    const ProjectState& s, const AutoSelectCandidate& candidate,
    const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::swirl
