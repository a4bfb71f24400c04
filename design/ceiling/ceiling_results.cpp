/*
 * Runs the series' fits over one project and gathers what they find. The temperature difference
 * and the zone depth come first, because the paths handed to the velocity and ratio fits are built
 * from that depth. A fit that refuses leaves its optional empty or its ratio unlisted and the run
 * goes on; only an error from the sound tables abandons the whole result.
 */
#include "design/ceiling/ceiling_results.h"

#include <algorithm>

#include "design/ceiling/ceiling_fits.h"
#include "design/ceiling/ceiling_pressure_drop.h"
#include "design/ceiling/ceiling_status.h"
#include "platform/core/numbers.h"

namespace mur5::ceiling {
namespace {

using platform::D;
using platform::F;

void AddRatio(CeilingResults& r, const ProjectState& s, CeilingSeries series, const char* path,
              float x) {
  float ratio = 0;
  if (Diffuser_tq(s, series, ratio, x) == kCeilingValueFound) r.ratios.push_back({path, x, ratio});
}

}  // namespace

platform::Result<CeilingResults> ComputeCeilingResults(const ProjectState& s, CeilingSeries series,
                                                       const lookup::TableSource& tables) {
  CeilingResults r;
  // Rounded to float before the subtraction: 22 °C gives 295, and supply air at 289 K a dtz of -6.
  const float room = F(D(s.Room_Temperature) + 273.0);
  r.dtz = F(D(s.Supply_TemperatureK) - room);
  r.h1 = F(D(s.Room_Height) - s.Room_OccupiedZoneHeight);
  const bool pairs = s.Diffuser_nl > 1;
  float v = 0;
  if (pairs) {
    const int status = Diffuser_Cooling_vH1(s, series, v);
    if (status == kCeilingValueFound) r.vH1 = v;
    // Under this status v carries the jet velocity w, not vH1, so the two must stay in separate
    // fields.
    if (status == kCeilingDecayOutside) r.vH1OutsideW = v;
  }
  const float wall = std::min(s.Diffuser_X1, s.Diffuser_X2);
  r.zonePath = F(D(wall) + r.h1);
  if (Diffuser_Cooling_vL(s, series, v, r.zonePath, r.h1) == kCeilingValueFound) r.vLZone = v;
  r.floorPath = F(D(wall) + s.Room_Height);
  if (Diffuser_Cooling_vL(s, series, v, r.floorPath, s.Room_Height) == kCeilingValueFound) {
    r.vLFloor = v;
  }
  if (pairs) AddRatio(r, s, series, "L=dl/2+H1", F(D(s.Diffuser_dl) / 2 + r.h1));
  // Strict, so a tie keeps X1. X1 = 4 and X2 = 3 with h1 = 1.2 give "L=X2+H1" at 4.2 m.
  const bool fromRight = s.Diffuser_X1 > s.Diffuser_X2;
  const float x = fromRight ? s.Diffuser_X2 : s.Diffuser_X1;
  AddRatio(r, s, series, fromRight ? "L=X2+H1" : "L=X1+H1", F(D(x) + r.h1));
  AddRatio(r, s, series, fromRight ? "L=X2+H" : "L=X1+H", F(D(x) + s.Room_Height));
  float dpt = 0;
  if (Diffuser_dpt(s, series, dpt) == kCeilingValueFound) r.dpt = dpt;
  DiffuserSound sound;
  auto status = Diffuser_Lp(s, series, sound, s.Diffuser_X1, s.Diffuser_X3,
                            s.Room_OccupiedZoneHeight, tables);
  if (!status) return std::unexpected(status.error());
  // A listener at the source still keeps the sound, since its power can be shown without a room
  // level.
  if (*status == kCeilingValueFound || *status == kCeilingListenerAtSource) r.sound = sound;
  if (*status == kCeilingSoundOutside) r.soundOutside = CeilingSoundOutsideLine(s, series);
  return r;
}

}  // namespace mur5::ceiling
