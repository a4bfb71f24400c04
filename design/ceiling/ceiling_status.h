#pragma once
// Statuses of the ceiling diffuser routines (RA-5, RE-1, DA-1). The result text and the
// report show a routine's value only for status 0; the section drawing leaves out what has no
// value. A missing sound database or table is no status: it is the error the sound routine
// returns, naming the file and the table, and it ends the command.

namespace mur5::ceiling {

inline constexpr int kCeilingValueFound = 0;
// The RA-5 fits' own limits: a flow outside the size's flow-fit range, a flow below the
// pressure-drop minimum of size and box, a jet path below 0.1 m for the temperature ratio.
inline constexpr int kCeilingOutOfRange = 1;
// The jet model has no value here: a distance at or inside the jet's origin radius r0, a
// negative root of the buoyant velocity term, no outlet velocity (a flow of 0 or less), or a
// room at or below absolute zero.
inline constexpr int kCeilingNoJet = 2;
// A size, register or opening the series does not have (only an edited project file holds one).
inline constexpr int kCeilingUnknownProduct = 3;
// The sound table ends before a row it needs.
inline constexpr int kCeilingNoData = 4;
// The room level cannot be formed: a room without volume.
inline constexpr int kCeilingNoSoundLevel = 5;
// The listener stands at a diffuser (nearer than sound::kNearestListener): no room level.
inline constexpr int kCeilingListenerAtSource = 6;
// The face velocity lies outside the velocity grid of the size's sound table: past it the base
// level's fit turns down and the spectrum would be the end row's, so there is no sound.
inline constexpr int kCeilingSoundOutside = 7;
// The RE-1's or DA-1's jet velocity w between two diffusers lies past the last level of the
// depth-decay curves: vH1 is outside the product data (the routine writes w in its place).
inline constexpr int kCeilingDecayOutside = 8;

}  // namespace mur5::ceiling
