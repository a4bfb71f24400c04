// Velocity near the wall on ramp tables worked out by hand. The kind-5 table of every stem
// holds vL1 = 0.05 + 0.02 r + 0.001 c in row r (L on the series' grid), column c (the c-th
// flow of the size), so vL1 = 0.05 + 0.02 (L − L0) / step + 0.001 p for a flow at place p of
// the grid. The kind-7 table of the n-th stem holds 100 n + m + 0.01 k in row m
// (vL1 = 0.10 + 0.05 m m/s), column k (s = 1.0 + 0.5 k m), so
// vL = 100 n + (vL1 − 0.1) / 0.05 + 0.01 (s − 1) / 0.5.
#include "design/swirl/swirl_window_size_test_support.h"
#include "design/swirl/swirl_wall_velocity.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design/project/wording.h"
#include "design/swirl/swirl_tables.h"
#include "design/swirl/swirl_test_tables.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5::swirl {
namespace swirl_wall_velocity_test {
namespace {

using enum SwirlSeries;
constexpr float kUnwritten = -1;

// Where the diffusers stand: the nearest wall X, the room's height and occupied zone, and the
// field.
struct Layout {
  float x;  // Diffuser_X1; X2 … X4 are 9 m
  float height, zone;
  int nl, nb;
  float dl, db;
};
// X 1.2 m, H1 1.2 m: L 2.4 m; a 3 × 3 field, s = Diffuser_db = 2.5 m.
constexpr Layout kLayout = {1.2f, 3.0f, 1.8f, 3, 3, 3, 2.5f};

ProjectState StateOf(SwirlSeries series, int index, float flow, const Layout& at) {
  ProjectState s;
  s.Diffuser_Type = DiffuserTypeOf(series);
  s.Diffuser_SizeIndex = index;
  s.Diffuser_FlowPerDiffuser = flow;
  s.Diffuser_X1 = at.x;
  s.Diffuser_X2 = s.Diffuser_X3 = s.Diffuser_X4 = 9;
  s.Room_Height = at.height;
  s.Room_OccupiedZoneHeight = at.zone;
  s.Diffuser_nl = at.nl;
  s.Diffuser_nb = at.nb;
  s.Diffuser_dl = at.dl;
  s.Diffuser_db = at.db;
  return s;
}

double FirstStage(SwirlSeries series, double pathLength, double flowPlace) {
  const double first = series == ZA8 ? 0.5 : 1.6, step = series == ZA8 ? 0.5 : 0.2;
  return 0.05 + 0.02 * (pathLength - first) / step + 0.001 * flowPlace;
}

double SecondStage(std::string_view stem, double vL1, double spacing) {
  return 100.0 * StemNumber(stem) + (vL1 - 0.1) / 0.05 + 0.01 * (spacing - 1) / 0.5;
}

class SwirlWallVelocityTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    WriteTables();
  }

  // UBvl with both kinds of every stem, then `edit` applied.
  void WriteTables(const TableEdit& edit = {}) {
    auto distances = [](const SwirlSize& size) {
      return static_cast<int>(SwirlWallDistanceRows(size.series).size());
    };
    auto flows = [](const SwirlSize& size) { return static_cast<int>(size.FlowGrid.size()); };
    auto velocities = [](const SwirlSize& size) {
      return static_cast<int>(SwirlWallVelocityRows(size.series).size());
    };
    auto spacings = [](const SwirlSize&) { return 10; };
    WriteEdited(m_dir.Path(), "UBvl",
                {EveryStem(kSwirlWallFirstStage, distances, flows, 0, 0.05, 0.02, 0.001),
                 EveryStem(kSwirlWallSecondStage, velocities, spacings, 100, 0, 1, 0.01)},
                edit);
  }
};

struct Case {
  int line;
  SwirlSeries series;
  int index;
  float flow;  // l/s
  Layout at;
  int status;
  float pathLength;  // L as written, or kUnwritten
  double vL1;        // the first stage, for the expected vL
  double spacing;    // s of the second stage
};

void Check(const Case& c, std::string_view stem) {
  SCOPED_TRACE(c.line);
  float vL = kUnwritten, pathLength = kUnwritten;
  auto status = WindowWallVelocity(StateOf(c.series, c.index, c.flow, c.at), vL, pathLength);
  ASSERT_TRUE(status) << mur5::DescribeError(status.error());
  EXPECT_EQ(*status, c.status);
  EXPECT_FLOAT_EQ(pathLength, c.pathLength);
  if (c.status != kSwirlFound) {
    EXPECT_EQ(vL, kUnwritten);
  } else if (c.vL1 < 0.1) {
    EXPECT_EQ(vL, 0);
  } else {
    EXPECT_NEAR(vL, SecondStage(stem, c.vL1, c.spacing), 2e-3);
  }
}

