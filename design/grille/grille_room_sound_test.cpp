// Room sound level of the grilles. Every table cell is 50 dB and the free area 0.1 m², so each
// grille radiates 50 dB in every band; the room is 10 × 10 × 1 m with T = 1 s (4 T / 0.163 V =
// 0.2454). Expected levels are summed by hand from the wall directivity factors of 0.1 m².
#include "design/grille/grille_room_sound.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "design/grille/grille_product_status.h"
#include "design/project/wording.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5::grille {
namespace grille_room_sound_test {
namespace {

using air_testing::ConstantTable;
using sound::BandValues;

constexpr BandValues kUnwrittenBands = {-1, -1, -1, -1, -1, -1, -1, -1};

class GrilleRoomSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    air_testing::WriteProductDatabase(
        m_dir.Path(), "PNlw",
        {ConstantTable("pn_100%_supply", 7, 8, 50), ConstantTable("pn_50%_supply", 5, 8, 50),
         ConstantTable("pn_25%_supply", 4, 8, 50), ConstantTable("pn_E_supply", 5, 8, 50)});
    air_testing::WriteProductDatabase(m_dir.Path(), "PNdpt",
                                      {ConstantTable("dpt_supply_E", 11, 9, 30)});
    // One grille 1 m wide centred at y = 5 m, 1 m above the floor: 1 m from the listener at
    // (0, 5, 0).
    m_state.Room_Length = 10;
    m_state.Room_Width = 10;
    m_state.Room_Height = 1;
    m_state.Criteria_ReverberationTime = 1;
    m_state.Grille_nb = 1;
    m_state.Grille_X3 = 4.5f;
    m_state.Grille_B = 1;
    m_state.Grille_db = 0.5f;
    m_state.Grille_MountHeight = 1;
    m_state.Grille_Regulator = 1;
    m_state.Grille_Opening = 100;
    m_state.Grille_FlowPerGrille = 300;  // 3 m/s through 0.1 m²
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  ProjectState m_state;
};

TEST_F(GrilleRoomSoundTest, DirectAndReverberantSoundOfEveryGrille) {
  struct Case {
    int line;
    int mode;
    int regulator;
    BandValues lp;
    float lpa;
    int nr;
  } cases[] = {
      {__LINE__,
       0,
       1,
       {47.631f, 47.917f, 48.335f, 48.762f, 49.101f, 49.254f, 49.357f, 49.415f},
       56.189f,
       56},
      {__LINE__,
       0,
       2,
       {47.631f, 47.917f, 48.335f, 48.762f, 49.101f, 49.254f, 49.357f, 49.415f},
       56.189f,
       56},
      // The twin on the opposite wall, √101 m away.
      {__LINE__,
       1,
       1,
       {49.181f, 49.386f, 49.691f, 50.010f, 50.269f, 50.388f, 50.468f, 50.514f},
       57.335f,
       57},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    m_state.Grille_SupplyMode = c.mode;
    m_state.Grille_Regulator = c.regulator;
    BandValues lp{};
    float lpa = 0;
    int nr = 0;
    auto status = LpaSupply(m_state, 0, 5, 0, 0.1f, lp, lpa, nr);
    ASSERT_TRUE(status) << mur5::DescribeError(status.error());
    ASSERT_EQ(*status, kGrilleValueFound);
    for (int i = 0; i < sound::kBandCount; ++i) EXPECT_NEAR(lp[i], c.lp[i], 1e-3) << i;
    EXPECT_NEAR(lpa, c.lpa, 1e-3);
    EXPECT_EQ(nr, c.nr);
  }
}

TEST_F(GrilleRoomSoundTest, NoGrillesGiveZeroBandsAndNr8) {
  m_state.Grille_nb = 0;
  BandValues lp = kUnwrittenBands;
  float lpa = -1;
  int nr = -1;
  ASSERT_EQ(LpaSupply(m_state, 0, 5, 0, 0.1f, lp, lpa, nr), kGrilleValueFound);
  EXPECT_EQ(lp, BandValues{});
  EXPECT_NEAR(lpa, 4.1115f, 1e-3);
  EXPECT_EQ(nr, 8);
}

TEST_F(GrilleRoomSoundTest, NoLevelLeavesTheResultsAsTheyWere) {
  struct Case {
    int line;
    float z;     // listener height
    float flow;  // l/s per grille
    float a0;
    int regulator;
    int status;
  } cases[] = {
      // The listener at the grille, and 0.3 m below it, where the point-source law would give
      // more than the grille radiates.
      {__LINE__, 1, 300, 0.1f, 1, kGrilleListenerAtSource},
      {__LINE__, 0.7f, 300, 0.1f, 1, kGrilleListenerAtSource},
      {__LINE__, 0, 50, 0.1f, 1, kGrilleOutOfRange},   // 0.5 m/s: below the tables
      {__LINE__, 0, 300, 0, 1, kGrilleOutOfRange},     // no free area
      {__LINE__, 0, 300, 0.1f, 3, kGrilleOutOfRange},  // no such regulator
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    m_state.Grille_FlowPerGrille = c.flow;
    m_state.Grille_Regulator = c.regulator;
    BandValues lp = kUnwrittenBands;
    float lpa = -1;
    int nr = -1;
    EXPECT_EQ(LpaSupply(m_state, 0, 5, c.z, c.a0, lp, lpa, nr), c.status);
    EXPECT_EQ(lp, kUnwrittenBands);
    EXPECT_EQ(lpa, -1);
    EXPECT_EQ(nr, -1);
  }
}

TEST_F(GrilleRoomSoundTest, AMissingDatabaseEndsTheCalculationWithItsError) {
  std::filesystem::remove(m_dir.File("PNlw.sqlite"));
  BandValues lp = kUnwrittenBands;
  float lpa = -1;
  int nr = -1;
  auto missing = LpaSupply(m_state, 0, 5, 0, 0.1f, lp, lpa, nr);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().code, platform::ErrorCode::DatabaseNotFound);
  EXPECT_EQ(missing.error().file, m_dir.File("PNlw.sqlite"));
  EXPECT_EQ(missing.error().table, "pn_100%_supply");
  EXPECT_EQ(lp, kUnwrittenBands);
}

TEST(GrilleSoundSourcesTest, OneSourcePerGrilleAndItsTwinRightAfterIt) {
  ProjectState s;
  s.Room_Length = 8;
  s.Grille_nb = 3;
  s.Grille_X3 = 0.5f;
  s.Grille_B = 0.4f;
  s.Grille_db = 0.6f;
  s.Grille_MountHeight = 2.5f;
  auto oneWall = GrilleSoundSources(s).value();
  ASSERT_EQ(oneWall.size(), 3u);
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(oneWall[n].x, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(oneWall[n].y), 0.7f + static_cast<float>(n));
    EXPECT_EQ(oneWall[n].z, 2.5f);
  }
  s.Grille_SupplyMode = 1;
  auto twoWalls = GrilleSoundSources(s).value();
  ASSERT_EQ(twoWalls.size(), 6u);
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(twoWalls[2 * n].x, 0);
    EXPECT_EQ(twoWalls[2 * n + 1].x, 8);
    EXPECT_EQ(twoWalls[2 * n + 1].y, twoWalls[2 * n].y);
  }
  s.Grille_nb = -2;
  EXPECT_TRUE(GrilleSoundSources(s).value().empty());
  // A count no wall holds gives nothing, at once.
  s.Grille_nb = 2000000000;
  EXPECT_FALSE(GrilleSoundSources(s).has_value());
}

}  // namespace
}  // namespace grille_room_sound_test
}  // namespace mur5::grille
