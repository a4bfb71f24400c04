// Sample pressure-loss data of the round slot diffusers RTB-13/1 … RTB-13/14 on their duct
// (RTB13dpt.sqlite, table RTB13_dpt): one row per duct diameter, one field per size (n slot
// rows of 0.0092 m² free area per metre each). The air that leaves through the slots drags on
// the duct flow, so the loss value grows with the share of the duct wall that is open,
// f = n · 0.0092 m² / (π · D · 1 m):
//   ζ = 0.3 + 12 · f, to 0.01.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "data/generator.h"
#include "data/sqlite_writer.h"
#include "design/round_slot/round_slot_pressure_drop.h"
#include "design/round_slot/round_slot_types.h"

namespace sample_data {
namespace {

constexpr double kBaseLoss = 0.3;
constexpr double kOpenLoss = 12;
constexpr double kFreeArea = 0.0092;  // m² per metre and slot row

TableData PressureLossTable() {
  TableData table{"RTB13_dpt", {}, {}};
  for (int n = 1; n <= mur5::round_slot::kRoundSlotSizeCount; ++n)
    table.columns.push_back("n" + std::to_string(n));
  for (double d : mur5::round_slot::kRoundSlotDiameters) {
    Row row;
    for (int n = 1; n <= mur5::round_slot::kRoundSlotSizeCount; ++n) {
      const double open = n * kFreeArea / (std::numbers::pi * d);
      row.push_back(RoundTo(kBaseLoss + kOpenLoss * open, 2));
    }
    table.rows.push_back(row);
  }
  return table;
}

}  // namespace

platform::Result<void> WriteRoundSlotTables(const std::string& folder) {
  return WriteDatabase(folder, "RTB13dpt", {PressureLossTable()});
}

}  // namespace sample_data
