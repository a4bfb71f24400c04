// The ZA-11VA searches on fixtures worked out by hand:
//   UB11c 800: stage 1 all 1, stage 2 cell (r, c) = 1 + 0.25 c: cooling throw
//        1 + 0.05 (a − 30°), 1.0 m at 30° … 2.0 m at 50°; 630 the same with only the 30° and
//        35° fields, so that every angle from 35° on has no data;
//   UB11h 315: stage 1 all 2, stage 2 cell (r, c) = 1 + 0.5 c: heating throw 2.5 m at 70° …
//        3.0 m at 90°; 200: stage 1 all 10.5, outside the heating table;
//   UB11nx: 90°, 85°, 80°, 75°, 70° with 0 … 4 washers at every temperature.
#include "design/variable/za11_thermostat.h"

#include <gtest/gtest.h>

#include "design/variable/de11_cooling.h"
#include "design/variable/de11_heating.h"
#include "design/variable/variable_status.h"
#include "design/variable/variable_test_fixture.h"
#include "platform/core/program_wording.h"

namespace mur5::variable {
namespace za11_thermostat_test {
namespace {

using air_testing::ConstantTable;
using air_testing::RampTable;

class Za11ThermostatTest : public VariableTablesTest {
 protected:
  void SetUp() override {
    VariableTablesTest::SetUp();
    air_testing::WriteProductDatabase(
        m_dir.Path(), "UB11c",
        {ConstantTable("UB11800_1", 5, 10, 1), RampTable("UB11800_2", 19, 5, 1, 0, 0.25),
         ConstantTable("UB11630_1", 5, 10, 1), RampTable("UB11630_2", 19, 2, 1, 0, 0.25)});
    air_testing::WriteProductDatabase(
        m_dir.Path(), "UB11h",
        {ConstantTable("UB11315_3", 4, 8, 2), RampTable("UB11315_4", 11, 5, 1, 0, 0.5),
         ConstantTable("UB11200_3", 4, 8, 10.5), RampTable("UB11200_4", 11, 5, 1, 0, 0.5)});
    WriteThermostat(RampTable("UB11nx", 21, 5, 90, 0, -5));
  }
  void WriteThermostat(const air_testing::FixtureTable& table) {
    air_testing::WriteProductDatabase(m_dir.Path(), "UB11nx", {table});
  }
};

ProjectState CoolingDesign(int size, float h, float dtz = -5) {
  ProjectState s = ThrowDesign(size, 1, dtz, h);
  s.Room_AllowedVelocity = 0.1f;
  return s;
}

TEST_F(Za11ThermostatTest, StartAngleIsTheLastOfTheRunBelowTheHeight) {
  struct Case {
    int line;
    ProjectState design;
    int status;
    float angle;  // start and blade angle
    float h1;
  };
  const Case cases[] = {
      {__LINE__, CoolingDesign(8, 1.375f), kVarFound, 37, 1.35f},
      {__LINE__, CoolingDesign(8, 3.0f), kVarFound, 50, 2.0f},
      // A throw equal to the height is not below it: 36° (1.3 m) is not accepted.
      {__LINE__, CoolingDesign(8, 1.3f), kVarFound, 35, 1.25f},
      // Not even 30°: its own status, nothing written.
      {__LINE__, CoolingDesign(8, 1.0f), kVarNoStartAngle, kUnwritten, kUnwritten},
      // A status at a later angle ends the search with it; what was accepted is not written.
      {__LINE__, CoolingDesign(7, 3.0f), kVarNoData, kUnwritten, kUnwritten},
      {__LINE__, CoolingDesign(8, 3.0f, -16), kCoolDtzOutside, kUnwritten, kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float start = kUnwritten, blade = kUnwritten, h1 = kUnwritten;
    auto status = Diffuser_Cooling_StartingAngle(c.design, start, blade, h1);
    ASSERT_TRUE(status) << platform::NeutralErrorText(status.error());
    EXPECT_EQ(*status, c.status);
    EXPECT_EQ(start, c.angle);
    EXPECT_EQ(blade, c.angle);
    EXPECT_NEAR(h1, c.h1, 1e-5);
  }
}

// 315 at 5 K: the thermostat angles 90 … 70° throw 3.0, 2.875, 2.75, 2.625, 2.5 m.
TEST_F(Za11ThermostatTest, WasherSearchTakesTheFewestWashersBelowTheHeight) {
  struct Case {
    int line;
    int size;
    float h;
    float initialAngle;
    float dtz;
    int status;
    int washers;
    float angle;
    float h1;
  };
  constexpr int kNone = -1;
  const Case cases[] = {
      {__LINE__, 4, 2.8f, 30, 5, kVarFound, 2, 80, 2.75f},
      {__LINE__, 4, 3.1f, 30, 5, kVarFound, 0, 90, 3.0f},
      // The initial angle holds the blades at 88° from one washer on: 2.95 m.
      {__LINE__, 4, 2.96f, 88, 5, kVarFound, 1, 88, 2.95f},
      // 2.5 m at four washers is not below 2.5 m: no count fits.
      {__LINE__, 4, 2.5f, 30, 5, kVarNoWasherCount, kNone, kUnwritten, kUnwritten},
      // s outside the heating table for every count: each passed over, no count fits.
      {__LINE__, 2, 9.0f, 30, 5, kVarNoWasherCount, kNone, kUnwritten, kUnwritten},
      {__LINE__, 4, 3.1f, 30, 16, kHeatDtzOutside, kNone, kUnwritten, kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState design = ThrowDesign(c.size, 2, c.dtz, c.h);
    design.VarDiffuser_InitialAngle = c.initialAngle;
    int washers = kNone;
    float angle = kUnwritten, h1 = kUnwritten;
    auto status = Diffuser_Heating_MetalRings(design, washers, angle, h1);
    ASSERT_TRUE(status) << platform::NeutralErrorText(status.error());
    EXPECT_EQ(*status, c.status);
    EXPECT_EQ(washers, c.washers);
    EXPECT_EQ(angle, c.angle);
    EXPECT_NEAR(h1, c.h1, 1e-5);
  }
}

TEST_F(Za11ThermostatTest, WasherSearchStopsAtAThrowStatusOrAShortThermostatTable) {
  int washers = -1;
  float angle = kUnwritten, h1 = kUnwritten;
  WriteThermostat(ConstantTable("UB11nx", 21, 5, 40));  // below the heating angles
  EXPECT_EQ(Diffuser_Heating_MetalRings(ThrowDesign(4, 2, 5, 9), washers, angle, h1),
            kHeatAngleOutside);
  WriteThermostat(RampTable("UB11nx", 10, 5, 90, 0, -5));  // 27 °C is row 14
  EXPECT_EQ(Diffuser_Heating_MetalRings(ThrowDesign(4, 2, 5, 9), washers, angle, h1), kVarNoData);
  EXPECT_EQ(washers, -1);
  EXPECT_EQ(angle, kUnwritten);
  EXPECT_EQ(h1, kUnwritten);
}

}  // namespace
}  // namespace za11_thermostat_test
}  // namespace mur5::variable
