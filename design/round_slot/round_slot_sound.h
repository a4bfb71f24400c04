#pragma once
// The sound of the round slot diffusers: the octave sound power of one diffuser from its flow
// per metre and slot row, and the level that all diffusers of the room give at a listener.
//   qr = DuctDiffuser_FlowPerMetre / n for n slot rows, 5.5 … 55 l/s per m;
//   LWA0(qr): 2, 11, 20, 26, 32, 36, 40, 43, 46, 49 dB at qr = 5.5, 11, …, 55, linear between;
//   ΔL by size: 0, 3.0, 4.7, 6.0, 7.0, 7.8, 8.4, 9.0, 9.5, 10.0, 10.4, 10.8, 11.1, 11.5 dB;
//   LW = LWA0 + ΔL + the band offsets +5, +4, +7, −5, −13, −21, −31, −42 dB (63 … 8000 Hz) +
//     Criteria_SoundIncrease, none below 0, and LWA;
//   the room level through the sound chain (design/sound/room_sound.h) with the ceiling
//     directivity at f · √Aeff, Aeff = n · 0.00736 m², from every diffuser of the placement:
//     (X1 + (i − 1) · dl, X3 + (j − 1) · db, DuctDiffuser_MountHeight) for i ≤ nl, j ≤ nb.

#include "design/project/project_state.h"
#include "design/sound/octave_bands.h"

namespace mur5::round_slot {

// The base level LWA0 at qr (l/s per m and slot row), dB; qr is taken within 5.5 … 55.
float RoundSlotBaseSoundPower(float qr);

// The listener (x, y, z) in m: from the left wall, from the edge X3 is measured from, above
// the floor. Every output starts at 0. kRoundSlotOutside for qr outside 5.5 … 55 l/s per m;
// kRoundSlotNoData for a series or size without data; kRoundSlotListenerAtSource with lw and lwa
// only for a listener at a diffuser; kRoundSlotNoLevel when no finite level can be formed (a room
// without volume, a grid of absurd counts).
int Diffuser_Lp(const ProjectState& s, sound::BandValues& lw, float& lwa, sound::BandValues& lp,
                float& lpa, int& nr, float x, float y, float z);

}  // namespace mur5::round_slot
