#pragma once
// The meeting flow of two opposite jets: where the jets from two opposite walls meet in the
// middle of the room, the combined air falls towards the floor. Its fall velocity at depth K
// below the meeting height follows eleven measured curves g(K) = a · exp(−K / λ) + c, chosen
// and interpolated by the axis velocity vM of the jets where they meet.

namespace mur5 {

// Fall velocity uF(vM, K), m/s, at depth K (m) below the meeting height.
float FallVelocity(float vM, float K);

// Half-width of the falling air at depth K for the path length sM (m) of the jets at the
// meeting point: m · (sM + K) · √(0.5 ln(uF / va)) where uF ≥ va, else 0.
float FallHalfWidth(float uF, float sM, float K, float va);

}  // namespace mur5
