// Heating throw on UB11h fixtures worked out by hand:
//   125: stage 1 cell (r, c) = 1 + 2 r + 0.5 c, stage 2 cell (r, c) = 0.5 + 0.1 r + 0.2 c;
//   160, 200, 250: stage 1 all 10, 10.5, −0.5 (s on the top key, above, below), stage 2 as 125;
//   315: stage 1 all 2, stage 2 cell (r, c) = 1 + 0.5 c: h1 1.0, 1.5, 2.0, 2.5, 3.0 m at 45,
//        50, 60, 70, 90°;
//   400: stage 1 all 5, stage 2 only three rows (short).
#include "design/variable/de11_heating.h"

#include <gtest/gtest.h>

#include "design/variable/variable_status.h"
#include "design/variable/variable_test_fixture.h"
#include "platform/core/program_wording.h"

namespace mur5::variable {
namespace de11_heating_test {
namespace {

using air_testing::ConstantTable;
using air_testing::RampTable;

class De11HeatingTest : public VariableTablesTest {
 protected:
  void SetUp() override {
    VariableTablesTest::SetUp();
    air_testing::WriteProductDatabase(
        m_dir.Path(), "UB11h",
        {RampTable("UB11125_3", 4, 8, 1, 2, 0.5), RampTable("UB11125_4", 11, 5, 0.5, 0.1, 0.2),
         ConstantTable("UB11160_3", 4, 8, 10), RampTable("UB11160_4", 11, 5, 0.5, 0.1, 0.2),
         ConstantTable("UB11200_3", 4, 8, 10.5), RampTable("UB11200_4", 11, 5, 0.5, 0.1, 0.2),
         ConstantTable("UB11250_3", 4, 8, -0.5), RampTable("UB11250_4", 11, 5, 0.5, 0.1, 0.2),
         ConstantTable("UB11315_3", 4, 8, 2), RampTable("UB11315_4", 11, 5, 1, 0, 0.5),
         ConstantTable("UB11400_3", 4, 8, 5), RampTable("UB11400_4", 3, 5, 1, 0, 0.5)});
  }
};

// 125 stage 2: 0.5 + 0.1 · (row position of s) + 0.2 · (field position of the angle).
TEST_F(De11HeatingTest, ThrowAtTheBandEdgesOfBothStages) {
  struct Case {
    int line;
    ProjectState design;
    float angle;
    int status;
    float h1;
  };
  // The worked keys: 125 at 30 l/s, 22 °C room, 30 °C supply: veff = 2.445 m/s (fields 1 and
  // 2, weight 0.89), dtz = 8 K (rows 1 and 2, weight 0.6): s = 1 + 3.2 + 0.945 = 5.145; 55°:
  // fields 1 and 2, weight 0.5.
  ProjectState worked = ThrowDesign(0, 1, 8);
  worked.VarDiffuser_FlowPerDiffuser = 30;
  const Case cases[] = {
      {__LINE__, worked, 55, kVarFound, 0.5f + 0.5145f + 0.3f},
      // 5 K: row 1 with weight 0, 2 m/s: field 1 with weight 0, s = 3.5; 90°: field 3, weight 1.
      {__LINE__, ThrowDesign(0, 2, 5), 90, kVarFound, 0.5f + 0.35f + 0.8f},
      // 15 K: row 2 with weight 1, s = 7.5; 45°: field 0 alone.
      {__LINE__, ThrowDesign(0, 2, 15), 45, kVarFound, 0.5f + 0.75f},
      // 0 K and 4.9 m/s: s = 1 + 0.5 · 6.8 = 4.4; 70°: field 3 with weight 0.
      {__LINE__, ThrowDesign(0, 4.9f, 0), 70, kVarFound, 0.5f + 0.44f + 0.6f},
      // s on the top key 10: row 9 with weight 1.
      {__LINE__, ThrowDesign(1, 2, 5), 50, kVarFound, 0.5f + 1.0f + 0.2f},
      {__LINE__, ThrowDesign(0, 2, 15.5f), 50, kHeatDtzOutside, kUnwritten},
      {__LINE__, ThrowDesign(0, 2, -1), 50, kHeatDtzOutside, kUnwritten},  // cooler supply
      {__LINE__, ThrowDesign(0, 1.4f, 5), 50, kHeatVelocityLow, kUnwritten},
      {__LINE__, ThrowDesign(0, 5.2f, 5), 50, kHeatVelocityHigh, kUnwritten},
      {__LINE__, ThrowDesign(0, 2, 5), 44, kHeatAngleOutside, kUnwritten},
      {__LINE__, ThrowDesign(0, 2, 5), 91, kHeatAngleOutside, kUnwritten},
      {__LINE__, ThrowDesign(2, 2, 5), 50, kHeatStageOneOutside, kUnwritten},  // s 10.5
      {__LINE__, ThrowDesign(3, 2, 5), 50, kHeatStageOneOutside, kUnwritten},  // s −0.5
      {__LINE__, ThrowDesign(0, 1.4f, 16), 50, kHeatVelocityLow, kUnwritten},
      {__LINE__, ThrowDesign(0, 5.2f, 16), 44, kHeatAngleOutside, kUnwritten},
      {__LINE__, ThrowDesign(5, 2, 5), 50, kVarNoData, kUnwritten},
      {__LINE__, ThrowDesign(-1, 2, 5), 50, kVarUnknownSize, kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float h1 = kUnwritten;
    auto status = Diffuser_Heating(c.design, c.angle, h1);
    ASSERT_TRUE(status) << platform::NeutralErrorText(status.error());
    EXPECT_EQ(*status, c.status);
    EXPECT_NEAR(h1, c.h1, 1e-4);
  }
}

// 315: 1.0, 1.5, 2.0, 2.5, 3.0 m at 45, 50, 60, 70, 90°, linear between.
TEST_F(De11HeatingTest, AngleSearchesFromNinetyDegreesDown) {
  struct Case {
    int line;
    float veff;
    float h1Limit;
    int autoStatus;
    float autoAngle;
    float autoH1;
    int fdtzStatus;  // at dtz 5 K
    float fdtzAngle;
    float fdtzH1;
  };
  const Case cases[] = {
      {__LINE__, 2, 3.0f, kVarFound, 90, 3.0f, kVarFound, 90, 3.0f},
      {__LINE__, 2, 2.23f, kVarFound, 64, 2.2f, kVarFound, 64, 2.2f},
      // Not even 45°: the search without dtz answers 45° with its throw, the other nothing.
      {__LINE__, 2, 0.9f, kHeatNoAngle, 45, 1.0f, kHeatFdtzNoAngle, kUnwritten, kUnwritten},
      {__LINE__, 5.2f, 3.0f, kHeatVelocityHigh, kUnwritten, kUnwritten, kHeatVelocityLow,
       kUnwritten, kUnwritten},
      {__LINE__, 1.4f, 3.0f, kHeatVelocityLow, kUnwritten, kUnwritten, kHeatVelocityLow, kUnwritten,
       kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float angle = kUnwritten, h1 = kUnwritten;
    auto status = Diffuser_Heating_Auto(ThrowDesign(4, c.veff, 5, c.h1Limit), angle, h1);
    ASSERT_TRUE(status) << platform::NeutralErrorText(status.error());
    EXPECT_EQ(*status, c.autoStatus);
    EXPECT_EQ(angle, c.autoAngle);
    EXPECT_NEAR(h1, c.autoH1, 1e-5);

    angle = h1 = kUnwritten;
    // The design's own dtz (20 K, outside) is not read.
    status = Diffuser_Heating_Fdtz(ThrowDesign(4, c.veff, 20, c.h1Limit), 5, angle, h1);
    ASSERT_TRUE(status) << platform::NeutralErrorText(status.error());
    EXPECT_EQ(*status, c.fdtzStatus);
    EXPECT_EQ(angle, c.fdtzAngle);
    EXPECT_NEAR(h1, c.fdtzH1, 1e-5);
  }

  float angle = kUnwritten, h1 = kUnwritten;
  EXPECT_EQ(Diffuser_Heating_Auto(ThrowDesign(4, 2, 16), angle, h1), kHeatDtzOutside);
  EXPECT_EQ(Diffuser_Heating_Fdtz(ThrowDesign(4, 2, 5), 16, angle, h1), kHeatDtzOutside);
  EXPECT_EQ(Diffuser_Heating_Fdtz(ThrowDesign(4, 5.2f, 5), 16, angle, h1), kHeatVelocityLow);
  EXPECT_EQ(Diffuser_Heating_Auto(ThrowDesign(2, 2, 5, 3), angle, h1), kHeatStageOneOutside);
  EXPECT_EQ(Diffuser_Heating_Fdtz(ThrowDesign(5, 2, 5, 3), 5, angle, h1), kVarNoData);
  EXPECT_EQ(angle, kUnwritten);
  EXPECT_EQ(h1, kUnwritten);
}

}  // namespace
}  // namespace de11_heating_test
}  // namespace mur5::variable
