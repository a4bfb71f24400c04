// The cold jets' results move with the design as the air does: vH1 makes no step of more than
// half the outlet velocity within a millimetre of mounting height (the results text names no
// case of its own on either side), and no velocity the text shows falls by more than half when
// the flow rises by 2 %. Checked on the designs where each once failed and over random designs
// the tab takes, with the outlet from just inside the zone to a metre above its edge and walls
// as near as the duct allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "design/project/random_designs.h"
#include "design/round_slot/round_slot_checks.h"
#include "design/round_slot/round_slot_outlet.h"
#include "design/round_slot/round_slot_results.h"

namespace mur5::round_slot {
namespace round_slot_continuity_test {
namespace {

// What the results show of the cold jets: each jet's status and velocities.
struct Shown {
  std::vector<RoundSlotJetVelocities> jets;
  float outlet = 0;  // v0, m/s

  bool SameCases(const Shown& other) const {
    if (jets.size() != other.jets.size()) return false;
    for (size_t i = 0; i < jets.size(); ++i) {
      if (jets[i].status != other.jets[i].status) return false;
    }
    return true;
  }
};

Shown ShownOf(const ProjectState& s) {
  Shown shown;
  const RoundSlotDischarge discharge = s.DuctDiffuser_Mode == 2   ? RoundSlotDischarge::TwoSides
                                       : s.DuctDiffuser_Mode == 3 ? RoundSlotDischarge::Opposite
                                                                  : RoundSlotDischarge::OneSide;
  RoundSlotOutlet o;
  if (RoundSlotOutletOf(s, discharge, o) == kRoundSlotFound) shown.outlet = o.v0;
  if (const auto cooling = RoundSlotCoolingJetsOf(s)) {
    shown.jets.push_back(cooling->first);
    if (cooling->second) shown.jets.push_back(*cooling->second);
  }
  return shown;
}

// The largest change of a jet's vH1 between two results of the same cases.
float ZoneChange(const Shown& a, const Shown& b, size_t& jet) {
  float most = 0;
  for (size_t i = 0; i < a.jets.size(); ++i) {
    const float d = std::fabs(a.jets[i].vH1 - b.jets[i].vH1);
    if (d > most) {
      most = d;
      jet = i;
    }
  }
  return most;
}

struct Step {
  double low = 0, high = 0;
  size_t jet = 0;
  float before = 0, after = 0;
};

// Mounting heights from `from` to `to` in steps of `stride`: an interval over which a jet's vH1
// changes by more than half the outlet velocity is halved, keeping the half with the larger
// change, down to 1 mm; a change still that large there is a step. An interval whose results
// change their cases (a status) is no step.
std::optional<Step> MountStep(ProjectState s, double from, double to, double stride = 0.1) {
  auto at = [&](double h) {
    s.DuctDiffuser_MountHeight = static_cast<float>(h);
    return ShownOf(s);
  };
  auto large = [](float change, const Shown& a) { return change > 0.5f * a.outlet; };
  Shown previous = at(from);
  for (double h = from + stride; h <= to + 1e-9; h += stride) {
    const Shown next = at(h);
    size_t jet = 0;
    if (previous.SameCases(next) && large(ZoneChange(previous, next, jet), previous)) {
      double lo = h - stride, hi = h;
      Shown a = previous, b = next;
      bool same = true;
      while (hi - lo > 0.001 && same) {
        const double mid = 0.5 * (lo + hi);
        const Shown m = at(mid);
        same = a.SameCases(m) && m.SameCases(b);
        size_t j1 = 0, j2 = 0;
        if (ZoneChange(a, m, j1) >= ZoneChange(m, b, j2)) {
          hi = mid;
          b = m;
        } else {
          lo = mid;
          a = m;
        }
      }
      if (same && large(ZoneChange(a, b, jet), a)) {
        return Step{lo, hi, jet, a.jets[jet].vH1, b.jets[jet].vH1};
      }
    }
    previous = next;
  }
  return std::nullopt;
}

// A velocity the text shows (0.1 m/s or more) that falls below half when the flow rises by 2 %,
// both results of the same cases: as "jet j vH1|vH2 before → after".
std::optional<std::string> FlowFall(ProjectState s) {
  const Shown a = ShownOf(s);
  s.DuctDiffuser_FlowPerMetre = static_cast<float>(1.02 * s.DuctDiffuser_FlowPerMetre);
  const Shown b = ShownOf(s);
  if (!a.SameCases(b)) return std::nullopt;
  for (size_t i = 0; i < a.jets.size(); ++i) {
    const float before[] = {a.jets[i].vH1, a.jets[i].vH2};
    const float after[] = {b.jets[i].vH1, b.jets[i].vH2};
    for (int k = 0; k < 2; ++k) {
      if (before[k] >= 0.1f && after[k] < 0.5f * before[k]) {
        return (testing::Message()
                << "jet " << i << " vH" << k + 1 << " " << before[k] << " → " << after[k])
            .GetString();
      }
    }
  }
  return std::nullopt;
}

struct Entered {
  float L, W, H, zone, room, supplyK, va;
  int size, mode;
  float flow, length, diameter;
  int nl, nb;
  float dl, db, x1, x2, x3, x4, mount;
};

ProjectState DesignOf(const Entered& e) {
  ProjectState s;
  random_designs::StoreRoom({e.L, e.W, e.H, e.zone, e.room, e.supplyK, e.va}, s);
  s.DuctDiffuser_SizeIndex = e.size;
  s.DuctDiffuser_Mode = e.mode;
  s.DuctDiffuser_FlowPerMetre = e.flow;
  s.DuctDiffuser_Length = e.length;
  s.DuctDiffuser_Diameter = e.diameter;
  s.DuctDiffuser_nl = e.nl;
  s.DuctDiffuser_nb = e.nb;
  s.DuctDiffuser_dl = e.dl;
  s.DuctDiffuser_db = e.db;
  s.DuctDiffuser_X1 = e.x1;
  s.DuctDiffuser_X2 = e.x2;
  s.DuctDiffuser_X3 = e.x3;
  s.DuctDiffuser_X4 = e.x4;
  s.DuctDiffuser_MountHeight = e.mount;
  s.Air_Flow = e.flow * e.length * static_cast<float>(e.nl * e.nb);
  return s;
}

// RTB-13/1 blowing to opposite sides, 0.256 m from the left wall, its outlet 5 mm above the
// zone: the jet crosses the edge 3 cm out at 26 m/s and meets the wall 4 cm inside the zone.
// Mounted 0.2423 m over the edge, where the wall layer's start coordinate zw + D rose above it,
// vH1 became the layer held at the 8.1 m/s it meets the wall with, though the jet is in the
// zone before that; the layer is read only for a jet that meets the wall at or above the edge.
const Entered kNearWall = {10.712f, 23.063f, 4.099f,   1.859f, 19.22f, 291.14f, 0.333f,
                           0,       3,       264.211f, 2.979f, 0.475f, 4,       1,
                           2.038f,  0.969f,  0.256f,   4.342f, 7.747f, 12.337f, 2.1012f};

// RTB-13/6 blowing to two sides from four ducts 6.264 m apart, 6.09 m up: the inner jet slows
// below the allowed 0.403 m/s long before the half-way line, which it meets at 1.13 m, below
// the 1.289 m zone. Its vH1 was the last velocity above the zone of the march down to the
// allowed velocity, 0.402 m/s, where that march stopped; at 2 % more flow the jet meets the
// line above the zone and its layer gives 0.176 m/s.
const Entered kStoppedPass = {24.986f, 56.390f, 7.467f,  1.289f, 25.27f,  294.74f, 0.403f,
                              5,       2,       62.962f, 5.123f, 0.349f,  4,       2,
                              6.264f,  2.912f,  2.424f,  3.770f, 21.852f, 21.380f, 6.090f};

TEST(RoundSlotContinuity, ZoneVelocityMakesNoStepWithTheMountingHeight) {
  const ProjectState s = DesignOf(kNearWall);
  ASSERT_FALSE(RoundSlotResultsCheck(s));
  // Both sides of the old step, 0.1 mm apart.
  ProjectState below = s, above = s;
  above.DuctDiffuser_MountHeight = 2.1013f;
  const Shown a = ShownOf(below), b = ShownOf(above);
  ASSERT_TRUE(a.SameCases(b));
  size_t jet = 0;
  EXPECT_LT(ZoneChange(a, b, jet), 0.1f * a.outlet) << "jet " << jet;
  // And on the way up to where the jet meets the wall above the zone.
  if (const auto step = MountStep(s, 2.0, 2.4, 0.005)) {
    ADD_FAILURE() << "jet " << step->jet << ": " << step->before << " at " << step->low << " m, "
                  << step->after << " at " << step->high << " m";
  }
}

TEST(RoundSlotContinuity, AJetSlowerThanAllowedBeforeTheZoneIsReadAtItsCrossing) {
  ProjectState s = DesignOf(kStoppedPass);
  ASSERT_FALSE(RoundSlotResultsCheck(s));
  const Shown first = ShownOf(s);
  ASSERT_EQ(first.jets.size(), 2u);
  ASSERT_EQ(first.jets[1].status, kRoundSlotFound);
  // The march down to the allowed velocity ends above the zone: the jet reaches the zone
  // slower than that, but faster than the 0.1 m/s it still has at the half-way line.
  EXPECT_LT(first.jets[1].vH1, s.Room_AllowedVelocity);
  EXPECT_GE(first.jets[1].vH1, 0.1f);
  // Up to 20 % more flow in steps of 2 %: the layer slows as the meeting point rises, never by
  // half at one step.
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(testing::Message() << "flow " << s.DuctDiffuser_FlowPerMetre);
    const auto fall = FlowFall(s);
    EXPECT_FALSE(fall) << *fall;
    s.DuctDiffuser_FlowPerMetre = static_cast<float>(1.02 * s.DuctDiffuser_FlowPerMetre);
  }
}

// Designs the tab takes in one cooling mode, drawn where the jets' cases meet: the outlet from
// just inside the zone to a metre above it, the wall or the next duct from just past the duct
// on, flows over the tab's range.
class Designs : random_designs::Draws {
 public:
  ProjectState Next(int mode) {
    ProjectState s;
    random_designs::DrawRoom(*this, s,
                             {.minSide = 2, .maxSide = 40, .minHeight = 3, .maxHeight = 8});
    s.Room_OccupiedZoneHeight = Uniform(1.2, 2.6);
    s.Room_AllowedVelocity = Uniform(0.1, 0.5);
    random_designs::DrawSupply(*this, s, false);
    s.DuctDiffuser_Mode = mode;
    int size = Pick(0, 13);
    if (mode == 2 && size % 2 == 0) ++size;
    s.DuctDiffuser_SizeIndex = size;
    // 5.5 to 150 l/s·m and slot row (outlets of 0.6 to 16 m/s), even on a logarithmic scale.
    s.DuctDiffuser_FlowPerMetre =
        static_cast<float>(5.5 * (size + 1) * std::exp(Uniform(0, std::log(150 / 5.5))));
    s.DuctDiffuser_Diameter = Uniform(0.5, 0.9);
    const double radius = 0.5 * s.DuctDiffuser_Diameter;
    s.DuctDiffuser_Length = Uniform(1, 5);
    s.DuctDiffuser_nl = mode <= 1 ? 1 : Pick(1, 4);
    const bool near = Pick(0, 1) == 1;
    s.DuctDiffuser_dl = near ? Uniform(2 * radius + 0.05, 2 * radius + 3) : Uniform(3, 10);
    s.DuctDiffuser_X1 = near ? Uniform(radius + 0.02, radius + 1.5)
                             : Uniform(1, std::max(1.0, s.Room_Length / 2.0));
    s.DuctDiffuser_X2 = static_cast<float>(s.Room_Length - s.DuctDiffuser_X1 -
                                           (s.DuctDiffuser_nl - 1.0) * s.DuctDiffuser_dl);
    s.DuctDiffuser_nb = 1;
    s.DuctDiffuser_X3 =
        Uniform(0.1, std::max(0.1, static_cast<double>(s.Room_Width - s.DuctDiffuser_Length)));
    s.DuctDiffuser_X4 = s.Room_Width - s.DuctDiffuser_X3 - s.DuctDiffuser_Length;
    s.DuctDiffuser_db = 1;
    s.DuctDiffuser_MountHeight = static_cast<float>(Lowest(s) + Uniform(0, 1.2));
    s.Air_Flow =
        s.DuctDiffuser_FlowPerMetre * s.DuctDiffuser_Length * static_cast<float>(s.DuctDiffuser_nl);
    return s;
  }

