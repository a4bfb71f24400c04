// Sound of the ceiling diffusers on ramp tables: band i of row r holds start + 2 r − i, so a
// spectrum interpolated by face velocity falls by 1 dB per band and its 63 Hz value shows the
// row and the fraction read. Starts: "UB5300v_rel" 20, "UB5300h_rel" −20, "UB5600v_rel" and
// "UB5600h_rel" 10 and 0, "UB1V1_rel" and "UB1V4_rel" 0, "HM1_rel" −3. The room is
// 10 × 10 × 3 m with T = 1 s (4 T / 0.163 V = 0.08180), the occupied zone 1.8 m high, the first
// diffuser at X1 = 1.5 m, X3 = 2 m; the listener is below it, 1.2 m away. Base levels are the
// series' fits worked out by hand.
#include "design/ceiling/ceiling_sound.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/ceiling/ceiling_status.h"
#include "design/project/wording.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5::ceiling {
namespace ceiling_sound_test {
namespace {

using air_testing::RampTable;
using sound::BandValues;

class CeilingSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    air_testing::WriteProductDatabase(
        m_dir.Path(), "UB5lp",
        {RampTable("UB5300v_rel", 6, 8, 20, 2, -1), RampTable("UB5300h_rel", 6, 8, -20, 2, -1),
         RampTable("UB5600v_rel", 8, 8, 10, 2, -1), RampTable("UB5600h_rel", 8, 8, 0, 2, -1)});
    air_testing::WriteProductDatabase(
        m_dir.Path(), "UB1lp",
        {RampTable("UB1V1_rel", 4, 8, 0, 2, -1), RampTable("UB1V4_rel", 4, 8, 0, 2, -1)});
    air_testing::WriteProductDatabase(m_dir.Path(), "HM1lp",
                                      {RampTable("HM1_rel", 4, 8, -3, 2, -1)});
    m_state.Room_Length = 10;
    m_state.Room_Width = 10;
    m_state.Room_Height = 3;
    m_state.Room_OccupiedZoneHeight = 1.8f;
    m_state.Criteria_ReverberationTime = 1;
    m_state.Diffuser_X1 = 1.5f;
    m_state.Diffuser_X3 = 2;
    m_state.Diffuser_nl = 1;
    m_state.Diffuser_nb = 1;
    m_state.Diffuser_dl = 3;
    m_state.Diffuser_db = 3;
    m_state.Diffuser_Opening = 100;
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  // Diffuser_Lp at the listener every caller passes.
  platform::Result<int> Sound(const ProjectState& s, CeilingSeries series, DiffuserSound& out) {
    return Diffuser_Lp(s, series, out, s.Diffuser_X1, s.Diffuser_X3, s.Room_OccupiedZoneHeight);
  }

