#pragma once
// Sound of the swirl diffusers: the octave sound power of one diffuser from the size's kind-10
// table in UBlp.sqlite (one row per flow of SwirlRowFlowGrid, m³/h; columns 0 … 7 the bands
// 63 … 8000 Hz, dB), raised by the noise of fan and ducts, and the sound pressure level it
// gives at a listener from every diffuser of the field, with the ceiling directivity of the
// size's outlet area (design/sound/ceiling_directivity.h) and the reverberant sound of the room.
//
// Inputs (ProjectState): Diffuser_FlowPerDiffuser (l/s, keyed as SwirlFlowKey; a flow on a grid
// point reads that row alone, between two points both rows, each band interpolated linearly in
// dB), Criteria_SoundIncrease (dB, added to every band), Criteria_ReverberationTime (s),
// Room_Length, Room_Width, Room_Height (m; the diffusers sit at Room_Height), Diffuser_nl,
// Diffuser_nb, Diffuser_dl, Diffuser_db, Diffuser_X1, Diffuser_X3 (m). An empty cell of the
// sound table reads 0 dB: the product data leave a band empty where it is not measurable.
//
// Statuses; the outputs are written only with kSwirlFound:
//   kSwirlFlowOutside    the flow lies outside the table's rows (nothing opened);
//   kSwirlSoundNoData    the table ends before a row it needs or has fewer than 8 columns;
//   kSwirlNoSoundLevel   no level can be formed: a room without volume, a negative
//                        reverberation time;
//   kSwirlListenerAtSource  the listener at a diffuser (nearer than sound::kNearestListener):
//                        lw and lwa alone are written.
// A missing database or table is the error, naming the file and the table; so is a diffuser
// outside the catalogue.

#include <optional>
#include <vector>

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/sound/octave_bands.h"
#include "design/sound/room_sound.h"
#include "design/swirl/swirl_catalogue.h"
#include "platform/core/error.h"

namespace mur5::swirl {

inline constexpr int kSwirlSoundNoData = 2;
inline constexpr int kSwirlNoSoundLevel = 3;
inline constexpr int kSwirlListenerAtSource = 4;

// What Diffuser_Lp delivers.
struct SwirlSound {
  sound::BandValues lw{};  // sound power of one diffuser per band, dB, the increase included
  float lwa = 0;           // dB(A)
  sound::BandValues lp{};  // sound pressure level at the listener per band, dB
  float lpa = 0;           // dB(A)
  int nr = 0;
};

// The diffuser centres in the ceiling, column by column along the length, row by row across
// the width within a column: (X1 + (i − 1) · dl, X3 + (j − 1) · db, Room_Height) for
// i = 1 … Diffuser_nl, j = 1 … Diffuser_nb.
std::optional<std::vector<sound::SoundPoint>> SwirlSoundSources(const ProjectState& s);

// The sound at `listener` (x along the length from the wall Diffuser_X1 is measured from, y
// across from the wall of Diffuser_X3, z above the floor, m). The windows pass (Diffuser_X1,
// Diffuser_X3, Room_OccupiedZoneHeight): under the first diffuser at the top of the occupied
// zone. Legacy name on the automatic selection's candidate: `AutoSelect_Diffuser_Lp`.
platform::Result<int> SwirlRoomSound(const ProjectState& s, const SwirlSize& size,
                                     const sound::SoundPoint& listener, SwirlSound& out,
                                     const lookup::TableSource& tables);

// The results window's diffuser (Diffuser_Type, Diffuser_SizeIndex), with the outputs in the
// order of the legacy call: LW63 … LW8000, LWA, Lp63 … Lp8000, LpA, NR, then the listener.
platform::Result<int> Diffuser_Lp(const ProjectState& s, sound::BandValues& lw, float& lwa,
                                  sound::BandValues& lp, float& lpa, int& nr, float x, float y,
                                  float z,
                                  const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::swirl
