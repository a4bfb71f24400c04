#pragma once
// The product tables of the linear slot diffusers and the two look-ups read straight from
// them: the temperature ratio of a jet (WFtq.sqlite) and the pressure drop with the regulator
// (WFdpt.sqlite). Tables are read by position; their key grids are written here.
//
// Tables: "WF<13|14|15>-<n>_<kind>" by series and slot count n: kind 6 the temperature ratio,
// 7 the pressure drop (VE-15 by mode group: "WF15-1v_7" wall and vertical, "WF15-1i_7" the
// rest), 8 the overall sound power and 9 its octave corrections (slot_sound.h).
//
// Every step between two grid values is y0 + (y1 − y0) · (x − x0) / w, the product formed
// before the division (kSlotTableForm). A missing database or table is the error; every key is
// checked before a table is opened.

#include <optional>
#include <span>
#include <string>

#include "design/lookup/band.h"
#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::slot {

inline constexpr lookup::Interpolation kSlotTableForm = lookup::Interpolation::ProductFirst;

// The table of `kind` for the design's series and slot count (the mode chooses among the
// temperature-ratio tables of two-sided RO-13 and ZU-14 and the VE-15 pressure-drop tables);
// nothing for a series or slot count without data.
std::optional<std::string> SlotTableName(const ProjectState& s, int kind);

// The length bin of the pressure-drop and sound tables, whose four fields hold the lengths
// 0.5, 1.0, 1.5 and 2.0 m: Lq = min(SlotDiffuser_Length, 2) (a longer diffuser is rated as
// 2 m pieces at the same flow per metre) and its band, from 1.5 to 2.0 m closed at the top.
struct SlotLengthBin {
  float lq = 0;
  lookup::Band band;
};
// Nothing below 0.5 m (or for a length that is not a number).
std::optional<SlotLengthBin> SlotLengthBinOf(float length);

// The flows (l/s) of the first and the last row of the kind-7 or kind-8 table of the design's
// series and slot count; nothing for another kind or a series or slot count without a table.
struct SlotFlowRange {
  double lowest = 0;
  double highest = 0;
};
std::optional<SlotFlowRange> SlotFlowRangeOf(int type, int slotCountIndex, int kind);

// The flow grid of a table whose rows are flows in 10 l/s steps from `lowest` to `highest`
// (l/s) and the band of `flow` in it (half-open, the top band closed); nothing outside.
std::optional<lookup::Band> SlotFlowBand(double lowest, double highest, float flow);

// TQ after a path of x m, from the row of the mode (0: modes 0, 1, 3; 1: modes 2, 8) of the
// kind-6 table, whose ten fields hold x = 1 … 10 m; x is taken within 1 … 10 m. kSlotNoData
// for a heating mode or a series or slot count without a table (TQ untouched).
platform::Result<int> Diffuser_TQ(const ProjectState& s, float& tq, float x,
                                  const lookup::TableSource& tables = lookup::KeptTables());

// dpt, Pa: the kind-7 table at Q = Vol · Lq and Lq (rows by the table's flow grid, fields by
// length), times the regulator factor E + (100 − O) · (F − E) · 0.01 (RO-13, ZU-14), or plus
// the addition G + (50 − O) · (H − G) · 0.02 up to half open and (100 − O) · G · 0.02 above
// (VE-15), O = SlotDiffuser_Opening (%), E, F, G and H taken at Lq like the table. Statuses:
// kSlotTooShort, kSlotFlowOutside, kSlotNoData, kSlotOpeningOutside (VE-15, O outside 0 …
// 100 %); dpt written only with kSlotFound.
platform::Result<int> Diffuser_dpt(const ProjectState& s, float& dpt,
                                   const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::slot
