/*
 * Interpolates the three pressure values of a swirl size from its table. The flow is placed on the
 * size's grid before the database is opened, so an outside flow costs no file access. Diffuser_dpt
 * only resolves the results window's size and passes it on to SwirlPressureDrop.
 */
#include "design/swirl/swirl_pressure_drop.h"

#include <array>
#include <optional>
#include <string>

#include "design/lookup/band.h"
#include "design/lookup/table_lookup.h"
#include "design/swirl/swirl_tables.h"

namespace mur5::swirl {

platform::Result<int> SwirlPressureDrop(const ProjectState& s, const SwirlSize& size, float& dpt0,
                                        float& dpt1, float& dpt2,
                                        const lookup::TableSource& tables) {
  lookup::TableLookup table(tables, std::string(SwirlDatabase(kSwirlPressureDrop)),
                            SwirlTableName(size, kSwirlPressureDrop));
  const float q = SwirlFlowKey(s.Diffuser_FlowPerDiffuser);
  std::optional<lookup::Band> band = lookup::FindBand(SwirlRowFlowGrid(size), q);
  if (!band) return kSwirlFlowOutside;

  if (auto opened = table.Open(); !opened) return std::unexpected(opened.error());
  constexpr std::array<int, 3> kFields = {0, 1, 2};
  std::array<std::optional<float>, 3> low, high;
  table.ReadCells(band->row, kFields, low);
  // The last grid flow has no row after it, so a second row is read only for a flow between two
  // points.
  if (!band->exact) table.ReadCells(band->row + 1, kFields, high);
  table.Close();

  // Each column in turn: written when its cells are there.
  std::array<float*, 3> outputs = {&dpt0, &dpt1, &dpt2};
  int status = kSwirlFound;
  for (size_t c = 0; c < outputs.size(); ++c) {
    // On an exact hit high stays empty and is not tested. A hole skips its own column; later
    // columns are still written, but the status stays kSwirlDropNoData.
    if (!low[c] || (!band->exact && !high[c])) {
      status = kSwirlDropNoData;
      continue;
    }
    *outputs[c] = lookup::InterpolateRows(*low[c], band->exact ? *low[c] : *high[c], q, *band,
                                          lookup::Interpolation::ProductFirst);
  }
  return status;
}

platform::Result<int> Diffuser_dpt(const ProjectState& s, float& dpt0, float& dpt1, float& dpt2,
                                   const lookup::TableSource& tables) {
  auto size = ResultsWindowSize(s);
  if (!size) return std::unexpected(size.error());
  return SwirlPressureDrop(s, *size, dpt0, dpt1, dpt2, tables);
}

}  // namespace mur5::swirl