// Each step is a + (b − a) · (key − lo) / w, the difference times the offset first; at these
// keys the weight taken first gives the next 32-bit value. 118.75 l/s (427.5 m³/h) between
// 0.0127586126 m/s at 400 and 0.33 m/s at 500 m³/h gives vL1 = 0.099999994, below 0.1 (not
// 0.100000001, which would read the second stage); vL1 0.111 between 0.365 m/s at 0.10 and
// 0.99 m/s at 0.15 m/s (the 2.5 m column) gives vL = 0.502499998 (not 0.502500057).
TEST_F(SwirlWallVelocityTest, EachStepScalesTheDifferenceBeforeTheDivision) {
  WriteTables([](std::vector<air_testing::FixtureTable>& tables) {
    for (auto& row : FindTable(tables, "UB7250_5").rows) {
      row[3] = static_cast<double>(0.0127586126f);
      row[4] = 0.33;
    }
  });
  float vL = kUnwritten, pathLength = kUnwritten;
  ASSERT_EQ(WindowWallVelocity(StateOf(VA7, 5, 118.75f, kLayout), vL, pathLength), kSwirlFound);
  EXPECT_EQ(vL, 0);

  WriteTables([](std::vector<air_testing::FixtureTable>& tables) {
    EveryCell("UB7250_5", 0.111)(tables);
    auto& second = FindTable(tables, "UB7250_7").rows;
    second[0][3] = 0.365;
    second[1][3] = 0.99;
  });
  ASSERT_EQ(WindowWallVelocity(StateOf(VA7, 5, 100, kLayout), vL, pathLength), kSwirlFound);
  EXPECT_EQ(vL, 0.502499998f);
}

// L = X + H1 on the series' rows, both ends included; the flow by half-open bands, both ends
// included (100 l/s is 360 m³/h, place 2.6 on the VA-7 250 grid).
TEST_F(SwirlWallVelocityTest, PathLengthAndFlow) {
  const Layout at16 = {0.4f, 3.0f, 1.8f, 3, 3, 3, 2.5f};
  const Layout at10 = {0, 2.8f, 1.8f, 3, 3, 3, 2.5f};  // H1 1.0, X 0
  const Layout at60 = {5, 2.8f, 1.8f, 3, 3, 3, 2.5f};
  const Layout at65 = {5.5f, 2.8f, 1.8f, 3, 3, 3, 2.5f};
  const Case cases[] = {
      {__LINE__, VA7, 5, 100, kLayout, 0, 2.4f, FirstStage(VA7, 2.4, 2.6), 2.5},
      {__LINE__, VA7, 5, 100, at16, 0, 1.6f, FirstStage(VA7, 1.6, 2.6), 2.5},
      {__LINE__, VA7, 5, 100, at60, 0, 6.0f, FirstStage(VA7, 6.0, 2.6), 2.5},
      {__LINE__, VA7, 5, 100, at10, kSwirlWallPathOutside, 1.0f, 0, 0},
      {__LINE__, VA7, 5, 100, at65, kSwirlWallPathOutside, 6.5f, 0, 0},
      {__LINE__, VA7, 5, FlowFor(300), kLayout, 0, 2.4f, FirstStage(VA7, 2.4, 2), 2.5},
      {__LINE__, VA7, 5, FlowFor(100), kLayout, 0, 2.4f, FirstStage(VA7, 2.4, 0), 2.5},
      {__LINE__, VA7, 5, FlowFor(700), kLayout, 0, 2.4f, FirstStage(VA7, 2.4, 6), 2.5},
      {__LINE__, VA7, 5, FlowFor(99.9), kLayout, kSwirlFlowOutside, kUnwritten, 0, 0},
      {__LINE__, VA7, 5, FlowFor(700.1), at65, kSwirlFlowOutside, kUnwritten, 0, 0},
  };
  for (const Case& c : cases) Check(c, "UB7250");
  // ZA-8 rows run from 0.5 m in steps of 0.5: L 1.0 lies inside; ZA-8 300/8 grid 50 … 200.
  Check({__LINE__, ZA8, 0, FlowFor(60), at10, 0, 1.0f, FirstStage(ZA8, 1.0, 0.5), 2.5}, "UB8300_8");
  Check({__LINE__, ZA8, 0, FlowFor(60), at60, 0, 6.0f, FirstStage(ZA8, 6.0, 0.5), 2.5}, "UB8300_8");
  Check({__LINE__, RU4, 0, 100, at10, kSwirlWallPathOutside, 1.0f, 0, 0}, "UB4400");
  Check({__LINE__, ZU9, 0, 100, at10, kSwirlWallPathOutside, 1.0f, 0, 0}, "UB9310K");
}

