/*
 * Turns the flow per diffuser into an octave spectrum of sound power and then into levels at a
 * listener. SwirlRoomSound does this for a given size: it reads the power, adds the increase and
 * hands the spectrum, directivity factors and source grid to the room calculation. Diffuser_Lp
 * goes through SoundOf, which fills a local result first. Failures travel as the unexpected value,
 * while outcomes such as a flow outside the grid are int statuses.
 */
#include "design/swirl/swirl_room_sound.h"

#include <array>
#include <numeric>
#include <string>

#include "design/lookup/table_lookup.h"
#include "design/sound/design_room_sound.h"
#include "design/sound/sound_rating.h"
#include "design/sound/ceiling_directivity.h"
#include "design/swirl/swirl_tables.h"

namespace mur5::swirl {
namespace {

// The sound power of one diffuser at the flow key, the increase not yet added.
platform::Result<int> SoundPower(const ProjectState& s, const SwirlSize& size,
                                 const lookup::TableSource& tables, sound::BandValues& lw) {
  lookup::TableLookup table(tables, std::string(SwirlDatabase(kSwirlSoundPower)),
                            SwirlTableName(size, kSwirlSoundPower));
  std::array<int, sound::kBandCount> fields{};
  // Column i of the table fills band i, so the fields must stay in ascending order from 0.
  std::iota(fields.begin(), fields.end(), 0);
  // A table shorter than its grid gives no spectrum rather than its last row again.
  auto found = lookup::ReadAtKey(table, SwirlRowFlowGrid(size),
                                 SwirlFlowKey(s.Diffuser_FlowPerDiffuser), fields, lw,
                                 lookup::EmptyCells::ReadZero, lookup::Interpolation::ProductFirst);
  if (!found) return std::unexpected(found.error());
  // NoData breaks out to the return after the switch.
  switch (*found) {
    case lookup::KeyLookup::Found:
      return kSwirlFound;
    case lookup::KeyLookup::OutOfRange:
      return kSwirlFlowOutside;
    case lookup::KeyLookup::NoData:
      break;
  }
  return kSwirlSoundNoData;
}

platform::Result<int> SoundOf(const ProjectState& s, const platform::Result<SwirlSize>& size,
                              sound::BandValues& lw, float& lwa, sound::BandValues& lp, float& lpa,
                              int& nr, float x, float y, float z,
                              const lookup::TableSource& tables) {
  if (!size) return std::unexpected(size.error());
  SwirlSound sound;
  auto status = SwirlRoomSound(s, *size, {x, y, z}, sound, tables);
  // For kSwirlListenerAtSource the local result already holds lw and lwa, but they are not passed
  // on: the caller's references change only with kSwirlFound.
  if (status && *status == kSwirlFound) {
    lw = sound.lw;
    lwa = sound.lwa;
    lp = sound.lp;
    lpa = sound.lpa;
    nr = sound.nr;
  }
  return status;
}

}  // namespace

std::optional<std::vector<sound::SoundPoint>> SwirlSoundSources(const ProjectState& s) {
  return sound::GridSources(s.Diffuser_X1, s.Diffuser_X3, s.Diffuser_dl, s.Diffuser_db,
                            s.Diffuser_nl, s.Diffuser_nb, s.Room_Height);
}

platform::Result<int> SwirlRoomSound(const ProjectState& s, const SwirlSize& size,
                                     const sound::SoundPoint& listener, SwirlSound& out,
                                     const lookup::TableSource& tables) {
  sound::BandValues lw{};
  auto status = SoundPower(s, size, tables, lw);
  if (!status || *status != kSwirlFound) return status;
  // Raised before anything is derived from it, so lwa, lp, lpa and nr include the increase too: 47
  // dB with an increase of 3 goes on as 50 dB.
  for (float& band : lw) {
    band = static_cast<float>(band + static_cast<double>(s.Criteria_SoundIncrease));
  }

  const sound::BandValues q =
      sound::DirectivityFactors(sound::smerni_faktor_strop, static_cast<float>(size.OutletArea));
  const auto level = sound::DesignRoomLevel(s, lw, q, SwirlSoundSources(s), listener);
  // Must come before the general check below, which would return without handing out the power.
  if (!level && level.error() == sound::NoRoomLevel::ListenerAtSource) {
    sound::HandOutPower(lw, out.lw, out.lwa);
    return kSwirlListenerAtSource;
  }
  if (!level) return kSwirlNoSoundLevel;
  // Filled by position in the field order of SwirlSound; lw and lp share a type, so a swap would
  // still compile.
  out = {lw, sound::AWeightedPower(lw), level->lp, level->lpa, level->nr};
  return kSwirlFound;
}

platform::Result<int> Diffuser_Lp(const ProjectState& s, sound::BandValues& lw, float& lwa,
                                  sound::BandValues& lp, float& lpa, int& nr, float x, float y,
                                  float z, const lookup::TableSource& tables) {
  return SoundOf(s, ResultsWindowSize(s), lw, lwa, lp, lpa, nr, x, y, z, tables);
}

}  // namespace mur5::swirl
