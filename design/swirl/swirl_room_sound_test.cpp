// Sound of the swirl diffusers on ramp tables worked out by hand: the kind-10 table of the n-th
// stem holds n + 40 + 2 r − 3 c dB in row r (the r-th flow of the size's row grid), band c
// (63 … 8000 Hz). Room levels from LW + 10 · log10(Q / (4 π r²) + 4 T / (0.163 V)) with the
// ceiling factors of the outlet area, worked out on a calculator.
#include "design/swirl/swirl_room_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "design/project/wording.h"
#include "design/swirl/swirl_tables.h"
#include "design/swirl/swirl_test_tables.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5::swirl {
namespace swirl_room_sound_test {
namespace {

using enum SwirlSeries;
using sound::BandValues;
constexpr float kUnwritten = -1;
constexpr BandValues kNoBands = {-1, -1, -1, -1, -1, -1, -1, -1};

// One diffuser 1 m above the listener under it, in a room of 5 × 5 × 4 m (100 m³) with T = 1 s:
// the reverberant term 4 / 16.3 = 0.24540.
ProjectState StateOf(SwirlSeries series, int index, float flow) {
  ProjectState s;
  s.Diffuser_Type = DiffuserTypeOf(series);
  s.Diffuser_SizeIndex = index;
  s.Diffuser_FlowPerDiffuser = flow;
  s.Room_Length = 5;
  s.Room_Width = 5;
  s.Room_Height = 4;
  s.Room_OccupiedZoneHeight = 3;
  s.Criteria_ReverberationTime = 1;
  s.Criteria_SoundIncrease = 0;
  s.Diffuser_nl = s.Diffuser_nb = 1;
  s.Diffuser_dl = s.Diffuser_db = 2;
  s.Diffuser_X1 = 1;
  s.Diffuser_X3 = 1.5f;
  return s;
}

// What Diffuser_Lp writes, each output first set to "unwritten".
struct Outputs {
  BandValues lw = kNoBands;
  float lwa = kUnwritten;
  BandValues lp = kNoBands;
  float lpa = kUnwritten;
  int nr = -1;
};

// The windows' listener: under the first diffuser at the top of the occupied zone.
platform::Result<int> LpAtTheZone(const ProjectState& s, Outputs& out,
                                  const lookup::TableSource& tables = lookup::KeptTables()) {
  return Diffuser_Lp(s, out.lw, out.lwa, out.lp, out.lpa, out.nr, s.Diffuser_X1, s.Diffuser_X3,
                     s.Room_OccupiedZoneHeight, tables);
}

void ExpectUnwritten(const Outputs& out) {
  EXPECT_EQ(out.lw, kNoBands);
  EXPECT_EQ(out.lwa, kUnwritten);
  EXPECT_EQ(out.lp, kNoBands);
  EXPECT_EQ(out.lpa, kUnwritten);
  EXPECT_EQ(out.nr, -1);
}

void ExpectBands(const BandValues& actual, const BandValues& expected, double tolerance) {
  for (int b = 0; b < sound::kBandCount; ++b) EXPECT_NEAR(actual[b], expected[b], tolerance) << b;
}

class SwirlRoomSoundTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    WriteTables();
  }

  void WriteTables(const std::function<void(air_testing::FixtureTable&)>& editVa7100 = {}) {
    std::vector<air_testing::FixtureTable> tables = EveryStem(
        kSwirlSoundPower, RowFlowCount, [](const SwirlSize&) { return 8; }, 1, 40, 2, -3);
    if (editVa7100) editVa7100(tables[2]);  // UB7100_10, the third stem
    air_testing::WriteProductDatabase(m_dir.Path(), "UBlp", tables);
  }
};

