// The sound of the round slot diffusers, worked by hand from the base levels, size
// corrections and band offsets, and the room level of a few source grids.
#include "design/round_slot/round_slot_sound.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/round_slot/round_slot_status.h"
#include "design/sound/ceiling_directivity.h"

namespace mur5::round_slot {
namespace round_slot_sound_test {
namespace {

// One RTB-13/1 at 22 l/s·m (LWA0 = 26 dB) on a duct 3 m up, 2 m from the left wall and 1 m
// from the side wall of a 10 × 6 × 4 m room, T = 1 s.
ProjectState Design(int size = 0, float flow = 22) {
  ProjectState s;
  s.Room_Length = 10;
  s.Room_Width = 6;
  s.Room_Height = 4;
  s.Criteria_ReverberationTime = 1;
  s.DuctDiffuser_SizeIndex = size;
  s.DuctDiffuser_FlowPerMetre = flow;
  s.DuctDiffuser_MountHeight = 3;
  s.DuctDiffuser_X1 = 2;
  s.DuctDiffuser_X3 = 1;
  s.DuctDiffuser_dl = 4;
  s.DuctDiffuser_db = 2;
  s.DuctDiffuser_nl = 1;
  s.DuctDiffuser_nb = 1;
  return s;
}

TEST(RoundSlotSound, BaseLevelBetweenItsKnots) {
  struct Case {
    int line;
    float qr;
    double lwa0;
  } cases[] = {
      {__LINE__, 5.5f, 2},    {__LINE__, 8.25f, 6.5},   {__LINE__, 11, 11},
      {__LINE__, 24.75f, 29}, {__LINE__, 52.25f, 47.5}, {__LINE__, 55, 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_NEAR(RoundSlotBaseSoundPower(c.qr), c.lwa0, 1e-5);
  }
}

TEST(RoundSlotSound, PowerBySizeAndFlowPerSlotRow) {
  struct Case {
    int line;
    int size;
    float flow;
    float increase;
    int status;
    sound::BandValues lw;
  } cases[] = {
      // 26 dB + the offsets, the two top bands below 0 taken as 0.
      {__LINE__, 0, 22, 0, kRoundSlotFound, {31, 30, 33, 21, 13, 5, 0, 0}},
      // RTB-13/14 at 14 · 22 l/s·m: the same 22 l/s·m per row and 11.5 dB more.
      {__LINE__, 13, 308, 0, kRoundSlotFound, {42.5f, 41.5f, 44.5f, 32.5f, 24.5f, 16.5f, 6.5f, 0}},
      // The design's sound increase adds to every band.
      {__LINE__, 0, 22, 3, kRoundSlotFound, {34, 33, 36, 24, 16, 8, 0, 0}},
      {__LINE__, 0, 55, 0, kRoundSlotFound, {54, 53, 56, 44, 36, 28, 18, 7}},
      {__LINE__, 0, 55.01f, 0, kRoundSlotOutside, {}},
      {__LINE__, 1, 10.9f, 0, kRoundSlotOutside, {}},  // 5.45 l/s·m per row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Design(c.size, c.flow);
    s.Criteria_SoundIncrease = c.increase;
    sound::BandValues lw{}, lp{};
    float lwa = 9, lpa = 9;
    int nr = 9;
    ASSERT_EQ(Diffuser_Lp(s, lw, lwa, lp, lpa, nr, 5, 3, 1.8f), c.status);
    for (size_t b = 0; b < lw.size(); ++b) EXPECT_NEAR(lw[b], c.lw[b], 1e-4) << b;
    if (c.status != kRoundSlotFound) {
      EXPECT_EQ(lwa + lpa + static_cast<float>(nr), 0);
      continue;
    }
    // LWA: every band's A-weighted level, at least 0, summed as energies.
    const double weights[] = {-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1};
    double sum = 0;
    for (size_t b = 0; b < lw.size(); ++b)
      sum += std::pow(10, 0.1 * std::fmax(0, lw[b] + weights[b]));
    EXPECT_NEAR(lwa, 10 * std::log10(sum), 1e-3);
  }
}

TEST(RoundSlotSound, RoomLevelFromEveryDiffuserOfThePlacement) {
  // The 1000 Hz band 2 m below one diffuser: Q = 2.5 at 1000 · √0.00736 = 85.8, the room
  // term 4 · 1 / (0.163 · 240).
  ProjectState s = Design();
  sound::BandValues lw{}, lp{};
  float lwa = 0, lpa = 0;
  int nr = 0;
  ASSERT_EQ(Diffuser_Lp(s, lw, lwa, lp, lpa, nr, 2, 1, 1), kRoundSlotFound);
  const double one = 13 + 10 * std::log10(2.5 / (4 * M_PI * 4) + 4 / (0.163 * 240));
  EXPECT_NEAR(lp[4], one, 1e-3);
  EXPECT_GT(lpa, 0);
  EXPECT_GT(nr, 0);
  // Four diffusers (two ducts 4 m apart, two along each 2 m apart) at the same distance from a
  // listener in their middle: four times the energy of one.
  s.DuctDiffuser_nl = 2;
  s.DuctDiffuser_nb = 2;
  sound::BandValues lp4{};
  ASSERT_EQ(Diffuser_Lp(s, lw, lwa, lp4, lpa, nr, 4, 2, 3 - std::sqrt(4.0f - 1)), kRoundSlotFound);
  const double r2 = 4 + 1 + 3;  // 2² + 1² + (√3)²
  EXPECT_NEAR(lp4[4], 13 + 10 * std::log10(4 * (2.5 / (4 * M_PI * r2) + 4 / (0.163 * 240))), 1e-3);
}

TEST(RoundSlotSound, QuietBandsAndAListenerAtADiffuser) {
  // 40 dB less sound: every band 0 at the source and below 0 at the listener; NR is then the
  // first rating whose 8000 Hz curve, 1.03 N − 8, lies above 0. LpA counts the A-weighted
  // levels above 0 of the empty bands, those of 2000 and 4000 Hz: 10 · log10(10^0.12 + 10^0.1).
  ProjectState s = Design();
  s.Criteria_SoundIncrease = -40;
  sound::BandValues lw{}, lp{};
  float lwa = 0, lpa = 9;
  int nr = 0;
  ASSERT_EQ(Diffuser_Lp(s, lw, lwa, lp, lpa, nr, 8, 5, 1.8f), kRoundSlotFound);
  EXPECT_EQ(lp, sound::BandValues{});
  EXPECT_NEAR(lpa, 10 * std::log10(std::pow(10, 0.12) + std::pow(10, 0.1)), 1e-4);
  EXPECT_EQ(nr, 8);
  // A listener at the first diffuser (the duct mounted at the height of the occupied zone), or
  // 0.3 m below it, has no level the point-source law can give: the power alone is handed out.
  for (float z : {3.0f, 2.7f}) {
    SCOPED_TRACE(z);
    s = Design();
    nr = 9;
    lwa = 0;
    EXPECT_EQ(Diffuser_Lp(s, lw, lwa, lp, lpa, nr, 2, 1, z), kRoundSlotListenerAtSource);
    EXPECT_EQ(nr, 0);
    EXPECT_GT(lwa, 0);
  }
  // A room without volume.
  s.Room_Width = 0;
  EXPECT_EQ(Diffuser_Lp(s, lw, lwa, lp, lpa, nr, 5, 3, 1.8f), kRoundSlotNoLevel);
}

}  // namespace
}  // namespace round_slot_sound_test
}  // namespace mur5::round_slot
