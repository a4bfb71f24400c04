// Cooling throw on UB11c fixtures worked out by hand:
//   125: stage 1 cell (r, c) = 1 + 2 r + 0.5 c, stage 2 cell (r, c) = 0.5 + 0.1 r + 0.2 c, so
//        s and h1 follow the positions of the keys in the grids;
//   160, 200, 250, 315: stage 1 all 30, 30.5, 5, 0.5 (s on the top key, above, on a key
//        inside, below), stage 2 as 125;
//   400: stage 1 all 20, stage 2 only ten rows (short);
//   630: stage 1 all 3.25 (halfway between the rows 3 and 3.5), stage 2 cell (r, c) =
//        −2 + r + 5 c (2.0 and 3.0 in the 30° field of those rows);
//   800: stage 1 all 1 (row 0), stage 2 cell (r, c) = 1 + 0.25 c, so h1 = 1 + 0.05 (a − 30°);
//   500 has no tables.
#include "design/variable/de11_cooling.h"

#include <gtest/gtest.h>

#include "design/variable/variable_status.h"
#include "design/variable/variable_test_fixture.h"
#include "platform/core/program_wording.h"

namespace mur5::variable {
namespace de11_cooling_test {
namespace {

using air_testing::ConstantTable;
using air_testing::RampTable;

class De11CoolingTest : public VariableTablesTest {
 protected:
  void SetUp() override {
    VariableTablesTest::SetUp();
    air_testing::WriteProductDatabase(
        m_dir.Path(), "UB11c",
        {RampTable("UB11125_1", 5, 10, 1, 2, 0.5), RampTable("UB11125_2", 19, 5, 0.5, 0.1, 0.2),
         ConstantTable("UB11160_1", 5, 10, 30), RampTable("UB11160_2", 19, 5, 0.5, 0.1, 0.2),
         ConstantTable("UB11200_1", 5, 10, 30.5), RampTable("UB11200_2", 19, 5, 0.5, 0.1, 0.2),
         ConstantTable("UB11250_1", 5, 10, 5), RampTable("UB11250_2", 19, 5, 0.5, 0.1, 0.2),
         ConstantTable("UB11315_1", 5, 10, 0.5), RampTable("UB11315_2", 19, 5, 0.5, 0.1, 0.2),
         ConstantTable("UB11400_1", 5, 10, 20), RampTable("UB11400_2", 10, 5, 0.5, 0.1, 0.2),
         ConstantTable("UB11630_1", 5, 10, 3.25), RampTable("UB11630_2", 19, 5, -2, 1, 5),
         ConstantTable("UB11800_1", 5, 10, 1), RampTable("UB11800_2", 19, 5, 1, 0, 0.25)});
  }
};

// A design with q = `q` (outlet velocity 1 m/s).
ProjectState Cooling(int size, float dtz, float q, float h1 = 2) {
  ProjectState s = ThrowDesign(size, 1, dtz, h1);
  s.Room_AllowedVelocity = q;
  return s;
}

// 125 stage 2 at s and the angle a: 0.5 + 0.1 · (row position of s) + 0.2 · (field position).
TEST_F(De11CoolingTest, ThrowAtTheBandEdgesOfBothStages) {
  struct Case {
    int line;
    ProjectState design;
    float angle;
    int status;
    float h1;
  };
  // The worked keys: 125 at 30 l/s, vH1 0.2 m/s, 22 °C room, 16 °C supply: veff = 2.445 m/s,
  // q = 0.0818 (fields 5 and 6, weight 0.18), dtz = −6 K (rows 2 and 3, weight 0.2):
  // s = 1 + 2 · 2.2 + 0.5 · 5.18 = 7.99 (rows 10 and 11, weight 0.99).
  ProjectState worked;
  worked.VarDiffuser_FlowPerDiffuser = 30;
  worked.Room_AllowedVelocity = 0.2f;
  worked.Room_Temperature = 22;
  worked.Supply_TemperatureK = 289;
  const Case cases[] = {
      {__LINE__, worked, 42, kVarFound, 0.5f + 1.099f + 0.2f * 2.4f},
      // dtz 0 K: row 0 alone; −2 K: row 1 with weight 0; −15 K: row 3 with weight 1.
      // q = 0.1: s = 1 + 3.5 + 2 r; then a = 30° (field 0 alone) or 50° (field 3, weight 1).
      {__LINE__, Cooling(0, 0, 0.1f), 30, kVarFound, 0.5f + 0.1f * 7},              // s 4.5: row 7
      {__LINE__, Cooling(0, -2, 0.1f), 50, kVarFound, 0.5f + 0.1f * 9.5f + 0.8f},   // s 6.5
      {__LINE__, Cooling(0, -5, 0.1f), 40, kVarFound, 0.5f + 0.1f * 11.5f + 0.4f},  // s 8.5
      {__LINE__, Cooling(0, -15, 0.1f), 40, kVarFound, 0.5f + 0.1f * (14 + 0.5f / 3) + 0.4f},
      // q = 0.149: field 8 with weight 0.967; s = 1 + 2 + 0.5 · 8.967 = 7.483.
      {__LINE__, Cooling(0, -2, 0.149f), 30, kVarFound, 0.5f + 0.1f * 10.4833f},
      // Stage 1 on the top key 30: row 17 with weight 1; on the inner key 5: row 8.
      {__LINE__, Cooling(1, -5, 0.1f), 45, kVarFound, 0.5f + 1.8f + 0.6f},
      {__LINE__, Cooling(3, -5, 0.1f), 35, kVarFound, 0.5f + 0.8f + 0.2f},
      // Keys in no band, each with its status and nothing written.
      {__LINE__, Cooling(0, -15.5f, 0.1f), 40, kCoolDtzOutside, kUnwritten},
      {__LINE__, Cooling(0, 0.5f, 0.1f), 40, kCoolDtzOutside, kUnwritten},  // warmer supply
      {__LINE__, Cooling(0, -5, 0.029f), 40, kCoolRatioLow, kUnwritten},
      {__LINE__, Cooling(0, -5, 0.16f), 40, kCoolRatioHigh, kUnwritten},
      {__LINE__, Cooling(0, -5, 0.1f), 50.5f, kCoolAngleOutside, kUnwritten},
      {__LINE__, Cooling(0, -5, 0.1f), 29, kCoolAngleOutside, kUnwritten},
      {__LINE__, Cooling(2, -5, 0.1f), 40, kCoolStageOneOutside, kUnwritten},  // s 30.5
      {__LINE__, Cooling(4, -5, 0.1f), 40, kCoolStageOneOutside, kUnwritten},  // s 0.5
      // A later check overwrites an earlier one.
      {__LINE__, Cooling(0, -20, 0.02f), 40, kCoolRatioLow, kUnwritten},
      {__LINE__, Cooling(0, -20, 0.02f), 55, kCoolAngleOutside, kUnwritten},
      {__LINE__, Cooling(0, -20, 0.1f), 40, kCoolDtzOutside, kUnwritten},
      // No outlet velocity; a size that does not exist; a stage-2 table of ten rows for s 20.
      {__LINE__, ThrowDesign(0, 0, -5), 40, kCoolRatioHigh, kUnwritten},
      {__LINE__, Cooling(9, -5, 0.1f), 40, kVarUnknownSize, kUnwritten},
      {__LINE__, Cooling(5, -5, 0.1f), 40, kVarNoData, kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float h1 = kUnwritten;
    auto status = Diffuser_Cooling(c.design, c.angle, h1);
    ASSERT_TRUE(status) << platform::NeutralErrorText(status.error());
    EXPECT_EQ(*status, c.status);
    EXPECT_NEAR(h1, c.h1, 1e-4);
  }
}

TEST_F(De11CoolingTest, KeysOutsideTheGridsOpenNoTable) {
  platform::SetProgramFolder(m_dir.Path() + "none/");
  float h1 = kUnwritten, angle = kUnwritten;
  EXPECT_EQ(Diffuser_Cooling(Cooling(0, -16, 0.1f), 40, h1), kCoolDtzOutside);
  EXPECT_EQ(Diffuser_Cooling(Cooling(0, -5, 0.1f), 51, h1), kCoolAngleOutside);
  EXPECT_EQ(Diffuser_Cooling_Ceileff(Cooling(0, -5, 0.2f), h1), kCoolRatioLow);
  EXPECT_EQ(Diffuser_Cooling_Auto(Cooling(0, -5, 0.16f), angle, h1), kCoolRatioHigh);
  EXPECT_EQ(Diffuser_Cooling_Fdtz(Cooling(0, 0, 0.16f), -16, angle, h1), kCoolRatioLow);
  EXPECT_EQ(h1, kUnwritten);
  EXPECT_EQ(angle, kUnwritten);

  // With the keys in their grids the missing database is the error, naming file and table.
  auto missing = Diffuser_Cooling(Cooling(0, -5, 0.1f), 40, h1);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().code, platform::ErrorCode::DatabaseNotFound);
  EXPECT_EQ(missing.error().file, m_dir.Path() + "none/UB11c.sqlite");
  EXPECT_EQ(missing.error().table, "UB11125_1");
  platform::SetProgramFolder(m_dir.Path());
  missing = Diffuser_Cooling(Cooling(6, -5, 0.1f), 40, h1);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().table, "UB11500_1");
}

TEST_F(De11CoolingTest, CeilingEffectReadsTheThirtyDegreeFieldTimes1417) {
  struct Case {
    int line;
    ProjectState design;
    int status;
    float h1;
  };
  const Case cases[] = {
      {__LINE__, Cooling(7, -5, 0.1f), kVarFound, 2.5f * 1.417f},
      {__LINE__, Cooling(0, -2, 0.1f), kVarFound, (0.5f + 0.1f * 9.5f) * 1.417f},  // s 6.5
      {__LINE__, Cooling(7, -5, 0.02f), kCoolRatioLow, kUnwritten},
      {__LINE__, Cooling(7, -5, 0.2f), kCoolRatioLow, kUnwritten},
      {__LINE__, Cooling(7, -16, 0.1f), kCoolDtzOutside, kUnwritten},
      {__LINE__, Cooling(7, -16, 0.2f), kCoolRatioLow, kUnwritten},
      {__LINE__, Cooling(2, -5, 0.1f), kCoolStageOneOutside, kUnwritten},
      {__LINE__, Cooling(5, -5, 0.1f), kVarNoData, kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState design = c.design;
    design.VarDiffuser_BladeAngle = 45;  // not read
    float h1 = kUnwritten;
    auto status = Diffuser_Cooling_Ceileff(design, h1);
    ASSERT_TRUE(status) << platform::NeutralErrorText(status.error());
    EXPECT_EQ(*status, c.status);
    EXPECT_NEAR(h1, c.h1, 1e-5);
  }
}

// 800: h1 = 1 + 0.05 (a − 30°), 1.0 m at 30° … 2.0 m at 50°.
TEST_F(De11CoolingTest, AngleSearchTakesTheLargestAngleWithinH1) {
  struct Case {
    int line;
    ProjectState design;
    int status;
    float angle;
    float h1;
  };
  const Case cases[] = {
      {__LINE__, Cooling(8, -5, 0.1f, 2.0f), kVarFound, 50, 2.0f},  // equal accepts
      {__LINE__, Cooling(8, -5, 0.1f, 1.32f), kVarFound, 36, 1.3f},
      {__LINE__, Cooling(8, -5, 0.1f, 1.0f), kVarFound, 30, 1.0f},
      {__LINE__, Cooling(8, -5, 0.1f, 0.99f), kCoolNoAngle, kUnwritten, kUnwritten},
      {__LINE__, Cooling(2, -5, 0.1f, 3.0f), kCoolStageOneOutside, kUnwritten, kUnwritten},
      {__LINE__, Cooling(8, -16, 0.1f, 3.0f), kCoolDtzOutside, kUnwritten, kUnwritten},
      {__LINE__, Cooling(8, -5, 0.02f, 3.0f), kCoolRatioLow, kUnwritten, kUnwritten},
      {__LINE__, Cooling(8, -5, 0.16f, 3.0f), kCoolRatioHigh, kUnwritten, kUnwritten},
      {__LINE__, Cooling(5, -5, 0.1f, 3.0f), kVarNoData, kUnwritten, kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float angle = kUnwritten, h1 = kUnwritten;
    auto status = Diffuser_Cooling_Auto(c.design, angle, h1);
    ASSERT_TRUE(status) << platform::NeutralErrorText(status.error());
    EXPECT_EQ(*status, c.status);
    EXPECT_EQ(angle, c.angle);
    EXPECT_NEAR(h1, c.h1, 1e-5);
  }
}

// The same search at a given dtz; the design's own temperatures are not read.
TEST_F(De11CoolingTest, AngleSearchAtAGivenDtz) {
  struct Case {
    int line;
    int size;
    float dtz;
    float q;
    float h1Limit;
    int status;
    float angle;
    float h1;
  };
  const Case cases[] = {
      // 125 at −15 K: row 3 with weight 1, s = 12.5, h1 = 1.9167 + 0.04 (a − 30°).
      {__LINE__, 0, -15, 0.1f, 2.0f, kVarFound, 32, 1.99667f},
      // At 0 K: row 0 alone, s = 4.5, h1 = 1.2 + 0.04 (a − 30°).
      {__LINE__, 0, 0, 0.1f, 1.9f, kVarFound, 47, 1.88f},
      {__LINE__, 0, -15, 0.1f, 1.9f, kCoolNoAngle, kUnwritten, kUnwritten},
      {__LINE__, 0, -15.5f, 0.1f, 2.0f, kCoolDtzOutside, kUnwritten, kUnwritten},
      {__LINE__, 0, -5, 0.16f, 2.0f, kCoolRatioLow, kUnwritten, kUnwritten},  // not 3
      {__LINE__, 0, -5, 0.029f, 2.0f, kCoolRatioLow, kUnwritten, kUnwritten},
      {__LINE__, 2, -5, 0.1f, 2.0f, kCoolStageOneOutside, kUnwritten, kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState design = Cooling(c.size, -30, c.q, c.h1Limit);  // −30 K: outside, unread
    float angle = kUnwritten, h1 = kUnwritten;
    auto status = Diffuser_Cooling_Fdtz(design, c.dtz, angle, h1);
    ASSERT_TRUE(status) << platform::NeutralErrorText(status.error());
    EXPECT_EQ(*status, c.status);
    EXPECT_EQ(angle, c.angle);
    EXPECT_NEAR(h1, c.h1, 1e-4);
  }
}

}  // namespace
}  // namespace de11_cooling_test
}  // namespace mur5::variable
