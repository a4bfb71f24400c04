/*
 * Looks up the pressure drop and the sound levels of a VA-8 diffuser at the project's flow per
 * diffuser. Both start from one interpolated field of the kind 8 table; for sound, that value is
 * the base that InstallationSound combines with the kind 9 spectrum. An unreadable table comes
 * back as an error, while a size or flow out of range comes back as a status, so callers must
 * check both before using the outputs.
 */
#include "design/variable/va8_sound.h"

#include <array>
#include <optional>
#include <span>

#include "design/lookup/band.h"
#include "design/lookup/table_lookup.h"
#include "design/variable/va8_tables.h"
#include "design/variable/variable_sound.h"
#include "design/variable/variable_status.h"

namespace mur5::variable::va8 {
namespace {

using sound::BandValues;

constexpr double kSpectrum425[] = {100, 150, 200, 250, 300, 400};
constexpr double kSpectrum600[] = {200, 350, 500, 700, 800};
constexpr double kSpectrum775[] = {300, 600, 900, 1300};
constexpr double kSpectrum1050[] = {500, 600, 800, 1300, 2000};
// Indexed by VarDiffuser_SizeIndex, so the order must match kOutletArea. These flows, in l/s, are
// separate from ThrowFlows: size index 3 at 2050 l/s still gets a pressure drop, but no sound,
// because its spectrum ends at 2000.
constexpr std::array<std::span<const double>, 4> kSpectrumFlows = {kSpectrum425, kSpectrum600,
                                                                   kSpectrum775, kSpectrum1050};
// 32-bit constants, m².
constexpr std::array<float, 4> kOutletArea = {0.0781f, 0.1819f, 0.3405f, 0.6358f};

// Field `field` of the kind 8 table at V.
platform::Result<int> BaseField(const ProjectState& s, int field, const lookup::TableSource& tables,
                                float& value) {
  const float v = s.VarDiffuser_FlowPerDiffuser;
  std::optional<lookup::Band> flow =
      lookup::FindHalfOpenBand(ThrowFlows(s.VarDiffuser_SizeIndex), v);
  // Returns before any table is touched; `value` is written only on kVarFound.
  if (!flow) return kSoundFlowOutside;
  lookup::TableLookup table(tables, "HM8lp", Va8TableName(s.VarDiffuser_SizeIndex, 8));
  const std::array<int, 1> fields = {field};
  std::array<float, 1> cell{};
  auto found = lookup::ReadAtBand(table, *flow, v, fields, cell, lookup::EmptyCells::ReadZero);
  if (!found) return std::unexpected(found.error());
  if (*found != lookup::KeyLookup::Found) return kVarNoData;
  value = cell[0];
  return kVarFound;
}

}  // namespace

// Does not check the index, so callers must pass IsVa8Size first, as Diffuser_Lp does.
float Va8OutletArea(int sizeIndex) { return kOutletArea[static_cast<size_t>(sizeIndex)]; }

platform::Result<int> Diffuser_dpt(const ProjectState& s, float& dpt,
                                   const lookup::TableSource& tables) {
  if (!IsVa8Size(s.VarDiffuser_SizeIndex)) return kVarUnknownSize;
  return BaseField(s, 2, tables, dpt);
}

platform::Result<int> Diffuser_Lp(const ProjectState& s, BandValues& lw, float& lwa, BandValues& lp,
                                  float& lpa, int& nr, float x, float y, float z,
                                  const lookup::TableSource& tables) {
  if (!IsVa8Size(s.VarDiffuser_SizeIndex)) return kVarUnknownSize;
  float base = 0;
  auto read = BaseField(s, 0, tables, base);
  // Errors and statuses other than kVarFound pass through unchanged, with the output levels still
  // untouched.
  if (!read || *read != kVarFound) return read;
  const float v = s.VarDiffuser_FlowPerDiffuser;
  std::optional<lookup::Band> flow =
      lookup::FindHalfOpenBand(kSpectrumFlows[static_cast<size_t>(s.VarDiffuser_SizeIndex)], v);
  if (!flow) return kSoundFlowOutside;
  // The VA-8 spectrum is interpolated with the flow weight formed first.
  return InstallationSound(s, tables, "HM8lp", Va8TableName(s.VarDiffuser_SizeIndex, 9), *flow, v,
                           lookup::Interpolation::WeightFirst, base,
                           Va8OutletArea(s.VarDiffuser_SizeIndex), x, y, z, kSoundNoLevel, lw, lwa,
                           lp, lpa, nr);
}

// The listener stands at X1, X3 and the occupied zone height.
platform::Result<int> DesignSound(const ProjectState& s, InstallationLevels& out,
                                  const lookup::TableSource& tables) {
  return Diffuser_Lp(s, out.lw, out.lwa, out.lp, out.lpa, out.nr, s.VarDiffuser_X1,
                     s.VarDiffuser_X3, s.Room_OccupiedZoneHeight, tables);
}

}  // namespace mur5::variable::va8
