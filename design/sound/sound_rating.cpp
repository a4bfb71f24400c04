#include "design/sound/sound_rating.h"

#include <algorithm>
#include <cmath>

namespace mur5::sound {
namespace {

// Beyond this the float curve values lose the precision to tell neighbouring ratings apart;
// no room comes near it.
constexpr double kHighestRating = 1e6;

bool PassesCurve(const BandValues& lp, long long n) {
  for (int i = 0; i < kBandCount; ++i) {
    auto limit = static_cast<float>(kNoiseRatingA[i] + kNoiseRatingB[i] * static_cast<double>(n));
    if (!(lp[i] < limit)) return false;
  }
  return true;
}

}  // namespace

BandValues SoundPowerBands(float base, const BandValues& relative, float increase) {
  BandValues power{};
  for (int b = 0; b < kBandCount; ++b) {
    const double level = static_cast<double>(base) + relative[b] + increase;
    power[b] = level < 0 ? 0.0f : static_cast<float>(level);
  }
  return power;
}

float AWeightedPower(const BandValues& lw) {
  double sum = 0;
  for (int i = 0; i < kBandCount; ++i) {
    auto la = static_cast<float>(lw[i] + kAWeighting[i]);
    if (la < 0) la = 0;
    sum += std::pow(10.0, 0.1 * la);
  }
  return static_cast<float>(10 * std::log10(sum));
}

float AWeightedLevel(const BandValues& lp) {
  double sum = 0;
  for (int i = 0; i < kBandCount; ++i) {
    auto la = static_cast<float>(lp[i] + kAWeighting[i]);
    if (la > 0) sum += std::pow(10.0, 0.1 * la);
  }
  return sum > 1 ? static_cast<float>(10 * std::log10(sum)) : 0.0f;
}

// The legacy search counts up from 1. It starts instead just below the rating of the band that
// needs the highest one: every smaller N fails that band by at least B, so the first N found is
// the same, and the search ends after a few steps whatever the levels.
bool NoiseRating(const BandValues& lp, int& nr) {
  double needed = 1;
  for (int i = 0; i < kBandCount; ++i) {
    if (!std::isfinite(lp[i])) return false;
    needed = std::max(needed, (lp[i] - kNoiseRatingA[i]) / kNoiseRatingB[i]);
  }
  if (needed > kHighestRating) return false;
  long long first = std::max(1LL, static_cast<long long>(std::floor(needed)) - 1);
  for (long long n = first; n < first + 8; ++n) {
    if (PassesCurve(lp, n)) {
      nr = static_cast<int>(n);
      return true;
    }
  }
  return false;
}

}  // namespace mur5::sound