// The nearest of the four wall distances counts.
TEST_F(SwirlWallVelocityTest, NearestWall) {
  ProjectState s = StateOf(VA7, 5, 100, kLayout);
  s.Diffuser_X1 = 3;
  s.Diffuser_X2 = 1.2f;
  s.Diffuser_X3 = 2;
  s.Diffuser_X4 = 1.5f;
  float vL = kUnwritten, pathLength = kUnwritten;
  ASSERT_EQ(WindowWallVelocity(s, vL, pathLength), kSwirlFound);
  EXPECT_FLOAT_EQ(pathLength, 2.4f);
}

// The spacing s is Diffuser_db, Diffuser_dl with a single row across, read inside 1.0 … 5.5 m;
// a single diffuser reads the 5.5 m column whatever the spacings hold.
TEST_F(SwirlWallVelocityTest, SpacingOfTheSecondStage) {
  const double vL1 = FirstStage(VA7, 2.4, 2.6);
  const Case cases[] = {
      {__LINE__, VA7, 5, 100, {1.2f, 3.0f, 1.8f, 3, 1, 3.2f, 2.5f}, 0, 2.4f, vL1, 3.2},
      {__LINE__, VA7, 5, 100, {1.2f, 3.0f, 1.8f, 1, 3, 3.2f, 2.5f}, 0, 2.4f, vL1, 2.5},
      {__LINE__, VA7, 5, 100, {1.2f, 3.0f, 1.8f, 1, 1, 2, 2.5f}, 0, 2.4f, vL1, 5.5},
      {__LINE__, VA7, 5, 100, {1.2f, 3.0f, 1.8f, 3, 3, 3, 0.6f}, 0, 2.4f, vL1, 1.0},
      {__LINE__, VA7, 5, 100, {1.2f, 3.0f, 1.8f, 3, 3, 3, 7.0f}, 0, 2.4f, vL1, 5.5},
      {__LINE__, VA7, 5, 100, {1.2f, 3.0f, 1.8f, 3, 3, 3, 5.0f}, 0, 2.4f, vL1, 5.0},
  };
  for (const Case& c : cases) Check(c, "UB7250");
}

