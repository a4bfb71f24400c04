// A-weighting and NR of octave spectra. Expected values are worked out by hand from the
// A-weighting corrections and the NR curves A + B · N.
#include "design/sound/sound_rating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace mur5::sound {
namespace sound_rating_test {
namespace {

// Levels at which every A-weighted band lies 0.1 dB below 0.
constexpr BandValues kWeightedBelowZero = {26.1f, 16, 8.5f, 3.1f, -0.1f, -1.3f, -1.1f, 1.0f};
constexpr BandValues kFalling = {45, 40, 35, 30, 25, 20, 15, 10};

TEST(SoundRatingTest, AWeightedSoundPowerCountsEveryBand) {
  struct Case {
    int line;
    BandValues lw;
    float lwa;
  } cases[] = {
      // Bands clamped to 0 still add 1 each: 10 · log10(6 + 10^0.12 + 10^0.10).
      {__LINE__, {}, 9.3334f},
      // Never below 10 · log10 8.
      {__LINE__, {-50, -50, -50, -50, -50, -50, -50, -50}, 9.0309f},
      {__LINE__, kWeightedBelowZero, 9.0309f},
      // One band far above the others: 60 dB at 1000 Hz plus 7 bands of about 1.
      {__LINE__, {0, 0, 0, 0, 60, 0, 0, 0}, 60.0001f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_NEAR(AWeightedPower(c.lw), c.lwa, 1e-3);
  }
}

TEST(SoundRatingTest, AWeightedRoomLevelCountsOnlyBandsAboveZero) {
  struct Case {
    int line;
    BandValues lp;
    float lpa;
  } cases[] = {
      // Only the +1.2 and +1.0 dB corrections of 2000 and 4000 Hz lift a band above 0.
      {__LINE__, {}, 4.1115f},
      {__LINE__, kWeightedBelowZero, 0},
      {__LINE__, kFalling, 32.3857f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_NEAR(AWeightedLevel(c.lp), c.lpa, 1e-3);
  }
}

// The rating as the program has always searched it: N = 1, 2, ... until every band passes.
int CountedRating(const BandValues& lp) {
  for (int n = 1;; ++n) {
    bool passes = true;
    for (int i = 0; i < kBandCount; ++i) {
      passes = passes && lp[i] < static_cast<float>(kNoiseRatingA[i] + kNoiseRatingB[i] * n);
    }
    if (passes) return n;
  }
}

TEST(SoundRatingTest, NoiseRatingIsTheFirstCurveEveryBandLiesStrictlyBelow) {
  struct Case {
    int line;
    BandValues lp;
    int nr;
  } cases[] = {
      // At N = 7 the 8000 Hz curve is still below 0 (1.03 · 7 − 8).
      {__LINE__, {}, 8},
      // At N = 25 the 500 Hz curve is 29.15, below 30.
      {__LINE__, kFalling, 26},
      // On the curve does not pass: 25 dB at 1000 Hz needs N = 26.
      {__LINE__, {0, 0, 0, 0, 25, 0, 0, 0}, 26},
      {__LINE__, {0, 0, 0, 0, 24.99f, 0, 0, 0}, 25},
      // 63 Hz starts at 35.4: 41.8 dB needs N = 9 (35.5 would give 8).
      {__LINE__, {41.8f, 0, 0, 0, 0, 0, 0, 0}, 9},
      {__LINE__, {150, 140, 130, 120, 110, 100, 90, 80}, 146},  // (150 − 35.4) / 0.79 = 145.1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    int nr = -1;
    ASSERT_TRUE(NoiseRating(c.lp, nr));
    EXPECT_EQ(nr, c.nr);
    EXPECT_EQ(nr, CountedRating(c.lp));
  }
}

// The search starts near the answer; it finds what counting from 1 finds.
TEST(SoundRatingTest, NoiseRatingAgreesWithCountingUpFromOne) {
  for (int step = 0; step < 400; ++step) {
    BandValues lp{};
    for (int i = 0; i < kBandCount; ++i) {
      lp[i] = static_cast<float>(std::fmod(step * (3.7 + i * 1.9), 130.0) - 10);
    }
    SCOPED_TRACE(step);
    int nr = -1;
    ASSERT_TRUE(NoiseRating(lp, nr));
    EXPECT_EQ(nr, CountedRating(lp));
  }
}

TEST(SoundRatingTest, NoiseRatingOfALevelThatIsNotFiniteEnds) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  for (float level : {kInf, -kInf, std::numeric_limits<float>::quiet_NaN(), 1e30f}) {
    SCOPED_TRACE(level);
    BandValues lp{};
    lp[3] = level;
    int nr = -1;
    EXPECT_FALSE(NoiseRating(lp, nr));
    EXPECT_EQ(nr, -1);
  }
}

}  // namespace
}  // namespace sound_rating_test
}  // namespace mur5::sound
