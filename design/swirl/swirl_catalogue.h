#pragma once
// The swirl diffusers: four series (RU-4, VA-7, ZA-8, ZU-9) and their 39 sizes, each with the
// label the results and the candidate list show, the stem of its product-table names, the
// air-flow grid of its flow-keyed tables (m³/h, ascending) and its outlet area. Constant data
// built into the program.
//
// Two windows number the series differently: the results window by the design tab's
// Diffuser_Type (0 RU-4, 2 VA-7, 3 ZA-8, 4 ZU-9; 1, 5 and 6 are ceiling diffusers that other
// windows compute), the automatic selection by its candidate's AutoSelect_Type (0 RU-4,
// 1 VA-7, 2 ZA-8, 3 ZU-9). Both map onto SwirlSeries here, and every calculation runs on the
// SwirlSize it finds, so both windows compute the same routines.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::swirl {

enum class SwirlSeries { RU4, VA7, ZA8, ZU9 };

inline constexpr int kSwirlSizeTotal = 39;

// The series of a Diffuser_Type code; nothing for 1, 5, 6 and any other code.
std::optional<SwirlSeries> SeriesOfDiffuserType(int diffuserType);
// The series of an AutoSelect_Type code; nothing outside 0..3.
std::optional<SwirlSeries> SeriesOfAutoSelectType(int autoSelectType);
int DiffuserTypeOf(SwirlSeries series);
int AutoSelectTypeOf(SwirlSeries series);

// The series digit of the table names: 4, 7, 8, 9.
int SeriesDigit(SwirlSeries series);
// Number of sizes: RU-4 6, VA-7 9, ZA-8 12, ZU-9 12.
int SwirlSizeCount(SwirlSeries series);

// One row of SwirlSizeCatalogue.
struct SwirlSize {
  SwirlSeries series;
  int sizeIndex;                     // within the series, as Diffuser_SizeIndex counts
  std::string_view SizeLabel;        // "RU-4 600D", "ZA-8 500/24", "ZU-9 310K"
  std::string_view TableStem;        // "UB4600", "UB8500_24", "UB9310K"; shared by some sizes
  std::span<const double> FlowGrid;  // m³/h, ascending
  double OutletArea;                 // SwirlOutletArea, m²: the directivity argument
};

// All 39 sizes, by series in the order above and by size index within each.
std::span<const SwirlSize> SwirlSizeCatalogue();

// The first size of each TableStem in catalogue order: 28 sizes, whose tables are every table
// of the swirl databases.
std::vector<SwirlSize> SizesWithOwnTables();

// The size; nothing for an index outside the series.
std::optional<SwirlSize> FindSwirlSize(SwirlSeries series, int sizeIndex);

// The diffuser the results window computes: Diffuser_Type and Diffuser_SizeIndex. A type or
// index outside the swirl catalogue (an edited project file) is an error naming both codes.
platform::Result<SwirlSize> ResultsWindowSize(const ProjectState& s);

// The current candidate of the automatic selection (part of AutoSelectList).
struct AutoSelectCandidate {
  int AutoSelect_Type = 0;       // 0 RU-4, 1 VA-7, 2 ZA-8, 3 ZU-9
  int AutoSelect_SizeIndex = 0;  // numbered as Diffuser_SizeIndex
};

// The diffuser of the candidate; an error naming both codes outside the catalogue.
platform::Result<SwirlSize> CandidateSize(const AutoSelectCandidate& candidate);

}  // namespace mur5::swirl