  // The lowest mounting height of the sweep: the outlet 0.2 m inside the zone, or the tab's
  // 2 m.
  static double Lowest(const ProjectState& s) {
    return std::max(2.0, s.Room_OccupiedZoneHeight + 0.5 * s.DuctDiffuser_Diameter - 0.2);
  }
};

TEST(RoundSlotContinuity, RandomDesignsOfEveryCoolingMode) {
  Designs designs;
  for (int mode = 0; mode <= 3; ++mode) {
    int legal = 0;
    for (int n = 0; legal < 200 && n < 5000; ++n) {
      const ProjectState s = designs.Next(mode);
      if (RoundSlotResultsCheck(s)) continue;
      ++legal;
      SCOPED_TRACE(testing::Message()
                   << "mode " << mode << ", design " << n << ": size " << s.DuctDiffuser_SizeIndex
                   << ", " << s.DuctDiffuser_FlowPerMetre << " l/s·m, zone "
                   << s.Room_OccupiedZoneHeight << ", D " << s.DuctDiffuser_Diameter << ", X1 "
                   << s.DuctDiffuser_X1 << ", dl " << s.DuctDiffuser_dl << ", nl "
                   << s.DuctDiffuser_nl << ", L " << s.Room_Length << ", va "
                   << s.Room_AllowedVelocity << ", supply " << s.Supply_TemperatureK << " K, room "
                   << s.Room_Temperature << " °C, mounted " << s.DuctDiffuser_MountHeight);
      const auto fall = FlowFall(s);
      EXPECT_FALSE(fall) << *fall;
      const double lowest = Designs::Lowest(s);
      const double highest = std::min<double>(s.Room_Height, lowest + 1.0);
      if (const auto step = MountStep(s, lowest, highest)) {
        ADD_FAILURE() << "jet " << step->jet << ": vH1 " << step->before << " at " << step->low
                      << " m, " << step->after << " at " << step->high << " m, v0 "
                      << ShownOf(s).outlet;
      }
    }
    EXPECT_EQ(legal, 200) << "mode " << mode;
  }
}

}  // namespace
}  // namespace round_slot_continuity_test
}  // namespace mur5::round_slot
