#include "design/sound/room_sound.h"

#include <algorithm>
#include <cmath>

#include "design/sound/sound_rating.h"
#include "platform/core/numbers.h"

namespace mur5::sound {

std::optional<std::vector<SoundPoint>> GridSources(float x1, float y1, float dl, float db, int nl,
                                                   int nb, float z) {
  if (static_cast<long long>(nl) * nb > kMaxGridSources) return std::nullopt;
  std::vector<SoundPoint> sources;
  for (int i = 0; i < nl; ++i) {
    for (int j = 0; j < nb; ++j) {
      sources.push_back({static_cast<float>(x1 + static_cast<double>(i) * dl),
                         static_cast<float>(y1 + static_cast<double>(j) * db), z});
    }
  }
  return sources;
}

BandValues DirectivityFactors(float (*directivity)(float), float area) {
  BandValues q{};
  double root = area > 0 ? std::sqrt(static_cast<double>(area)) : 0.0;
  for (int i = 0; i < kBandCount; ++i) {
    q[i] = directivity(static_cast<float>(root * kBandFrequencies[i]));
  }
  return q;
}

bool ListenerAtSource(std::span<const SoundPoint> sources, const SoundPoint& listener) {
  return std::ranges::any_of(sources, [&](const SoundPoint& s) {
    const double dx = static_cast<double>(s.x) - listener.x;
    const double dy = static_cast<double>(s.y) - listener.y;
    const double dz = static_cast<double>(s.z) - listener.z;
    return !(dx * dx + dy * dy + dz * dz >= kNearestListener * kNearestListener);
  });
}

bool RoomSoundLevel(const BandValues& lw, const BandValues& q, std::span<const SoundPoint> sources,
                    const SoundPoint& listener, const RoomAcoustics& room, RoomSound& out,
                    SourceDistance distance) {
  if (ListenerAtSource(sources, listener)) return false;
  double volume = static_cast<double>(room.length) * room.width * room.height;
  if (!(volume > 0) || !(room.reverberationTime >= 0)) return false;
  const double reverberant = 4.0 * room.reverberationTime / (0.163 * volume);

  BandValues energy{};
  for (const SoundPoint& s : sources) {
    double dx = static_cast<double>(s.x) - listener.x;
    double dy = static_cast<double>(s.y) - listener.y;
    double dz = static_cast<double>(s.z) - listener.z;
    double r = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (distance == SourceDistance::As32Bit) r = static_cast<float>(r);
    // At the source itself the direct sound has no finite level.
    double spread = 4.0 * platform::kDuctAndSoundPi * r * r;
    if (!(spread > 0)) return false;
    for (int i = 0; i < kBandCount; ++i) {
      double field = q[i] / spread + reverberant;
      if (!(field > 0)) continue;  // nothing reaches the listener
      auto lp = static_cast<float>(lw[i] + 10 * std::log10(field));
      if (lp > 0) energy[i] = static_cast<float>(energy[i] + std::pow(10.0, 0.1 * lp));
    }
  }

  RoomSound result;
  for (int i = 0; i < kBandCount; ++i) {
    const double sum = energy[i];  // the logarithm of the 32-bit sum, taken in double
    result.lp[i] = sum > 1 ? static_cast<float>(10 * std::log10(sum)) : 0.0f;
  }
  if (!NoiseRating(result.lp, result.nr)) return false;
  result.lpa = AWeightedLevel(result.lp);
  out = result;
  return true;
}

}  // namespace mur5::sound
