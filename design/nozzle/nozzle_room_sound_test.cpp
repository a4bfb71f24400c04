// Room sound level of the nozzles. Every cell of the sound table is 50 dB, so each nozzle
// radiates 50 dB in every band; the outlet area is 0.01 m² (f · √A = 6.3 … 800), the room
// 10 × 10 × 3 m with T = 1 s (4 T / 0.163 V = 0.08180). Expected levels are summed by hand
// from the directivity factors of the data sheets, wall (4.0, 4.05, 4.4, 5.0, 5.9, 6.7, 7.3,
// 7.6) and nozzle (2.0, 2.1, 2.55, 3.1, 4.3, 5.8, 6.8, 7.2).
#include "design/nozzle/nozzle_room_sound.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "design/nozzle/nozzle_data_status.h"
#include "design/nozzle/nozzle_types.h"
#include "design/project/wording.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5::nozzle {
namespace nozzle_room_sound_test {
namespace {

using air_testing::ConstantTable;
using sound::BandValues;
using sound::kBandCount;

constexpr BandValues kUnwrittenBands = {-1, -1, -1, -1, -1, -1, -1, -1};

struct Level {
  int status = -1;
  BandValues lp = kUnwrittenBands;
  float lpa = -1;
  int nr = -1;
};

class NozzleRoomSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    air_testing::WriteProductDatabase(m_dir.Path(), "GY4lw", {ConstantTable("GY4_lw", 8, 8, 50)});
    m_state.Room_Length = 10;
    m_state.Room_Width = 10;
    m_state.Room_Height = 3;
    m_state.Criteria_ReverberationTime = 1;
    m_state.Nozzle_Type = 1;  // RO-5 100: 20 … 62 l/s axially
    m_state.Nozzle_SizeIndex = 0;
    m_state.Nozzle_OutletArea = 0.01f;
    m_state.Nozzle_FlowPerNozzle = 100;  // 10 m/s: inside every duct class
    m_state.Nozzle_Mounting = 1;
    m_state.Nozzle_nb = 1;
    m_state.Nozzle_X3 = 5;
    m_state.Nozzle_MountHeight = 2.8f;
    m_state.Nozzle_X1 = 2;
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  Level At(NozzleWindow window, float x, float y, float z) {
    Level out;
    auto status = LpaSupply(window, m_state, x, y, z, out.lp, out.lpa, out.nr);
    EXPECT_TRUE(status) << mur5::DescribeError(status.error());
    out.status = status.value_or(-1);
    return out;
  }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  ProjectState m_state;
};

TEST_F(NozzleRoomSoundTest, DirectAndReverberantSoundOfEveryNozzle) {
  struct Case {
    int line;
    NozzleWindow window;
    int mode;
    float reverberation;  // s
    float x, z;           // listener; y = 5 m
    BandValues lp;
    float lpa;
    int nr;
  } cases[] = {
      // One wall nozzle 1 m above the listener.
      {__LINE__,
       NozzleWindow::Wall,
       kNozzleOneWall,
       1,
       0,
       1.8f,
       {46.022f, 46.065f, 46.354f, 46.810f, 47.414f, 47.889f, 48.213f, 48.367f},
       54.814f,
       55},
      // Its twin on the opposite wall, √101 m away.
      {__LINE__,
       NozzleWindow::Wall,
       kNozzleOppositeWalls,
       1,
       0,
       1.8f,
       {46.858f, 46.894f, 47.137f, 47.524f, 48.047f, 48.464f, 48.752f, 48.890f},
       55.396f,
       56},
      // No reverberation: the direct sound alone.
      {__LINE__,
       NozzleWindow::Wall,
       kNozzleOneWall,
       0,
       0,
       1.8f,
       {45.029f, 45.082f, 45.442f, 45.998f, 46.716f, 47.269f, 47.641f, 47.816f},
       54.184f,
       55},
      // A ceiling nozzle at the room height (not at the mounting height), 1 m above.
      {__LINE__,
       NozzleWindow::Ceiling,
       kNozzleCeiling,
       1,
       2,
       2,
       {43.819f, 43.960f, 44.544f, 45.165f, 46.273f, 47.351f, 47.944f, 48.161f},
       54.209f,
       55},
      // The same nozzle on one duct: the same sound.
      {__LINE__,
       NozzleWindow::Duct,
       kNozzleOneDuct,
       1,
       2,
       1.8f,
       {43.819f, 43.960f, 44.544f, 45.165f, 46.273f, 47.351f, 47.944f, 48.161f},
       54.209f,
       55},
      // Opposite ducts, 6 m apart: the twin √37 m away.
      {__LINE__,
       NozzleWindow::Duct,
       kNozzleTwoDucts,
       1,
       2,
       1.8f,
       {45.146f, 45.253f, 45.706f, 46.201f, 47.118f, 48.046f, 48.569f, 48.762f},
       54.920f,
       56},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    m_state.Nozzle_Mode = c.mode;
    m_state.Nozzle_DuctGap = 6;
    m_state.Criteria_ReverberationTime = c.reverberation;
    Level got = At(c.window, c.x, 5, c.z);
    ASSERT_EQ(got.status, kNozzleValueFound);
    for (int k = 0; k < kBandCount; ++k) EXPECT_NEAR(got.lp[k], c.lp[k], 1e-3) << k;
    EXPECT_NEAR(got.lpa, c.lpa, 1e-3);
    EXPECT_EQ(got.nr, c.nr);
  }
}

// The levels to the last bit, worked out in 32-bit steps outside the program: the nozzles'
// positions and distances stay in double within the step of each nozzle, its energies are
// added nozzle by nozzle (each nozzle, then its twin), and each band's sum is taken to its
// level in double. Each design lies on an edge of one of these rules: rounded to 32 bits, the
// band named in the comment moves by one 32-bit step.
TEST_F(NozzleRoomSoundTest, LevelsToTheLastBit) {
  struct Case {
    int line;
    NozzleWindow window;
    int mode;
    float X3, db;
    int nb;
    float x;  // listener; y = 5 m, z = 1.8 m
    BandValues lp;
  } cases[] = {
      // Positions: the third nozzle at 0.1 + 2 · 2.1 m (8000 Hz).
      {__LINE__,
       NozzleWindow::Wall,
       kNozzleOppositeWalls,
       0.1f,
       2.1f,
       3,
       0,
       {48.8182449f, 48.8375092f, 48.9700432f, 49.1882362f, 49.4962578f, 49.7528381f, 49.9357872f,
        50.024456f}},
      // Distances (2000 Hz).
      {__LINE__,
       NozzleWindow::Wall,
       kNozzleOppositeWalls,
       0.3f,
       1.1f,
       5,
       0,
       {51.1814575f, 51.2018661f, 51.3421021f, 51.5724564f, 51.8965759f, 52.1656837f, 52.3571053f,
        52.4497414f}},
      // The order of the sums: row by row instead (2000 Hz).
      {__LINE__,
       NozzleWindow::Duct,
       kNozzleTwoDucts,
       0.1f,
       0.1f,
       2,
       2,
       {45.3837509f, 45.3952026f, 45.446373f, 45.5081024f, 45.6398163f, 45.7990341f, 45.9020233f,
        45.9425468f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    m_state.Nozzle_Mode = c.mode;
    m_state.Nozzle_X3 = c.X3;
    m_state.Nozzle_db = c.db;
    m_state.Nozzle_nb = c.nb;
    m_state.Nozzle_DuctGap = 6;
    const Level got = At(c.window, c.x, 5, 1.8f);
    ASSERT_EQ(got.status, kNozzleValueFound);
    for (int k = 0; k < kBandCount; ++k) EXPECT_EQ(got.lp[k], c.lp[k]) << k;
  }
}

TEST_F(NozzleRoomSoundTest, MountingChoosesTheSoundPowerExceptOnTheDuct) {
  // 100 l/s lies beyond the RO-5 100's axial grid: axial mounting has no sound power.
  m_state.Nozzle_Mounting = 0;
  EXPECT_EQ(At(NozzleWindow::Wall, 0, 5, 1.8f).status, kNozzleOutOfRange);
  EXPECT_EQ(At(NozzleWindow::Ceiling, 2, 5, 2).status, kNozzleOutOfRange);
  EXPECT_EQ(At(NozzleWindow::Duct, 2, 5, 1.8f).status, kNozzleValueFound);
  m_state.Nozzle_FlowPerNozzle = 30;  // inside the axial grid, 3 m/s: below every duct class
  EXPECT_EQ(At(NozzleWindow::Wall, 0, 5, 1.8f).status, kNozzleValueFound);
  EXPECT_EQ(At(NozzleWindow::Duct, 2, 5, 1.8f).status, kNozzleOutOfRange);
}

TEST_F(NozzleRoomSoundTest, OppositeRowsAddAbout3DbWhereTheReverberantSoundDominates) {
  m_state.Criteria_ReverberationTime = 100;
  m_state.Nozzle_X3 = 0;  // the listener 5 m from each nozzle
  m_state.Nozzle_MountHeight = 1.8f;
  m_state.Nozzle_Mode = kNozzleOneWall;
  const float one = At(NozzleWindow::Wall, 5, 0, 1.8f).lpa;
  m_state.Nozzle_Mode = kNozzleOppositeWalls;
  EXPECT_NEAR(At(NozzleWindow::Wall, 5, 0, 1.8f).lpa - one, 3.01, 0.01);
}

TEST_F(NozzleRoomSoundTest, NoNozzleGivesZeroBandsAndNr8) {
  for (int nb : {0, -3}) {
    SCOPED_TRACE(nb);
    m_state.Nozzle_nb = nb;
    Level got = At(NozzleWindow::Duct, 2, 5, 1.8f);
    ASSERT_EQ(got.status, kNozzleValueFound);
    EXPECT_EQ(got.lp, BandValues{});
    EXPECT_NEAR(got.lpa, 4.1115f, 1e-3);  // the bands at 2000 and 4000 Hz weigh above 0 dB
    EXPECT_EQ(got.nr, 8);
  }
}

TEST_F(NozzleRoomSoundTest, NoLevelLeavesTheResultsAsTheyWere) {
  struct Case {
    int line;
    NozzleWindow window;
    float z;        // listener height
    int sizeIndex;  // axial sound power with mounting 0
    int mounting;
    float increase;  // dB
    int nb;
    int status;
  } cases[] = {
      // At the nozzle, and 0.3 m below it, where the point-source law would give more than the
      // nozzle radiates.
      {__LINE__, NozzleWindow::Wall, 2.8f, 0, 1, 0, 1, kNozzleListenerAtSource},
      {__LINE__, NozzleWindow::Wall, 2.5f, 0, 1, 0, 1, kNozzleListenerAtSource},
      {__LINE__, NozzleWindow::Ceiling, 3, 0, 1, 0, 1, kNozzleListenerAtSource},
      // A sound increase from an edited file beyond any finite level.
      {__LINE__, NozzleWindow::Wall, 1.8f, 0, 1, 3e38f, 1, kNozzleNoSoundLevel},
      // More nozzles than any room holds: refused at once.
      {__LINE__, NozzleWindow::Duct, 1.8f, 0, 1, 0, 2000000000, kNozzleNoSoundLevel},
      // A size outside the type's list, from an edited file.
      {__LINE__, NozzleWindow::Wall, 1.8f, 9, 0, 0, 1, kNozzleOutOfRange},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    m_state.Nozzle_SizeIndex = c.sizeIndex;
    m_state.Nozzle_Mounting = c.mounting;
    m_state.Criteria_SoundIncrease = c.increase;
    m_state.Nozzle_nb = c.nb;
    m_state.Nozzle_FlowPerNozzle = c.mounting == 0 ? 30 : 100;
    Level got = At(c.window, c.window == NozzleWindow::Wall ? 0 : 2, 5, c.z);
    EXPECT_EQ(got.status, c.status);
    EXPECT_EQ(got.lp, kUnwrittenBands);
    EXPECT_EQ(got.lpa, -1);
    EXPECT_EQ(got.nr, -1);
  }
}

TEST_F(NozzleRoomSoundTest, MissingDatabaseIsTheError) {
  std::filesystem::remove(m_dir.File("GY4lw.sqlite"));
  Level out;
  auto missing = LpaSupply(NozzleWindow::Duct, m_state, 2, 5, 1.8f, out.lp, out.lpa, out.nr);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().table, "GY4_lw");
  EXPECT_EQ(out.lp, kUnwrittenBands);
}

TEST(NozzleSoundSourcesTest, RowsOfTheThreeWindows) {
  ProjectState s;
  s.Room_Length = 8;
  s.Room_Height = 3.5f;
  s.Nozzle_nb = 3;
  s.Nozzle_X3 = 0.5f;
  s.Nozzle_db = 1.5f;
  s.Nozzle_MountHeight = 2.5f;
  s.Nozzle_X1 = 1;
  s.Nozzle_X2 = 1.5f;  // L − X2 = 6.5 m: the second duct stands at X1 + gap all the same
  s.Nozzle_DuctGap = 5;
  struct Case {
    int line;
    NozzleWindow window;
    int mode;
    std::vector<float> xs;  // the rows' x: each nozzle, then its twin
    float z;
  } cases[] = {
      {__LINE__, NozzleWindow::Wall, kNozzleOneWall, {0}, 2.5f},
      {__LINE__, NozzleWindow::Wall, kNozzleOppositeWalls, {0, 8}, 2.5f},
      {__LINE__, NozzleWindow::Ceiling, kNozzleCeiling, {1}, 3.5f},
      {__LINE__, NozzleWindow::Duct, kNozzleOneDuct, {1}, 2.5f},
      // The second duct stands the gap beyond the first.
      {__LINE__, NozzleWindow::Duct, kNozzleTwoDucts, {1, 6}, 2.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    s.Nozzle_Mode = c.mode;
    const std::vector<sound::SoundPoint> got = NozzleSoundSources(c.window, s).value();
    const size_t rows = c.xs.size();
    ASSERT_EQ(got.size(), 3 * rows);
    for (size_t n = 0; n < got.size(); ++n) {
      SCOPED_TRACE(n);
      EXPECT_EQ(got[n].x, c.xs[n % rows]);
      EXPECT_EQ(got[n].y, 0.5f + 1.5f * static_cast<float>(n / rows));
      EXPECT_EQ(got[n].z, c.z);
    }
  }
  // The positions stay in double: the third nozzle 0.1 m apart lies at 0.1 + 2 · 0.1 of the
  // 32-bit inputs, not at that sum rounded to 32 bits.
  s.Nozzle_X3 = 0.1f;
  s.Nozzle_db = 0.1f;
  s.Nozzle_Mode = kNozzleOneWall;
  const double third = NozzleSoundSources(NozzleWindow::Wall, s).value()[2].y;
  EXPECT_EQ(third, 0.1f + 2.0 * 0.1f);
  EXPECT_NE(third, static_cast<float>(third));
  // Opposite ducts whose first duct stands at the wall and whose gap is the room length hold
  // the nozzles of opposite walls.
  s.Nozzle_X1 = 0;
  s.Nozzle_DuctGap = 8;
  s.Nozzle_Mode = kNozzleTwoDucts;
  const auto ducts = NozzleSoundSources(NozzleWindow::Duct, s).value();
  s.Nozzle_Mode = kNozzleOppositeWalls;
  const auto walls = NozzleSoundSources(NozzleWindow::Wall, s).value();
  ASSERT_EQ(ducts.size(), walls.size());
  for (size_t n = 0; n < ducts.size(); ++n) {
    EXPECT_EQ(ducts[n].x, walls[n].x);
    EXPECT_EQ(ducts[n].y, walls[n].y);
    EXPECT_EQ(ducts[n].z, walls[n].z);
  }
}

}  // namespace
}  // namespace nozzle_room_sound_test
}  // namespace mur5::nozzle
