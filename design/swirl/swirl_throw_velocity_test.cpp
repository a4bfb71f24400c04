// Velocity between swirl diffusers on ramp tables worked out by hand. The first-stage tables
// of every stem hold u = start + 0.04 r + 0.001 c in row r (spacing 1.0 + 0.3 r m), column c
// (the c-th flow of the size), start 0.04 for kind 1 and 0.05 for kind 3; so u at the spacing x
// and a flow at place p of the grid is start + 0.04 (x − 1.0) / 0.3 + 0.001 p. The second-stage
// table of the n-th stem holds 100 n + r + 0.01 c in row r (u = 0.10 + 0.02 r m/s), column c
// (H1 = 0.8 + 0.2 c m), so vH1 = 100 n + (u − 0.1) / 0.02 + 0.01 (H1 − 0.8) / 0.2.
#include "design/swirl/swirl_window_size_test_support.h"
#include "design/swirl/swirl_throw_velocity.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "design/project/wording.h"
#include "design/swirl/swirl_tables.h"
#include "design/swirl/swirl_test_tables.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5::swirl {
namespace swirl_throw_velocity_test {
namespace {

using enum SwirlSeries;
constexpr float kUnwritten = -1;
constexpr double kKind1 = 0.04, kKind3 = 0.05;  // the first-stage starts

struct Field {
  int nl, nb;
  float dl, db;
};
struct Room {
  float height, zone;
};
constexpr Field kCloseField = {3, 3, 3, 2.5f};  // kind 3, spacing key 2.5 m: row place 5
constexpr Room kRoom = {3.0f, 1.8f};            // H1 1.2 m

// VA-7 250 (grid 100 … 700 m³/h) unless changed.
ProjectState StateOf(Field field, Room room, float flow) {
  ProjectState s;
  s.Diffuser_Type = DiffuserTypeOf(VA7);
  s.Diffuser_SizeIndex = 5;
  s.Diffuser_FlowPerDiffuser = flow;
  s.Diffuser_nl = field.nl;
  s.Diffuser_nb = field.nb;
  s.Diffuser_dl = field.dl;
  s.Diffuser_db = field.db;
  s.Room_Height = room.height;
  s.Room_OccupiedZoneHeight = room.zone;
  return s;
}

double FirstStage(double start, double spacing, double flowPlace) {
  return start + 0.04 * (spacing - 1.0) / 0.3 + 0.001 * flowPlace;
}

double SecondStage(const char* stem, double u, double h1) {
  return 100.0 * StemNumber(stem) + (u - 0.1) / 0.02 + 0.01 * (h1 - 0.8) / 0.2;
}

class SwirlThrowVelocityTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    WriteTables();
  }

  // UBvh1 with the three kinds of every stem, then `edit` applied.
  void WriteTables(const TableEdit& edit = {}) {
    auto flows = [](const SwirlSize& size) { return static_cast<int>(size.FlowGrid.size()); };
    auto spacings = [](const SwirlSize&) { return 16; };
    WriteEdited(m_dir.Path(), "UBvh1",
                {EveryStem(kSwirlSpacingStage, spacings, flows, 0, kKind1, 0.04, 0.001),
                 EveryStem(kSwirlFieldSpacingStage, spacings, flows, 0, kKind3, 0.04, 0.001),
                 EveryStem(
                     kSwirlDropStage, [](const SwirlSize&) { return 31; },
                     [](const SwirlSize&) { return 9; }, 100, 0, 1, 0.01)},
                edit);
  }
};

struct Case {
  int line;
  Field field;
  Room room;
  float flow;  // l/s
  int status;
  double u;   // the first stage, for the expected vH1
  double h1;  // m
};

void Check(const Case& c, const char* stem = "UB7250") {
  SCOPED_TRACE(c.line);
  float vH1 = kUnwritten;
  auto status = WindowThrowVelocity(StateOf(c.field, c.room, c.flow), vH1);
  ASSERT_TRUE(status) << mur5::DescribeError(status.error());
  EXPECT_EQ(*status, c.status);
  if (c.status != kSwirlFound) {
    EXPECT_EQ(vH1, kUnwritten);
  } else if (c.u < 0.1) {
    EXPECT_EQ(vH1, 0);
  } else {
    EXPECT_NEAR(vH1, SecondStage(stem, c.u, c.h1), 2e-3);
  }
}

