// The VA-8 routines on fixtures worked out by hand; a ramp cell (r, c) = start + r · rowStep +
// c · fieldStep, so a look-up gives start + rowStep · (row position) + fieldStep · (field
// position), a position being the band index plus the weight:
//   HM8vh1: 425 kind 10 = 0.5 + 0.5 r + 0.25 c, kind 11 = 0.1 + 0.1 r + 0.01 c; 600 kind 10
//     all 0.3, 1050 kind 10 all 9 (u below and above its grid); 775 kind 10 with one empty cell;
//   HM8vl: 425 kind 5 = 1 + 0.5 r + 0.25 c, kind 6 = 0.2 + 0.1 r + 0.01 c; 600 kind 5 all 0.95,
//     1050 kind 5 all 5; 775 kind 5 all 2, kind 6 all 0.2 with one empty cell;
//   HM8h1: 425 kind k all k (h1(a) = 1 + (a − 45) / 15); 1050 kind k = k + 0.1 r + 0.01 c;
//   HM8lp: 600 and 1050 kind 8 = 40 + 10 r + 0 c (field 2 = dpt = base), kind 9 = −10 + r + b.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "design/sound/octave_bands.h"
#include "design/variable/va8_heating.h"
#include "design/variable/va8_sound.h"
#include "design/variable/va8_tables.h"
#include "design/variable/va8_test_tables.h"
#include "design/variable/va8_velocity.h"
#include "design/variable/variable_status.h"
#include "design/variable/variable_test_fixture.h"
#include "platform/core/program_wording.h"

