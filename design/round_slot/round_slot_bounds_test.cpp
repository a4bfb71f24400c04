// Plain physical bounds over random ordinary designs that the tab's own check lets through
// (rooms 2 to 60 m, supply within 10 K of the room, flows inside the sound data): no jet is
// faster in the room than where it leaves the duct, a jet with a floor velocity has one at the
// zone's edge (a warm jet at least as fast), a warm jet goes no deeper than it can
// come to rest, and the room level is no louder than the diffusers radiate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "design/project/random_designs.h"
#include "design/round_slot/round_slot_checks.h"
#include "design/round_slot/round_slot_outlet.h"
#include "design/round_slot/round_slot_results.h"
#include "design/round_slot/round_slot_sound.h"
#include "design/round_slot/round_slot_types.h"

namespace mur5::round_slot {
namespace round_slot_bounds_test {
namespace {

class Designs : random_designs::Draws {
 public:
  ProjectState Next() {
    ProjectState s;
    random_designs::DrawRoom(*this, s, {.maxHeight = 8});
    s.DuctDiffuser_Mode = Pick(0, 4);
    const bool heating = s.DuctDiffuser_Mode == kRoundSlotHeatingMode;
    random_designs::DrawSupply(*this, s, heating);
    int size = Pick(0, 13);
    if (s.DuctDiffuser_Mode == 2 && size % 2 == 0) ++size;  // the tab's odd sizes
    s.DuctDiffuser_SizeIndex = size;
    // Within the sound data: 5.5 … 55 l/s per metre and slot row.
    s.DuctDiffuser_FlowPerMetre = Uniform(5.5, 55) * static_cast<float>(size + 1);
    s.DuctDiffuser_Diameter = Uniform(0.15, 0.9);
    s.DuctDiffuser_Length = Uniform(1, 5);
    s.DuctDiffuser_MountHeight =
        Uniform(2, std::max(2.0, s.Room_Height - 0.5 * s.DuctDiffuser_Diameter));
    s.DuctDiffuser_nl = s.DuctDiffuser_Mode <= 1 ? 1 : Pick(1, 3);
    s.DuctDiffuser_dl = Uniform(s.DuctDiffuser_Diameter + 1.0, 10);
    s.DuctDiffuser_X1 = Uniform(0.3, s.Room_Length / 2);
    s.DuctDiffuser_X2 = static_cast<float>(s.Room_Length - s.DuctDiffuser_X1 -
                                           (s.DuctDiffuser_nl - 1.0) * s.DuctDiffuser_dl);
    // One diffuser on the duct, placed by its centre as the count edit places it.
    s.DuctDiffuser_nb = 1;
    const double half = 0.5 * s.DuctDiffuser_Length + 0.1;
    s.DuctDiffuser_X3 = Uniform(half, std::max(half, s.Room_Width - half));
    s.DuctDiffuser_X4 = s.Room_Width - s.DuctDiffuser_X3;
    s.DuctDiffuser_db = 1;
    return s;
  }
};

RoundSlotDischarge DischargeOf(int mode) {
  switch (mode) {
    case 2:
      return RoundSlotDischarge::TwoSides;
    case 3:
      return RoundSlotDischarge::Opposite;
    case 4:
      return RoundSlotDischarge::Heating;
    default:
      return RoundSlotDischarge::OneSide;
  }
}

TEST(RoundSlotBounds, RandomDesignsStayWithinPhysicalBounds) {
  Designs designs;
  int legal = 0, jets = 0, throws = 0, levels = 0;
  for (int n = 0; n < 3000; ++n) {
    const ProjectState s = designs.Next();
    if (RoundSlotResultsCheck(s)) continue;
    ++legal;
    SCOPED_TRACE(testing::Message() << "design " << n << ", mode " << s.DuctDiffuser_Mode
                                    << ", size " << s.DuctDiffuser_SizeIndex);
    RoundSlotOutlet o;
    ASSERT_EQ(RoundSlotOutletOf(s, DischargeOf(s.DuctDiffuser_Mode), o), kRoundSlotFound);
    if (const auto cooling = RoundSlotCoolingJetsOf(s)) {
      for (const auto& jet : {std::optional(cooling->first), cooling->second}) {
        if (!jet) continue;
        ++jets;
        EXPECT_GE(jet->vH1, 0);
        EXPECT_GE(jet->vH2, 0);
        EXPECT_LE(jet->vH1, o.v0);
        EXPECT_LE(jet->vH2, o.v0);
        // A jet that reaches the floor crossed the zone's edge on its way there; a warm one
        // slows on its way down.
        if (jet->vH2 >= 0.1f) {
          EXPECT_GE(jet->vH1, 0.1f);
        }
        if (o.Ar > 0) {
          EXPECT_GE(jet->vH1, jet->vH2);
        }
      }
    }
    if (const auto heating = RoundSlotHeatingThrowOf(s)) {
      ++throws;
      EXPECT_GE(heating->h1, 0);
      EXPECT_LE(heating->h1, heating->h1max);
    }
    sound::BandValues lw{}, lp{};
    float lwa = 0, lpa = 0;
    int nr = 0;
    if (Diffuser_Lp(s, lw, lwa, lp, lpa, nr, s.DuctDiffuser_X1, s.DuctDiffuser_X3,
                    s.Room_OccupiedZoneHeight) == kRoundSlotFound) {
      ++levels;
      const double diffusers = static_cast<double>(s.DuctDiffuser_nl) * s.DuctDiffuser_nb;
      EXPECT_LE(lpa, random_designs::LoudestRoomLevel(lwa, diffusers));
    }
  }
  // The generator keeps to designs the tab takes, of every kind.
  EXPECT_GT(legal, 1500);
  EXPECT_GT(jets, 800);
  EXPECT_GT(throws, 150);
  EXPECT_GT(levels, 800);
}

// A row moved partly out of the room (a wall distance below 0 with the distances still adding
// up, or the row reckoned from one wall ending past the other): the check lets no such design
// through. (The tab's "Вычислить" goes through the check.)
TEST(RoundSlotBounds, NoDesignTheCheckTakesHasADuctOutsideTheRoom) {
  Designs designs;
  random_designs::Draws moves;
  int moved = 0;
  for (int n = 0; n < 2000; ++n) {
    ProjectState s = designs.Next();
    if (RoundSlotResultsCheck(s)) continue;
    const int x = random_designs::MoveOutOfRoom(moves, s.DuctDiffuser_X1, s.DuctDiffuser_X2,
                                                s.DuctDiffuser_X3, s.DuctDiffuser_X4);
    ++moved;
    SCOPED_TRACE(testing::Message()
                 << "design " << n << ", move " << x << ": " << s.DuctDiffuser_X1 << " "
                 << s.DuctDiffuser_X2 << " " << s.DuctDiffuser_X3 << " " << s.DuctDiffuser_X4);
    EXPECT_TRUE(RoundSlotResultsCheck(s));
  }
  EXPECT_GT(moved, 500);
}

}  // namespace
}  // namespace round_slot_bounds_test
}  // namespace mur5::round_slot
