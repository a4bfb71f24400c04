#include "design/slot/slot_results.h"

#include "design/slot/slot_bodies.h"
#include "design/slot/slot_heating.h"
#include "design/slot/slot_sound.h"
#include "design/slot/slot_decay.h"
#include "design/slot/slot_status.h"
#include "design/slot/slot_tables.h"
#include "design/slot/slot_types.h"
#include "design/slot/slot_velocity.h"
#include "design/slot/slot_wall_cooling_drawing.h"
#include "platform/core/numbers.h"

namespace mur5::slot {
namespace {

using platform::D;
using platform::F;

using PathVelocity = platform::Result<int> (*)(const ProjectState&, float&, float, float,
                                               const lookup::TableSource&);

class Readings {
 public:
  Readings(const ProjectState& s, SlotResults& r, const lookup::TableSource& tables)
      : m_s(s), m_r(r), m_tables(tables) {}

  // The velocity after the drop y and the path x; left out unless its routine finds it.
  platform::Result<void> Velocity(PathVelocity routine, SlotVelocityPlace place, float x, float y) {
    float v = 0;
    auto status = routine(m_s, v, x, y, m_tables);
    if (!status) return std::unexpected(status.error());
    if (*status == kSlotFound) m_r.readings.push_back(SlotVelocity{place, x, v});
    return {};
  }

  // The product table's temperature ratio after the path x, dtL = ratio · dtz.
  platform::Result<void> Ratio(SlotRatioPath path, float x) {
    float q = 0;
    auto status = Diffuser_TQ(m_s, q, x, m_tables);
    if (!status) return std::unexpected(status.error());
    if (*status == kSlotFound) {
      m_r.readings.push_back(SlotRatio{path, x, q, F(D(q) * m_r.dtz)});
    }
    return {};
  }

  // Modes 0, 1, 2: between the diffusers when there are several, and at one wall (mode 0 the
  // farther one and only with a single diffuser, modes 1 and 2 the nearer one).
  platform::Result<void> Ceiling() {
    const int mode = m_s.SlotDiffuser_Mode;
    const bool pairs = m_s.SlotDiffuser_nl > 1;
    const bool wall = mode != kSlotCoolOneSide || !pairs;
    const bool x1 = mode == kSlotCoolOneSide ? m_s.SlotDiffuser_X1 >= m_s.SlotDiffuser_X2
                                             : m_s.SlotDiffuser_X1 < m_s.SlotDiffuser_X2;
    const float X = x1 ? m_s.SlotDiffuser_X1 : m_s.SlotDiffuser_X2;
    const bool opposite = mode == kSlotCoolOpposite;
    if (pairs) {
      float v = 0;
      auto status = opposite ? Diffuser_Coolalt3_vH1(m_s, v, m_tables)
                             : Diffuser_Cooling_vH1(m_s, v, m_tables);
      if (!status) return std::unexpected(status.error());
      if (*status == kSlotFound) {
        m_r.readings.push_back(SlotVelocity{SlotVelocityPlace::BetweenDiffusers, m_r.h1, v});
      }
      if (*status == kSlotMeetingOutside) {
        const DecayFamily family = opposite ? OppositeDecayFamily(m_s.SlotDiffuser_Type)
                                            : MeetingDecayFamily(m_s.SlotDiffuser_Type);
        m_r.readings.push_back(SlotMeetingOutside{m_r.h1, v,
                                                  static_cast<float>(family.curves.front().level),
                                                  static_cast<float>(family.curves.back().level)});
      }
    }
    const PathVelocity routine = opposite ? &Diffuser_Coolalt_vL : &Diffuser_Cooling_vL;
    if (wall) {
      if (auto done =
              WallVelocities(routine, SlotVelocityPlace::WallZone, SlotVelocityPlace::WallFloor, X);
          !done) {
        return done;
      }
    }
    if (pairs) {
      if (auto done = Ratio(SlotRatioPath::HalfSpacing, F(D(m_s.SlotDiffuser_dl) * 0.5 + m_r.h1));
          !done) {
        return done;
      }
    }
    if (!wall) return {};
    return WallRatios(x1 ? SlotRatioPath::X1Zone : SlotRatioPath::X2Zone,
                      x1 ? SlotRatioPath::X1Floor : SlotRatioPath::X2Floor, X);
  }

  // Mode 8: both walls' velocities, the temperatures of the left wall only. The VE-15 has no
  // jet data for the shares of this mode: one line says so in place of the four velocities.
  platform::Result<void> Unequal() {
    using enum SlotVelocityPlace;
    if (m_s.SlotDiffuser_Type == kSlotSeriesVE15) {
      m_r.readings.push_back(SlotMissing{SlotMissingReadings::UnequalWallVelocities});
      return WallRatios(SlotRatioPath::X1Zone, SlotRatioPath::X1Floor, m_s.SlotDiffuser_X1);
    }
    auto done =
        WallVelocities(&Diffuser_CoolLeft_vL, LeftWallZone, LeftWallFloor, m_s.SlotDiffuser_X1);
    if (done) {
      done = WallVelocities(&Diffuser_CoolRight_vL, RightWallZone, RightWallFloor,
                            m_s.SlotDiffuser_X2);
    }
    if (!done) return done;
    return WallRatios(SlotRatioPath::X1Zone, SlotRatioPath::X1Floor, m_s.SlotDiffuser_X1);
  }