// VA-7 250 (the 8th stem, rows 100 … 700 m³/h) at 360 m³/h, place 2.6, with 3 dB of fan and
// duct noise: LW = 8 + 40 + 5.2 − 3 c + 3 in every band, LWA 50.01 dB(A). VA-7 100 (the 3rd
// stem) on its grid flow of 100 m³/h reads row 2 alone: 47 − 3 c.
TEST_F(SwirlRoomSoundTest, SoundPowerAtTheFlowWithTheIncrease) {
  ASSERT_EQ(StemNumber("UB7250"), 8);
  ASSERT_EQ(StemNumber("UB7100"), 3);
  ProjectState s = StateOf(VA7, 5, 100);
  s.Criteria_SoundIncrease = 3;
  Outputs out;
  ASSERT_EQ(LpAtTheZone(s, out), kSwirlFound);
  ExpectBands(out.lw, {56.2f, 53.2f, 50.2f, 47.2f, 44.2f, 41.2f, 38.2f, 35.2f}, 2e-5);
  EXPECT_NEAR(out.lwa, 50.0117, 1e-4);

  ASSERT_EQ(LpAtTheZone(StateOf(VA7, 0, FlowFor(100)), out), kSwirlFound);
  ExpectBands(out.lw, {47, 44, 41, 38, 35, 32, 29, 26}, 1e-6);
  EXPECT_NEAR(out.lwa, 40.8117, 1e-4);
}

// Between two grid flows a band is a + (b − a) · (q − g) / w, the difference times the offset
// first: 44.1 l/s (158.759995 m³/h) between 5 dB at 100 and 87.5 dB at 200 m³/h gives
// 53.4769974 dB, where the weight taken first would give 53.4769936 dB.
TEST_F(SwirlRoomSoundTest, BetweenGridFlowsTheDifferenceIsScaledBeforeTheDivision) {
  air_testing::FixtureTable table = air_testing::ConstantTable("UB7250_10", 7, 8, 40);
  table.rows[0].assign(8, 5);
  table.rows[1].assign(8, 87.5);
  air_testing::WriteProductDatabase(m_dir.Path(), "UBlp", {table});
  Outputs out;
  ASSERT_EQ(LpAtTheZone(StateOf(VA7, 5, 44.1f), out), kSwirlFound);
  for (float band : out.lw) EXPECT_EQ(band, 53.4769974f);
}

