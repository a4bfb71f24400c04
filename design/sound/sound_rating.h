#pragma once
// Single-number ratings of an octave spectrum: the A-weighted sound power of a terminal, the
// A-weighted sound pressure level in the room and its NR rating.

#include "design/sound/octave_bands.h"

namespace mur5::sound {

// The sound power spectrum of a terminal whose product data give a base level `base` (dB) and
// octave corrections `relative` (dB): base + relative(b) + `increase` (the design's sound
// increase), formed in double and stored as 32-bit values, a negative level taken as 0.
BandValues SoundPowerBands(float base, const BandValues& relative, float increase);

// LWA, dB(A), of a sound power spectrum LW, dB: LA = LW + A-weighting per band (32-bit), a
// negative LA taken as 0; 10 · log10 of the sum of 10^(0.1 · LA) over all eight bands, so a
// band taken as 0 still adds 1 and LWA is never below 10 · log10 8 ≈ 9.0 dB(A).
float AWeightedPower(const BandValues& lw);

// LpA, dB(A), of a room spectrum Lp, dB: the sum S of 10^(0.1 · LA) over the bands whose
// A-weighted level LA is above 0; 10 · log10 S when S > 1, else 0.
float AWeightedLevel(const BandValues& lp);

// NR: the first N = 1, 2, ... at which every Lp lies strictly below its curve value A + B · N
// (32-bit). False, with `nr` untouched, for a level that is not finite or beyond any rating
// (above a million dB): the search always ends.
bool NoiseRating(const BandValues& lp, int& nr);

}  // namespace mur5::sound
