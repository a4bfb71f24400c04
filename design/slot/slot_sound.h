#pragma once
// The sound of the linear slot diffusers of a design: the sound power of one diffuser from
// WFlp.sqlite and the level that all diffusers of the room give at a listener.
//   LWt: the kind-8 table at Q = Vol · Lq and Lq (slot_tables.h), dB;
//   ΔL(b): the kind-9 table, 16 rows (length index + 4 · velocity group, the groups keyed by
//     vk = Vol / a · 0.001 at 2, 3, 5 and 7 m/s, vk taken within 2 … 7 m/s), eight octave
//     fields; interpolated on Lq, then on vk;
//   LW(b) = LWt + ΔL(b) + Criteria_SoundIncrease, none below 0, and LWA;
//   the room level through the sound chain (design/sound/room_sound.h), with the ceiling
//     directivity in the ceiling modes and the wall directivity in the wall modes at f · √a;
//     a diffuser longer than 2 m counts as pieces of 2 m laid end to end.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/sound/octave_bands.h"
#include "platform/core/error.h"

namespace mur5::slot {

// The sources are the ceiling grid (SlotDiffuser_X1 + i · dl, SlotDiffuser_X3 + j · db,
// Room_Height), its second spacing 2 m and count ⌈L / 2⌉ · nb for L > 2 m, or in the wall modes
// nb sources (0, SlotDiffuser_X3 + j · db, SlotDiffuser_MountHeight), their spacing 2 m and
// count ⌈L / 2⌉ · nb from L = 2 m on. The listener (x, y, z) in m. Statuses (slot_status.h),
// outputs written only with kSlotFound: kSlotTooShort, kSlotFlowOutside, kSlotNoData (a series,
// slot count or mode without data, or a table shorter than its grid), kSlotNoLevel, and
// kSlotListenerAtSource with lw and lwa written.
platform::Result<int> Diffuser_Lp(const ProjectState& s, sound::BandValues& lw, float& lwa,
                                  sound::BandValues& lp, float& lpa, int& nr, float x, float y,
                                  float z,
                                  const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::slot
