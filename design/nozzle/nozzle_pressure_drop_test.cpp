// Pressure drop of one nozzle. The perpendicular fixture holds cell (r, c) = 100 + 10 · r + c
// Pa, so a value names its row and field; the outlet area is 0.01 m², so veff = flow / 10.
// Expected values are worked out by hand from the rows' outlet velocities 7, 8, 9, 10, 12, 14,
// 16, 20, 25, 30 m/s.
#include "design/nozzle/nozzle_pressure_drop.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "design/nozzle/nozzle_data_status.h"
#include "design/nozzle/nozzle_types.h"
#include "design/project/wording.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5::nozzle {
namespace nozzle_pressure_drop_test {
namespace {

using air_testing::FixtureTable;
using air_testing::RampTable;

constexpr float kUnwritten = -1;

class NozzleDropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    Write(RampTable("GY4_dpt", 10, 6, 100, 10, 1));
    m_state.Nozzle_OutletArea = 0.01f;
    m_state.Nozzle_Mounting = 1;
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  void Write(const FixtureTable& table) {
    air_testing::WriteProductDatabase(m_dir.Path(), "GY4dpt", {table});
  }
  // Status and dpt (kUnwritten when not written) of the perpendicular routine at veff, m/s.
  std::pair<int, float> Branch(float veff, int duct) {
    m_state.Nozzle_FlowPerNozzle = veff * 10;
    m_state.Nozzle_DuctVelocityClass = duct;
    float dpt = kUnwritten;
    auto status = Nozzle_Branch_dpt(m_state, dpt);
    EXPECT_TRUE(status) << mur5::DescribeError(status.error());
    return {status.value_or(-1), dpt};
  }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  ProjectState m_state;
};

TEST(NozzleAxialDropTest, DynamicPressureOfTheOutletJetForAnyFlow) {
  struct Case {
    int line;
    float flow;  // l/s
    float area;  // m²
    float dpt;   // Pa
  } cases[] = {
      {__LINE__, 100, 0.01f, 60},   // 10 m/s
      {__LINE__, 0, 0.01f, 0},      // no flow
      {__LINE__, 400, 0.01f, 960},  // 40 m/s, beyond any table: still a value
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s;
    s.Nozzle_FlowPerNozzle = c.flow;
    s.Nozzle_OutletArea = c.area;
    float dpt = kUnwritten;
    EXPECT_EQ(Nozzle_Axial_dpt(s, dpt), kNozzleValueFound);
    EXPECT_NEAR(dpt, c.dpt, 0.01);
  }
}

TEST(NozzleAxialDropTest, NoOutletAreaGivesNoValue) {
  // A type outside the table, from an edited project file, stores no outlet.
  ProjectState s;
  s.Nozzle_Type = 2;
  StoreNozzleOutlet(s);
  s.Nozzle_FlowPerNozzle = 100;
  float dpt = kUnwritten;
  EXPECT_EQ(Nozzle_Axial_dpt(s, dpt), kNozzleOutOfRange);
  EXPECT_EQ(dpt, kUnwritten);
}

TEST_F(NozzleDropTest, RowOfTheVelocityFieldOfTheDuctClass) {
  struct Case {
    int line;
    float veff;  // m/s
    int duct;    // class
    float dpt;   // Pa
  } cases[] = {
      {__LINE__, 7, 0, 100},      // lowest grid value: row 0
      {__LINE__, 7, 5, 105},      // the class picks the field, never the row
      {__LINE__, 30, 2, 192},     // highest grid value: row 9, no row after it read
      {__LINE__, 16, 3, 163},     // a grid hit inside
      {__LINE__, 11, 1, 136},     // halfway from 10 to 12 m/s: the mean of rows 3 and 4
      {__LINE__, 17, 4, 166.5f},  // a quarter of the way from 16 to 20 m/s
      {__LINE__, 22.5f, 3, 178},  // half of the 5 m/s band from 20 to 25 m/s
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto [status, dpt] = Branch(c.veff, c.duct);
    EXPECT_EQ(status, kNozzleValueFound);
    EXPECT_NEAR(dpt, c.dpt, 1e-3);
  }
}

TEST_F(NozzleDropTest, OutsideTheTableGivesStatus1WithoutOpeningIt) {
  // With the database gone, any opening would be an error: status 1 shows nothing was opened.
  std::filesystem::remove(m_dir.File("GY4dpt.sqlite"));
  struct Case {
    int line;
    float veff;
    int duct;
  } cases[] = {
      {__LINE__, 6.99f, 0},   // just below the grid
      {__LINE__, 30.01f, 0},  // just above
      {__LINE__, 10, -1},     // classes from an edited file
      {__LINE__, 10, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto [status, dpt] = Branch(c.veff, c.duct);
    EXPECT_EQ(status, kNozzleOutOfRange);
    EXPECT_EQ(dpt, kUnwritten);
  }
  m_state.Nozzle_OutletArea = 0;  // no outlet of a type or size outside the tables
  auto [status, dpt] = Branch(10, 0);
  EXPECT_EQ(status, kNozzleOutOfRange);
  EXPECT_EQ(dpt, kUnwritten);
}

// Between two rows dpt = a + (b − a) · (veff − V) / w, the difference times the offset first:
// 225.6 l/s (veff 22.5600014 m/s) between 4 Pa at 20 m/s and 199 Pa at 25 m/s gives
// 103.840057 Pa, where the weight taken first would give the next 32-bit value, 103.84005 Pa.
TEST_F(NozzleDropTest, BetweenRowsTheDifferenceIsScaledBeforeTheDivision) {
  Write(RampTable("GY4_dpt", 10, 6, 4 - 7 * 195, 195, 0));
  m_state.Nozzle_FlowPerNozzle = 225.6f;
  m_state.Nozzle_DuctVelocityClass = 0;
  float dpt = kUnwritten;
  ASSERT_EQ(Nozzle_Branch_dpt(m_state, dpt).value_or(-1), kNozzleValueFound);
  EXPECT_EQ(dpt, 103.840057f);
}

TEST_F(NozzleDropTest, EmptyCellReadsAsZeroAndAShortTableAsNoData) {
  FixtureTable table = RampTable("GY4_dpt", 10, 6, 100, 10, 1);
  table.rows[3][0] = std::nullopt;  // 10 m/s, class 0
  Write(table);
  EXPECT_EQ(Branch(10, 0), std::make_pair(kNozzleValueFound, 0.0f));
  EXPECT_EQ(Branch(11, 0), std::make_pair(kNozzleValueFound, 70.0f));  // half of row 4's 140

  Write(RampTable("GY4_dpt", 9, 5, 100, 10, 1));  // no row for 30 m/s, no field for class 5
  EXPECT_EQ(Branch(25, 0), std::make_pair(kNozzleValueFound, 180.0f));
  EXPECT_EQ(Branch(30, 0), std::make_pair(kNozzleNoData, kUnwritten));
  EXPECT_EQ(Branch(26, 0), std::make_pair(kNozzleNoData, kUnwritten));
  EXPECT_EQ(Branch(10, 5), std::make_pair(kNozzleNoData, kUnwritten));
}

TEST_F(NozzleDropTest, MissingDatabaseIsTheErrorNamingItsFileAndTable) {
  std::filesystem::remove(m_dir.File("GY4dpt.sqlite"));
  m_state.Nozzle_FlowPerNozzle = 100;
  float dpt = kUnwritten;
  auto missing = Nozzle_Branch_dpt(m_state, dpt);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().code, platform::ErrorCode::DatabaseNotFound);
  EXPECT_EQ(missing.error().file, m_dir.File("GY4dpt.sqlite"));
  EXPECT_EQ(missing.error().table, "GY4_dpt");
  EXPECT_EQ(dpt, kUnwritten);
}

}  // namespace
}  // namespace nozzle_pressure_drop_test
}  // namespace mur5::nozzle
