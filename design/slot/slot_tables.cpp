/*
 * Turns a slot diffuser design into its temperature ratio and pressure drop by reading product
 * tables whose rows and columns are known only by position. The grids, flow ranges and regulator
 * coefficients held here give those positions their meaning, so they must stay in step with the
 * databases. Both look-ups first derive a table name and a band per axis, then read the
 * neighbouring cells and interpolate. The pressure drop is further corrected for the regulator
 * setting at the same length bin. A design without data comes back as a status, a table that
 * cannot be opened as an error.
 */
#include "design/slot/slot_tables.h"

#include <array>
#include <cmath>
#include <vector>

#include "design/lookup/table_lookup.h"
#include "design/slot/slot_status.h"
#include "design/slot/slot_types.h"
#include "platform/core/text.h"

namespace mur5::slot {
namespace {

// Indexed by SlotDiffuser_Type, so the order must follow the series numbers.
constexpr std::array<const char*, 3> kSeriesStems = {"WF13", "WF14", "WF15"};
constexpr int kRatioKind = 6;
constexpr int kDropKind = 7;
constexpr int kPowerKind = 8;

constexpr double kLengths[] = {0.5, 1.0, 1.5, 2.0};  // m, the fields of kinds 7, 8 and 9
constexpr double kRatioPaths[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};  // m, the fields of kind 6
constexpr double kFlowStep = 10;                                   // l/s between two rows

// Flow ranges (l/s) by slot count: RO-13, ZU-14, then the VE-15's one slot.
constexpr std::array<std::array<SlotFlowRange, 4>, 2> kDropFlows = {{
    {{{10, 80}, {20, 110}, {30, 140}, {40, 200}}},
    {{{20, 100}, {40, 140}, {40, 160}, {50, 190}}},
}};
// Kept apart because the array above has room only for the two series with four slot counts.
constexpr SlotFlowRange kVe15DropFlows = {10, 70};
constexpr std::array<std::array<SlotFlowRange, 4>, 2> kPowerFlows = {{
    {{{10, 120}, {20, 170}, {30, 250}, {40, 300}}},
    {{{20, 130}, {40, 220}, {40, 250}, {50, 320}}},
}};
constexpr SlotFlowRange kVe15PowerFlows = {10, 70};

// The regulator of RO-13 and ZU-14: factors E (open) and F (closed) at the four lengths, for
// the wall and vertical modes 3 and 4 and for the others.
using AtLengths = std::array<double, 4>;
struct RegulatorFactors {
  AtLengths wallE, wallF, otherE, otherF;
};
constexpr AtLengths kOnes = {1, 1, 1, 1};
// Indexed by series, then by slot count index. The VE-15 has no entry, so its branch in
// Diffuser_dpt has to return before this array is reached.
constexpr std::array<std::array<RegulatorFactors, 4>, 2> kRegulators = {{
    {{
        {kOnes, {1.44, 3.3, 5.26, 7.37}, {0.87, 0.85, 0.84, 0.81}, {1.34, 3.02, 4.47, 5.68}},
        {kOnes, {1.91, 5.91, 9.88, 14.1}, {0.86, 0.7, 0.58, 0.47}, {1.79, 5.31, 8.67, 11.99}},
        {kOnes, {2.37, 8.52, 14.5, 20.82}, {0.84, 0.56, 0.32, 0.18}, {2.24, 7.59, 12.86, 18.29}},
        {kOnes, {3.08, 11.07, 18.85, 27.07}, {0.7, 0.47, 0.27, 0.15}, {2.91, 9.87, 16.72, 23.78}},
    }},
    {{
        {kOnes, {1.81, 3.83, 5.8, 7.87}, {0.76, 0.42, 0.28, 0.19}, {1.31, 3.23, 5.11, 7.07}},
        {kOnes, {2.11, 8.84, 15.36, 22.32}, {0.53, 0.29, 0.2, 0.14}, {1.59, 7.96, 14.14, 20.7}},
        {kOnes, {2.41, 13.86, 24.92, 36.76}, {0.33, 0.19, 0.16, 0.13}, {1.87, 12.69, 23.17, 31.33}},
        {kOnes, {3.14, 18.02, 32.34, 47.79}, {0.28, 0.15, 0.13, 0.1}, {2.43, 16.5, 28.12, 39.63}},
    }},
}};
// The VE-15's regulator adds G (Pa, half open) and H (closed).
struct RegulatorAdditions {
  AtLengths g, h;
};
// Unlike the factors above, these are added to the table's pressure drop. Fully open there is
// nothing to add, which is why no third set of values is needed.
constexpr RegulatorAdditions kVe15WallAdditions = {{7, 12, 4, 2}, {32, 62, 63, 55}};
constexpr RegulatorAdditions kVe15OtherAdditions = {{7, 25, 11, 5}, {28, 66, 63, 52}};

// The wall and vertical modes have regulator data and a VE-15 table of their own.
bool WallGroup(int mode) { return mode == kSlotCoolWall || mode == kSlotHeatVertical; }

// The row of a temperature-ratio table.
std::optional<int> RatioRow(int mode) {
  // Heating modes and unknown numbers match neither test and end as nothing, which Diffuser_TQ
  // reports as kSlotNoData.
  if (mode == kSlotCoolOneSide || mode == kSlotCoolTwoSides || mode == kSlotCoolWall) return 0;
  if (mode == kSlotCoolOpposite || mode == kSlotCoolUnequal) return 1;
  return std::nullopt;
}

// A coefficient given at the four lengths, at Lq within its bin.
float AtLength(const AtLengths& values, const SlotLengthBin& bin) {
  // The bin's band starts at field 2 at the latest, so row + 1 stays within the four lengths. For
  // 0.75 m, halfway from 0.5 to 1.0 m, the factors 0.87 and 0.85 give 0.86.
  const auto row = static_cast<size_t>(bin.band.row);
  return lookup::InterpolateRows(static_cast<float>(values[row]),
                                 static_cast<float>(values[row + 1]), bin.lq, bin.band,
                                 kSlotTableForm);
}

}  // namespace

// SlotCountOf gives 0 for an unknown series, so the index check also rejects a bad type before it
// is used to pick the stem.
std::optional<std::string> SlotTableName(const ProjectState& s, int kind) {
  const int type = s.SlotDiffuser_Type;
  const int index = s.SlotDiffuser_SlotCountIndex;
  if (index < 0 || index >= SlotCountOf(type)) return std::nullopt;
  int slots = index + 1;
  // Two-sided, the slots blow half to each side: two count as one, four as two.
  if (kind == kRatioKind && s.SlotDiffuser_Mode == kSlotCoolTwoSides && slots % 2 == 0) {
    // Four slots read WF13-2_6 and two read WF13-1_6, while an odd count keeps its own table.
    slots /= 2;
  }
  const char* stem = kSeriesStems[static_cast<size_t>(type)];
  if (kind == kDropKind && type == kSlotSeriesVE15) {
    return platform::Format("%s-1%s_%d", stem, WallGroup(s.SlotDiffuser_Mode) ? "v" : "i", kind);
  }
  return platform::Format("%s-%d_%d", stem, slots, kind);
}

std::optional<SlotFlowRange> SlotFlowRangeOf(int type, int slotCountIndex, int kind) {
  // This guards the array indexing below: an unknown series has 0 slot counts and fails here for
  // every index.
  if (slotCountIndex < 0 || slotCountIndex >= SlotCountOf(type)) return std::nullopt;
  if (kind != kDropKind && kind != kPowerKind) return std::nullopt;
  const bool drop = kind == kDropKind;
  if (type == kSlotSeriesVE15) return drop ? kVe15DropFlows : kVe15PowerFlows;
  const auto& ranges = drop ? kDropFlows : kPowerFlows;
  return ranges[static_cast<size_t>(type)][static_cast<size_t>(slotCountIndex)];
}

std::optional<SlotLengthBin> SlotLengthBinOf(float length) {
  // Written as a negated comparison so that a length that is not a number fails as well.
  if (!(length >= kLengths[0])) return std::nullopt;
  SlotLengthBin bin;
  bin.lq = length >= 2 ? 2.0f : length;
  std::optional<lookup::Band> band = lookup::FindHalfOpenBand(kLengths, bin.lq);
  if (!band) return std::nullopt;
  bin.band = *band;
  return bin;
}

std::optional<lookup::Band> SlotFlowBand(double lowest, double highest, float flow) {
  std::vector<double> grid;
  // Row i of the table must hold lowest + 10 · i, so 10 … 80 l/s makes eight rows. The small
  // tolerance keeps the last row if repeated addition lands slightly above the highest flow.
  for (double q = lowest; q <= highest + 1e-9; q += kFlowStep) grid.push_back(q);
  return lookup::FindHalfOpenBand(grid, flow);
}

platform::Result<int> Diffuser_TQ(const ProjectState& s, float& tq, float x,
                                  const lookup::TableSource& tables) {
  const std::optional<int> row = RatioRow(s.SlotDiffuser_Mode);
  const std::optional<std::string> name = SlotTableName(s, kRatioKind);
  if (!row || !name) return kSlotNoData;
  // A path that is not a number counts as 1 m. Clamping keeps the path on the grid, so 14 m reads
  // the 10 m value.
  const float path = std::isnan(x) ? 1.0f : std::fmin(std::fmax(x, 1.0f), 10.0f);
  const std::optional<lookup::Band> column = lookup::FindHalfOpenBand(kRatioPaths, path);
  if (!column) return kSlotNoData;
  lookup::TableLookup table(tables, "WFtq", *name);
  if (auto opened = table.Open(); !opened) return std::unexpected(opened.error());
  const int fields[] = {column->row, column->row + 1};
  float cells[2] = {};
  const bool read = table.Read(*row, fields, cells);
  // Closed before the result is examined, so that the failed read takes the same way out.
  table.Close();
  if (!read) return kSlotNoData;
  tq = lookup::InterpolateRows(cells[0], cells[1], path, *column, kSlotTableForm);
  return kSlotFound;
}

platform::Result<int> Diffuser_dpt(const ProjectState& s, float& dpt,
                                   const lookup::TableSource& tables) {
  // The checks run in the order length, series and slot count, flow, opening; a design that fails
  // several of them reports the first.
  const std::optional<SlotLengthBin> bin = SlotLengthBinOf(s.SlotDiffuser_Length);
  if (!bin) return kSlotTooShort;
  const std::optional<SlotFlowRange> range =
      SlotFlowRangeOf(s.SlotDiffuser_Type, s.SlotDiffuser_SlotCountIndex, kDropKind);
  const std::optional<std::string> name = SlotTableName(s, kDropKind);
  if (!range || !name) return kSlotNoData;
  // The flow uses the capped length: 3 m at 20 l/s per metre is looked up as 40 l/s at 2 m, not
  // 60. The product is formed in double and rounded once.
  const auto flow = static_cast<float>(static_cast<double>(s.SlotDiffuser_FlowPerMetre) * bin->lq);
  const std::optional<lookup::Band> rows = SlotFlowBand(range->lowest, range->highest, flow);
  if (!rows) return kSlotFlowOutside;
  const double opening = s.SlotDiffuser_Opening;
  const bool ve15 = s.SlotDiffuser_Type == kSlotSeriesVE15;
  // The negated range also rejects an opening that is not a number.
  if (ve15 && !(opening >= 0 && opening <= 100)) return kSlotOpeningOutside;

  lookup::TableLookup table(tables, "WFdpt", *name);
  float dp = 0;
  auto read = lookup::ReadAtBands(table, *rows, flow, bin->band, bin->lq, dp,
                                  lookup::EmptyCells::NoData, kSlotTableForm);
  if (!read) return std::unexpected(read.error());
  if (*read != lookup::KeyLookup::Found) return kSlotNoData;

  const bool wall = WallGroup(s.SlotDiffuser_Mode);
  if (ve15) {
    const RegulatorAdditions& add = wall ? kVe15WallAdditions : kVe15OtherAdditions;
    const double g = AtLength(add.g, *bin);
    const double h = AtLength(add.h, *bin);
    // Two straight lines meet at half open, where both give G; at 0 % the first gives H and at 100
    // % the second gives 0. With G = 25 and H = 66 Pa, 25 % open adds 25 + 25 · 41 · 0.02 = 45.5
    // Pa and 75 % adds 12.5 Pa.
    const double extra =
        opening <= 50 ? g + (50 - opening) * (h - g) * 0.02 : (100 - opening) * g * 0.02;
    dpt = static_cast<float>(dp + extra);
    return kSlotFound;
  }
  const RegulatorFactors& f = kRegulators[static_cast<size_t>(s.SlotDiffuser_Type)]
                                         [static_cast<size_t>(s.SlotDiffuser_SlotCountIndex)];
  const double e = AtLength(wall ? f.wallE : f.otherE, *bin);
  const double closed = AtLength(wall ? f.wallF : f.otherF, *bin);
  // Linear from E at 100 % to F at 0 %. With E = 1 and F = 3.3, 25 % open gives 1 + 75 · 2.3 ·
  // 0.01 = 2.725, so 22 Pa becomes 59.95 Pa.
  dpt = static_cast<float>(dp * (e + (100 - opening) * (closed - e) * 0.01));
  return kSlotFound;
}

}  // namespace mur5::slot
