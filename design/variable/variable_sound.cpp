#include "design/variable/variable_sound.h"

#include <array>

#include "design/lookup/table_lookup.h"
#include "design/sound/ceiling_directivity.h"
#include "design/sound/design_room_sound.h"
#include "design/sound/sound_rating.h"
#include "design/variable/variable_status.h"

namespace mur5::variable {
namespace {

constexpr std::array<int, sound::kBandCount> kBandFields = {0, 1, 2, 3, 4, 5, 6, 7};

}  // namespace

platform::Result<int> InstallationSound(const ProjectState& s, const lookup::TableSource& tables,
                                        const std::string& base, const std::string& table,
                                        const lookup::Band& band, float key,
                                        lookup::Interpolation form, float baseLevel, float area,
                                        float x, float y, float z, int noLevel,
                                        sound::BandValues& lw, float& lwa, sound::BandValues& lp,
                                        float& lpa, int& nr) {
  sound::BandValues relative{};
  lookup::TableLookup spectrum(tables, base, table);
  auto found = lookup::ReadAtBand(spectrum, band, key, kBandFields, relative,
                                  lookup::EmptyCells::ReadZero, form);
  if (!found) return std::unexpected(found.error());
  if (*found != lookup::KeyLookup::Found) return kVarNoData;

  const sound::BandValues power =
      sound::SoundPowerBands(baseLevel, relative, s.Criteria_SoundIncrease);
  const sound::BandValues q = sound::DirectivityFactors(sound::smerni_faktor_strop, area);
  const auto sources =
      sound::GridSources(s.VarDiffuser_X1, s.VarDiffuser_X3, s.VarDiffuser_dl, s.VarDiffuser_db,
                         s.VarDiffuser_nl, s.VarDiffuser_nb, s.Room_Height);
  const auto level = sound::DesignRoomLevel(s, power, q, sources, {x, y, z});
  if (!level && level.error() == sound::NoRoomLevel::ListenerAtSource) {
    sound::HandOutPower(power, lw, lwa);
    return kVarListenerAtSource;
  }
  if (!level) return noLevel;
  sound::HandOutSound(power, *level, lw, lwa, lp, lpa, nr);
  return kVarFound;
}

}  // namespace mur5::variable
