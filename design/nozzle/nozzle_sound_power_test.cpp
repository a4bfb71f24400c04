// Sound power of one nozzle. The fixture holds cell (r, k) = 40 + 4 · r − 2 · k dB, so a band
// value at the row position p (a row, or a row plus the fraction of its band) is
// 40 + 4 · p − 2 · k plus the sound increase. The outlet area is 0.01 m², so veff = flow / 10.
// Row positions are worked out by hand from the flow and velocity grids of the nozzle series.
#include "design/nozzle/nozzle_sound_power.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "design/nozzle/nozzle_data_status.h"
#include "design/project/wording.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5::nozzle {
namespace nozzle_sound_power_test {
namespace {

using air_testing::ConstantTable;
using air_testing::FixtureTable;
using air_testing::RampTable;
using sound::BandValues;
using sound::kBandCount;

constexpr BandValues kUnwrittenBands = {-1, -1, -1, -1, -1, -1, -1, -1};

struct Spectrum {
  int status = -1;
  BandValues lw = kUnwrittenBands;
  float lwa = -1;
};

class NozzleSoundPowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    Write(RampTable("GY4_lw", 8, 8, 40, 4, -2));
    m_state.Nozzle_OutletArea = 0.01f;
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  void Write(const FixtureTable& table) {
    air_testing::WriteProductDatabase(m_dir.Path(), "GY4lw", {table});
  }
  Spectrum Axial(int type, int size, float flow) {
    m_state.Nozzle_Type = type;
    m_state.Nozzle_SizeIndex = size;
    m_state.Nozzle_FlowPerNozzle = flow;
    Spectrum out;
    auto status = Nozzle_Axial_Lw(m_state, out.lw, out.lwa);
    EXPECT_TRUE(status) << mur5::DescribeError(status.error());
    out.status = status.value_or(-1);
    return out;
  }
  Spectrum Branch(int duct, float veff) {
    m_state.Nozzle_DuctVelocityClass = duct;
    m_state.Nozzle_FlowPerNozzle = veff * 10;
    Spectrum out;
    auto status = Nozzle_Branch_Lw(m_state, out.lw, out.lwa);
    EXPECT_TRUE(status) << mur5::DescribeError(status.error());
    out.status = status.value_or(-1);
    return out;
  }
  static void ExpectRowPosition(const Spectrum& got, double p, double increase) {
    ASSERT_EQ(got.status, kNozzleValueFound);
    for (int k = 0; k < kBandCount; ++k) {
      EXPECT_NEAR(got.lw[k], 40 + 4 * p - 2 * k + increase, 1e-4) << k;
    }
  }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  ProjectState m_state;
};

TEST_F(NozzleSoundPowerTest, AxialRowFromTheFlowOnTheGridOfTypeAndSize) {
  struct Case {
    int line;
    int type, size;
    float flow;  // l/s
    double p;    // row position
  } cases[] = {
      {__LINE__, 0, 0, 44, 0},        // ZU-4 80: lowest grid value
      {__LINE__, 0, 0, 139, 6},       // its highest: row 6, the last of ZU-4
      {__LINE__, 0, 2, 267.5f, 5.5},  // ZU-4 125: halfway from 245 to 290 l/s
      {__LINE__, 0, 4, 250, 1},       // ZU-4 220: a grid hit inside
      {__LINE__, 1, 6, 820, 7},       // RO-5 400: row 7
      {__LINE__, 1, 0, 21.5f, 0.5},   // RO-5 100: halfway from 20 to 23 l/s
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ExpectRowPosition(Axial(c.type, c.size, c.flow), c.p, 0);
  }
}

TEST_F(NozzleSoundPowerTest, BranchRowFromTheOutletVelocityOnTheGridOfTheDuctClass) {
  struct Case {
    int line;
    int duct;
    float veff;  // m/s
    double p;
  } cases[] = {
      {__LINE__, 0, 8.0f, 1},  {__LINE__, 0, 23.0f, 7},     // highest of class 0
      {__LINE__, 3, 12.0f, 4},                              // vk = 5 m/s
      {__LINE__, 5, 21.0f, 7}, {__LINE__, 2, 11.45f, 3.5},  // halfway from 10.5 to 12.4 m/s
      {__LINE__, 0, 6.3f, 0},  // 6.3 is no binary value: a hair inside row 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ExpectRowPosition(Branch(c.duct, c.veff), c.p, 0);
  }
}

// Between two rows a band is a + (b − a) · (q − G) / w, the difference times the offset first:
// RO-5 100 at 21.75 l/s between rows of 1 and 51.2 dB (20 and 23 l/s) gives 30.2833328 dB, where
// the weight 1.75 / 3 taken first would give the next 32-bit value, 30.2833347 dB.
TEST_F(NozzleSoundPowerTest, BetweenRowsTheDifferenceIsScaledBeforeTheDivision) {
  Write(RampTable("GY4_lw", 8, 8, 1, 50.2, 0));
  const Spectrum got = Axial(1, 0, 21.75f);
  ASSERT_EQ(got.status, kNozzleValueFound);
  for (int k = 0; k < kBandCount; ++k) EXPECT_EQ(got.lw[k], 30.2833328f) << k;
}

TEST_F(NozzleSoundPowerTest, OutsideTheGridOrTheTablesGivesStatus1WithoutOpeningTheTable) {
  std::filesystem::remove(m_dir.File("GY4lw.sqlite"));
  struct Case {
    int line;
    bool axial;
    int typeOrDuct, size;
    float key;  // flow (axial) or veff (branch)
  } cases[] = {
      {__LINE__, true, 0, 0, 43.9f},   // just below ZU-4 80
      {__LINE__, true, 0, 0, 139.1f},  // just above: no ZU-4 flow reaches row 7
      {__LINE__, true, 0, 5, 100},     // ZU-4 has five sizes
      {__LINE__, true, 1, 7, 100},     // RO-5 seven
      {__LINE__, true, 1, -1, 30},
      {__LINE__, true, 2, 0, 30},  // types from an edited file
      {__LINE__, true, -1, 0, 30},
      {__LINE__, false, 0, 0, 23.01f},  // just above class 0
      {__LINE__, false, 0, 0, 6.29f},
      {__LINE__, false, 5, 0, 5.6f},  // the 32-bit 5.6 lies just below the lowest 5.6 m/s
      {__LINE__, false, 6, 0, 10},    // classes from an edited file
      {__LINE__, false, -1, 0, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Spectrum got = c.axial ? Axial(c.typeOrDuct, c.size, c.key) : Branch(c.typeOrDuct, c.key);
    EXPECT_EQ(got.status, kNozzleOutOfRange);
    EXPECT_EQ(got.lw, kUnwrittenBands);
    EXPECT_EQ(got.lwa, -1);
  }
  m_state.Nozzle_OutletArea = 0;  // no outlet of a type or size outside the tables
  Spectrum got = Branch(0, 10);
  EXPECT_EQ(got.status, kNozzleOutOfRange);
  EXPECT_EQ(got.lw, kUnwrittenBands);
}

TEST_F(NozzleSoundPowerTest, SoundIncreaseRaisesEveryBandAndTheLwaFollows) {
  m_state.Criteria_SoundIncrease = 3;
  ExpectRowPosition(Axial(1, 0, 21.5f), 0.5, 3);

  // Every band 47 dB plus 3 dB, so 50 dB: LWA = 50 + 10 · log10 of the sum of 10^(0.1 · a)
  // over the eight A-weighting corrections a.
  Write(ConstantTable("GY4_lw", 8, 8, 47));
  Spectrum loud = Branch(3, 12);
  ASSERT_EQ(loud.status, kNozzleValueFound);
  EXPECT_NEAR(loud.lwa, 56.987f, 1e-3);

  // Every band at −5 dB stays negative; each A-weighted band counts as 0 dB and adds 1.
  Write(ConstantTable("GY4_lw", 8, 8, 0));
  m_state.Criteria_SoundIncrease = -5;
  Spectrum quiet = Branch(3, 12);
  ASSERT_EQ(quiet.status, kNozzleValueFound);
  EXPECT_EQ(quiet.lw, (BandValues{-5, -5, -5, -5, -5, -5, -5, -5}));
  EXPECT_NEAR(quiet.lwa, 9.0309f, 1e-4);
}

TEST_F(NozzleSoundPowerTest, EmptyCellReadsAsZeroAndAShortTableAsNoData) {
  FixtureTable table = RampTable("GY4_lw", 8, 8, 40, 4, -2);
  table.rows[1][2] = std::nullopt;
  Write(table);
  Spectrum hit = Branch(0, 8.0f);
  ASSERT_EQ(hit.status, kNozzleValueFound);
  EXPECT_EQ(hit.lw[2], 0);
  EXPECT_NEAR(hit.lw[3], 38, 1e-4);

  Write(RampTable("GY4_lw", 7, 8, 40, 4, -2));            // no row 7
  EXPECT_EQ(Axial(0, 0, 139).status, kNozzleValueFound);  // ZU-4 never needs it
  Spectrum last = Axial(1, 6, 820);
  EXPECT_EQ(last.status, kNozzleNoData);
  EXPECT_EQ(last.lw, kUnwrittenBands);
  Write(RampTable("GY4_lw", 8, 7, 40, 4, -2));  // no 8000 Hz field
  EXPECT_EQ(Axial(1, 6, 820).status, kNozzleNoData);
}

TEST_F(NozzleSoundPowerTest, MissingDatabaseIsTheErrorNamingItsFileAndTable) {
  std::filesystem::remove(m_dir.File("GY4lw.sqlite"));
  m_state.Nozzle_FlowPerNozzle = 100;  // ZU-4 80: inside its grid
  BandValues lw = kUnwrittenBands;
  float lwa = -1;
  auto missing = Nozzle_Axial_Lw(m_state, lw, lwa);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().code, platform::ErrorCode::DatabaseNotFound);
  EXPECT_EQ(missing.error().file, m_dir.File("GY4lw.sqlite"));
  EXPECT_EQ(missing.error().table, "GY4_lw");
  EXPECT_EQ(lw, kUnwrittenBands);
}

}  // namespace
}  // namespace nozzle_sound_power_test
}  // namespace mur5::nozzle
