// Variable diffuser look-ups on ramp tables worked out by hand:
//   UB11mind: cell (r, c) = 1 + r + 0.1 c (distance, m);
//   UB11nx:   cell (k, w) = 30 + 2 k + w (blade angle, °);
//   HM8vh1:   stage 1 of 600 cell (r, c) = 0.5 + 0.5 r + 0.1 c, of 425 all 5.2;
//   stage 2 of every
//             size cell (r, c) = 0.1 + 0.1 r + 0.01 c; stage 1 of 775 empty at
//             (0, 0).
#include "design/variable/var_diffuser_lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5::variable {
namespace var_diffuser_lookup_test {
namespace {

// No cell of these ramp tables is negative, so a result still at -1 shows that the look-up wrote
// nothing to its out-parameter.
constexpr float kUnwritten = -1;

// Each test gets its own temporary folder as the program folder. The tests pass no table source,
// so the look-ups use their default one, which must find the databases written here.
class VarDiffuserLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old folder has to be read before it is replaced. It is process-wide state, and TearDown
    // puts it back so that later tests do not look into this fixture's folder.
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    WriteDistances(16, -1);
    WriteAngles(21);
    WriteVelocities();
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  // The last three arguments of RampTable are the first cell, the step per row and the step per
  // column. A test may call this again to replace the table that SetUp wrote; a negative
  // `emptyRow` leaves every cell filled.
  void WriteDistances(int rows, int emptyRow) {
    air_testing::FixtureTable t = air_testing::RampTable("UB11mind", rows, 9, 1, 1, 0.1);
    // Only column 0 loses its value, so the gap is seen by size index 0 alone.
    if (emptyRow >= 0) t.rows[static_cast<size_t>(emptyRow)][0] = std::nullopt;
    air_testing::WriteProductDatabase(m_dir.Path(), "UB11mind", {t});
  }
  void WriteAngles(int rows) {
    air_testing::WriteProductDatabase(m_dir.Path(), "UB11nx",
                                      {air_testing::RampTable("UB11nx", rows, 5, 30, 2, 1)});
  }

