/*
 * Turns a duct's diameter, size and flow into a pressure drop by interpolating a loss value
 * between two table rows. The design is checked before the table is read, and every return other
 * than the found status leaves the drop at 0.
 */
#include "design/round_slot/round_slot_pressure_drop.h"

#include <optional>

#include "design/round_slot/round_slot_status.h"
#include "design/round_slot/round_slot_types.h"
#include "design/lookup/table_lookup.h"
#include "platform/core/numbers.h"

namespace mur5::round_slot {
namespace {

constexpr double kAirDensity = 1.2;  // kg/m³

}  // namespace

platform::Result<int> Diffuser_dpt(const ProjectState& s, float& dpt,
                                   const lookup::TableSource& tables) {
  dpt = 0;
  const float D = s.DuctDiffuser_Diameter;
  std::optional<lookup::Band> rows = lookup::FindHalfOpenBand(kRoundSlotDiameters, D);
  if (!rows) return kRoundSlotOutside;
  rows->width = kRoundSlotClassWidths[static_cast<size_t>(rows->row)];
  const int size = s.DuctDiffuser_SizeIndex;
  // Tested after the diameter, so a design failing both reports the outside status. A positive
  // duct count also guards the division below.
  if (s.DuctDiffuser_Series != 0 || !IsRoundSlotSize(size) || !(s.DuctDiffuser_nl > 0)) {
    return kRoundSlotNoData;
  }
  lookup::TableLookup table(tables, "RTB13dpt", "RTB13_dpt");
  const int fields[] = {size};
  float zeta = 0;
  // ζ0 + (ζ1 − ζ0) · (D − start) / width, the product formed before the division.
  auto read = lookup::ReadAtBand(table, *rows, D, fields, {&zeta, 1}, lookup::EmptyCells::NoData,
                                 lookup::Interpolation::ProductFirst);
  if (!read) return std::unexpected(read.error());
  if (*read != lookup::KeyLookup::Found) return kRoundSlotNoData;
  // 0.001 turns l/s into m³/s: 200 l/s over two ducts of 0.2 m gives about 3.18 m/s.
  const auto vd = static_cast<float>(static_cast<double>(s.Air_Flow) / s.DuctDiffuser_nl * 4 *
                                     0.001 / platform::kDuctAndSoundPi / D / D);
  // Factor order and float roundings affect the last bits, which the tests compare exactly.
  const auto dynamic =
      static_cast<float>(static_cast<double>(zeta) * s.DuctDiffuser_Length / D * kAirDensity * vd);
  dpt = static_cast<float>(static_cast<double>(vd) * dynamic * 0.5);
  return kRoundSlotFound;
}

}  // namespace mur5::round_slot
