#pragma once
// Product tables for the tests of the silencer's calculations, simple enough to work out by
// hand, in memory and as the table files the check block reads.
//
// LinearTables(): attenuation of band row r (0-based) at length L = r + L / 100 dB, whatever the
// gap; pressure drop 5·v Pa (v in m/s), whatever the gap and the length; air-flow noise
// 40 + c dB in column c (c = 0: LwA), whatever the velocity and the gap (before the face-area
// correction). The same in the 100 and 200 mm tables.

#include <string>

#include "silencer/core/silencer_state.h"

namespace rq::testing {

ProductTables LinearTables();

// A silencer over LinearTables(): d = 100, B = 1200, H = 600 (0.72 m², −1.68 dB on the
// air-flow noise), n = 6, s = 100 and `length` (mm), at a velocity of 10 m/s between the
// splitters.
SilencerState ThinSilencer(float length);

// Writes the ten table files (both thicknesses, both series) of `tables` into `folder`.
void WriteTableFiles(const std::string& folder, const ProductTables& tables);

}  // namespace rq::testing