// Below 0.10 m/s vL is 0; 0.10 reads the first kind-7 row; the last band closes at the series'
// limit, 0.70 m/s for VA-7 and 0.50 m/s for the others, above which vL is not found.
TEST_F(SwirlWallVelocityTest, FirstStageVelocityLimits) {
  struct LimitCase {
    int line;
    SwirlSeries series;
    int index;
    const char* stem;
    double vL1;
    int status;
  } cases[] = {
      {__LINE__, VA7, 5, "UB7250", 0.0999, 0},  {__LINE__, VA7, 5, "UB7250", 0.1, 0},
      {__LINE__, VA7, 5, "UB7250", 0.7, 0},     {__LINE__, VA7, 5, "UB7250", 0.71, 4},
      {__LINE__, RU4, 1, "UB4400", 0.5, 0},     {__LINE__, RU4, 1, "UB4400", 0.55, 4},
      {__LINE__, ZA8, 4, "UB8400_16", 0.55, 4}, {__LINE__, ZU9, 9, "UB9600R", 0.55, 4},
      {__LINE__, ZU9, 9, "UB9600R", 0.45, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    WriteTables(EveryCell(std::string(c.stem) + (c.series == ZU9 ? "5" : "_5"), c.vL1));
    Check({c.line, c.series, c.index, 100, kLayout, c.status, 2.4f, static_cast<float>(c.vL1), 2.5},
          c.stem);
  }
}

// Four cells are read in each stage, also where a key lies on a grid point and a cell has the
// weight 0; an empty one, or a row the table lacks, is no data, with L delivered.
TEST_F(SwirlWallVelocityTest, AnEmptyCellOrAMissingRowIsNoData) {
  // L 2.4 reads rows 4, 5 of UB7250_5; 360 m³/h columns 2, 3, 300 m³/h too. vL1 0.1326 reads
  // rows 0, 1 of UB7250_7, s 2.5 columns 3, 4.
  struct HoleCase {
    int line;
    TableEdit edit;
    float flow;
    int status;
  } cases[] = {
      {__LINE__, EmptyCell("UB7250_5", 5, 3), FlowFor(300), 2},
      {__LINE__, EmptyCell("UB7250_5", 4, 2), 100, 2},
      {__LINE__, EmptyCell("UB7250_5", 6, 3), 100, 0},
      {__LINE__, EmptyCell("UB7250_7", 1, 4), 100, 2},
      {__LINE__, EmptyCell("UB7250_7", 2, 4), 100, 0},
      {__LINE__, [](auto& t) { FindTable(t, "UB7250_5").rows.resize(5); }, 100, 2},
      {__LINE__, [](auto& t) { FindTable(t, "UB7250_7").rows.resize(1); }, 100, 2},
      {__LINE__,
       [](auto& t) {
         auto& narrow = FindTable(t, "UB7250_7");
         narrow.fields = 4;  // s 2.5 reads column 4
         for (auto& row : narrow.rows) row.resize(4);
       },
       100, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    WriteTables(c.edit);
    float vL = kUnwritten, pathLength = kUnwritten;
    auto status = WindowWallVelocity(StateOf(VA7, 5, c.flow, kLayout), vL, pathLength);
    ASSERT_TRUE(status) << mur5::DescribeError(status.error());
    EXPECT_EQ(*status, c.status);
    EXPECT_FLOAT_EQ(pathLength, 2.4f);
    if (c.status != kSwirlFound) {
      EXPECT_EQ(vL, kUnwritten);
    }
  }
}

// Every size reads its stem's two tables, and sizes that share a stem give the same vL and L.
TEST_F(SwirlWallVelocityTest, EverySizeReadsItsStemsTables) {
  for (const SwirlSize& size : SwirlSizeCatalogue()) {
    SCOPED_TRACE(std::string(size.SizeLabel));
    const float flow = FlowFor((size.FlowGrid[0] + size.FlowGrid[1]) / 2);
    const Layout at = {size.series == ZA8 ? 1.3f : 1.2f, 3.0f, 1.8f, 3, 3, 3, 2.5f};
    ProjectState s = StateOf(size.series, size.sizeIndex, flow, at);
    float vL = kUnwritten, pathLength = kUnwritten;
    RecordingTables recorder;
    ASSERT_EQ(WindowWallVelocity(s, vL, pathLength, recorder), kSwirlFound);
    EXPECT_NEAR(vL, SecondStage(size.TableStem, FirstStage(size.series, pathLength, 0.5), 2.5),
                2e-3);
    const std::string stem = std::string(size.TableStem) + (size.series == ZU9 ? "" : "_");
    EXPECT_EQ(recorder.Opened(),
              (std::vector<std::string>{"UBvl/" + stem + "5", "UBvl/" + stem + "7"}));
  }
}

TEST_F(SwirlWallVelocityTest, MissingDatabaseAndDiffuserOutsideTheCatalogue) {
  platform::SetProgramFolder(m_dir.Path() + "none/");
  float vL = kUnwritten, pathLength = kUnwritten;
  EXPECT_EQ(WindowWallVelocity(StateOf(VA7, 5, 0, kLayout), vL, pathLength), kSwirlFlowOutside);
  auto missing = WindowWallVelocity(StateOf(VA7, 5, 100, kLayout), vL, pathLength);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().code, platform::ErrorCode::DatabaseNotFound);
  EXPECT_EQ(missing.error().file, m_dir.Path() + "none/UBvl.sqlite");
  EXPECT_EQ(missing.error().table, "UB7250_5");

  platform::SetProgramFolder(m_dir.Path());
  ProjectState other = StateOf(VA7, 5, 100, kLayout);
  other.Diffuser_Type = 5;  // RE-1: another window's diffuser
  auto outside = WindowWallVelocity(other, vL, pathLength);
  ASSERT_FALSE(outside);
  EXPECT_EQ(outside.error().code, platform::ErrorCode::Message);
  EXPECT_EQ(vL, kUnwritten);
}

}  // namespace
}  // namespace swirl_wall_velocity_test
}  // namespace mur5::swirl
