// Automatic placement of the variable diffusers on constant tables, so that each grid's fate
// can be followed by hand: the minimum distance is one value for every velocity and size, and
// vH1 is one value for every VA-8 grid inside the flow grid of its size.
#include "design/variable/var_diffuser_placement.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "design/variable/var_diffuser_kinds.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5::variable {
namespace var_diffuser_placement_test {
namespace {

class VarPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    WriteMinimumDistance(2.0);
    WriteVelocity(0.1);
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  void WriteMinimumDistance(double metres) {
    air_testing::WriteProductDatabase(m_dir.Path(), "UB11mind",
                                      {air_testing::ConstantTable("UB11mind", 16, 9, metres)});
  }
  // Stage 1 gives d = 2 everywhere, stage 2 the velocity `v`.
  void WriteVelocity(double v) {
    using air_testing::ConstantTable;
    air_testing::WriteProductDatabase(
        m_dir.Path(), "HM8vh1",
        {ConstantTable("HM8425_10", 6, 9, 2), ConstantTable("HM8600_10", 7, 9, 2),
         ConstantTable("HM8775_10", 7, 9, 2), ConstantTable("HM81050_10", 8, 9, 2),
         ConstantTable("HM8425_11", 5, 9, v), ConstantTable("HM8600_11", 5, 9, v),
         ConstantTable("HM8775_11", 5, 9, v), ConstantTable("HM81050_11", 5, 9, v)});
  }

