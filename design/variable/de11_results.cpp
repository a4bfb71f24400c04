/*
 * Picks the throw routine that fits a design, runs it, and computes pressure drop and sound at a
 * given blade angle. De11RoutineOf reduces type, flags and heating or cooling to one De11Routine,
 * which RunDe11Routine runs, gathering the outputs in a De11Throw. The design is only read, so a
 * searched angle has to be handed on to De11DropAndSound. Statuses travel as values, a failed
 * table read as the error.
 */
#include "design/variable/de11_results.h"

#include "design/variable/de11_cooling.h"
#include "design/variable/de11_heating.h"
#include "design/variable/de11_sound.h"
#include "design/variable/de11_tables.h"
#include "design/variable/var_diffuser_kinds.h"
#include "design/variable/variable_status.h"
#include "design/variable/za11_thermostat.h"
#include "design/project/shown_number.h"
#include "platform/core/text.h"

namespace mur5::variable {

std::string De11TypeLabel(int type, int sizeIndex) {
  if (!IsDe11Size(sizeIndex)) return {};
  const int nominal = De11NominalSize(sizeIndex);
  if (type == kVarDe11) return platform::Format("DE-11 %d", nominal);
  if (type == kVarZa11va) return platform::Format("ZA-11VA %d", nominal);
  return {};
}

// The attached jet is tested before the set flags and so overrides them: a ZA-11VA with set
// washers and an attached jet still gets None when heating.
De11Routine De11RoutineOf(const ProjectState& s) {
  const bool heating = VarDiffuserHeating(s);
  const bool attached = s.VarDiffuser_AttachedJet != 0;
  if (s.VarDiffuser_Type == kVarDe11) {
    if (attached) return heating ? De11Routine::None : De11Routine::CoolingCeileff;
    if (s.VarDiffuser_FixedAngle != 0) return heating ? De11Routine::Heating : De11Routine::Cooling;
    return heating ? De11Routine::HeatingAuto : De11Routine::CoolingAuto;
  }
  if (s.VarDiffuser_Type == kVarZa11va) {
    if (attached) return heating ? De11Routine::None : De11Routine::CoolingCeileff;
    if (heating) {
      return s.VarDiffuser_FixedWashers != 0 ? De11Routine::Heating : De11Routine::MetalRings;
    }
    return s.VarDiffuser_FixedInitialAngle != 0 ? De11Routine::Cooling : De11Routine::StartingAngle;
  }
  return De11Routine::None;
}

platform::Result<De11Throw> RunDe11Routine(const ProjectState& s, De11Routine routine,
                                           const lookup::TableSource& tables) {
  De11Throw t;
  // Preset because the set-angle and attached-jet calls are not given t.angle; the searches take
  // it as an argument and can replace it.
  t.angle = s.VarDiffuser_BladeAngle;
  platform::Result<int> status = -1;
  switch (routine) {
    case De11Routine::None:
      return t;
    case De11Routine::CoolingCeileff:
      status = Diffuser_Cooling_Ceileff(s, t.h1, tables);
      break;
    case De11Routine::CoolingAuto:
      status = Diffuser_Cooling_Auto(s, t.angle, t.h1, tables);
      break;
    case De11Routine::HeatingAuto:
      status = Diffuser_Heating_Auto(s, t.angle, t.h1, tables);
      break;
    case De11Routine::Cooling:
      status = Diffuser_Cooling(s, s.VarDiffuser_BladeAngle, t.h1, tables);
      break;
    case De11Routine::Heating:
      status = Diffuser_Heating(s, s.VarDiffuser_BladeAngle, t.h1, tables);
      break;
    case De11Routine::StartingAngle:
      status = Diffuser_Cooling_StartingAngle(s, t.startAngle, t.angle, t.h1, tables);
      break;
    case De11Routine::MetalRings:
      status = Diffuser_Heating_MetalRings(s, t.washers, t.angle, t.h1, tables);
      break;
  }
  if (!status) return std::unexpected(status.error());
  t.status = *status;
  return t;
}

// The height is compared first: h1 = 0.9 at a height of 0.8 gives "> 0.8", not "< 1.0". NaN fails
// both comparisons and reaches the last line.
std::string De11ThrowLine(float h1, float mountHeight) {
  if (h1 > mountHeight) {
    return ShownLine("Выброс диффузора : h1 > %1.1fм", static_cast<double>(mountHeight));
  }
  if (h1 < 1.0) return "Выброс диффузора : h1 < 1.0м";
  return ShownLine("Выброс диффузора : h1 = %1.1fм", static_cast<double>(h1));
}

platform::Result<De11Acoustics> De11DropAndSound(const ProjectState& design, float bladeAngle,
                                                 const lookup::TableSource& tables) {
  // Diffuser_dpt and Diffuser_Lp take the angle from the state, so it is set in a copy and the
  // caller's design keeps its own.
  ProjectState s = design;
  s.VarDiffuser_BladeAngle = bladeAngle;
  De11Acoustics a;
  auto dpt = Diffuser_dpt(s, a.dpt, tables);
  if (!dpt) return std::unexpected(dpt.error());
  a.dptStatus = *dpt;
  // Runs even when the pressure drop was not found, since each result has its own status; only a
  // read error returns early.
  auto lp = Diffuser_Lp(s, a.lw, a.lwa, a.lp, a.lpa, a.nr, s.VarDiffuser_X1, s.VarDiffuser_X3,
                        s.Room_OccupiedZoneHeight, tables);
  if (!lp) return std::unexpected(lp.error());
  a.soundStatus = *lp;
  return a;
}

}  // namespace mur5::variable
