#pragma once
// Widening and narrowing between the stored 32-bit values and the double arithmetic of the
// formulas, and the program's constants. Inputs and results are stored as float; each formula
// is evaluated in double and its result stored as float, so a formula reads D(stored) … and
// F(result) where it stores. Both are plain conversions: F of a double beyond the float range
// is the program's to avoid (platform::ToStoredFloat saturates instead).
//
// The routines write π and g in more than one spelling, and every result depends on the last
// bit of each: every spelling keeps its own constant here, named for where it is used.

#include <cmath>
#include <numbers>

namespace platform {

// A stored value widened for the formula's double arithmetic (exact).
constexpr double D(float v) { return static_cast<double>(v); }
// A formula's result rounded to the stored float (to nearest).
constexpr float F(double v) { return static_cast<float>(v); }

// π as the jets write it, 3.141593 held as a 32-bit value (3.1415929794…): every jet model,
// march and jet picture, their angles in radians, the nozzle outlet area and velocity and the
// printed round slot duct velocity.
inline constexpr float kPi = 3.141593f;
// π as 3.1415927 held as a 32-bit value (3.1415927410…, one step of the float below kPi): the
// round slot diffusers' duct velocity in the results window and in the pressure drop, and the
// room sound's spreading sphere 4πr².
inline constexpr float kDuctAndSoundPi = 3.1415927f;
// π as the ceiling diffusers' jet writes it, the decimal 3.141593 in double (its cos 30°).
inline constexpr double kCeilingJetPi = 3.141593;
// π to the double's precision: geometry that has no legacy value to match (arcs and angles of
// the drawing canvases, the generated sample pictures and tables, the silencer drawing).
inline constexpr double kExactPi = std::numbers::pi;

// g in m/s² as a 32-bit value (9.7932100296…): the grille, slot and round slot jets and the
// duct nozzles' section.
inline constexpr float kGravity = 9.79321f;
// g as the decimal 9.79321 in double: the wall and ceiling nozzles' jets and the ceiling
// diffusers' jet.
inline constexpr double kGravityDecimal = 9.79321;

// The size of an angle in radians, in degrees: |radians| · 180 / kPi in double.
inline double AbsDegrees(float radians) { return std::fabs(D(radians)) * 180 / kPi; }
// The radians of an angle in degrees as the slot jets take them: degrees · kPi rounded to a
// 32-bit value (both are floats), then · (1 / 180) in double.
constexpr double FloatProductRadians(float degrees) { return degrees * kPi * (1.0 / 180); }

}  // namespace platform
