#pragma once
// Sound of the RA-5, RE-1 and DA-1 ceiling diffusers: the octave sound power of one diffuser
// (a base level from the series' fit plus a relative spectrum from its sound table plus the fan
// and duct noise Criteria_SoundIncrease), its LWA, and the level that all diffusers of the
// placement give at one listener through the room sound chain (design/sound) with the ceiling
// directivity.
//
// Sound tables, eight columns of relative levels ΔL (dB, bands 63 … 8000 Hz), one row per face
// velocity of the size's grid (an empty cell counts as 0 dB):
//   RA-5 UB5lp.sqlite "UB5300v_rel" … "UB5600v_rel" (box V), "UB5300h_rel" … "UB5600h_rel"
//        (box S), 625 as 600; rows 1.5, 3.1, 4.6, 6.2, 7.7, 9.3 m/s (600: 0.9, 1.9, 2.8, 3.8,
//        4.7, 5.7, 6.6, 7.5 m/s)
//   RE-1 UB1lp.sqlite "UB1V1_rel" … "UB1V8_rel"; rows by size (/1 5, 7, 9, 12 m/s … /8 2.5, 3,
//        4, 5 m/s)
//   DA-1 HM1lp.sqlite "HM1_rel" for every size; rows 3, 4, 5, 6 m/s

#include <optional>
#include <string>
#include <vector>

#include "design/ceiling/ceiling_series.h"
#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/sound/octave_bands.h"
#include "design/sound/room_sound.h"
#include "platform/core/error.h"

namespace mur5::ceiling {

struct DiffuserSound {
  sound::BandValues lw{};         // dB, one diffuser, none below 0
  float lwa = 0;                  // dB(A)
  sound::RoomSound room;          // Lp per band (dB), LpA (dB(A)) and NR at the listener
  bool listenerAtSource = false;  // no room level: the listener stands at a diffuser
};

// The diffuser centres, row i = 0 … Diffuser_nl − 1 outside and column j = 0 … Diffuser_nb − 1
// inside: (Diffuser_X1 + i · Diffuser_dl, Diffuser_X3 + j · Diffuser_db, Room_Height).
std::optional<std::vector<sound::SoundPoint>> CeilingSoundSources(const ProjectState& s);

// The sound area A of one diffuser (m²), which gives the face velocity 0.001 · q / A and the
// directivity; 0 for a size the series lacks.
float CeilingSoundArea(CeilingSeries series, int sizeIndex);

// The face velocities of the size's sound table, m/s: its first and last grid velocity; none
// for a size the series lacks.
struct CeilingSoundGrid {
  double low = 0, high = 0;
};
std::optional<CeilingSoundGrid> CeilingSoundGridOf(const ProjectState& s, CeilingSeries series);
// The face velocity of the sound, 0.001 · Diffuser_FlowPerDiffuser / CeilingSoundArea, m/s.
float CeilingSoundVelocity(const ProjectState& s, CeilingSeries series);
// "Уровни звука не вычисляются : скорость %1.2fм/с вне данных изделия ( %1.1f - %1.1fм/с )",
// the line the texts show in place of the sound for kCeilingSoundOutside; none otherwise.
std::optional<std::string> CeilingSoundOutsideLine(const ProjectState& s, CeilingSeries series);

// The base level of the series' fit (dB(A), the diffuser's LWA before its relative spectrum and
// the fan noise) at the face velocity v for Diffuser_SizeIndex, Diffuser_ConnectionBox,
// Diffuser_Register, Diffuser_Opening and (the RA-5's fit is in the flow)
// Diffuser_FlowPerDiffuser, as Diffuser_Lp takes it; nothing for a register or an opening the
// series does not have.
std::optional<float> CeilingBaseLevel(const ProjectState& s, CeilingSeries series, float v);

// The sound at the listener (x, y, z, m; the callers pass Diffuser_X1, Diffuser_X3,
// Room_OccupiedZoneHeight), written only with status 0 (ceiling_status.h). A face velocity
// outside the size's grid gives kCeilingSoundOutside. Base level: RA-5
// a · q − b − c · q² (none below 0) plus the correction of Diffuser_Opening (none outside
// 0 … 100 %); RE-1 and DA-1 a · v − b − c · v² (each none below 0) of the register's fit set
// at 25, 50, 100 %, linear in the opening between them.
// kCeilingUnknownProduct: a size the series lacks, and for the RE-1 and the DA-1 a register the
// series lacks or an opening outside 25 … 100 %. kCeilingNoData: the table ends before a row
// it needs. kCeilingListenerAtSource, with the power only: the listener at a diffuser (an
// occupied zone less than 0.5 m below the ceiling). kCeilingNoSoundLevel: a room without
// volume. A missing database or table is the error.
platform::Result<int> Diffuser_Lp(const ProjectState& s, CeilingSeries series, DiffuserSound& out,
                                  float x, float y, float z,
                                  const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::ceiling