  // The row counts follow the flow grids of the sizes (6, 7, 7 and 8) for stage 1 and the five
  // heights for stage 2; all tables have nine columns.
  void WriteVelocities() {
    using air_testing::RampTable;
    air_testing::FixtureTable empty775 = RampTable("HM8775_10", 7, 9, 1, 0.5, 0.1);
    // Cell (0, 0) of this size belongs to 300 l/s and 2.0 m, the point that the no-data case asks
    // for.
    empty775.rows[0][0] = std::nullopt;
    air_testing::WriteProductDatabase(
        m_dir.Path(), "HM8vh1",
        {air_testing::ConstantTable("HM8425_10", 6, 9, 5.2),
         RampTable("HM8600_10", 7, 9, 0.5, 0.5, 0.1), empty775,
         RampTable("HM81050_10", 8, 9, 1, 0.5, 0.1), RampTable("HM8425_11", 5, 9, 0.1, 0.1, 0.01),
         RampTable("HM8600_11", 5, 9, 0.1, 0.1, 0.01), RampTable("HM8775_11", 5, 9, 0.1, 0.1, 0.01),
         RampTable("HM81050_11", 5, 9, 0.1, 0.1, 0.01)});
  }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
};

// Sets the two fields that the outlet velocity is computed from; the rest of the project keeps its
// defaults.
ProjectState DistanceState(int size, float flow) {
  ProjectState s;
  s.VarDiffuser_SizeIndex = size;
  s.VarDiffuser_FlowPerDiffuser = flow;
  return s;
}

TEST_F(VarDiffuserLookupTest, MinimumDistanceInterpolatesInTheOutletVelocity) {
  struct Case {
    int line;
    int size;
    float flow;  // l/s
    int status;
    float distance;
  };
  const Case cases[] = {
      // 10 / 0.01227 × 0.001 = 0.815 m/s: rows 1 and 2 (0.7, 0.9) with weight
      // 0.575, column 0.
      {__LINE__, 0, 10.0f, kVarLookupFound, 2.0f + 0.57498f},
      // 0.12566 m² at 314.15 l/s: 2.5 m/s, row 6 exactly (weight 0 for row 7),
      // column 5.
      {__LINE__, 5, 314.15f, kVarLookupFound, 7.5f},
      // 9.5 m/s: rows 14 and 15, weight 0.5.
      {__LINE__, 1, 191.045f, kVarLookupFound, 15.6f},
      // Exactly 0.5 m/s reads the first row; exactly 10 m/s lies outside.
      {__LINE__, 0, 6.135f, kVarLookupFound, 1.0f},
      {__LINE__, 0, 122.7f, kVarLookupOutside, kUnwritten},
      {__LINE__, 0, 5.0f, kVarLookupOutside, kUnwritten},  // 0.41 m/s
      {__LINE__, 0, 0.0f, kVarLookupOutside, kUnwritten},
      {__LINE__, 0, 130.0f, kVarLookupOutside, kUnwritten},  // 10.6 m/s
      {__LINE__, 9, 100.0f, kVarLookupOutside, kUnwritten},  // no such size
      {__LINE__, -1, 100.0f, kVarLookupOutside, kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float distance = kUnwritten;
    auto status = Diffuser_MinimumDistance(DistanceState(c.size, c.flow), distance);
    // A key outside the grid is a status inside a successful result, not an error, so this holds
    // for the rejected cases too.
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, c.status);
    // For the rejected cases the expected distance is kUnwritten, so this line also proves that
    // the out-parameter was left alone.
    EXPECT_NEAR(distance, c.distance, 2e-3);
  }
}

TEST_F(VarDiffuserLookupTest, MinimumDistanceReadsAnEmptyCellAsZero) {
  // At 10 l/s size 0 needs rows 1 and 2. Row 1 is now empty, while row 2 still holds 1 + 2 = 3.
  WriteDistances(16, 1);
  float distance = kUnwritten;
  ASSERT_EQ(Diffuser_MinimumDistance(DistanceState(0, 10.0f), distance), kVarLookupFound);
  EXPECT_NEAR(distance, 3.0f * 0.57498f, 1e-3);  // 0 + (3 − 0) · 0.575
}

TEST_F(VarDiffuserLookupTest, ShortTablesAndMissingDatabasesDeliverNothing) {
  // Two rows reach only 0.7 m/s, but size 5 at 314.15 l/s flows out at 2.5 m/s and needs row 6.
  WriteDistances(2, -1);
  WriteAngles(10);
  float distance = kUnwritten;
  EXPECT_EQ(Diffuser_MinimumDistance(DistanceState(5, 314.15f), distance), kVarLookupShortTable);
  EXPECT_EQ(distance, kUnwritten);

  ProjectState s;
  // 301 K is 28 °C, which is row (28 − 20) / 0.5 = 16, beyond the ten rows written above.
  s.Supply_TemperatureK = 301;
  float angle = kUnwritten;
  EXPECT_EQ(Diffuser_AngleBlades(s, angle), kVarLookupShortTable);
  EXPECT_EQ(angle, kUnwritten);

  // From here on the folder holds no databases, so the outcome changes from a short-table status
  // to an error. TearDown restores the folder, so nothing needs undoing here.
  platform::SetProgramFolder(m_dir.Path() + "none/");
  auto missing = Diffuser_AngleBlades(s, angle);
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().code, platform::ErrorCode::DatabaseNotFound);
  EXPECT_EQ(missing.error().file, m_dir.Path() + "none/UB11nx.sqlite");
  EXPECT_EQ(missing.error().table, "UB11nx");
  EXPECT_FALSE(Diffuser_MinimumDistance(DistanceState(0, 10.0f), distance).has_value());
  EXPECT_EQ(angle, kUnwritten);
}

