#pragma once
// Widening and narrowing between the stored 32-bit values and the double arithmetic of the
// formulas. Inputs and results are stored as float; each formula is evaluated in double and its
// result stored as float, so a formula reads D(stored) … and F(result) where it stores. Both are
// plain conversions: F of a double beyond the float range is the program's to avoid
// (platform::ToStoredFloat saturates instead).

namespace platform {

// A stored value widened for the formula's double arithmetic (exact).
constexpr double D(float v) { return static_cast<double>(v); }
// A formula's result rounded to the stored float (to nearest).
constexpr float F(double v) { return static_cast<float>(v); }

}  // namespace platform
