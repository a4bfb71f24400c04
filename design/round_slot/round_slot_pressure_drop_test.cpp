// The pressure drop of the round slot diffusers on a fixture table whose loss values are easy
// to interpolate by hand: ζ(row r, size i) = 1 + 0.1 r + 0.01 i.
#include "design/round_slot/round_slot_pressure_drop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/round_slot/round_slot_status.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5::round_slot {
namespace round_slot_pressure_drop_test {
namespace {

class RoundSlotPressureDropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    air_testing::WriteProductDatabase(m_dir.Path(), "RTB13dpt",
                                      {air_testing::RampTable("RTB13_dpt", 19, 14, 1, 0.1, 0.01)});
  }
  void TearDown() override { platform::SetProgramFolder(m_saved); }

  air_testing::TempFolder m_dir;
  std::string m_saved;
};

// 200 l/s through two ducts, 1.5 m of slots on each.
ProjectState Design(float diameter, int size) {
  ProjectState s;
  s.Air_Flow = 200;
  s.DuctDiffuser_nl = 2;
  s.DuctDiffuser_Length = 1.5f;
  s.DuctDiffuser_Diameter = diameter;
  s.DuctDiffuser_SizeIndex = size;
  return s;
}

TEST_F(RoundSlotPressureDropTest, LossValueByDiameterClassAndSize) {
  struct Case {
    int line;
    float diameter;
    int size;
    int status;
    double zeta;  // from the ramp
  } cases[] = {
      {__LINE__, 0.15f, 0, kRoundSlotFound, 1.0},              // row 0
      {__LINE__, 0.15f, 13, kRoundSlotFound, 1.13},            // its last field
      {__LINE__, 0.2f, 5, kRoundSlotFound, 1.35},              // row 3
      {__LINE__, 0.21f, 0, kRoundSlotFound, 1.3 + 0.1 / 2.4},  // 0.01 m into the 0.024 m class
      {__LINE__, 0.315f, 0, kRoundSlotFound, 1.8},             // on a class boundary: row 8
      {__LINE__, 0.9f, 0, kRoundSlotFound, 2.8},               // the last class closed: row 18
      {__LINE__, 0.9001f, 0, kRoundSlotOutside, 0},
      {__LINE__, 0.1499f, 0, kRoundSlotOutside, 0},
      {__LINE__, 0.3f, 14, kRoundSlotNoData, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float dpt = 9;
    const auto status = Diffuser_dpt(Design(c.diameter, c.size), dpt);
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, c.status);
    // dpt = 0.6 · vd² · ζ · L / D with vd = 100 l/s · 0.004 / π / D².
    const double vd = 0.4 / M_PI / c.diameter / c.diameter;
    EXPECT_NEAR(dpt, 0.6 * vd * vd * c.zeta * 1.5 / c.diameter, 2e-4 * (1 + dpt));
  }
}

// ζ = ζ0 + (ζ1 − ζ0) · (D − start) / width, the product formed first and the width the decimal
// the product data give for the class, at diameters where the exact value lies next to a
// 32-bit rounding edge; each row between 1.45 and 3.7.
TEST_F(RoundSlotPressureDropTest, LossValueToTheLastBit) {
  static_assert(std::size(kRoundSlotClassWidths) + 1 == std::size(kRoundSlotDiameters));
  struct Case {
    int line;
    int row;  // the class: rows `row` and `row` + 1 hold 1.45 and 3.7
    float diameter;
    float dpt;
  } cases[] = {
      // The weight formed first would give ζ 2.14230728 and dpt 46.5055313 Pa.
      {__LINE__, 4, 0.232f, 46.5055275f},
      // The class 0.15 … 0.16 m is 0.01 m wide; the difference of its two diameters, which in
      // double is not 0.01, would give ζ 2.71900129 and dpt 434.376068 Pa.
      {__LINE__, 0, 0.15564f, 434.376129f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    air_testing::FixtureTable table = air_testing::ConstantTable("RTB13_dpt", 19, 14, 1);
    table.rows[static_cast<size_t>(c.row)][0] = 1.45;
    table.rows[static_cast<size_t>(c.row) + 1][0] = 3.7;
    air_testing::WriteProductDatabase(m_dir.Path(), "RTB13dpt", {table});
    float dpt = 0;
    ASSERT_EQ(Diffuser_dpt(Design(c.diameter, 0), dpt).value(), kRoundSlotFound);
    EXPECT_EQ(dpt, c.dpt);
  }
}

TEST_F(RoundSlotPressureDropTest, DesignsWithoutDataAndAMissingTable) {
  float dpt = 9;
  ProjectState s = Design(0.3f, 0);
  s.DuctDiffuser_nl = 0;  // no duct to share the flow
  EXPECT_EQ(Diffuser_dpt(s, dpt).value(), kRoundSlotNoData);
  EXPECT_EQ(dpt, 0);
  s = Design(0.3f, 0);
  s.DuctDiffuser_Series = 1;
  EXPECT_EQ(Diffuser_dpt(s, dpt).value(), kRoundSlotNoData);
  // A table of 18 rows has no row after the class 0.8 … 0.9 m.
  air_testing::WriteProductDatabase(m_dir.Path(), "RTB13dpt",
                                    {air_testing::RampTable("RTB13_dpt", 18, 14, 1, 0.1, 0.01)});
  EXPECT_EQ(Diffuser_dpt(Design(0.85f, 0), dpt).value(), kRoundSlotNoData);
  air_testing::WriteProductDatabase(m_dir.Path(), "RTB13dpt",
                                    {air_testing::RampTable("other", 19, 14, 1, 0.1, 0.01)});
  const auto missing = Diffuser_dpt(Design(0.3f, 0), dpt);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().table, "RTB13_dpt");
  EXPECT_NE(missing.error().file.find("RTB13dpt.sqlite"), std::string::npos);
}

}  // namespace
}  // namespace round_slot_pressure_drop_test
}  // namespace mur5::round_slot
