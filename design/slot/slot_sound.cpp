/*
 * Turns a slot diffuser design into octave sound power and a room level at a listener. Diffuser_Lp
 * first settles everything it can without a table: length bin, body, flow range and source
 * positions. It then reads the total power, adds the octave corrections found by Spectrum, and
 * passes the resulting bands with the points from Sources to the room level. The length bin ties
 * both tables together, since it supplies the rows and the Lq for each. Design problems come back
 * as status values, while a table that fails to open or read comes back as the error of the
 * Result.
 */
#include "design/slot/slot_sound.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "design/lookup/table_lookup.h"
#include "design/slot/slot_bodies.h"
#include "design/slot/slot_status.h"
#include "design/slot/slot_tables.h"
#include "design/slot/slot_types.h"
#include "design/sound/ceiling_directivity.h"
#include "design/sound/design_room_sound.h"
#include "design/sound/sound_rating.h"
#include "design/sound/wall_directivity.h"

namespace mur5::slot {
namespace {

using sound::BandValues;

constexpr int kPowerKind = 8;
constexpr int kSpectrumKind = 9;
constexpr double kKeyVelocities[] = {2, 3, 5, 7};  // m/s, the groups of the spectrum rows
constexpr int kRowsPerGroup = 4;                   // one per length
constexpr float kPiece = 2;                        // m, a long diffuser's pieces
constexpr std::array<int, sound::kBandCount> kBandFields = {0, 1, 2, 3, 4, 5, 6, 7};

// The octave corrections at Lq and vk: the rows of the length bin in the velocity group and
// in the next one, each interpolated on Lq, then between the groups on vk.
platform::Result<int> Spectrum(lookup::TableLookup& table, const SlotLengthBin& bin, float vk,
                               BandValues& relative) {
  // vk must already lie within the key velocities; a value without a group ends here, before the
  // table is opened.
  const std::optional<lookup::Band> group = lookup::FindHalfOpenBand(kKeyVelocities, vk);
  if (!group) return kSlotNoData;
  if (auto opened = table.Open(); !opened) return std::unexpected(opened.error());
  BandValues at[2][2] = {};
  bool read = true;
  for (int g = 0; g < 2 && read; ++g) {
    lookup::Band rows = bin.band;
    // Each group holds one row per length, so length row 1 in velocity group 1 starts at row 1 + 4
    // · 1 = 5, and its partner in the next group at row 9.
    rows.row = bin.band.row + kRowsPerGroup * (group->row + g);
    // An empty octave cell counts as a correction of 0 dB here, whereas an empty cell in the power
    // table means no data.
    read = lookup::ReadBand(table, rows, kBandFields, at[g][0], at[g][1],
                            lookup::EmptyCells::ReadZero);
  }
  // Closed before the result is looked at, so that a failed read does not leave the table open.
  table.Close();
  if (!read) return kSlotNoData;
  for (size_t b = 0; b < relative.size(); ++b) {
    const float low =
        lookup::InterpolateRows(at[0][0][b], at[0][1][b], bin.lq, bin.band, kSlotTableForm);
    const float high =
        lookup::InterpolateRows(at[1][0][b], at[1][1][b], bin.lq, bin.band, kSlotTableForm);
    relative[b] = lookup::InterpolateRows(low, high, vk, *group, kSlotTableForm);
  }
  return kSlotFound;
}

// The diffusers, or their 2 m pieces, as sound sources; nothing for a mode outside the list.
std::optional<std::vector<sound::SoundPoint>> Sources(const ProjectState& s) {
  const float length = s.SlotDiffuser_Length;
  // Counted in double: a length or a count past the checks gives more pieces than an int holds,
  // and more than GridSources takes, which then refuses them.
  const double allPieces = std::ceil(static_cast<double>(length) * 0.5) * s.SlotDiffuser_nb;
  // The comparison is negated so that NaN also takes the over-limit branch; converting NaN or an
  // oversized double to int would be undefined. For 5 m and nb = 2 the count is ⌈2.5⌉ · 2 = 6.
  const int pieces = !(allPieces <= sound::kMaxGridSources)
                         ? static_cast<int>(sound::kMaxGridSources + 1)
                     : allPieces < 0 ? 0
                                     : static_cast<int>(allPieces);
  if (IsSlotWallMode(s.SlotDiffuser_Mode)) {
    // Exactly 2 m counts as long here but not in the ceiling modes. The number of sources is nb
    // either way, as ⌈1⌉ = 1; only the spacing changes, from db to 2 m.
    const bool long_ = length >= kPiece;
    return sound::GridSources(0, s.SlotDiffuser_X3, 0, long_ ? kPiece : s.SlotDiffuser_db, 1,
                              long_ ? pieces : s.SlotDiffuser_nb, s.SlotDiffuser_MountHeight);
  }
  if (!IsSlotCeilingMode(s.SlotDiffuser_Mode)) return std::nullopt;
  const bool long_ = length > kPiece;
  // The pieces of all nb diffusers form one continuous run from X3, so db has no effect once the
  // diffuser is long.
  return sound::GridSources(s.SlotDiffuser_X1, s.SlotDiffuser_X3, s.SlotDiffuser_dl,
                            long_ ? kPiece : s.SlotDiffuser_db, s.SlotDiffuser_nl,
                            long_ ? pieces : s.SlotDiffuser_nb, s.Room_Height);
}

}  // namespace

platform::Result<int> Diffuser_Lp(const ProjectState& s, BandValues& lw, float& lwa, BandValues& lp,
                                  float& lpa, int& nr, float x, float y, float z,
                                  const lookup::TableSource& tables) {
  const std::optional<SlotLengthBin> bin = SlotLengthBinOf(s.SlotDiffuser_Length);
  if (!bin) return kSlotTooShort;
  const bool body =
      SlotBodyOf(s.SlotDiffuser_Type, SlotsOfIndex(s.SlotDiffuser_SlotCountIndex)).has_value();
  const float area = SlotArea(s.SlotDiffuser_Type);
  // The range is looked up with the power table's kind, because its limits choose the flow rows
  // read from that table below.
  const std::optional<SlotFlowRange> range =
      SlotFlowRangeOf(s.SlotDiffuser_Type, s.SlotDiffuser_SlotCountIndex, kPowerKind);
  const std::optional<std::string> powerName = SlotTableName(s, kPowerKind);
  const std::optional<std::string> spectrumName = SlotTableName(s, kSpectrumKind);
  if (!body || !range || !powerName || !spectrumName) return kSlotNoData;
  const auto flow = static_cast<float>(static_cast<double>(s.SlotDiffuser_FlowPerMetre) * bin->lq);
  const std::optional<lookup::Band> rows = SlotFlowBand(range->lowest, range->highest, flow);
  if (!rows) return kSlotFlowOutside;
  const std::optional<std::vector<sound::SoundPoint>> sources = Sources(s);
  if (!sources) return kSlotNoData;

  lookup::TableLookup power(tables, "WFlp", *powerName);
  float base = 0;
  auto read = lookup::ReadAtBands(power, *rows, flow, bin->band, bin->lq, base,
                                  lookup::EmptyCells::NoData, kSlotTableForm);
  if (!read) return std::unexpected(read.error());
  if (*read != lookup::KeyLookup::Found) return kSlotNoData;

  const double velocity = s.SlotDiffuser_FlowPerMetre / area * 0.001;
  // Outside the key velocities the nearest end is used: 30 l/s per metre through an area of 0.02
  // gives 1.5 m/s and is read as 2 m/s.
  const auto vk = static_cast<float>(std::fmin(std::fmax(velocity, 2.0), 7.0));
  lookup::TableLookup spectrumTable(tables, "WFlp", *spectrumName);
  BandValues relative{};
  auto spectrum = Spectrum(spectrumTable, *bin, vk, relative);
  // Passes on both a table error and a no-data status; no output has been written yet.
  if (!spectrum || *spectrum != kSlotFound) return spectrum;

  const BandValues bands = sound::SoundPowerBands(base, relative, s.Criteria_SoundIncrease);
  const auto directivity =
      IsSlotWallMode(s.SlotDiffuser_Mode) ? sound::smerni_faktor_vogal : sound::smerni_faktor_strop;
  const BandValues q = sound::DirectivityFactors(directivity, area);
  const auto level = sound::DesignRoomLevel(s, bands, q, sources, {x, y, z});
  // The power does not depend on where the listener stands, so it is still handed out; lp, lpa and
  // nr stay as the caller left them.
  if (!level && level.error() == sound::NoRoomLevel::ListenerAtSource) {
    sound::HandOutPower(bands, lw, lwa);
    return kSlotListenerAtSource;
  }
  if (!level) return kSlotNoLevel;
  sound::HandOutSound(bands, *level, lw, lwa, lp, lpa, nr);
  return kSlotFound;
}

}  // namespace mur5::slot
