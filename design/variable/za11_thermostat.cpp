#include "design/variable/za11_thermostat.h"

#include "design/variable/de11_cooling.h"
#include "design/variable/de11_heating.h"
#include "design/variable/var_diffuser_lookup.h"
#include "design/variable/variable_status.h"

namespace mur5::variable {
namespace {

constexpr float kFirstStartAngle = 30;
constexpr float kLastStartAngle = 50;

float FreeHeight(const ProjectState& s) {
  return static_cast<float>(static_cast<double>(s.VarDiffuser_MountHeight) -
                            s.Room_OccupiedZoneHeight);
}

}  // namespace

platform::Result<int> Diffuser_Cooling_StartingAngle(const ProjectState& s, float& startAngle,
                                                     float& bladeAngle, float& h1,
                                                     const lookup::TableSource& tables) {
  const float h = FreeHeight(s);
  bool accepted = false;
  float angle = 0, throwAtAngle = 0;
  for (float a = kFirstStartAngle; a <= kLastStartAngle; a += 1) {
    float t = 0;
    auto status = Diffuser_Cooling(s, a, t, tables);
    if (!status || *status != kVarFound) return status;
    if (!(h > t)) break;
    accepted = true;
    angle = a;
    throwAtAngle = t;
  }
  if (!accepted) return kVarNoStartAngle;
  startAngle = angle;
  bladeAngle = angle;
  h1 = throwAtAngle;
  return kVarFound;
}

platform::Result<int> Diffuser_Heating_MetalRings(const ProjectState& s, int& washers,
                                                  float& bladeAngle, float& h1,
                                                  const lookup::TableSource& tables) {
  const float h = FreeHeight(s);
  ProjectState withWashers = s;
  for (int n = 0; n < kThermostatWasherCounts; ++n) {
    withWashers.VarDiffuser_WasherCount = n;
    float angle = s.VarDiffuser_BladeAngle;
    auto thermostat = Diffuser_AngleBlades(withWashers, angle, tables);
    if (!thermostat) return thermostat;
    if (*thermostat != kVarLookupFound) return kVarNoData;
    float t = 0;
    auto status = Diffuser_Heating(s, angle, t, tables);
    if (!status) return status;
    if (*status == kVarFound && h > t) {
      washers = n;
      bladeAngle = angle;
      h1 = t;
      return kVarFound;
    }
    // An s outside the heating table is no answer for this count; the next may have one.
    if (*status != kVarFound && *status != kHeatStageOneOutside) return status;
  }
  return kVarNoWasherCount;
}

bool NoWasherCount(int status) {
  return status == kVarNoWasherCount || status == kHeatAngleOutside;
}

}  // namespace mur5::variable