// Kind 3 for a close field (Diffuser_dl up to 4 m, more than one diffuser each way), kind 1
// otherwise; the spacing key is Diffuser_db, or Diffuser_dl for a single row across, read as
// 5.5 m above it. 100 l/s is 360 m³/h, place 2.6 on the VA-7 250 grid.
TEST_F(SwirlThrowVelocityTest, FirstStageTableAndSpacingKey) {
  const Case cases[] = {
      {__LINE__, kCloseField, kRoom, 100, 0, FirstStage(kKind3, 2.5, 2.6), 1.2},
      {__LINE__, {3, 3, 4.0f, 2.5f}, kRoom, 100, 0, FirstStage(kKind3, 2.5, 2.6), 1.2},
      {__LINE__, {3, 3, 4.01f, 2.5f}, kRoom, 100, 0, FirstStage(kKind1, 2.5, 2.6), 1.2},
      {__LINE__, {1, 3, 3, 2.5f}, kRoom, 100, 0, FirstStage(kKind1, 2.5, 2.6), 1.2},
      {__LINE__, {3, 1, 1.9f, 9}, kRoom, 100, 0, FirstStage(kKind1, 1.9, 2.6), 1.2},
      {__LINE__, {3, 1, 9, 9}, kRoom, 100, 0, FirstStage(kKind1, 5.5, 2.6), 1.2},
      {__LINE__, {2, 2, 3, 6.0f}, kRoom, 100, 0, FirstStage(kKind3, 5.5, 2.6), 1.2},
      {__LINE__, {2, 2, 3, 5.2f}, kRoom, 100, 0, FirstStage(kKind3, 5.2, 2.6), 1.2},
      {__LINE__, {2, 2, 3, 1.0f}, kRoom, 100, 0, FirstStage(kKind3, 1.0, 2.6), 1.2},
      {__LINE__, {2, 2, 3, 0.99f}, kRoom, 100, kSwirlSpacingBelow, 0, 0},
      {__LINE__, {3, 1, 0.9f, 9}, kRoom, 100, kSwirlSpacingBelow, 0, 0},
  };
  for (const Case& c : cases) Check(c);
}

// The flow keys the columns by exact points: one column on a grid flow, two between, and
// nearly the same u just beside a grid flow; both ends accepted, just beyond them outside.
TEST_F(SwirlThrowVelocityTest, FlowColumns) {
  const Case cases[] = {
      {__LINE__, kCloseField, kRoom, FlowFor(300), 0, FirstStage(kKind3, 2.5, 2), 1.2},
      {__LINE__, kCloseField, kRoom, FlowFor(300.1), 0, FirstStage(kKind3, 2.5, 2.001), 1.2},
      {__LINE__, kCloseField, kRoom, FlowFor(100), 0, FirstStage(kKind3, 2.5, 0), 1.2},
      {__LINE__, kCloseField, kRoom, FlowFor(700), 0, FirstStage(kKind3, 2.5, 6), 1.2},
      {__LINE__, kCloseField, kRoom, FlowFor(99.9), kSwirlFlowOutside, 0, 0},
      {__LINE__, kCloseField, kRoom, FlowFor(700.1), kSwirlFlowOutside, 0, 0},
  };
  for (const Case& c : cases) Check(c);
}

// H1 in 32 bits decides the side of its limits: 2.6 − 1.8 lies just below 0.8 and is taken
// in the first band (which starts at 0.79999), 4.2 − 1.8 just below 2.4 in the last, while
// 4.0 − 1.6 lies just above 2.4.
TEST_F(SwirlThrowVelocityTest, DropBelowTheCeiling) {
  const double u = FirstStage(kKind3, 2.5, 2.6);
  const Case cases[] = {
      {__LINE__, kCloseField, {2.6f, 1.8f}, 100, 0, u, 0.8},
      {__LINE__, kCloseField, {4.2f, 1.8f}, 100, 0, u, 2.4},
      {__LINE__, kCloseField, {3.5f, 1.8f}, 100, 0, u, 1.7},
      {__LINE__, kCloseField, {4.0f, 1.6f}, 100, kSwirlH1Outside, 0, 0},
      {__LINE__, kCloseField, {4.4f, 1.8f}, 100, kSwirlH1Outside, 0, 0},
      {__LINE__, kCloseField, {2.5f, 1.8f}, 100, kSwirlH1Outside, 0, 0},
  };
  for (const Case& c : cases) Check(c);
}

