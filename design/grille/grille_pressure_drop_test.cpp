// Grille pressure drop on ramp tables worked out by hand:
//   "dpt_supply_F" cell (r, c) = 10 + 10 r + 100 c, "dpt_supply_E" cell (r, c) = 10 r + c,
// rows at 1, 1.5, 2, 2.5, 3, 4, 5, 6, 7, 8, 10 m/s.
#include "design/grille/grille_pressure_drop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "design/grille/grille_product_status.h"
#include "design/project/wording.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5::grille {
namespace grille_pressure_drop_test {
namespace {

using air_testing::RampTable;
constexpr float kUnwritten = -1;

class GrillePressureDropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    air_testing::WriteProductDatabase(m_dir.Path(), "PNdpt",
                                      {RampTable("dpt_supply_F", 11, 3, 10, 10, 100),
                                       RampTable("dpt_supply_E", 11, 9, 0, 10, 1)});
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
};

TEST_F(GrillePressureDropTest, RegulatorsTAndF) {
  struct Case {
    int line;
    float u, veff;
    int status;
    float dpt;
  } cases[] = {
      {__LINE__, 100, 10, 0, 310},   // the last row alone
      {__LINE__, 100, 9, 0, 305},    // halfway between 8 and 10 m/s
      {__LINE__, 75, 2.2f, 0, 184},  // columns 1 and 2 of rows 2 and 3: 180 + 0.4 · 10
      {__LINE__, 50, 2, 0, 130},     // one column, one row
      {__LINE__, 49, 2, 0, 126},     // 30 + 100 · (49 − 25) · 0.04
      {__LINE__, 25, 1, 0, 10},
      {__LINE__, 25, 5, 0, 70},   // on the 25 % limit
      {__LINE__, 99, 7, 0, 288},  // on the 50 … 100 % limit: 190 + 100 · 49 · 0.02
      {__LINE__, 75, 10, 1, kUnwritten},
      {__LINE__, 30, 5.5f, 1, kUnwritten},
      {__LINE__, 50, 7.01f, 1, kUnwritten},
      {__LINE__, 100, 10.01f, 1, kUnwritten},
      {__LINE__, 100, 0.99f, 1, kUnwritten},
      // Openings no regulator offers (an edited project file).
      {__LINE__, 24.9f, 2, 1, kUnwritten},
      {__LINE__, 100.5f, 2, 1, kUnwritten},
      {__LINE__, 0, 2, 1, kUnwritten},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    float dpt = kUnwritten;
    auto status = SupplyGrilleF_dpt(c.u, c.veff, dpt);
    ASSERT_TRUE(status) << mur5::DescribeError(status.error());
    EXPECT_EQ(*status, c.status);
    EXPECT_FLOAT_EQ(dpt, c.dpt);
  }
}

TEST_F(GrillePressureDropTest, RegulatorEByDuctVelocityClass) {
  struct Case {
    int line;
    int duct;
    float u, veff;
    int status;
    float dpt;
  } cases[] = {
      {__LINE__, 1, 75, 2.2f, 0, 29.5f},  // columns 4 and 7: 25.5 + 0.4 · 10
      {__LINE__, 2, 100, 10, 0, 108},
      {__LINE__, 0, 30, 5.5f, 0, 65.6f},  // E goes to 6 m/s at 25 … 50 %
      {__LINE__, 1, 75, 8, 0, 95.5f},     // and to 8 m/s at 50 … 100 %
      {__LINE__, 0, 30, 6.01f, 1, kUnwritten},
      {__LINE__, 0, 50, 8.5f, 1, kUnwritten},
      {__LINE__, 0, 75, 10, 1, kUnwritten},
      {__LINE__, 0, 100, 0.99f, 1, kUnwritten},
      {__LINE__, 3, 100, 2, 1, kUnwritten},
      {__LINE__, -1, 100, 2, 1, kUnwritten},
      {__LINE__, 0, 101, 2, 1, kUnwritten},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s;
    s.Grille_DuctVelocity = c.duct;
    float dpt = kUnwritten;
    auto status = SupplyGrilleE_dpt(s, c.u, c.veff, dpt);
    ASSERT_TRUE(status) << mur5::DescribeError(status.error());
    EXPECT_EQ(*status, c.status);
    EXPECT_FLOAT_EQ(dpt, c.dpt);
  }
}

// A table shorter than its eleven rows, or an empty cell it needs, has no value to give.
TEST_F(GrillePressureDropTest, AShortTableOrAnEmptyCellIsNoData) {
  air_testing::FixtureTable holed = RampTable("dpt_supply_E", 11, 9, 0, 10, 1);
  holed.rows[3][7] = std::nullopt;
  air_testing::WriteProductDatabase(m_dir.Path(), "PNdpt",
                                    {RampTable("dpt_supply_F", 10, 3, 10, 10, 100), holed});
  float dpt = kUnwritten;
  EXPECT_EQ(SupplyGrilleF_dpt(100, 10, dpt), kGrilleNoData);
  EXPECT_EQ(SupplyGrilleF_dpt(100, 9, dpt), kGrilleNoData);
  EXPECT_EQ(dpt, kUnwritten);
  EXPECT_EQ(SupplyGrilleF_dpt(100, 8, dpt), kGrilleValueFound);
  EXPECT_FLOAT_EQ(dpt, 300);

  ProjectState s;
  s.Grille_DuctVelocity = 1;
  dpt = kUnwritten;
  EXPECT_EQ(SupplyGrilleE_dpt(s, 75, 2.2f, dpt), kGrilleNoData);      // row 3, column 7
  EXPECT_EQ(SupplyGrilleE_dpt(s, 50, 2.2f, dpt), kGrilleValueFound);  // column 4 only
  EXPECT_FLOAT_EQ(dpt, 28);
}

TEST_F(GrillePressureDropTest, TheNextLookUpSeesAReplacedOrRemovedDatabase) {
  namespace fs = std::filesystem;
  // Databases installed long ago, so that the first one is kept in memory; the replacement is
  // a file of the same size from another day.
  auto installed = fs::file_time_type::clock::now() - std::chrono::hours(48);
  auto write = [&](double value, fs::file_time_type time) {
    std::string path = air_testing::WriteProductDatabase(
        m_dir.Path(), "PNdpt", {air_testing::ConstantTable("dpt_supply_F", 11, 3, value)});
    fs::last_write_time(path, time);
    return path;
  };
  write(20, installed);
  float dpt = 0;
  ASSERT_EQ(SupplyGrilleF_dpt(100, 3, dpt), kGrilleValueFound);
  EXPECT_EQ(dpt, 20);
  std::string path = write(30, installed + std::chrono::hours(24));
  ASSERT_EQ(SupplyGrilleF_dpt(100, 3, dpt), kGrilleValueFound);
  EXPECT_EQ(dpt, 30);

  fs::remove(path);
  dpt = kUnwritten;
  EXPECT_EQ(SupplyGrilleF_dpt(100, 12, dpt), kGrilleOutOfRange) << "nothing opened";
  auto missing = SupplyGrilleF_dpt(100, 3, dpt);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().code, platform::ErrorCode::DatabaseNotFound);
  EXPECT_EQ(mur5::DescribeError(missing.error()),
            "Файл данных \"" + path + "\" не найден (таблица \"dpt_supply_F\")");
  EXPECT_EQ(dpt, kUnwritten);
}

TEST_F(GrillePressureDropTest, AMissingTableIsAnErrorNamingFileAndTable) {
  air_testing::WriteProductDatabase(m_dir.Path(), "PNdpt",
                                    {RampTable("dpt_supply_F", 11, 3, 10, 10, 100)});
  ProjectState s;
  float dpt = kUnwritten;
  auto missing = SupplyGrilleE_dpt(s, 100, 3, dpt);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().code, platform::ErrorCode::TableMissing);
  EXPECT_EQ(missing.error().file, m_dir.File("PNdpt.sqlite"));
  EXPECT_EQ(missing.error().table, "dpt_supply_E");
}

}  // namespace
}  // namespace grille_pressure_drop_test
}  // namespace mur5::grille
