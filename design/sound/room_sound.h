#pragma once
// The sound chain of every terminal: from the sound power spectrum of one terminal, the sound
// pressure level at one listener in the room, summed as energies over all terminals of the
// installation (direct sound with the outlet's directivity, plus the reverberant sound of the
// room), then LpA and NR. Each terminal family supplies its own sound power, directivity
// function and source positions.

#include <optional>
#include <span>
#include <vector>

#include "design/sound/octave_bands.h"

namespace mur5::sound {

// A point in the room, m: x along the room length, y across its width, z above the floor. A
// family whose positions are 32-bit values stores them rounded (GridSources); the nozzles form
// theirs in double within the step that sums them.
struct SoundPoint {
  double x = 0;
  double y = 0;
  double z = 0;
};

// How a family holds the distance r from a source to the listener: as a 32-bit value between
// the steps of the chain (the grille and every diffuser), or in double within the step of its
// source (the nozzles).
enum class SourceDistance { As32Bit, InDouble };

struct RoomAcoustics {
  float length = 0;             // m
  float width = 0;              // m
  float height = 0;             // m
  float reverberationTime = 0;  // s
};

struct RoomSound {
  BandValues lp{};  // dB per band, 0 for a band with no energy above 1
  float lpa = 0;    // dB(A)
  int nr = 0;
};

// The terminals of a placement grid, all at the height z: nl along the room length from x1, dl
// apart (outside), by nb across its width from y1, db apart (inside); each position formed in
// double and stored as a 32-bit value. A grid of more than kMaxGridSources terminals (counts
// only a damaged project or an absurd entry can hold) gives nothing, so that the room level
// fails instead of running for ever.
inline constexpr long long kMaxGridSources = 100000;
std::optional<std::vector<SoundPoint>> GridSources(float x1, float y1, float dl, float db, int nl,
                                                   int nb, float z);

// Directivity factors per band of an outlet of effective area `area` (m²): Q(i) =
// directivity(f(i) · √area), the argument held as a 32-bit float; an area of 0 or less gives
// the factor at 0.
BandValues DirectivityFactors(float (*directivity)(float), float area);

// The nearest a listener stands to a terminal for a room level, m. Closer, the point-source law
// Q / (4 · π · r²) holds no more (it grows without bound at the outlet) and gives more than the
// terminal radiates: with the largest directivity factor of the tables, 7.9, the direct sound
// at 0.5 m is LW + 4 dB.
inline constexpr double kNearestListener = 0.5;

// True when one of `sources` lies closer than kNearestListener to `listener`.
bool ListenerAtSource(std::span<const SoundPoint> sources, const SoundPoint& listener);

// The level at `listener` of `sources`, each radiating the spectrum `lw` (dB) with the factors
// `q`: per source and band Lp = LW + 10 · log10(Q / (4 · π · r²) + 4 · T / (0.163 · L · W · H))
// (32-bit; π as the 32-bit 3.1415927), its energy 10^(0.1 · Lp) added only when Lp > 0; a band
// level is 10 · log10 of its sum when the sum is above 1, else 0. The sums, in the order of
// `sources`, and every level are 32-bit values, each formula evaluated in double; r as
// `distance` says. No sources: every band 0.
// False (out untouched) when no level can be formed: a listener at a source (ListenerAtSource),
// a room without volume, a negative reverberation time or levels beyond any rating.
bool RoomSoundLevel(const BandValues& lw, const BandValues& q, std::span<const SoundPoint> sources,
                    const SoundPoint& listener, const RoomAcoustics& room, RoomSound& out,
                    SourceDistance distance = SourceDistance::As32Bit);

}  // namespace mur5::sound