// Below 0.1 m/s the velocity is 0 and the second stage is not read; the u that prints as 0.70
// lies below 0.7 in 32 bits and is read in the last band; above 0.7 the heights are not asked.
TEST_F(SwirlThrowVelocityTest, FirstStageVelocityLimits) {
  RecordingTables recorder;
  float vH1 = kUnwritten;
  ProjectState slow = StateOf({3, 1, 1.0f, 0}, {9, 0}, 100);  // u 0.0426; H1 9 m
  ASSERT_EQ(WindowThrowVelocity(slow, vH1, recorder), kSwirlFound);
  EXPECT_EQ(vH1, 0);
  EXPECT_EQ(recorder.Opened(), std::vector<std::string>{"UBvh1/UB7250_1"});

  WriteTables(EveryCell("UB7250_3", 0.7));
  Check({__LINE__, kCloseField, kRoom, 100, 0, 0.7f, 1.2});
  EXPECT_LT(0.7f, 0.7);
  WriteTables(EveryCell("UB7250_3", 0.72));
  Check({__LINE__, kCloseField, {9, 0}, 100, kSwirlFirstStageAbove, 0, 0});
  WriteTables(EveryCell("UB7250_3", 0.0999));
  Check({__LINE__, kCloseField, {9, 0}, 100, 0, 0.0999, 0});
}

// Along the flow a + (b − a) · (q − g) / w, the difference times the offset first: 75 l/s
// (270 m³/h) between 0.47 m/s at 200 and 0.14 m/s at 300 m³/h gives u = 0.238999993, where
// the weight taken first would give the next 32-bit value, 0.239000008. A steep second stage
// (0 and 1000 m/s in the rows of 0.22 and 0.24 m/s) shows the last bit of u in vH1.
TEST_F(SwirlThrowVelocityTest, AlongTheFlowTheDifferenceIsScaledBeforeTheDivision) {
  WriteTables([](std::vector<air_testing::FixtureTable>& tables) {
    auto& first = FindTable(tables, "UB7250_3").rows;
    for (size_t row : {5, 6}) {  // the spacing 2.5 m
      first[row][1] = 0.47;
      first[row][2] = 0.14;
    }
    auto& second = FindTable(tables, "UB7250_2").rows;
    second[6].assign(second[6].size(), 0);
    second[7].assign(second[7].size(), 1000);
  });
  float vH1 = kUnwritten;
  ASSERT_EQ(WindowThrowVelocity(StateOf(kCloseField, kRoom, 75), vH1), kSwirlFound);
  EXPECT_EQ(vH1, static_cast<float>(1000 * (static_cast<double>(0.238999993f) - 0.22) * 50));
}

