// Grille sound power on ramp tables worked out by hand: band i of row r holds
//   "pn_100%_supply" 40 + 2 r − i (rows at 1, 2, 3, 4, 6, 8, 10 m/s),
//   "pn_50%_supply"  50 + 2 r − i (1, 2, 3, 4, 6 m/s),
//   "pn_25%_supply"  60 + 2 r − i (1, 2, 3, 4 m/s),
//   "pn_E_supply"    30 + 4 r − i (12, 20, 30, 50, 80 Pa).
// A free area of 0.1 m² needs no area correction.
#include "design/grille/grille_sound_power.h"

#include <gtest/gtest.h>

#include "design/grille/grille_product_status.h"
#include "design/project/wording.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5::grille {
namespace grille_sound_power_test {
namespace {

using air_testing::RampTable;
using sound::BandValues;

constexpr float kUnwritten = -1;
constexpr BandValues kUnwrittenBands = {-1, -1, -1, -1, -1, -1, -1, -1};

// first, first − 1, ..., first − 7.
BandValues Falling(float first) {
  BandValues out{};
  for (int i = 0; i < sound::kBandCount; ++i) out[i] = first - static_cast<float>(i);
  return out;
}

void ExpectBands(const BandValues& actual, const BandValues& expected) {
  for (int i = 0; i < sound::kBandCount; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4) << i;
}

class GrilleSoundPowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    air_testing::WriteProductDatabase(
        m_dir.Path(), "PNlw",
        {RampTable("pn_100%_supply", 7, 8, 40, 2, -1), RampTable("pn_50%_supply", 5, 8, 50, 2, -1),
         RampTable("pn_25%_supply", 4, 8, 60, 2, -1), RampTable("pn_E_supply", 5, 8, 30, 4, -1)});
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  void WriteDrop(double dpt) {
    air_testing::WriteProductDatabase(m_dir.Path(), "PNdpt",
                                      {air_testing::ConstantTable("dpt_supply_E", 11, 9, dpt)});
  }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
};

TEST_F(GrilleSoundPowerTest, RegulatorsTAndFByOpening) {
  struct Case {
    int line;
    float u, veff;
    int status;
    float first;  // band 63 Hz when found; the others fall by 1 dB each
  } cases[] = {
      {__LINE__, 100, 6, 0, 48},                                 // row 4 alone
      {__LINE__, 100, 10, 0, 52},                                // the last row alone
      {__LINE__, 100, 7, 0, 49},                                 // halfway between 6 and 8 m/s
      {__LINE__, 75, 2, 0, 47},                                  // 42 + 25 · (52 − 42) · 0.02
      {__LINE__, 50, 4.5f, 0, 56.5f}, {__LINE__, 40, 1, 0, 54},  // 50 + 10 · (60 − 50) · 0.04
      {__LINE__, 25, 3, 0, 64},                                  // the 25 % spectrum itself
      {__LINE__, 75, 7, 1, 0},                                   // the 50 % table ends at 6 m/s
      {__LINE__, 40, 4.5f, 1, 0},                                // the 25 % table ends at 4 m/s
      {__LINE__, 100, 0.99f, 1, 0},   {__LINE__, 100, 10.5f, 1, 0},
      {__LINE__, 24, 2, 1, 0},  // openings no regulator offers
      {__LINE__, 101, 2, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s;
    BandValues lw = kUnwrittenBands;
    float lwa = kUnwritten;
    auto status = SupplyGrilleF_Lw(s, c.u, 0.1f, c.veff, lw, lwa);
    ASSERT_TRUE(status) << mur5::DescribeError(status.error());
    EXPECT_EQ(*status, c.status);
    if (c.status == kGrilleValueFound) {
      ExpectBands(lw, Falling(c.first));
    } else {
      EXPECT_EQ(lw, kUnwrittenBands);
      EXPECT_EQ(lwa, kUnwritten);
    }
  }
}

TEST_F(GrilleSoundPowerTest, RegulatorEByItsPressureDrop) {
  struct Case {
    int line;
    double dpt;  // every cell of "dpt_supply_E"
    float veff;
    int status;
    float first;
  } cases[] = {
      {__LINE__, 12, 3, 0, 30},   {__LINE__, 26, 3, 0, 36.4f},  // 34 + 0.6 · 4
      {__LINE__, 80, 3, 0, 46},                                 // the last row alone
      {__LINE__, 80.5, 3, 1, 0},  {__LINE__, 11.9, 3, 1, 0},
      {__LINE__, 26, 0.5f, 1, 0},  // the pressure drop's own status
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    WriteDrop(c.dpt);
    ProjectState s;
    BandValues lw = kUnwrittenBands;
    float lwa = kUnwritten;
    auto status = SupplyGrilleE_Lw(s, 100, 0.1f, c.veff, lw, lwa);
    ASSERT_TRUE(status) << mur5::DescribeError(status.error());
    EXPECT_EQ(*status, c.status);
    if (c.status == kGrilleValueFound) {
      ExpectBands(lw, Falling(c.first));
    } else {
      EXPECT_EQ(lw, kUnwrittenBands);
    }
  }
}

TEST_F(GrilleSoundPowerTest, AreaAndFanNoiseCorrectionsAndLwa) {
  struct Case {
    int line;
    float a0;
    float increase;
    float first;
    float lwa;
  } cases[] = {
      // 48 … 41 dB A-weighted: 10 · log10 Σ 10^(0.1 · (LW + A)).
      {__LINE__, 0.1f, 0, 48, 50.1351f},
      {__LINE__, 0.1f, 3, 51, 53.1351f},
      {__LINE__, 0.03f, 0, 48 - 5.6667f, 44.4684f},
      {__LINE__, 0.003f, 0, 35, 37.1351f},
      {__LINE__, 0.5f, 0, 54, 56.1351f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s;
    s.Criteria_SoundIncrease = c.increase;
    BandValues lw{};
    float lwa = 0;
    ASSERT_EQ(SupplyGrilleF_Lw(s, 100, c.a0, 6, lw, lwa), kGrilleValueFound);
    ExpectBands(lw, Falling(c.first));
    EXPECT_NEAR(lwa, c.lwa, 1e-3);
  }

  // Bands pushed below 0 are 0; LWA then counts 1 for each band whose A-weighted level is 0.
  ProjectState quiet;
  quiet.Criteria_SoundIncrease = -60;
  BandValues lw = kUnwrittenBands;
  float lwa = 0;
  ASSERT_EQ(SupplyGrilleF_Lw(quiet, 100, 0.1f, 6, lw, lwa), kGrilleValueFound);
  EXPECT_EQ(lw, BandValues{});
  EXPECT_NEAR(lwa, 9.3334f, 1e-3);  // 10 · log10(6 + 10^0.12 + 10^0.10)
}

// Between two rows a band is v(k) + (v(k+1) − v(k)) · (x − lo) / w, the difference times the
// offset first; between two tables X + (u' − u) · (Y − X) · step, left to right. At these keys
// the other orders give the next 32-bit value: 15.6675005 dB at 22.51 Pa between 5 dB (20 Pa)
// and 47.5 dB (30 Pa), 22.0739994 dB at 53 % between 53 dB (100 %) and 20.1 dB (50 %).
TEST_F(GrilleSoundPowerTest, TheWrittenOrderOfEachInterpolation) {
  air_testing::FixtureTable e = RampTable("pn_E_supply", 5, 8, 30, 4, -1);
  air_testing::FixtureTable at100 = RampTable("pn_100%_supply", 7, 8, 40, 2, -1);
  air_testing::FixtureTable at50 = RampTable("pn_50%_supply", 5, 8, 50, 2, -1);
  for (size_t band = 0; band < sound::kBandCount; ++band) {
    e.rows[1][band] = 5;
    e.rows[2][band] = 47.5;
    at100.rows[4][band] = 53;  // 6 m/s
    at50.rows[4][band] = 20.1;
  }
  air_testing::WriteProductDatabase(m_dir.Path(), "PNlw", {e, at100, at50});
  WriteDrop(static_cast<double>(22.51f));
  ProjectState s;
  BandValues lw{};
  float lwa = 0;
  ASSERT_EQ(SupplyGrilleE_Lw(s, 100, 0.1f, 3, lw, lwa), kGrilleValueFound);
  for (float band : lw) EXPECT_EQ(band, 15.6675014f);
  ASSERT_EQ(SupplyGrilleF_Lw(s, 53, 0.1f, 6, lw, lwa), kGrilleValueFound);
  for (float band : lw) EXPECT_EQ(band, 22.0740013f);
}

TEST(FreeAreaCorrectionTest, PiecewiseLinearInTheArea) {
  struct Case {
    int line;
    float a0;
    float dl;
  } cases[] = {
      {__LINE__, 0.003f, -13}, {__LINE__, 0.005f, -13},   {__LINE__, 0.0075f, -11.5f},
      {__LINE__, 0.01f, -10},  {__LINE__, 0.015f, -8.5f}, {__LINE__, 0.03f, -5.6667f},
      {__LINE__, 0.1f, 0},     {__LINE__, 0.3f, 4.5f},    {__LINE__, 0.4f, 6},
      {__LINE__, 0.5f, 6},     {__LINE__, 0, -13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_NEAR(FreeAreaCorrection(c.a0), c.dl, 1e-4);
  }
}

TEST_F(GrilleSoundPowerTest, AShortTableIsNoDataAndAMissingOneAnError) {
  air_testing::WriteProductDatabase(
      m_dir.Path(), "PNlw",
      {RampTable("pn_100%_supply", 7, 7, 40, 2, -1), RampTable("pn_50%_supply", 4, 8, 50, 2, -1)});
  ProjectState s;
  BandValues lw = kUnwrittenBands;
  float lwa = kUnwritten;
  EXPECT_EQ(SupplyGrilleF_Lw(s, 50, 0.1f, 5, lw, lwa), kGrilleNoData);   // row 4 missing
  EXPECT_EQ(SupplyGrilleF_Lw(s, 100, 0.1f, 2, lw, lwa), kGrilleNoData);  // no 8000 Hz band
  EXPECT_EQ(lw, kUnwrittenBands);

  auto missing = SupplyGrilleF_Lw(s, 40, 0.1f, 2, lw, lwa);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().code, platform::ErrorCode::TableMissing);
  EXPECT_EQ(missing.error().file, m_dir.File("PNlw.sqlite"));
  EXPECT_EQ(missing.error().table, "pn_25%_supply");
}

}  // namespace
}  // namespace grille_sound_power_test
}  // namespace mur5::grille
