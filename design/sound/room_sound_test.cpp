// The room sound chain on hand-computable rooms: one source at 1 m with Q = 2 in a room of
// 100 m³ with T = 1 s gives every band LW + 10 · log10(2 / (4π) + 4 / 16.3) = LW − 3.930 dB.
#include "design/sound/room_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace mur5::sound {
namespace room_sound_test {
namespace {

constexpr BandValues kTwo = {2, 2, 2, 2, 2, 2, 2, 2};
constexpr BandValues kFifty = {50, 50, 50, 50, 50, 50, 50, 50};
constexpr RoomAcoustics kRoom{10, 10, 1, 1};
constexpr SoundPoint kListener{0, 0, 0};

TEST(RoomSoundTest, DirectAndReverberantSoundOverAllSources) {
  struct Case {
    int line;
    BandValues lw;
    std::vector<SoundPoint> sources;
    BandValues lp;
    float lpa;
    int nr;
  } cases[] = {
      {__LINE__,
       kFifty,
       {{0, 0, 1}},
       {46.070f, 46.070f, 46.070f, 46.070f, 46.070f, 46.070f, 46.070f, 46.070f},
       53.057f,
       53},
      // Two equal sources at equal distance: 3.01 dB more in every band.
      {__LINE__,
       kFifty,
       {{0, 0, 1}, {0, 1, 0}},
       {49.080f, 49.080f, 49.080f, 49.080f, 49.080f, 49.080f, 49.080f, 49.080f},
       56.067f,
       56},
      // A source level at or below 0 dB adds nothing; one just above 0 is the band's level.
      {__LINE__,
       {3.93f, 4.43f, 0, 0, 0, 0, 0, 0},
       {{0, 0, 1}},
       {0, 0.5f, 0, 0, 0, 0, 0, 0},
       4.1115f,
       8},
      // No sources: every band 0, and the 2000 and 4000 Hz corrections still lift LpA.
      {__LINE__, kFifty, {}, {}, 4.1115f, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    RoomSound out;
    ASSERT_TRUE(RoomSoundLevel(c.lw, kTwo, c.sources, kListener, kRoom, out));
    for (int i = 0; i < kBandCount; ++i) EXPECT_NEAR(out.lp[i], c.lp[i], 1e-3) << i;
    EXPECT_NEAR(out.lpa, c.lpa, 1e-3);
    EXPECT_EQ(out.nr, c.nr);
  }
}

// The levels to the last bit, worked out in 32-bit steps outside the program, on designs where
// one rule moves the result by a 32-bit step: the band's level 10 · log10 of its 32-bit sum
// taken in double (in float it would be 40.2697678 dB), and the distance held as a 32-bit
// value or kept in double, as the family says.
TEST(RoomSoundTest, LevelsToTheLastBit) {
  struct Case {
    int line;
    float lw;
    SoundPoint source;
    SourceDistance distance;
    float lp;
  } cases[] = {
      {__LINE__, 44.2f, {0, 0, 1}, SourceDistance::As32Bit, 40.2697639f},
      {__LINE__, 50, {0, 0.23f, 1}, SourceDistance::As32Bit, 45.9830627f},
      {__LINE__, 50, {0, 0.23f, 1}, SourceDistance::InDouble, 45.9830589f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const BandValues lw = {c.lw, c.lw, c.lw, c.lw, c.lw, c.lw, c.lw, c.lw};
    RoomSound out;
    ASSERT_TRUE(RoomSoundLevel(lw, kTwo, std::vector<SoundPoint>{c.source}, kListener, kRoom, out,
                               c.distance));
    for (int i = 0; i < kBandCount; ++i) EXPECT_EQ(out.lp[i], c.lp) << i;
  }
}

TEST(RoomSoundTest, NoReverberationLeavesTheDirectSound) {
  RoomSound out;
  ASSERT_TRUE(RoomSoundLevel(kFifty, kTwo, std::vector<SoundPoint>{{0, 0, 2}}, kListener,
                             {10, 10, 1, 0}, out));
  EXPECT_NEAR(out.lp[0], 50 + 10 * std::log10(2 / (4 * 3.1415927 * 4)), 1e-4);
}

// A listener at a source, or nearer to one than 0.5 m, has no level the point-source law can
// give (at 0.3 m with Q = 2 it would be LW + 2.5 dB, more than the source radiates), nor has a
// room without volume; the chain says so and leaves the results as they were.
TEST(RoomSoundTest, NoLevelAtASourceOrInARoomWithoutVolume) {
  struct Case {
    int line;
    SoundPoint source;
    RoomAcoustics room;
  } cases[] = {
      {__LINE__, kListener, kRoom},         {__LINE__, {0, 0, 1e-30f}, kRoom},
      {__LINE__, {0, 0.3f, 0.3f}, kRoom},   {__LINE__, {0, 0, 0.4999f}, kRoom},
      {__LINE__, {0, 0, 1}, {10, 0, 1, 1}}, {__LINE__, {0, 0, 1}, {10, 10, 1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    RoomSound out;
    out.nr = -7;
    EXPECT_FALSE(
        RoomSoundLevel(kFifty, kTwo, std::vector<SoundPoint>{c.source}, kListener, c.room, out));
    EXPECT_EQ(out.nr, -7);
  }
  // From 0.5 m on the level is formed; one source too near is enough to refuse the room.
  const std::vector<SoundPoint> near = {{0, 0, 0.5f}, {3, 0, 0}};
  EXPECT_FALSE(ListenerAtSource(near, kListener));
  RoomSound out;
  EXPECT_TRUE(RoomSoundLevel(kFifty, kTwo, near, kListener, kRoom, out));
  EXPECT_TRUE(ListenerAtSource(std::vector<SoundPoint>{{3, 0, 0}, {0, 0.2f, 0}}, kListener));
}

}  // namespace
}  // namespace room_sound_test
}  // namespace mur5::sound
