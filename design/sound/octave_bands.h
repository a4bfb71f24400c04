#pragma once
// The eight octave bands of every sound calculation, always in this order, with the
// A-weighting corrections and the NR curves.

#include <array>

namespace mur5::sound {

inline constexpr int kBandCount = 8;

// One value per octave band, 63 Hz first.
using BandValues = std::array<float, kBandCount>;

// Centre frequencies, Hz.
inline constexpr std::array<double, kBandCount> kBandFrequencies = {63,   125,  250,  500,
                                                                    1000, 2000, 4000, 8000};

// A-weighting corrections, dB.
inline constexpr std::array<double, kBandCount> kAWeighting = {-26.2, -16.1, -8.6, -3.2,
                                                               0,     1.2,   1.0,  -1.1};

// The NR curve of rating N gives the band limit A + B · N (35.4 at 63 Hz, not 35.5).
inline constexpr std::array<double, kBandCount> kNoiseRatingA = {35.4, 22,   12,   4.8,
                                                                 0,    -3.5, -6.1, -8};
inline constexpr std::array<double, kBandCount> kNoiseRatingB = {0.79, 0.87,  0.93,  0.974,
                                                                 1,    1.015, 1.025, 1.03};

}  // namespace mur5::sound
