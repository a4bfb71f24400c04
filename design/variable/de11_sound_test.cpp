// Pressure drop and sound on fixtures worked out by hand:
//   UB11dpt kind 7 of 125, 160, 200, 800: cell (r, c) = 10 + 10 r + c, so dpt = 10 + 10 ·
//        (flow position) + (angle position); 250 has three rows only;
//   UB11lp 125: kind 8 cell (r, c) = 40 + r + 0.5 c, kind 9 cell (r, b) = −10 + r + 2 b;
//        160: kind 8 as 125, kind 9 one row only.
#include "design/variable/de11_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/sound/octave_bands.h"
#include "design/sound/sound_rating.h"
#include "design/variable/variable_status.h"
#include "design/variable/variable_test_fixture.h"
#include "platform/core/program_wording.h"

namespace mur5::variable {
namespace de11_sound_test {
namespace {

using air_testing::RampTable;
using sound::BandValues;

class De11SoundTest : public VariableTablesTest {
 protected:
  void SetUp() override {
    VariableTablesTest::SetUp();
    air_testing::WriteProductDatabase(
        m_dir.Path(), "UB11dpt",
        {RampTable("UB11125_7", 6, 7, 10, 10, 1), RampTable("UB11160_7", 9, 7, 10, 10, 1),
         RampTable("UB11200_7", 10, 7, 10, 10, 1), RampTable("UB11800_7", 11, 7, 10, 10, 1),
         RampTable("UB11250_7", 3, 7, 10, 10, 1)});
    air_testing::WriteProductDatabase(
        m_dir.Path(), "UB11lp",
        {RampTable("UB11125_8", 6, 7, 40, 1, 0.5), RampTable("UB11125_9", 5, 8, -10, 1, 2),
         RampTable("UB11160_8", 9, 7, 40, 1, 0.5), RampTable("UB11160_9", 1, 8, -10, 1, 2)});
  }
};

ProjectState Design(int size, float flow, float angle) {
  ProjectState s;
  s.VarDiffuser_SizeIndex = size;
  s.VarDiffuser_FlowPerDiffuser = flow;
  s.VarDiffuser_BladeAngle = angle;
  s.Room_Length = 10;
  s.Room_Width = 6;
  s.Room_Height = 3;
  s.Criteria_ReverberationTime = 1;
  s.VarDiffuser_X1 = 2;
  s.VarDiffuser_X3 = 3;
  s.VarDiffuser_nl = 1;
  s.VarDiffuser_nb = 1;
  return s;
}

TEST_F(De11SoundTest, PressureDropInTheAngleThenInTheFlow) {
  struct Case {
    int line;
    int size;
    float flow;
    float angle;
    int status;
    float dpt;
  };
  const Case cases[] = {
      // 90 … 110 l/s with weight 0.25, 40 … 45° with weight 0.4.
      {__LINE__, 1, 95, 42, kVarFound, 10 + 52.5f + 2.4f},
      // The last knot closes the last band (weight 1); 90° the last angle band.
      {__LINE__, 0, 90, 90, kVarFound, 10 + 50 + 6},
      // 190 l/s: band 190 … 210 with weight 0, the same as 170 … 190 with weight 1.
      {__LINE__, 2, 190, 30, kVarFound, 10 + 80},
      {__LINE__, 8, 500, 60, kVarFound, 10 + 5},
      {__LINE__, 0, 95, 40, kSoundFlowOutside, kUnwritten},
      {__LINE__, 0, 19, 40, kSoundFlowOutside, kUnwritten},
      {__LINE__, 0, 50, 29, kSoundAngleOutside, kUnwritten},
      {__LINE__, 0, 50, 91, kSoundAngleOutside, kUnwritten},
      {__LINE__, 3, 200, 40, kVarNoData, kUnwritten},  // row 5 of three
      {__LINE__, 9, 200, 40, kVarUnknownSize, kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float dpt = kUnwritten;
    auto status = Diffuser_dpt(Design(c.size, c.flow, c.angle), dpt);
    ASSERT_TRUE(status) << platform::NeutralErrorText(status.error());
    EXPECT_EQ(*status, c.status);
    EXPECT_NEAR(dpt, c.dpt, 1e-4);
  }
  float dpt = kUnwritten;
  auto missing = Diffuser_dpt(Design(6, 500, 40), dpt);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().table, "UB11500_7");
}

// The room level by hand: per source and band LW + 10 · log10(Q / (4 π d²) + 4 T / (0.163 V)).
BandValues ExpectedRoomLevel(const BandValues& lw, const std::vector<double>& distances) {
  // Ceiling directivity at f · √0.01227 (6.98, 13.9, 27.7, 55.4, 111, 222, 443, 886).
  constexpr double kQ[] = {2.0, 2.0, 2.0, 2.3, 2.6, 3.0, 3.5, 3.7};
  const double reverberant = 4 * 1.0 / (0.163 * 10 * 6 * 3);
  BandValues lp{};
  for (int b = 0; b < sound::kBandCount; ++b) {
    double sum = 0;
    for (double d : distances) {
      const double level = lw[b] + 10 * std::log10(kQ[b] / (4 * 3.1415927 * d * d) + reverberant);
      if (level > 0) sum += std::pow(10, 0.1 * level);
    }
    lp[b] = sum > 1 ? static_cast<float>(10 * std::log10(sum)) : 0;
  }
  return lp;
}

TEST_F(De11SoundTest, SoundPowerAndRoomLevelOfThePlacement) {
  struct Case {
    int line;
    int nl;
    float increase;
    std::vector<double> distances;
  };
  const Case cases[] = {
      {__LINE__, 1, 0, {1.8}},                             // below the one diffuser
      {__LINE__, 2, 3, {1.8, std::sqrt(16 + 1.8 * 1.8)}},  // and one 4 m along
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Design(0, 30, 30);
    s.VarDiffuser_nl = c.nl;
    s.VarDiffuser_dl = 4;
    s.Criteria_SoundIncrease = c.increase;
    BandValues lw{}, lp{};
    float lwa = kUnwritten, lpa = kUnwritten;
    int nr = -1;
    auto status = Diffuser_Lp(s, lw, lwa, lp, lpa, nr, 2, 3, 1.2f);
    ASSERT_TRUE(status) << platform::NeutralErrorText(status.error());
    ASSERT_EQ(*status, kVarFound);
    // Lb: 30 l/s on row 1, 30° on field 0: 41 dB. veff = 2.445 m/s: rows 0 and 1 with weight
    // 0.7225, C(b) = −10 + 0.7225 + 2 b.
    BandValues expected{};
    double energy = 0;
    for (int b = 0; b < sound::kBandCount; ++b) {
      expected[b] = 31.7225f + 2.0f * static_cast<float>(b) + c.increase;
      EXPECT_NEAR(lw[b], expected[b], 1e-3) << b;
      energy += std::pow(10, 0.1 * std::max(0.0, expected[b] + sound::kAWeighting[b]));
    }
    EXPECT_NEAR(lwa, 10 * std::log10(energy), 1e-3);
    const BandValues room = ExpectedRoomLevel(expected, c.distances);
    for (int b = 0; b < sound::kBandCount; ++b) EXPECT_NEAR(lp[b], room[b], 2e-3) << b;
    EXPECT_NEAR(lpa, sound::AWeightedLevel(room), 2e-3);
    int expectedNr = 0;
    ASSERT_TRUE(sound::NoiseRating(room, expectedNr));
    EXPECT_EQ(nr, expectedNr);
  }
}

TEST_F(De11SoundTest, SoundStatusesWriteNothing) {
  struct Case {
    int line;
    ProjectState design;
    float z;  // listener height
    int status;
  };
  const Case cases[] = {
      {__LINE__, Design(0, 95, 30), 1.2f, kSoundFlowOutside},
      {__LINE__, Design(8, 500, 30), 1.2f, kSoundVelocityOutside},  // 0.995 m/s
      {__LINE__, Design(0, 30, 91), 1.2f, kSoundAngleOutside},
      {__LINE__, Design(1, 50, 30), 1.2f, kVarNoData},  // corrections of one row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    BandValues lw{}, lp{};
    lw.fill(kUnwritten);
    lp.fill(kUnwritten);
    float lwa = kUnwritten, lpa = kUnwritten;
    int nr = -1;
    auto status = Diffuser_Lp(c.design, lw, lwa, lp, lpa, nr, 2, 3, c.z);
    ASSERT_TRUE(status) << platform::NeutralErrorText(status.error());
    EXPECT_EQ(*status, c.status);
    EXPECT_EQ(lw[0], kUnwritten);
    EXPECT_EQ(lp[7], kUnwritten);
    EXPECT_EQ(lwa, kUnwritten);
    EXPECT_EQ(lpa, kUnwritten);
    EXPECT_EQ(nr, -1);
  }
}

// The listener at the diffuser, or 0.3 m below it: the power alone, no room level (and no NR
// search at all).
TEST_F(De11SoundTest, AListenerAtTheDiffuserGetsThePowerOnly) {
  for (float z : {3.0f, 2.7f}) {
    SCOPED_TRACE(z);
    BandValues lw{}, lp{};
    lp.fill(kUnwritten);
    float lwa = kUnwritten, lpa = kUnwritten;
    int nr = -1;
    auto status = Diffuser_Lp(Design(0, 30, 30), lw, lwa, lp, lpa, nr, 2, 3, z);
    ASSERT_TRUE(status) << platform::NeutralErrorText(status.error());
    EXPECT_EQ(*status, kVarListenerAtSource);
    EXPECT_GT(lwa, 0);
    EXPECT_EQ(lp[7], kUnwritten);
    EXPECT_EQ(lpa, kUnwritten);
    EXPECT_EQ(nr, -1);
  }
}

TEST_F(De11SoundTest, SilentBandsGiveTheFloorValues) {
  ProjectState s = Design(0, 30, 30);
  s.Criteria_SoundIncrease = -100;  // every LW(b) below 0, taken as 0
  BandValues lw{}, lp{};
  float lwa = 0, lpa = -1;
  int nr = 0;
  ASSERT_EQ(Diffuser_Lp(s, lw, lwa, lp, lpa, nr, 2, 3, 1.2f), kVarFound);
  for (float band : lw) EXPECT_EQ(band, 0);
  // Only 2000 and 4000 Hz lie above 0 dB once A-weighted (+1.2, +1.0 dB); the six others add
  // 1 each to the power sum and nothing to the room sum.
  const double weighted = std::pow(10, 0.12) + std::pow(10, 0.1);
  EXPECT_NEAR(lwa, 10 * std::log10(6 + weighted), 1e-4);  // 9.33 dB(A)
  for (float band : lp) EXPECT_EQ(band, 0);
  EXPECT_NEAR(lpa, 10 * std::log10(weighted), 1e-4);  // 4.11 dB(A)
  EXPECT_EQ(nr, 8);  // the first N whose 8000 Hz curve −8 + 1.03 N lies above 0
}

}  // namespace
}  // namespace de11_sound_test
}  // namespace mur5::variable