TEST_F(VarDiffuserLookupTest, PlacementVelocityInTwoStages) {
  struct Case {
    int line;
    int size;
    float flow;                         // l/s
    float spacingLength, spacingWidth;  // m
    float mount, occupied;              // m
    int attached;
    int status;
    float vH1;
  };
  // 600 at 450 l/s, spacings 4.5 and 3.2: rows 2, 3 (weight 0.5), columns 2, 3
  // (weight 0.4): d = 0.5 + 1.25 + 0.24 = 1.99, stage-2 columns 2, 3 with
  // weight 0.98.
  constexpr float kAtH2 = 0.1f + 0.1f + 0.01f * 2.98f;
  // The first two cases swap the spacings: 3.2 m is the smaller one both times, so without the
  // attached jet they would give the same velocity. H1 is 3.8 − 1.8 = 2 m, row 1, and the result
  // is 0.2 + 0.0298 = 0.2298 m/s.
  const Case cases[] = {
      {__LINE__, 1, 450, 4.5f, 3.2f, 3.8f, 1.8f, 0, kVarLookupFound, kAtH2},
      {__LINE__, 1, 450, 3.2f, 4.5f, 3.8f, 1.8f, 1, kVarLookupFound, kAtH2 * 1.417f},
      // H1 = 0.7 m counts as 1 m: row 0.
      {__LINE__, 1, 450, 4.5f, 3.2f, 2.5f, 1.8f, 0, kVarLookupFound, kAtH2 - 0.1f},
      // A stage-1 value of 5.2 counts as 4.5: the last column.
      {__LINE__, 0, 250, 3.0f, 3.0f, 3.8f, 1.8f, 0, kVarLookupFound, 0.28f},
      {__LINE__, 2, 250, 3.0f, 3.0f, 3.8f, 1.8f, 0, kVarPlacementFlowOutside, kUnwritten},
      {__LINE__, 1, 850, 3.0f, 3.0f, 3.8f, 1.8f, 0, kVarPlacementFlowOutside, kUnwritten},
      {__LINE__, 4, 450, 3.0f, 3.0f, 3.8f, 1.8f, 0, kVarPlacementFlowOutside, kUnwritten},
      {__LINE__, -1, 450, 3.0f, 3.0f, 3.8f, 1.8f, 0, kVarPlacementFlowOutside, kUnwritten},
      {__LINE__, 1, 450, 1.9f, 5.0f, 3.8f, 1.8f, 0, kVarPlacementSpacingOutside, kUnwritten},
      {__LINE__, 1, 450, 8.5f, 9.0f, 3.8f, 1.8f, 0, kVarPlacementSpacingOutside, kUnwritten},
      {__LINE__, 2, 300, 2.0f, 2.0f, 3.8f, 1.8f, 0, kVarPlacementNoData, kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s;
    s.VarDiffuser_Type = 2;
    s.VarDiffuser_SizeIndex = c.size;
    s.VarDiffuser_FlowPerDiffuser = c.flow;
    // The look-up uses these two heights only through their difference H1, so 2.5 and 1.8 give 0.7
    // m, which is raised to the grid's first height.
    s.VarDiffuser_MountHeight = c.mount;
    s.Room_OccupiedZoneHeight = c.occupied;
    s.VarDiffuser_AttachedJet = c.attached;
    float vH1 = kUnwritten;
    auto status = Diffuser_Placement_vH1(s, vH1, c.spacingLength, c.spacingWidth);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, c.status);
    // One column step of stage 2 is 0.01, so this tolerance still notices an interpolation that is
    // off by about a hundredth of a column.
    EXPECT_NEAR(vH1, c.vH1, 1e-4);
  }
}

TEST_F(VarDiffuserLookupTest, AngleBladesFollowsTheThermostatAboveTheInitialAngle) {
  struct Case {
    int line;
    float supplyK;
    int washers;
    float initial;
    int status;
    float angle;
  };
  // The expected angles also pin the kelvin offset at 273. With 299.2 K the key is 26.2 °C and the
  // angle 54 + 0.4 · 2 = 54.8; an offset of 273.15 would give 26.05 °C and 54.2, far outside the
  // tolerance.
  const Case cases[] = {
      // 18 °C with 2 washers counts as 22.5 °C: row 5 exactly.
      {__LINE__, 291.0f, 2, 0, kVarLookupFound, 42.0f},
      // 35 °C counts as 30 °C: row 20.
      {__LINE__, 308.0f, 0, 0, kVarLookupFound, 70.0f},
      {__LINE__, 303.0f, 4, 0, kVarLookupFound, 74.0f},
      // 26.2 °C between rows 12 and 13 with weight 0.4.
      {__LINE__, 299.2f, 0, 0, kVarLookupFound, 54.8f},
      // Below the initial angle the blades stay at it.
      {__LINE__, 299.2f, 0, 60.0f, kVarLookupFound, 60.0f},
      {__LINE__, 299.2f, 5, 0, kVarLookupOutside, kUnwritten},
      {__LINE__, 299.2f, -1, 0, kVarLookupOutside, kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s;
    s.Supply_TemperatureK = c.supplyK;
    s.VarDiffuser_WasherCount = c.washers;
    s.VarDiffuser_InitialAngle = c.initial;
    float angle = kUnwritten;
    auto status = Diffuser_AngleBlades(s, angle);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, c.status);
    EXPECT_NEAR(angle, c.angle, 2e-3);
  }
}

}  // namespace
}  // namespace var_diffuser_lookup_test
}  // namespace mur5::variable