  // The fixture's room with one diffuser of the size, box (or register) and flow.
  ProjectState Design(int size, int boxOrRegister, float q) const {
    ProjectState s = m_state;
    s.Diffuser_SizeIndex = size;
    s.Diffuser_ConnectionBox = boxOrRegister;
    s.Diffuser_Register = boxOrRegister;
    s.Diffuser_FlowPerDiffuser = q;
    return s;
  }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  ProjectState m_state;
};

TEST_F(CeilingSoundTest, BaseLevelPlusSpectrumPerSeries) {
  struct Case {
    int line;
    CeilingSeries series;
    int size;
    int boxOrRegister;  // Diffuser_ConnectionBox for the RA-5, Diffuser_Register otherwise
    float q, opening, increase;
    float lw63;  // the other bands 1 dB less each
  } cases[] = {
      // RA-5 300 V at 60 l/s: L0 = 0.94357 · 60 − 5.63571 − 0.00375 · 3600 = 37.47849 dB;
      // v = 5.5556 m/s lies 0.59722 of the way from 4.6 to 6.2 m/s (rows 2 and 3).
      {__LINE__, CeilingSeries::RA5, 0, 0, 60, 100, 0, 62.67293f},
      {__LINE__, CeilingSeries::RA5, 0, 0, 60, 25, 0, 64.17293f},   // + 2 − 25 / 50
      {__LINE__, CeilingSeries::RA5, 0, 0, 60, 50, 0, 63.67293f},   // + K50 = 1
      {__LINE__, CeilingSeries::RA5, 0, 0, 60, 110, 0, 62.67293f},  // nothing outside 0 … 100
      {__LINE__, CeilingSeries::RA5, 0, 0, 60, 100, 5, 67.67293f},
      // Box S: its fit and its table.
      {__LINE__, CeilingSeries::RA5, 0, 1, 60, 100, 0, 19.09948f},
      // The top grid point 9.3 m/s lies in the last interval: the last row.
      {__LINE__, CeilingSeries::RA5, 0, 0, 100.44f, 100, 0, 81.30573f},
      // RE-1 E2 /4 at 150 l/s: v = 3.93701 m/s, 0.93701 of the way from 3 to 4 m/s;
      // L25 = 42.84095, L50 = 33.56846, L100 = 27.50784 dB.
      {__LINE__, CeilingSeries::RE1, 3, 1, 150, 25, 0, 44.71497f},
      {__LINE__, CeilingSeries::RE1, 3, 1, 150, 50, 0, 35.44247f},
      {__LINE__, CeilingSeries::RE1, 3, 1, 150, 100, 0, 29.38186f},
      {__LINE__, CeilingSeries::RE1, 3, 1, 150, 37, 0, 40.26417f},   // L25 + (L50 − L25) · 0.48
      {__LINE__, CeilingSeries::RE1, 3, 4, 150, 100, 0, 25.09791f},  // J2: the J set
      // RE-1 /1 at 8 m/s, halfway between its rows at 7 and 9 m/s.
      {__LINE__, CeilingSeries::RE1, 0, 1, 68, 100, 0, 52.45567f},
      // DA-1 E1 at the RE-1's face velocity: the same base level.
      {__LINE__, CeilingSeries::DA1, 3, 0, 173.22835f, 25, 0, 41.71497f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Design(c.size, c.boxOrRegister, c.q);
    s.Diffuser_Opening = c.opening;
    s.Criteria_SoundIncrease = c.increase;
    DiffuserSound out;
    auto status = Sound(s, c.series, out);
    ASSERT_TRUE(status) << mur5::DescribeError(status.error());
    ASSERT_EQ(*status, kCeilingValueFound);
    for (int i = 0; i < sound::kBandCount; ++i) {
      EXPECT_NEAR(out.lw[i], c.lw63 - static_cast<float>(i), 2e-4) << i;
    }
  }
}

// The room level: direct sound with the ceiling directivity of 0.0108 m² (Q = 2.0, 2.0, 2.0,
// 2.3, 2.6, 3.0, 3.5, 3.7) plus the reverberant sound, summed over every diffuser, worked out
// by hand for LW = 62.67293 − i dB (LWA 64.80801 dB(A)).
// ΔL = r(k) + (r(k+1) − r(k)) · (v − g(k)) / (g(k+1) − g(k)), the difference times the offset
// first: RA-5 300 (box V) at 34.53 l/s, v 3.19722199 m/s between −15 dB at 3.1 and 10 dB at
// 4.6 m/s, gives LW = 22.4745579 + ΔL = 9.09492397 dB, where the weight taken first would
// give the next 32-bit value, 9.09492493 dB.
TEST_F(CeilingSoundTest, TheSpectrumScalesTheDifferenceBeforeTheDivision) {
  air_testing::FixtureTable table = RampTable("UB5300v_rel", 6, 8, 20, 2, -1);
  table.rows[1].assign(8, -15);
  table.rows[2].assign(8, 10);
  air_testing::WriteProductDatabase(m_dir.Path(), "UB5lp", {table});
  DiffuserSound out;
  ASSERT_EQ(Sound(Design(0, 0, 34.53f), CeilingSeries::RA5, out), kCeilingValueFound);
  for (float band : out.lw) EXPECT_EQ(band, 9.09492397f);
}

TEST_F(CeilingSoundTest, RoomLevelOfEveryDiffuser) {
  struct Case {
    int line;
    int nl, nb;
    float increase;
    BandValues lp;
    float lpa;
    int nr;
  } cases[] = {
      {__LINE__,
       1,
       1,
       0,
       {55.5133f, 54.5133f, 53.5133f, 52.8724f, 52.2040f, 51.6102f, 51.0697f, 50.2407f},
       58.6435f,
       57},
      // The second diffuser √(3² + 1.2²) m away, in a row or across: less than 3.01 dB more.
      {__LINE__,
       2,
       1,
       0,
       {57.2874f, 56.2874f, 55.2874f, 54.5617f, 53.8197f, 53.1415f, 52.5128f, 51.6529f},
       60.1954f,
       58},
      {__LINE__,
       1,
       2,
       0,
       {57.2874f, 56.2874f, 55.2874f, 54.5617f, 53.8197f, 53.1415f, 52.5128f, 51.6529f},
       60.1954f,
       58},
      {__LINE__,
       1,
       1,
       5,
       {60.5133f, 59.5133f, 58.5133f, 57.8724f, 57.2040f, 56.6102f, 56.0697f, 55.2407f},
       63.6435f,
       62},
      // No diffusers: every band 0; the 2000 and 4000 Hz weights still give LpA 4.1 dB(A).
      {__LINE__, 0, 1, 0, {}, 4.1115f, 8},
      {__LINE__, 3, 0, 0, {}, 4.1115f, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = m_state;
    s.Diffuser_FlowPerDiffuser = 60;
    s.Diffuser_nl = c.nl;
    s.Diffuser_nb = c.nb;
    s.Criteria_SoundIncrease = c.increase;
    DiffuserSound out;
    auto status = Sound(s, CeilingSeries::RA5, out);
    ASSERT_TRUE(status) << mur5::DescribeError(status.error());
    ASSERT_EQ(*status, kCeilingValueFound);
    EXPECT_NEAR(out.lwa, 64.80801f + c.increase, 2e-4);
    for (int i = 0; i < sound::kBandCount; ++i) EXPECT_NEAR(out.room.lp[i], c.lp[i], 2e-4) << i;
    EXPECT_NEAR(out.room.lpa, c.lpa, 2e-4);
    EXPECT_EQ(out.room.nr, c.nr);
  }
}

// Every band of a silent diffuser is 0 dB; each A-weighted band at or below 0 still adds 1 to
// the sum, and 2000 and 4000 Hz weigh +1.2 and +1.0 dB: LWA = 10 · log10(6 + 10^0.12 + 10^0.1).
TEST_F(CeilingSoundTest, LwaOfASilentDiffuserIsNotZero) {
  air_testing::WriteProductDatabase(m_dir.Path(), "HM1lp",
                                    {air_testing::ConstantTable("HM1_rel", 4, 8, -100)});
  ProjectState s = m_state;
  s.Diffuser_SizeIndex = 0;
  s.Diffuser_Register = 3;
  s.Diffuser_FlowPerDiffuser = 40;
  DiffuserSound out;
  ASSERT_EQ(Sound(s, CeilingSeries::DA1, out), kCeilingValueFound);
  EXPECT_EQ(out.lw, BandValues{});
  EXPECT_NEAR(out.lwa, 9.33345f, 1e-4);
}

// The 625 is the 600 in every step: fit, correction, area, grid and table.
TEST_F(CeilingSoundTest, Ra5Size625SoundsAsSize600) {
  for (int box : {0, 1}) {
    for (float q : {60.0f, 150.0f, 290.0f}) {
      for (float opening : {25.0f, 60.0f, 100.0f}) {
        SCOPED_TRACE(testing::Message() << box << " " << q << " " << opening);
        ProjectState s = m_state;
        s.Diffuser_nl = 2;
        s.Diffuser_nb = 2;
        s.Diffuser_ConnectionBox = box;
        s.Diffuser_FlowPerDiffuser = q;
        s.Diffuser_Opening = opening;
        s.Diffuser_SizeIndex = 3;
        DiffuserSound of600, of625;
        ASSERT_EQ(Sound(s, CeilingSeries::RA5, of600), kCeilingValueFound);
        s.Diffuser_SizeIndex = 4;
        ASSERT_EQ(Sound(s, CeilingSeries::RA5, of625), kCeilingValueFound);
        EXPECT_EQ(of600.lw, of625.lw);
        EXPECT_EQ(of600.lwa, of625.lwa);
        EXPECT_EQ(of600.room.lp, of625.room.lp);
        EXPECT_EQ(of600.room.lpa, of625.room.lpa);
        EXPECT_EQ(of600.room.nr, of625.room.nr);
      }
    }
  }
}

TEST_F(CeilingSoundTest, DA1RegistersF1AndJ1SoundTheSame) {
  ProjectState s = m_state;
  s.Diffuser_SizeIndex = 5;
  s.Diffuser_FlowPerDiffuser = 300;
  s.Diffuser_Opening = 63;
  DiffuserSound f1, j1;
  s.Diffuser_Register = 2;
  ASSERT_EQ(Sound(s, CeilingSeries::DA1, f1), kCeilingValueFound);
  s.Diffuser_Register = 3;
  ASSERT_EQ(Sound(s, CeilingSeries::DA1, j1), kCeilingValueFound);
  EXPECT_EQ(f1.lw, j1.lw);
  EXPECT_EQ(f1.room.lp, j1.room.lp);
}

// What has no sound gets a status and leaves the results as they were: products the series
// lacks, a listener at a diffuser (the occupied zone as high as the room: no finite level and
// no NR), a room without volume.
TEST_F(CeilingSoundTest, StatusesWithoutValues) {
  struct Case {
    int line;
    CeilingSeries series;
    void (*change)(ProjectState&);
    int status;
  } cases[] = {
      {__LINE__, CeilingSeries::RA5, [](ProjectState& s) { s.Diffuser_SizeIndex = 5; },
       kCeilingUnknownProduct},
      {__LINE__, CeilingSeries::RE1, [](ProjectState& s) { s.Diffuser_SizeIndex = 8; },
       kCeilingUnknownProduct},
      {__LINE__, CeilingSeries::RE1, [](ProjectState& s) { s.Diffuser_Register = 0; },
       kCeilingUnknownProduct},
      {__LINE__, CeilingSeries::RE1, [](ProjectState& s) { s.Diffuser_Register = 3; },
       kCeilingUnknownProduct},
      {__LINE__, CeilingSeries::DA1, [](ProjectState& s) { s.Diffuser_Register = 4; },
       kCeilingUnknownProduct},
      {__LINE__, CeilingSeries::DA1,
       [](ProjectState& s) {
         s.Diffuser_Register = 0;
         s.Diffuser_Opening = 24;
       },
       kCeilingUnknownProduct},
      {__LINE__, CeilingSeries::RE1, [](ProjectState& s) { s.Diffuser_Opening = 101; },
       kCeilingUnknownProduct},
      {__LINE__, CeilingSeries::RE1, [](ProjectState& s) { s.Room_Width = 0; },
       kCeilingNoSoundLevel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = m_state;
    s.Diffuser_SizeIndex = c.series == CeilingSeries::RA5 ? 0 : 3;
    s.Diffuser_Register = 4;
    s.Diffuser_FlowPerDiffuser = 150;  // RE-1 /4: 3.94 m/s
    c.change(s);
    DiffuserSound out;
    out.lwa = -1;
    out.room.nr = -1;
    auto status = Sound(s, c.series, out);
    ASSERT_TRUE(status) << mur5::DescribeError(status.error());
    EXPECT_EQ(*status, c.status);
    EXPECT_EQ(out.lwa, -1);
    EXPECT_EQ(out.room.nr, -1);
  }
}

// Past the face velocities of the size's sound table the base level's fit turns down (DA-1 /2
// with J1 from 256 to 307 l/s, 13.8 to 16.6 m/s: 38.5 to 11.2 dB(A)) and the spectrum would be
// an end row's: no sound, and a line that says why. The grid's ends themselves are inside.
TEST_F(CeilingSoundTest, FaceVelocitiesOutsideTheSoundGridGiveNoSound) {
  struct Case {
    int line;
    CeilingSeries series;
    int size;
    int boxOrRegister;
    float q;
    int status;
    const char* outside;  // the line, "" for none
  } cases[] = {
      {__LINE__, CeilingSeries::DA1, 1, 3, 256, kCeilingSoundOutside,
       "Уровни звука не вычисляются : скорость 13.84м/с вне данных изделия ( 3.0 - 6.0м/с )"},
      {__LINE__, CeilingSeries::DA1, 1, 3, 307, kCeilingSoundOutside,
       "Уровни звука не вычисляются : скорость 16.59м/с вне данных изделия ( 3.0 - 6.0м/с )"},
      {__LINE__, CeilingSeries::DA1, 1, 3, 55.5f, kCeilingValueFound, ""},  // 3.0 m/s
      {__LINE__, CeilingSeries::DA1, 1, 3, 111, kCeilingValueFound, ""},    // 6.0 m/s
      // RA-5 300: 0.46 m/s below its grid, 11.1 m/s above it.
      {__LINE__, CeilingSeries::RA5, 0, 0, 5, kCeilingSoundOutside,
       "Уровни звука не вычисляются : скорость 0.46м/с вне данных изделия ( 1.5 - 9.3м/с )"},
      {__LINE__, CeilingSeries::RA5, 0, 0, 120, kCeilingSoundOutside,
       "Уровни звука не вычисляются : скорость 11.11м/с вне данных изделия ( 1.5 - 9.3м/с )"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Design(c.size, c.boxOrRegister, c.q);
    DiffuserSound out;
    out.lwa = -1;
    auto status = Sound(s, c.series, out);
    ASSERT_TRUE(status) << mur5::DescribeError(status.error());
    EXPECT_EQ(*status, c.status);
    EXPECT_EQ(CeilingSoundOutsideLine(s, c.series).value_or(""), c.outside);
    if (c.status != kCeilingValueFound) {
      EXPECT_EQ(out.lwa, -1);
    }
  }
}

// An occupied zone at the ceiling, or 0.3 m below it, puts the listener at a diffuser, where
// the point-source law gives more than the diffuser radiates: the power, and no room level.
TEST_F(CeilingSoundTest, AListenerAtADiffuserGetsThePowerOnly) {
  for (CeilingSeries series : {CeilingSeries::RE1, CeilingSeries::RA5}) {
    for (float zone : {3.0f, 2.7f}) {
      SCOPED_TRACE(zone);
      ProjectState s = m_state;
      s.Diffuser_SizeIndex = series == CeilingSeries::RA5 ? 0 : 3;
      s.Diffuser_Register = 4;
      s.Diffuser_FlowPerDiffuser = series == CeilingSeries::RA5 ? 100 : 150;
      s.Room_OccupiedZoneHeight = zone;
      DiffuserSound out;
      out.room.nr = -1;
      auto status = Sound(s, series, out);
      ASSERT_TRUE(status) << mur5::DescribeError(status.error());
      EXPECT_EQ(*status, kCeilingListenerAtSource);
      EXPECT_TRUE(out.listenerAtSource);
      EXPECT_GT(out.lwa, 0);
      EXPECT_EQ(out.room.nr, -1);
    }
  }
}

// A table shorter than the grid is no data; an empty cell counts as 0 dB.
TEST_F(CeilingSoundTest, ShortTablesAndEmptyCells) {
  air_testing::FixtureTable holes{"HM1_rel", 8, {{10.0, std::nullopt, 10.0}, {20.0, 20.0}}};
  air_testing::WriteProductDatabase(m_dir.Path(), "HM1lp", {holes});
  ProjectState s = m_state;
  s.Diffuser_SizeIndex = 0;
  s.Diffuser_Register = 0;
  s.Diffuser_FlowPerDiffuser = 31.2f;  // 3 m/s through 0.0104 m²: row 0
  DiffuserSound out;
  ASSERT_EQ(Sound(s, CeilingSeries::DA1, out), kCeilingValueFound);
  // L100 of set E at 3 m/s: 11.0506 · 3 − 8.66369 − 0.47321 · 9 = 20.22922 dB.
  EXPECT_NEAR(out.lw[0], 30.22922f, 2e-4);
  EXPECT_NEAR(out.lw[1], 20.22922f, 2e-4);
  EXPECT_NEAR(out.lw[7], 20.22922f, 2e-4);

  s.Diffuser_FlowPerDiffuser = 52;  // 5 m/s: rows 2 and 3, which the table lacks
  out.lwa = -1;
  auto status = Sound(s, CeilingSeries::DA1, out);
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, kCeilingNoData);
  EXPECT_EQ(out.lwa, -1);
}

TEST_F(CeilingSoundTest, AMissingDatabaseIsTheErrorNamingIt) {
  ProjectState s = m_state;
  s.Diffuser_SizeIndex = 3;
  s.Diffuser_Register = 4;
  s.Diffuser_FlowPerDiffuser = 200;  // inside the grids of /4 and /5
  DiffuserSound out;
  auto status = Sound(s, CeilingSeries::RE1, out);  // "UB1V4_rel" is there
  ASSERT_TRUE(status);
  s.Diffuser_SizeIndex = 4;  // "UB1V5_rel" is not
  status = Sound(s, CeilingSeries::RE1, out);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().code, platform::ErrorCode::TableMissing);
  EXPECT_EQ(status.error().table, "UB1V5_rel");
  EXPECT_EQ(status.error().file, m_dir.File("UB1lp.sqlite"));
}

}  // namespace
}  // namespace ceiling_sound_test
}  // namespace mur5::ceiling