// Both ends of the row grid are accepted and nothing beyond them; VA-7 400's rows run on to
// 1700 m³/h, past its velocity grid (1000 m³/h lies halfway between rows 3 and 4).
TEST_F(SwirlRoomSoundTest, FlowOnTheRowGrid) {
  const double va7400 = StemNumber("UB7400") + 40;
  struct Case {
    int line;
    SwirlSeries series;
    int index;
    float flow;
    int status;
    double lw63;
  } cases[] = {
      {__LINE__, VA7, 8, FlowFor(1000), 0, va7400 + 7},
      {__LINE__, VA7, 8, FlowFor(300), 0, va7400},
      {__LINE__, VA7, 8, FlowFor(1700), 0, va7400 + 14},
      {__LINE__, VA7, 8, FlowFor(299.9), kSwirlFlowOutside, 0},
      {__LINE__, VA7, 8, FlowFor(1700.1), kSwirlFlowOutside, 0},
      {__LINE__, VA7, 5, 0, kSwirlFlowOutside, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Outputs out;
    auto status = LpAtTheZone(StateOf(c.series, c.index, c.flow), out);
    ASSERT_TRUE(status) << mur5::DescribeError(status.error());
    EXPECT_EQ(*status, c.status);
    if (c.status == kSwirlFound) {
      EXPECT_NEAR(out.lw[0], c.lw63, 1e-4);
    } else {
      ExpectUnwritten(out);
    }
  }
}

// VA-7 100 (A = 0.0033 m², Q = 2.0 from 63 to 500 Hz, then 2.3, 2.6, 3.0, 3.5) 1 m above the
// listener: every band 10 · log10(Q / 4π + 0.24540) from LW, −3.93 dB where Q = 2.0; LpA
// 37.13 dB(A), and NR 32, which the 1000 Hz band at 31.32 dB needs.
TEST_F(SwirlRoomSoundTest, OneDiffuserDirectAndReverberant) {
  Outputs out;
  ASSERT_EQ(LpAtTheZone(StateOf(VA7, 0, FlowFor(100)), out), kSwirlFound);
  ExpectBands(out.lp,
              {43.0698f, 40.0698f, 37.0698f, 34.0698f, 31.3188f, 28.5543f, 25.8496f, 23.1926f},
              1e-4);
  EXPECT_NEAR(out.lpa, 37.1338, 1e-4);
  EXPECT_EQ(out.nr, 32);
}

// Every diffuser of the field is a source at its own distance: two at equal distances give
// every band 10 · log10 2 above one; a field without diffusers gives no sound at all (every
// band 0, LpA 4.11 from the 2000 and 4000 Hz corrections, NR 8) but still the sound power.
TEST_F(SwirlRoomSoundTest, EveryDiffuserOfTheField) {
  ProjectState one = StateOf(VA7, 0, FlowFor(100));
  ProjectState two = one;
  two.Diffuser_nl = 2;  // at x 1 and 3 m, the listener at x 2 m
  Outputs single, pair;
  const float x = 2, y = one.Diffuser_X3, z = one.Room_OccupiedZoneHeight;
  ASSERT_EQ(Diffuser_Lp(one, single.lw, single.lwa, single.lp, single.lpa, single.nr, x, y, z),
            kSwirlFound);
  ASSERT_EQ(Diffuser_Lp(two, pair.lw, pair.lwa, pair.lp, pair.lpa, pair.nr, x, y, z), kSwirlFound);
  for (int b = 0; b < sound::kBandCount; ++b) {
    EXPECT_NEAR(pair.lp[b] - single.lp[b], 10 * std::log10(2.0), 1e-4) << b;
  }

  // Across the width too: a 2 × 2 field, its far corner 2 m along and 2 m across.
  ProjectState field = one;
  field.Diffuser_nl = field.Diffuser_nb = 2;
  const std::vector<sound::SoundPoint> sources = SwirlSoundSources(field).value();
  const sound::SoundPoint expected[] = {{1, 1.5f, 4}, {1, 3.5f, 4}, {3, 1.5f, 4}, {3, 3.5f, 4}};
  ASSERT_EQ(sources.size(), std::size(expected));
  for (size_t i = 0; i < sources.size(); ++i) {
    EXPECT_EQ(sources[i].x, expected[i].x) << i;
    EXPECT_EQ(sources[i].y, expected[i].y) << i;
    EXPECT_EQ(sources[i].z, expected[i].z) << i;
  }

  ProjectState none = one;
  none.Diffuser_nb = 0;
  Outputs silent;
  ASSERT_EQ(LpAtTheZone(none, silent), kSwirlFound);
  EXPECT_EQ(silent.lp, BandValues{});
  EXPECT_NEAR(silent.lpa, 4.1115, 1e-4);
  EXPECT_EQ(silent.nr, 8);
  ExpectBands(silent.lw, {47, 44, 41, 38, 35, 32, 29, 26}, 1e-6);

  // A count no room holds (a damaged project or an absurd entry) forms no level, at once.
  ProjectState absurd = one;
  absurd.Diffuser_nb = 100000000;
  Outputs untouched;
  EXPECT_EQ(LpAtTheZone(absurd, untouched), kSwirlNoSoundLevel);
  EXPECT_FALSE(SwirlSoundSources(absurd).has_value());
}

// A listener at a diffuser (the occupied zone up to the ceiling, or 0.3 m below it) has no
// level the point-source law can give: the routine says so (the results text then shows the
// power and a line). A room without volume forms no level. Neither writes a level.
TEST_F(SwirlRoomSoundTest, NoLevelAtADiffuserOrInARoomWithoutVolume) {
  for (float below : {0.0f, 0.3f}) {
    ProjectState atTheCeiling = StateOf(VA7, 0, FlowFor(100));
    atTheCeiling.Room_OccupiedZoneHeight = atTheCeiling.Room_Height - below;
    Outputs out;
    EXPECT_EQ(LpAtTheZone(atTheCeiling, out), kSwirlListenerAtSource);
    ExpectUnwritten(out);
  }
  ProjectState flat = StateOf(VA7, 0, FlowFor(100));
  flat.Room_Width = 0;
  Outputs out;
  EXPECT_EQ(LpAtTheZone(flat, out), kSwirlNoSoundLevel);
  ExpectUnwritten(out);
}

// An empty cell reads 0 dB (the increase still added), as the product data intend; but a table
// that ends before a row the flow needs, or lacks a band, gives no spectrum at all rather than
// its last row again.
TEST_F(SwirlRoomSoundTest, EmptyCellReadsZeroAShortTableIsNoData) {
  ProjectState s = StateOf(VA7, 0, FlowFor(125));  // between rows 2 and 3 (100, 150 m³/h)
  s.Criteria_SoundIncrease = 2;
  WriteTables([](air_testing::FixtureTable& t) { t.rows[3][7] = std::nullopt; });
  Outputs out;
  ASSERT_EQ(LpAtTheZone(s, out), kSwirlFound);
  EXPECT_NEAR(out.lw[7], 26 + (0 - 26) * 0.5 + 2, 1e-4);
  EXPECT_NEAR(out.lw[6], 30 + 2, 1e-4);

  struct Case {
    int line;
    std::function<void(air_testing::FixtureTable&)> edit;
    float flow;
    int status;
  } cases[] = {
      {__LINE__, [](auto& t) { t.rows.resize(3); }, FlowFor(125), kSwirlSoundNoData},
      {__LINE__, [](auto& t) { t.rows.resize(3); }, FlowFor(200), kSwirlSoundNoData},
      {__LINE__, [](auto& t) { t.rows.resize(3); }, FlowFor(100), kSwirlFound},
      {__LINE__,
       [](auto& t) {
         t.fields = 7;
         for (auto& row : t.rows) row.resize(7);
       },
       FlowFor(100), kSwirlSoundNoData},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    WriteTables(c.edit);
    Outputs short_;
    auto status = LpAtTheZone(StateOf(VA7, 0, c.flow), short_);
    ASSERT_TRUE(status) << mur5::DescribeError(status.error());
    EXPECT_EQ(*status, c.status);
    if (c.status != kSwirlFound) {
      ExpectUnwritten(short_);
    }
  }
}

// Every size reads its stem's table with its own outlet area.
TEST_F(SwirlRoomSoundTest, EverySizeReadsItsStemsTable) {
  for (const SwirlSize& size : SwirlSizeCatalogue()) {
    SCOPED_TRACE(std::string(size.SizeLabel));
    std::span<const double> grid = SwirlRowFlowGrid(size);
    ProjectState s = StateOf(size.series, size.sizeIndex, FlowFor((grid[0] + grid[1]) / 2));
    Outputs results;
    RecordingTables recorder;
    ASSERT_EQ(LpAtTheZone(s, results, recorder), kSwirlFound);
    EXPECT_NEAR(results.lw[0], StemNumber(size.TableStem) + 41, 1e-4);
    EXPECT_EQ(recorder.Opened(),
              std::vector<std::string>{"UBlp/" + SwirlTableName(size, kSwirlSoundPower)});
  }
}

TEST_F(SwirlRoomSoundTest, MissingDatabaseAndDiffuserOutsideTheCatalogue) {
  platform::SetProgramFolder(m_dir.Path() + "none/");
  Outputs out;
  EXPECT_EQ(LpAtTheZone(StateOf(ZA8, 5, 0), out), kSwirlFlowOutside) << "nothing opened";
  auto missing = LpAtTheZone(StateOf(ZA8, 5, 50), out);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().code, platform::ErrorCode::DatabaseNotFound);
  EXPECT_EQ(missing.error().file, m_dir.Path() + "none/UBlp.sqlite");
  EXPECT_EQ(missing.error().table, "UB8500_24_10");

  platform::SetProgramFolder(m_dir.Path());
  ProjectState other = StateOf(VA7, 0, 30);
  other.Diffuser_Type = 6;  // DA-1: another window's diffuser
  EXPECT_FALSE(LpAtTheZone(other, out));
  ExpectUnwritten(out);
}

}  // namespace
}  // namespace swirl_room_sound_test
}  // namespace mur5::swirl