  // Mode 3: the free jet where it reaches the depth of the occupied zone (nothing when it passes
  // the room length first), or the attached jet at the far wall, at the zone and at the floor.
  // The ratio is the jet's own, so that supply air at room temperature still shows it.
  platform::Result<void> Wall() {
    if (IsFreeSlotWallJet(m_s)) {
      float v = 0, dtL = 0, L = 0, b = 0;
      if (Diffuser_Wall_vH1(m_s, v, dtL, L, b) != kSlotFound) return {};
      // Mounted at or below the occupied zone, the walk finds no point within it and writes
      // nothing: there is no path to show a velocity or a ratio at (the ratio would be ∞).
      if (!(L > 0)) return {};
      m_r.readings.push_back(SlotVelocity{SlotVelocityPlace::WallJetDepth, m_r.h1, v});
      m_r.readings.push_back(SlotRatio{SlotRatioPath::WallJet, L, WallRatio(b, L, false), dtL});
      return {};
    }
    const float far = m_s.Room_Length;
    const std::pair<SlotVelocityPlace, float> drops[] = {
        {SlotVelocityPlace::WallZone, m_r.h1}, {SlotVelocityPlace::WallFloor, m_s.Room_Height}};
    for (const auto& [place, y] : drops) {
      const float x = F(D(far) + y);
      float v = 0, dtL = 0, b = 0;
      auto status = Diffuser_Wall_vL(m_s, v, dtL, b, x, y, m_tables);
      if (!status) return std::unexpected(status.error());
      if (*status != kSlotFound) continue;
      m_r.readings.push_back(SlotVelocity{place, x, v});
      m_r.readings.push_back(SlotRatio{SlotRatioPath::WallJet, x, WallRatio(b, x, true), dtL});
    }
    return {};
  }

 private:
  platform::Result<void> WallVelocities(PathVelocity routine, SlotVelocityPlace zone,
                                        SlotVelocityPlace floor, float X) {
    auto done = Velocity(routine, zone, F(D(X) + m_r.h1), m_r.h1);
    if (!done) return done;
    return Velocity(routine, floor, F(D(X) + m_s.Room_Height), m_s.Room_Height);
  }

  platform::Result<void> WallRatios(SlotRatioPath zone, SlotRatioPath floor, float X) {
    auto done = Ratio(zone, F(D(X) + m_r.h1));
    if (!done) return done;
    return Ratio(floor, F(D(X) + m_s.Room_Height));
  }

  // The ratio of the wall jet of slot width b (as its routine gave it) after the path L.
  static float WallRatio(float b, float L, bool attached) {
    return F(SlotWallTemperatureRatio(b, L, attached));
  }

  const ProjectState& m_s;
  SlotResults& m_r;
  const lookup::TableSource& m_tables;
};

std::optional<SlotThrow> HeatingThrow(const ProjectState& s) {
  using Routine = int (*)(const ProjectState&, float&, float&);
  Routine routine = nullptr;
  switch (s.SlotDiffuser_Mode) {
    case kSlotHeatVertical:
      routine = &Diffuser_HeatingVertical_h1;
      break;
    case kSlotHeatTwoSides:
      routine = &Diffuser_Heating2Sided_h1;
      break;
    case kSlotHeatOpposite:
      routine = &Diffuser_HeatingInclined_h1;
      break;
    case kSlotHeatWall:
      routine = &Diffuser_HeatingWallJet_h1;
      break;
    default:
      return std::nullopt;
  }
  SlotThrow t;
  if (routine(s, t.h1, t.h1max) != kSlotFound) return std::nullopt;
  return t;
}

}  // namespace

platform::Result<SlotResults> ComputeSlotResults(const ProjectState& s,
                                                 const lookup::TableSource& tables) {
  SlotResults r;
  const float room = F(D(s.Room_Temperature) + 273.0);
  r.dtz = F(D(s.Supply_TemperatureK) - room);
  r.h1 = F(D(s.Room_Height) - s.Room_OccupiedZoneHeight);

  Readings readings(s, r, tables);
  platform::Result<void> read;
  switch (s.SlotDiffuser_Mode) {
    case kSlotCoolOneSide:
    case kSlotCoolTwoSides:
    case kSlotCoolOpposite:
      read = readings.Ceiling();
      break;
    case kSlotCoolWall:
      read = readings.Wall();
      break;
    case kSlotCoolUnequal:
      read = readings.Unequal();
      break;
    default:
      r.heating = HeatingThrow(s);
      break;
  }
  if (!read) return std::unexpected(read.error());

  float dpt = 0;
  auto drop = Diffuser_dpt(s, dpt, tables);
  if (!drop) return std::unexpected(drop.error());
  if (*drop == kSlotFound) r.dpt = dpt;

  SlotSound level;
  auto heard = Diffuser_Lp(s, level.lw, level.lwa, level.room.lp, level.room.lpa, level.room.nr,
                           s.SlotDiffuser_X1, s.SlotDiffuser_X3, s.Room_OccupiedZoneHeight, tables);
  if (!heard) return std::unexpected(heard.error());
  level.listenerAtSource = *heard == kSlotListenerAtSource;
  if (*heard == kSlotFound || level.listenerAtSource) r.sound = level;
  r.soundFlowOutside = *heard == kSlotFlowOutside;
  return r;
}

}  // namespace mur5::slot