  static ProjectState Room(float length, float width, int type, int size, float flow) {
    ProjectState s;
    s.Room_Length = length;
    s.Room_Width = width;
    s.Room_OccupiedZoneHeight = 1.8f;
    s.Room_AllowedVelocity = 0.2f;
    s.VarDiffuser_MountHeight = 3;
    s.VarDiffuser_Type = type;
    s.VarDiffuser_SizeIndex = size;
    s.Air_Flow = flow;
    return s;
  }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
};

struct Placed {
  int nl, nb;
  float dl, db, x1, x3, flow;
};

void ExpectPlaced(const ProjectState& s, const Placed& p) {
  EXPECT_EQ(s.VarDiffuser_nl, p.nl);
  EXPECT_EQ(s.VarDiffuser_nb, p.nb);
  EXPECT_FLOAT_EQ(s.VarDiffuser_dl, p.dl);
  EXPECT_FLOAT_EQ(s.VarDiffuser_db, p.db);
  EXPECT_FLOAT_EQ(s.VarDiffuser_X1, p.x1);
  EXPECT_FLOAT_EQ(s.VarDiffuser_X2, p.x1);
  EXPECT_FLOAT_EQ(s.VarDiffuser_X3, p.x3);
  EXPECT_FLOAT_EQ(s.VarDiffuser_X4, p.x3);
  EXPECT_FLOAT_EQ(s.VarDiffuser_FlowPerDiffuser, p.flow);
}

TEST_F(VarPlacementTest, FindsTheFirstGridInBandWithRoomEnough) {
  struct Case {
    int line;
    float length, width;
    int type, size;
    float flow;      // room air flow, l/s
    double minimum;  // minimum distance, m
    Placed placed;
    bool dense;
  };
  const Case cases[] = {
      // DE-11 250 (50 … 170 l/s), 120 l/s in 6 × 5 m: the single diffuser in the middle;
      // 1 per 30 m² is not dense.
      {__LINE__, 6, 5, kVarDe11, 3, 120, 2.0, {1, 1, 0, 0, 3, 2.5f, 120}, false},
      // 300 l/s lies above the band for one diffuser: two along the length, 5 m apart.
      {__LINE__, 10, 6, kVarDe11, 3, 300, 4.0, {2, 1, 5, 0, 2.5f, 3, 150}, false},
      // ZA-11VA 200 (30 … 110 l/s), 250 l/s, minimum 3 m in 10 × 6 m: (1,1) and (2,1) lie
      // above the band, (3,1) has 3.33 m cells: taken.
      {__LINE__,
       10,
       6,
       kVarZa11va,
       2,
       250,
       3.0,
       {3, 1, 10.0f / 3, 0, 5.0f / 3, 3, 250.0f / 3},
       false},
      // A row ends on its length cells: DE-11 125 (10 … 50 l/s), 160 l/s in 8 × 8 m with a
      // 2.5 m minimum: (1,1) … (3,1) lie above the band, (4,1) has 2 m cells: the row ends;
      // (2,2) at 40 l/s has 4 m cells: taken.
      {__LINE__, 8, 8, kVarDe11, 0, 160, 2.5, {2, 2, 4, 4, 2, 2, 40}, false},
      // VA-8 425 (100 … 300 l/s), 800 l/s in 5 × 4 m: (1,1) and (2,1) above the band, (3,1)
      // has 1.67 m cells: the row ends; (2,2) 200 l/s in 2.5 × 2 m cells: taken, and 4
      // diffusers on 20 m² are dense.
      {__LINE__, 5, 4, kVarVa8, 0, 800, 0, {2, 2, 2.5f, 2, 1.25f, 1, 200}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    WriteMinimumDistance(c.minimum);
    ProjectState s = Room(c.length, c.width, c.type, c.size, c.flow);
    auto placed = PlaceVarDiffusersAutomatically(s);
    ASSERT_TRUE(placed.has_value());
    ASSERT_EQ(*placed, VarAutoPlacement::Placed);
    ExpectPlaced(s, c.placed);
    EXPECT_EQ(VarDiffuserDensityTooHigh(s), c.dense);
    EXPECT_EQ(VariableDiffuser_PlacementCheck(s), 1);
  }
}

// A search without a result changes nothing, the flow per diffuser included.
TEST_F(VarPlacementTest, NothingFoundLeavesTheProjectAsItWas) {
  struct Case {
    int line;
    float length, width;
    int type, size;
    float flow;
    double minimum;
    double velocity;
  };
  const Case cases[] = {
      // DE-11 800 (500 … 1900 l/s) with 100 l/s: below the band at once.
      {__LINE__, 6, 5, kVarDe11, 8, 100, 2.0, 0.1},
      // A 7 m minimum across a 6 m wide room: the first row ends with the width too short.
      {__LINE__, 10, 6, kVarDe11, 3, 150, 7.0, 0.1},
      // VA-8 whose velocity is always above the allowed 0.2 m/s.
      {__LINE__, 5, 4, kVarVa8, 0, 800, 0, 0.5},
      // No floor, no finite flow, a size outside the list.
      {__LINE__, 0, 4, kVarDe11, 3, 150, 2.0, 0.1},
      {__LINE__, 6, 5, kVarDe11, 3, std::numeric_limits<float>::infinity(), 2.0, 0.1},
      {__LINE__, 6, 5, kVarVa8, 4, 150, 2.0, 0.1},
      {__LINE__, 6, 5, 3, 0, 150, 2.0, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    WriteMinimumDistance(c.minimum);
    WriteVelocity(c.velocity);
    ProjectState s = Room(c.length, c.width, c.type, c.size, c.flow);
    s.VarDiffuser_nl = 2;
    s.VarDiffuser_nb = 3;
    s.VarDiffuser_FlowPerDiffuser = 12.5f;
    const ProjectState before = s;
    auto placed = PlaceVarDiffusersAutomatically(s);
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(*placed, VarAutoPlacement::NotFound);
    EXPECT_EQ(s.VarDiffuser_FlowPerDiffuser, 12.5f);
    EXPECT_EQ(s.VarDiffuser_nl, 2);
    EXPECT_EQ(s.VarDiffuser_nb, 3);
    EXPECT_EQ(s.VarDiffuser_X1, before.VarDiffuser_X1);
  }
}

// A huge room with a flow for a few diffusers: every row runs to its end without the length
// cells ever getting short; the search gives up instead of running on.
TEST_F(VarPlacementTest, AnEndlessSearchGivesUp) {
  WriteVelocity(0.5);
  ProjectState s = Room(1e7f, 1e7f, kVarVa8, 0, 800);
  auto placed = PlaceVarDiffusersAutomatically(s);
  ASSERT_TRUE(placed.has_value());
  EXPECT_EQ(*placed, VarAutoPlacement::NotFound);
  EXPECT_EQ(s.VarDiffuser_FlowPerDiffuser, 0);
}

TEST_F(VarPlacementTest, AMissingDatabaseIsTheErrorAndChangesNothing) {
  platform::SetProgramFolder(m_dir.Path() + "none/");
  ProjectState s = Room(6, 5, kVarDe11, 3, 120);
  s.VarDiffuser_FlowPerDiffuser = 7;
  auto placed = PlaceVarDiffusersAutomatically(s);
  ASSERT_FALSE(placed.has_value());
  EXPECT_EQ(placed.error().table, "UB11mind");
  EXPECT_EQ(s.VarDiffuser_FlowPerDiffuser, 7);
  EXPECT_EQ(s.VarDiffuser_nl, 0);
}

TEST(VarDiffuserDensity, LimitsByFloorArea) {
  struct Case {
    int line;
    float length, width;
    int nl, nb;
    bool dense;
  };
  const Case cases[] = {
      {__LINE__, 5, 4, 2, 1, false},    // 0.1 per m² on 20 m²: not above
      {__LINE__, 5, 4, 3, 1, true},     // 0.15
      {__LINE__, 10, 10, 5, 1, false},  // 100 m²: 0.05 allowed
      {__LINE__, 10, 10, 3, 2, true},   // 0.06
      {__LINE__, 25, 20, 5, 2, false},  // 500 m²: 0.02 allowed
      {__LINE__, 25, 20, 11, 1, true},  // 0.022
      {__LINE__, 0, 20, 1, 1, false},   // no floor: no warning, no division
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s;
    s.Room_Length = c.length;
    s.Room_Width = c.width;
    s.VarDiffuser_nl = c.nl;
    s.VarDiffuser_nb = c.nb;
    EXPECT_EQ(VarDiffuserDensityTooHigh(s), c.dense);
  }
}

TEST(VarDiffuserPlacementCheck, OnlyTheLengthAxisWithinAMillimetre) {
  ProjectState s;
  s.Room_Length = 10;
  s.Room_Width = 6;
  s.VarDiffuser_X1 = 1;
  s.VarDiffuser_X2 = 1.0009f;
  s.VarDiffuser_nl = 5;
  s.VarDiffuser_dl = 2;
  s.VarDiffuser_nb = 2;
  s.VarDiffuser_db = 100;  // the width is not checked
  EXPECT_EQ(VariableDiffuser_PlacementCheck(s), 1);
  s.VarDiffuser_X2 = 1.0011f;
  EXPECT_EQ(VariableDiffuser_PlacementCheck(s), 0);
  EXPECT_EQ(VarMinimumDistanceMessage(2.36f).text,
            "Минимальное расстояние между диффузорами 2.4м !");
}

}  // namespace
}  // namespace var_diffuser_placement_test
}  // namespace mur5::variable
