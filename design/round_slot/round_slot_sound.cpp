/*
 * Computes the octave sound power of a single diffuser and the level that the whole grid of
 * diffusers gives at a listener. The flow per slot row picks a base level from a table, the size
 * adds its correction, and the shared sound code spreads the sum over the octave bands and carries
 * it into the room. Diffuser_Lp checks the size index and the flow before it reads the tables.
 */
#include "design/round_slot/round_slot_sound.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "design/round_slot/round_slot_status.h"
#include "design/round_slot/round_slot_types.h"
#include "design/lookup/piecewise_linear.h"
#include "design/sound/ceiling_directivity.h"
#include "design/sound/design_room_sound.h"
#include "design/sound/sound_rating.h"

namespace mur5::round_slot {
namespace {

constexpr double kLowestFlow = 5.5;  // l/s per m and slot row
constexpr double kHighestFlow = 55;
// The end knots equal kLowestFlow and kHighestFlow, so they must change together.
constexpr lookup::CurvePoint kBasePower[] = {{5.5, 2},   {11, 11}, {16.5, 20}, {22, 26},
                                             {27.5, 32}, {33, 36}, {38.5, 40}, {44, 43},
                                             {49.5, 46}, {55, 49}};
constexpr std::array<double, kRoundSlotSizeCount> kSizeCorrection = {
    0, 3.0, 4.7, 6.0, 7.0, 7.8, 8.4, 9.0, 9.5, 10.0, 10.4, 10.8, 11.1, 11.5};
constexpr sound::BandValues kBandOffsets = {5, 4, 7, -5, -13, -21, -31, -42};
constexpr double kAreaPerRow = 0.00736;  // m² of effective area per slot row

}  // namespace

float RoundSlotBaseSoundPower(float qr) { return lookup::PiecewiseLinear(kBasePower, qr); }

int Diffuser_Lp(const ProjectState& s, sound::BandValues& lw, float& lwa, sound::BandValues& lp,
                float& lpa, int& nr, float x, float y, float z) {
  lw = {};
  lp = {};
  lwa = lpa = 0;
  nr = 0;
  const int i = s.DuctDiffuser_SizeIndex;
  if (s.DuctDiffuser_Series != 0 || !IsRoundSlotSize(i)) return kRoundSlotNoData;
  const int rows = i + 1;
  const auto qr = static_cast<float>(static_cast<double>(s.DuctDiffuser_FlowPerMetre) / rows);
  // Written as a negation so that a NaN flow is refused too.
  if (!(qr >= kLowestFlow && qr <= kHighestFlow)) return kRoundSlotOutside;
  const auto base = static_cast<float>(static_cast<double>(RoundSlotBaseSoundPower(qr)) +
                                       kSizeCorrection[static_cast<size_t>(i)]);
  const sound::BandValues bands =
      sound::SoundPowerBands(base, kBandOffsets, s.Criteria_SoundIncrease);
  const sound::BandValues q =
      sound::DirectivityFactors(sound::smerni_faktor_strop, static_cast<float>(rows * kAreaPerRow));
  const auto sources =
      sound::GridSources(s.DuctDiffuser_X1, s.DuctDiffuser_X3, s.DuctDiffuser_dl, s.DuctDiffuser_db,
                         s.DuctDiffuser_nl, s.DuctDiffuser_nb, s.DuctDiffuser_MountHeight);
  const auto level = sound::DesignRoomLevel(s, bands, q, sources, {x, y, z});
  // Tested before the general failure below, because the source power is still valid here and can
  // be returned without a room level.
  if (!level && level.error() == sound::NoRoomLevel::ListenerAtSource) {
    sound::HandOutPower(bands, lw, lwa);
    return kRoundSlotListenerAtSource;
  }
  if (!level) return kRoundSlotNoLevel;
  sound::HandOutSound(bands, *level, lw, lwa, lp, lpa, nr);
  return kRoundSlotFound;
}

}  // namespace mur5::round_slot
