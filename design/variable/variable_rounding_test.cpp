// The last bit of the variable diffusers' table look-ups. The DE-11 tables and the design tab's
// look-ups interpolate as a0 + (a1 − a0) · (x − x0) / w with the product formed before the
// division; where the exact value lies next to a 32-bit rounding edge that order gives another
// float than the weight (x − x0) / w formed first. Each fixture puts such a pair of cells at a
// key where the two orders part, every other step of the look-up exact (keys on grid values,
// constant or linear cells), so that the result is that one step's float.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "design/sound/octave_bands.h"
#include "design/variable/de11_cooling.h"
#include "design/variable/de11_sound.h"
#include "design/variable/de11_test_tables.h"
#include "design/variable/var_diffuser_lookup.h"
#include "design/variable/variable_status.h"
#include "design/variable/variable_test_fixture.h"

namespace mur5::variable {
namespace variable_rounding_test {
namespace {

using air_testing::ConstantTable;
using air_testing::FixtureTable;

// `table` with the cells (row, `field`) of `cells` set.
FixtureTable With(FixtureTable table, int field, std::vector<std::pair<int, double>> cells) {
  for (const auto& [row, value] : cells) table.rows[static_cast<size_t>(row)][field] = value;
  return table;
}

class VariableRoundingTest : public VariableTablesTest {
 protected:
  void SetUp() override {
    VariableTablesTest::SetUp();
    const std::string& dir = m_dir.Path();
    // 125: stage 1 all 5 (s on the row of 5 with weight 0); stage 2 row 8 reads 3.21 at 30° and
    // 0.53 at 35°.
    air_testing::WriteProductDatabase(
        dir, "UB11c",
        {ConstantTable("UB11125_1", 5, 10, 5),
         With(With(ConstantTable("UB11125_2", 19, 5, 1), 0, {{8, 3.21}}), 1, {{8, 0.53}})});
    // 125 at 30°: 49 Pa at 20 l/s, 4 Pa at 30 l/s.
    air_testing::WriteProductDatabase(
        dir, "UB11dpt", {With(ConstantTable("UB11125_7", 6, 7, 10), 0, {{0, 49}, {1, 4}})});
    // 125: base level 0 dB; at 63 Hz 0.5 dB at 5 m/s and 7.25 dB at 8 m/s.
    air_testing::WriteProductDatabase(
        dir, "UB11lp",
        {ConstantTable("UB11125_8", 6, 7, 0),
         With(ConstantTable("UB11125_9", 5, 8, 0), 0, {{2, 0.5}, {3, 7.25}})});
    // 125: 0.51 m at 0.5 m/s, 1.76 m at 0.7 m/s.
    air_testing::WriteProductDatabase(
        dir, "UB11mind", {With(ConstantTable("UB11mind", 16, 9, 1), 0, {{0, 0.51}, {1, 1.76}})});
    // VA-8 425: d = 3.65 at 100 l/s and 0.51 at 150 l/s for a 2 m spacing; stage 2 gives d
    // itself as vH1.
    air_testing::WriteProductDatabase(
        dir, "HM8vh1",
        {With(ConstantTable("HM8425_10", 6, 9, 1), 0, {{0, 3.65}, {1, 0.51}}),
         air_testing::RampTable("HM8425_11", 5, 9, 0.5, 0, 0.5)});
  }
};

ProjectState De11At(float flow, float angle = 40) {
  ProjectState s = De11Design();
  s.VarDiffuser_SizeIndex = 0;
  s.VarDiffuser_FlowPerDiffuser = flow;
  s.VarDiffuser_BladeAngle = angle;
  return s;
}

TEST_F(VariableRoundingTest, TheProductIsFormedBeforeTheDivision) {
  struct Case {
    int line;
    std::function<platform::Result<int>(float&)> run;
    float value;        // the product first
    float weightFirst;  // the weight first, one float off
  } cases[] = {
      // Stage 2 at the blade angle 32.75°: 3.21 + (0.53 − 3.21) · 2.75 / 5.
      {__LINE__,
       [](float& v) {
         ProjectState s = ThrowDesign(0, 1, -6);
         s.Room_AllowedVelocity = 0.1f;
         return Diffuser_Cooling(s, 32.75f, v);
       },
       1.73600006f, 1.73599994f},
      // 25.1 l/s between the flow rows 20 and 30 l/s: 49 + (4 − 49) · 5.1 / 10.
      {__LINE__, [](float& v) { return Diffuser_dpt(De11At(25.1f, 30), v); }, 26.0499992f,
       26.0499973f},
      // veff = 80 / 0.01227 · 0.001 = 6.51997 m/s between 5 and 8 m/s: the 63 Hz correction
      // 0.5 + 6.75 · 1.51997 / 3 on a base level of 0 dB.
      {__LINE__,
       [](float& v) {
         const ProjectState s = De11At(80);
         sound::BandValues lw{}, lp{};
         float lwa = 0, lpa = 0;
         int nr = 0;
         auto status = Diffuser_Lp(s, lw, lwa, lp, lpa, nr, s.VarDiffuser_X1, s.VarDiffuser_X3,
                                   s.Room_OccupiedZoneHeight);
         v = lw[0];
         return status;
       },
       3.91992712f, 3.91992688f},
      // The design tab: 7 l/s through the 125 is 0.5705 m/s, 0.51 + 1.25 · 0.0705 / 0.2.
      {__LINE__, [](float& v) { return Diffuser_MinimumDistance(De11At(7), v); }, 0.95060724f,
       0.950607181f},
      // VA-8 425 at 127.5 l/s, spacing 2 m, H1 2 m: d = 3.65 + (0.51 − 3.65) · 27.5 / 50.
      {__LINE__,
       [](float& v) {
         ProjectState s;
         s.VarDiffuser_Type = 2;
         s.VarDiffuser_SizeIndex = 0;
         s.VarDiffuser_FlowPerDiffuser = 127.5f;
         s.VarDiffuser_MountHeight = 3;
         s.Room_OccupiedZoneHeight = 1;
         return Diffuser_Placement_vH1(s, v, 2, 3);
       },
       1.9230001f, 1.92299998f},
  };
  static_assert(kVarLookupFound == kVarFound);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_NE(c.value, c.weightFirst);
    float value = kUnwritten;
    auto status = c.run(value);
    ASSERT_TRUE(status);
    ASSERT_EQ(*status, kVarFound);
    EXPECT_EQ(value, c.value);
  }
}

}  // namespace
}  // namespace variable_rounding_test
}  // namespace mur5::variable