namespace mur5::variable::va8 {
namespace va8_test {
namespace {

using air_testing::ConstantTable;
using air_testing::RampTable;

constexpr int k425 = 0, k600 = 1, k775 = 2, k1050 = 3;

class Va8Test : public VariableTablesTest {
 protected:
  void SetUp() override {
    VariableTablesTest::SetUp();
    air_testing::FixtureTable withHole = ConstantTable("HM8775_10", 7, 9, 1);
    withHole.rows[1][3].reset();
    air_testing::WriteProductDatabase(
        m_dir.Path(), "HM8vh1",
        {RampTable("HM8425_10", 6, 9, 0.5, 0.5, 0.25), RampTable("HM8425_11", 5, 9, 0.1, 0.1, 0.01),
         ConstantTable("HM8600_10", 7, 9, 0.3), RampTable("HM8600_11", 5, 9, 0.1, 0.1, 0.01),
         ConstantTable("HM81050_10", 8, 9, 9), RampTable("HM81050_11", 5, 9, 0.1, 0.1, 0.01),
         withHole, RampTable("HM8775_11", 5, 9, 0.1, 0.1, 0.01)});
    air_testing::FixtureTable wallHole = ConstantTable("HM8775_6", 4, 8, 0.2);
    wallHole.rows[2][3].reset();
    air_testing::WriteProductDatabase(
        m_dir.Path(), "HM8vl",
        {RampTable("HM8425_5", 6, 9, 1, 0.5, 0.25), RampTable("HM8425_6", 4, 8, 0.2, 0.1, 0.01),
         ConstantTable("HM8600_5", 7, 9, 0.95), RampTable("HM8600_6", 4, 8, 0.2, 0.1, 0.01),
         ConstantTable("HM81050_5", 8, 9, 5), RampTable("HM81050_6", 4, 8, 0.2, 0.1, 0.01),
         ConstantTable("HM8775_5", 7, 9, 2), wallHole});
    air_testing::WriteProductDatabase(
        m_dir.Path(), "HM8h1",
        {ConstantTable("HM8425_1", 6, 4, 1), ConstantTable("HM8425_2", 6, 4, 2),
         ConstantTable("HM8425_3", 6, 4, 3), ConstantTable("HM8425_4", 6, 4, 4),
         RampTable("HM81050_1", 9, 4, 1, 0.1, 0.01), RampTable("HM81050_2", 9, 4, 2, 0.1, 0.01),
         RampTable("HM81050_3", 9, 4, 3, 0.1, 0.01), RampTable("HM81050_4", 9, 4, 4, 0.1, 0.01)});
    air_testing::WriteProductDatabase(
        m_dir.Path(), "HM8lp",
        {RampTable("HM8600_8", 7, 4, 40, 10, 0), RampTable("HM8600_9", 5, 8, -10, 1, 1),
         RampTable("HM81050_8", 9, 4, 40, 10, 0), RampTable("HM81050_9", 5, 8, -10, 1, 1)});
  }
};

// The design of va8_test_tables.h (H1 = 2 m) at `size` and `flow`, the supply at the room's
// temperature and the blades at 60°.
ProjectState Design(int size, float flow) {
  ProjectState s;
  UseVa8TestDesign(s);
  s.VarDiffuser_SizeIndex = size;
  s.VarDiffuser_FlowPerDiffuser = flow;
  s.Supply_TemperatureK = 295;
  s.VarDiffuser_BladeAngle = 60;
  return s;
}

TEST_F(Va8Test, VelocityBetweenTheDiffusers) {
  struct Case {
    int line, size;
    float flow, db, nb, dl, mount;
    int status;
    float v, dbAfter;
  };
  const Case cases[] = {
      // 400 l/s: the last band with weight 1, u = 0.5 + 2.5 + 0.5 = 3.5 (field position 6).
      {__LINE__, k425, 400, 3, 2, 4, 3.8f, kVarFound, 0.26f, 3},
      // 100 l/s: row 0 with weight 0, u = 1.0.
      {__LINE__, k425, 100, 3, 2, 4, 3.8f, kVarFound, 0.21f, 3},
      // Spacing 8 m: the last band with weight 1, u = 0.5 + 0.5 + 2 = 3 (position 5).
      {__LINE__, k425, 150, 8, 2, 4, 3.8f, kVarFound, 0.25f, 8},
      {__LINE__, k425, 150, 8.01f, 2, 4, 3.8f, kVelocityDistanceOutside, kUnwritten, 8.01f},
      // One row: db becomes dl (2.5 m, position 1: u = 0.75, position 0.5), also when the
      // spacing then fails.
      {__LINE__, k425, 100, 3, 1, 2.5f, 3.8f, kVarFound, 0.205f, 2.5f},
      {__LINE__, k425, 100, 3, 1, 9, 3.8f, kVelocityDistanceOutside, kUnwritten, 9},
      // A flow outside leaves db as it is.
      {__LINE__, k425, 400.01f, 3, 1, 9, 3.8f, kVelocityFlowOutside, kUnwritten, 3},
      {__LINE__, k1050, 2000, 3, 2, 4, 3.8f, kVelocityFlowOutside, kUnwritten, 3},
      // u 0.3 is read as 0.5 and H1 0.6 m as 1 m; u 9 as 4.5 and H1 6 m as 5 m.
      {__LINE__, k600, 300, 3, 2, 4, 2.4f, kVarFound, 0.1f, 3},
      {__LINE__, k1050, 600, 3, 2, 4, 7.8f, kVarFound, 0.58f, 3},
      // An empty cell in stage 1 (775, row 1, field 3: 400 l/s at 3.5 m).
      {__LINE__, k775, 400, 3.5f, 2, 4, 3.8f, kVelocityNoData, kUnwritten, 3.5f},
      {__LINE__, 4, 400, 3, 2, 4, 3.8f, kVarUnknownSize, kUnwritten, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Design(c.size, c.flow);
    s.VarDiffuser_db = c.db;
    s.VarDiffuser_nb = static_cast<int>(c.nb);
    s.VarDiffuser_dl = c.dl;
    s.VarDiffuser_MountHeight = c.mount;
    float v = kUnwritten;
    auto status = Diffuser_Cooling_vH1(s, v);
    ASSERT_TRUE(status) << platform::DescribeError(status.error());
    EXPECT_EQ(*status, c.status);
    EXPECT_NEAR(v, c.v, 1e-5);
    // The spacing the results text then stores.
    EXPECT_FLOAT_EQ(Va8StoresAcrossSpacing(*status) ? Va8AcrossSpacing(s) : s.VarDiffuser_db,
                    c.dbAfter);
  }
}

TEST_F(Va8Test, VelocityAtTheWall) {
  struct Case {
    int line, size;
    float flow, x1, height;
    int nb;
    float dl, db;
    int status;
    float v;
  };
  const Case cases[] = {
      // L = min(1, 3, 1.5, 2) + 3.8 − 1.8 = 3 m (field position 2); 400 l/s row position 5:
      // u = 1 + 2.5 + 0.5 = 4 (position 6); spacing db 3 m (row position 1).
      {__LINE__, k425, 400, 1, 3.8f, 2, 4, 3, kVarFound, 0.36f},
      // One row: the spacing is dl, 1.2 m read as 2 m; 100 l/s: u = 1.5 (position 1).
      {__LINE__, k425, 100, 1, 3.8f, 1, 1.2f, 4, kVarFound, 0.21f},
      // L = 0.2 + 2 = 2.2 m: position 0.4, u = 1.1 (position 0.2); db 6 m read as 5 m.
      {__LINE__, k425, 100, 0.2f, 3.8f, 2, 4, 6, kVarFound, 0.502f},
      // L = 1 + 10 − 1.8 = 9.2 m.
      {__LINE__, k425, 100, 1, 10, 2, 4, 3, kVelocityDistanceOutside, kUnwritten},
      {__LINE__, k1050, 2000, 1, 3.8f, 2, 4, 3, kVelocityFlowOutside, kUnwritten},
      // u 0.95 is outside 1 … 5; u 5 reads the last band 4 … 5 with weight 1 (position 7).
      {__LINE__, k600, 300, 1, 3.8f, 2, 4, 3, kVelocityStageOneOutside, kUnwritten},
      {__LINE__, k1050, 600, 1, 3.8f, 2, 4, 3, kVarFound, 0.37f},
      // An empty cell in stage 2 (775: u 2 reads fields 2 and 3, spacing 3 m rows 1 and 2).
      {__LINE__, k775, 400, 1, 3.8f, 2, 4, 3, kVelocityNoData, kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Design(c.size, c.flow);
    s.Room_Height = c.height;
    s.VarDiffuser_X1 = c.x1;
    s.VarDiffuser_X2 = 3;
    s.VarDiffuser_X3 = std::max(c.x1, 1.5f);
    s.VarDiffuser_X4 = 2;
    s.VarDiffuser_nb = c.nb;
    s.VarDiffuser_dl = c.dl;
    s.VarDiffuser_db = c.db;
    float v = kUnwritten;
    auto status = Diffuser_Cooling_vL(s, v);
    ASSERT_TRUE(status) << platform::DescribeError(status.error());
    EXPECT_EQ(*status, c.status);
    EXPECT_NEAR(v, c.v, 1e-5);
    EXPECT_FLOAT_EQ(s.VarDiffuser_db, c.db);
  }
}

TEST_F(Va8Test, HeatingThrowAtTheSetAngle) {
  struct Case {
    int line, size;
    float flow, dt, angle;
    int status;
    float h1;
  };
  const Case cases[] = {
      // 2100 l/s: the last band with weight 1 (row position 8); dT 15 K field position 3.
      {__LINE__, k1050, 2100, 15, 60, kVarFound, 2.83f},
      {__LINE__, k1050, 2100, 15, 90, kVarFound, 4.83f},
      // 67.5°: halfway between the 60° and the 75° table.
      {__LINE__, k1050, 500, 5, 67.5f, kVarFound, 2.51f},
      {__LINE__, k1050, 2100.5f, 5, 60, kHeatingFlowOutside, kUnwritten},
      {__LINE__, k1050, 1000, 15.5f, 60, kHeatingDtOutside, kUnwritten},
      // Every key outside: the angle's status.
      {__LINE__, k1050, 3000, 20, 44, kHeatingAngleOutside, kUnwritten},
      {__LINE__, k1050, 3000, 20, 60, kHeatingDtOutside, kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Design(c.size, c.flow);
    s.Supply_TemperatureK = 295 + c.dt;
    s.VarDiffuser_BladeAngle = c.angle;
    float h1 = kUnwritten;
    auto status = Diffuser_Heating(s, h1);
    ASSERT_TRUE(status) << platform::DescribeError(status.error());
    EXPECT_EQ(*status, c.status);
    EXPECT_NEAR(h1, c.h1, 1e-5);
  }
}

TEST_F(Va8Test, HeatingAngleSearch) {
  struct Case {
    int line;
    float flow, mount;
    int status;
    float angle, h1;
  };
  const Case cases[] = {
      // Room for h1(90) = 4 m: 90° at once.
      {__LINE__, 200, 5.8f, kVarFound, 90, 4},
      // 2.5 m: 1 + (a − 45) / 15 ≤ 2.5 up to 67.5°.
      {__LINE__, 200, 4.3f, kVarFound, 67, 1 + 22.0f / 15},
      // Less than h1(45) = 1 m.
      {__LINE__, 200, 2.7f, kHeatingNoAngle, kUnwritten, kUnwritten},
      {__LINE__, 99, 5.8f, kHeatingFlowOutside, kUnwritten, kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Design(k425, c.flow);
    s.Supply_TemperatureK = 300;
    s.VarDiffuser_MountHeight = c.mount;
    float angle = kUnwritten, h1 = kUnwritten;
    auto status = Diffuser_Heating_Auto(s, angle, h1);
    ASSERT_TRUE(status) << platform::DescribeError(status.error());
    EXPECT_EQ(*status, c.status);
    EXPECT_FLOAT_EQ(angle, c.angle);
    EXPECT_NEAR(h1, c.h1, 1e-5);
  }
  // The throw is compared with the exact height 5.8 − 1.8000003 = 3.99999988 m, which is
  // below h1(90) = 4 m although it rounds to 4 as a 32-bit value.
  {
    ProjectState s = Design(k425, 200);
    s.Supply_TemperatureK = 300;
    s.VarDiffuser_MountHeight = 5.8f;
    s.Room_OccupiedZoneHeight = 1.8000003f;
    float angle = kUnwritten, h1 = kUnwritten;
    ASSERT_EQ(Diffuser_Heating_Auto(s, angle, h1), kVarFound);
    EXPECT_FLOAT_EQ(angle, 89);
  }
  // Keys outside are answered before any table is opened.
  std::filesystem::remove(m_dir.File("HM8h1.sqlite"));
  ProjectState s = Design(k425, 401);
  s.Supply_TemperatureK = 300;
  float angle = kUnwritten, h1 = kUnwritten;
  EXPECT_EQ(Diffuser_Heating_Auto(s, angle, h1), kHeatingFlowOutside);
  s.Supply_TemperatureK = 320;
  EXPECT_EQ(Diffuser_Heating_Auto(s, angle, h1), kHeatingDtOutside);
}

TEST_F(Va8Test, PressureDropAndSound) {
  // 600 at 350 l/s: kind 8 rows 1 and 2 with weight 0.5, kind 9 row 1 alone.
  ProjectState s = Design(k600, 350);
  s.VarDiffuser_nl = 1;
  s.VarDiffuser_nb = 1;
  float dpt = kUnwritten;
  ASSERT_EQ(Diffuser_dpt(s, dpt), kVarFound);
  EXPECT_FLOAT_EQ(dpt, 55);
  sound::BandValues lw{}, lp{};
  float lwa = kUnwritten, lpa = kUnwritten;
  int nr = -1;
  ASSERT_EQ(Diffuser_Lp(s, lw, lwa, lp, lpa, nr, 3, 1.5f, 1.8f), kVarFound);
  for (int b = 0; b < sound::kBandCount; ++b)
    EXPECT_FLOAT_EQ(lw[b], static_cast<float>(46 + b)) << b;
  EXPECT_GT(lwa, lw[4]);
  EXPECT_GT(lp[4], 0);
  EXPECT_GE(nr, 1);

  // 1050 between the last spectrum flow (2000) and the last flow (2100): a drop, no sound.
  s = Design(k1050, 2050);
  ASSERT_EQ(Diffuser_dpt(s, dpt), kVarFound);
  EXPECT_FLOAT_EQ(dpt, 40 + 10 * 7.75f);
  lwa = kUnwritten;
  EXPECT_EQ(Diffuser_Lp(s, lw, lwa, lp, lpa, nr, 3, 1.5f, 1.8f), kSoundFlowOutside);
  EXPECT_FLOAT_EQ(lwa, kUnwritten);
  s.VarDiffuser_FlowPerDiffuser = 2100.5f;
  dpt = kUnwritten;
  EXPECT_EQ(Diffuser_dpt(s, dpt), kSoundFlowOutside);
  EXPECT_FLOAT_EQ(dpt, kUnwritten);
}

// A missing database is the error naming the file, as every look-up reports it.
TEST_F(Va8Test, MissingDatabaseIsTheError) {
  std::filesystem::remove(m_dir.File("HM8vl.sqlite"));
  ProjectState s = Design(k425, 200);
  float v = kUnwritten;
  auto status = Diffuser_Cooling_vL(s, v);
  ASSERT_FALSE(status);
  EXPECT_FLOAT_EQ(v, kUnwritten);
}

}  // namespace
}  // namespace va8_test
}  // namespace mur5::variable::va8
