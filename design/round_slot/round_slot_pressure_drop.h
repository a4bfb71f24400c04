#pragma once
// The pressure drop of the round slot diffusers along their duct, from the loss values of
// RTB13dpt.sqlite, table RTB13_dpt: one row per duct diameter (0.15, 0.16, 0.18, 0.2, 0.224,
// 0.25, 0.28, 0.3, 0.315, 0.355, 0.4, 0.45, 0.5, 0.56, 0.6, 0.63, 0.71, 0.8, 0.9 m), one field
// per size (DuctDiffuser_SizeIndex 0..13), each cell the loss value ζ of that size on that duct.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::round_slot {

// The diameters of the table's rows, m.
inline constexpr double kRoundSlotDiameters[] = {0.15, 0.16,  0.18,  0.2, 0.224, 0.25, 0.28,
                                                 0.3,  0.315, 0.355, 0.4, 0.45,  0.5,  0.56,
                                                 0.6,  0.63,  0.71,  0.8, 0.9};
// The width of each diameter class (from a row's diameter to the next one's) as the product
// data give it: in double, no difference of two diameters is exactly the decimal width.
inline constexpr double kRoundSlotClassWidths[] = {0.01, 0.02,  0.02, 0.024, 0.026, 0.03,
                                                   0.02, 0.015, 0.04, 0.045, 0.05,  0.05,
                                                   0.06, 0.04,  0.03, 0.08,  0.09,  0.1};

// dpt, Pa: ζ of the diameter D (between the rows of its class, gk ≤ D < gk+1, the last class
// closed at 0.9 m, over the class's width) times the dynamic pressure of the mean duct velocity vd
// = Air_Flow / nl · 4 · 0.001 / π / D², over the slotted length: vd · (ζ · DuctDiffuser_Length / D
// · 1.2 · vd) · 0.5. dpt starts at 0. kRoundSlotOutside for D outside 0.15 … 0.9 m;
// kRoundSlotNoData for a series or size without data, no duct, or a table short of the rows or the
// field. A missing database or table is an error naming them.
platform::Result<int> Diffuser_dpt(const ProjectState& s, float& dpt,
                                   const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::round_slot
