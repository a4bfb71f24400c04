// The sound of the slot diffusers on the fixture tables of slot_test_fixture.h: LWt = 39 + Q /
// 10 dB and ΔL = −10 + length position + 4 · velocity position in every band (RO-13/1). The
// room level is that of the sound chain (its own tests) for the sources listed here, so these
// cases check the look-ups, the directivity and where the sources are.
#include "design/slot/slot_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "design/slot/slot_status.h"
#include "design/slot/slot_test_fixture.h"
#include "design/sound/ceiling_directivity.h"
#include "design/sound/room_sound.h"
#include "design/sound/wall_directivity.h"

namespace mur5::slot {
namespace slot_sound_test {
namespace {

using sound::BandValues;
using sound::SoundPoint;

using SlotSoundTest = SlotTablesTest;

TEST_F(SlotSoundTest, PowerSpectrumAndRoomLevelOfEveryDiffuserOrPiece) {
  // vk = 20 / 0.0092 · 0.001 = 2.1739 m/s: the group 2 … 3 m/s at 0.1739.
  const double vk = 20 / 0.0092 * 0.001;
  struct Case {
    int line;
    std::function<void(ProjectState&)> change;
    double lw;  // every band
    bool wall;
    std::vector<SoundPoint> sources;
  } cases[] = {
      // 1 m, 20 l/s: LWt = 41, ΔL = −9 + 4 · 0.1739; one ceiling diffuser.
      {__LINE__, [](ProjectState&) {}, 41 - 9 + 4 * (vk - 2), false, {{2, 1, 3}}},
      {__LINE__,
       [](ProjectState& s) { s.Criteria_SoundIncrease = 3; },
       44 - 9 + 4 * (vk - 2),
       false,
       {{2, 1, 3}}},
      // Above 7 m/s the 7 m/s rows: ΔL = −10 + 1 + 12; LWt at 80 l/s = 47.
      {__LINE__, [](ProjectState& s) { s.SlotDiffuser_FlowPerMetre = 80; }, 50, false, {{2, 1, 3}}},
      // Two diffusers 3 m long across the room count as 2 m pieces: Q = 40 l/s at 2 m.
      {__LINE__,
       [](ProjectState& s) {
         s.SlotDiffuser_Length = 3;
         s.SlotDiffuser_nb = 2;
       },
       43 - 7 + 4 * (vk - 2),
       false,
       {{2, 1, 3}, {2, 3, 3}, {2, 5, 3}, {2, 7, 3}}},
      // At exactly 2 m the ceiling keeps its spacing, the wall takes 2 m; the counts agree.
      {__LINE__,
       [](ProjectState& s) {
         s.SlotDiffuser_Length = 2;
         s.SlotDiffuser_nb = 2;
       },
       43 - 7 + 4 * (vk - 2),
       false,
       {{2, 1, 3}, {2, 2, 3}}},
      {__LINE__,
       [](ProjectState& s) {
         s.SlotDiffuser_Mode = 3;
         s.SlotDiffuser_Length = 2;
         s.SlotDiffuser_nb = 2;
         s.SlotDiffuser_MountHeight = 2.5f;
       },
       43 - 7 + 4 * (vk - 2),
       true,
       {{0, 1, 2.5f}, {0, 3, 2.5f}}},
      // A wall diffuser shorter than 2 m: the row along the wall at the mounting height.
      {__LINE__,
       [](ProjectState& s) {
         s.SlotDiffuser_Mode = 7;
         s.SlotDiffuser_nb = 2;
         s.SlotDiffuser_db = 1.5f;
         s.SlotDiffuser_MountHeight = 2.5f;
       },
       41 - 9 + 4 * (vk - 2),
       true,
       {{0, 1, 2.5f}, {0, 2.5f, 2.5f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = SlotDesign();
    c.change(s);
    BandValues lw{}, lp{};
    float lwa = -1, lpa = -1;
    int nr = -1;
    auto status = Diffuser_Lp(s, lw, lwa, lp, lpa, nr, 2, 1, 1.8f);
    ASSERT_TRUE(status.has_value());
    ASSERT_EQ(*status, kSlotFound);
    BandValues expected{};
    expected.fill(static_cast<float>(c.lw));
    for (size_t b = 0; b < lw.size(); ++b) EXPECT_NEAR(lw[b], c.lw, 1e-4);

    const BandValues q = sound::DirectivityFactors(
        c.wall ? sound::smerni_faktor_vogal : sound::smerni_faktor_strop, 0.0092f);
    sound::RoomSound room;
    ASSERT_TRUE(sound::RoomSoundLevel(expected, q, c.sources, {2, 1, 1.8f},
                                      {s.Room_Length, s.Room_Width, s.Room_Height, 1}, room));
    for (size_t b = 0; b < lp.size(); ++b) EXPECT_NEAR(lp[b], room.lp[b], 1e-4);
    EXPECT_NEAR(lpa, room.lpa, 1e-4);
    EXPECT_EQ(nr, room.nr);
  }
}

TEST_F(SlotSoundTest, BandsCutToZeroStillAddToTheWeightedPower) {
  ProjectState s = SlotDesign();
  s.SlotDiffuser_Type = 1;  // ΔL = −100 dB
  BandValues lw{}, lp{};
  lw.fill(-1);
  float lwa = -1, lpa = -1;
  int nr = -1;
  ASSERT_EQ(Diffuser_Lp(s, lw, lwa, lp, lpa, nr, 2, 1, 1.8f).value(), kSlotFound);
  for (float band : lw) EXPECT_EQ(band, 0);
  // Six bands weighted below 0 count as 0 dB; 2000 and 4000 Hz keep their +1.2 and +1.0 dB.
  EXPECT_NEAR(lwa, 10 * std::log10(6 + std::pow(10, 0.12) + std::pow(10, 0.1)), 1e-4);
  // In the room every band falls below 0 dB and is delivered as 0, never negative.
  for (float band : lp) EXPECT_EQ(band, 0);
}

TEST_F(SlotSoundTest, DesignsWithoutASoundGiveAStatus) {
  struct Case {
    int line;
    std::function<void(ProjectState&)> change;
    float z;
    int status;
  } cases[] = {
      {__LINE__, [](ProjectState& s) { s.SlotDiffuser_Length = 0.4f; }, 1.8f, kSlotTooShort},
      {__LINE__, [](ProjectState& s) { s.SlotDiffuser_FlowPerMetre = 121; }, 1.8f,
       kSlotFlowOutside},
      {__LINE__, [](ProjectState& s) { s.SlotDiffuser_FlowPerMetre = 9; }, 1.8f, kSlotFlowOutside},
      {__LINE__, [](ProjectState& s) { s.SlotDiffuser_Mode = 9; }, 1.8f, kSlotNoData},
      {__LINE__,
       [](ProjectState& s) {
         s.SlotDiffuser_Type = 2;
         s.SlotDiffuser_SlotCountIndex = 1;
       },
       1.8f, kSlotNoData},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = SlotDesign();
    c.change(s);
    BandValues lw{}, lp{};
    float lwa = -1, lpa = -1;
    int nr = -1;
    auto status = Diffuser_Lp(s, lw, lwa, lp, lpa, nr, 2, 1, c.z);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, c.status);
    EXPECT_EQ(lwa, -1);
    EXPECT_EQ(nr, -1);
  }
}

// A listener at the diffuser, or 0.3 m below it, where the point-source law gives more than the
// diffuser radiates: the sound power is written, the room level is not; from 0.5 m it is.
TEST_F(SlotSoundTest, AListenerAtTheDiffuserGetsItsPowerAndNoRoomLevel) {
  for (float z : {3.0f, 2.7f, 2.5f}) {
    SCOPED_TRACE(z);
    const ProjectState s = SlotDesign();
    BandValues lw{}, lp{};
    float lwa = -1, lpa = -1;
    int nr = -1;
    auto status = Diffuser_Lp(s, lw, lwa, lp, lpa, nr, 2, 1, z);
    ASSERT_TRUE(status.has_value());
    EXPECT_GT(lwa, 0);
    if (z > 2.5f) {
      EXPECT_EQ(*status, kSlotListenerAtSource);
      EXPECT_EQ(lpa, -1);
    } else {
      EXPECT_EQ(*status, kSlotFound);
      EXPECT_LE(lpa, lwa + 3);
    }
  }
}

}  // namespace
}  // namespace slot_sound_test
}  // namespace mur5::slot