// The statuses come in the order flow, spacing, first-stage data, H1 or second-stage data,
// first-stage velocity: a case with faults that several statuses report gets the earliest.
// An empty cell counts only where it is read (an exact flow reads one column); a table shorter
// than its rows has no data in the rows it lacks.
TEST_F(SwirlThrowVelocityTest, StatusesInTheirOrder) {
  const Room noDrop = {2.5f, 1.8f};  // H1 0.7 m
  const double u360 = FirstStage(kKind3, 2.5, 2.6), u300 = FirstStage(kKind3, 2.5, 2);
  const TableEdit shortFirst = [](auto& t) { FindTable(t, "UB7250_3").rows.resize(6); };
  const TableEdit shortSecond = [](auto& t) { FindTable(t, "UB7250_2").rows.resize(8); };
  // The close field at 360 m³/h reads rows 5, 6 and columns 2, 3 of UB7250_3; u = 0.2526
  // reads rows 7, 8 of UB7250_2, and H1 1.2 columns 2, 3.
  const std::pair<TableEdit, Case> cases[] = {
      {EmptyCell("UB7250_3", 6, 3), {__LINE__, {3, 3, 3, 0.9f}, noDrop, FlowFor(99), 1, 0, 0}},
      {EmptyCell("UB7250_3", 6, 3), {__LINE__, {3, 3, 3, 0.9f}, noDrop, 100, 4, 0, 0}},
      {EmptyCell("UB7250_3", 6, 3), {__LINE__, kCloseField, noDrop, 100, 3, 0, 0}},
      {EmptyCell("UB7250_2", 8, 3), {__LINE__, kCloseField, noDrop, 100, 5, 0, 0}},
      {EmptyCell("UB7250_2", 8, 3), {__LINE__, kCloseField, kRoom, 100, 3, 0, 0}},
      {EmptyCell("UB7250_2", 7, 2), {__LINE__, kCloseField, kRoom, 100, 3, 0, 0}},
      {EmptyCell("UB7250_3", 6, 3), {__LINE__, kCloseField, kRoom, FlowFor(300), 0, u300, 1.2}},
      {EmptyCell("UB7250_3", 6, 2), {__LINE__, kCloseField, kRoom, FlowFor(300), 3, 0, 0}},
      {EmptyCell("UB7250_2", 8, 4), {__LINE__, kCloseField, kRoom, 100, 0, u360, 1.2}},
      {shortFirst, {__LINE__, kCloseField, kRoom, 100, 3, 0, 0}},
      {shortSecond, {__LINE__, kCloseField, kRoom, 100, 3, 0, 0}},
  };
  for (const auto& [edit, c] : cases) {
    WriteTables(edit);
    Check(c);
  }
}

// Every size reads its stem's tables (ZA-8 500/24 its own), first stage then second.
TEST_F(SwirlThrowVelocityTest, EverySizeReadsItsStemsTables) {
  for (const SwirlSize& size : SwirlSizeCatalogue()) {
    SCOPED_TRACE(std::string(size.SizeLabel));
    const float flow = FlowFor((size.FlowGrid[0] + size.FlowGrid[1]) / 2);
    ProjectState s = StateOf(kCloseField, kRoom, flow);
    s.Diffuser_Type = DiffuserTypeOf(size.series);
    s.Diffuser_SizeIndex = size.sizeIndex;
    float results = kUnwritten;
    RecordingTables recorder;
    ASSERT_EQ(WindowThrowVelocity(s, results, recorder), kSwirlFound);
    const std::string stem(size.TableStem);
    EXPECT_NEAR(results, SecondStage(stem.c_str(), FirstStage(kKind3, 2.5, 0.5), 1.2), 2e-3);
    const std::string separator = size.series == ZU9 ? "" : "_";
    EXPECT_EQ(recorder.Opened(), (std::vector<std::string>{"UBvh1/" + stem + separator + "3",
                                                           "UBvh1/" + stem + separator + "2"}));
  }
}

TEST_F(SwirlThrowVelocityTest, MissingDatabaseAndDiffuserOutsideTheCatalogue) {
  platform::SetProgramFolder(m_dir.Path() + "none/");
  float vH1 = kUnwritten;
  EXPECT_EQ(WindowThrowVelocity(StateOf(kCloseField, kRoom, 0), vH1), kSwirlFlowOutside)
      << "nothing opened";
  EXPECT_EQ(WindowThrowVelocity(StateOf({3, 3, 3, 0.5f}, kRoom, 100), vH1), kSwirlSpacingBelow);
  auto missing = WindowThrowVelocity(StateOf(kCloseField, kRoom, 100), vH1);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().code, platform::ErrorCode::DatabaseNotFound);
  EXPECT_EQ(missing.error().file, m_dir.Path() + "none/UBvh1.sqlite");
  EXPECT_EQ(missing.error().table, "UB7250_3");

  platform::SetProgramFolder(m_dir.Path());
  ProjectState other = StateOf(kCloseField, kRoom, 100);
  other.Diffuser_Type = DiffuserTypeOf(RU4);
  other.Diffuser_SizeIndex = 6;  // RU-4 has six sizes
  auto outside = WindowThrowVelocity(other, vH1);
  ASSERT_FALSE(outside);
  EXPECT_EQ(outside.error().code, platform::ErrorCode::Message);
  EXPECT_EQ(vH1, kUnwritten);
}

}  // namespace
}  // namespace swirl_throw_velocity_test
}  // namespace mur5::swirl
