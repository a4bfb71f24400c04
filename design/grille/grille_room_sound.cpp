/*
 * Places the grilles as point sound sources and works out the level they cause at a listener.
 * LpaSupply turns flow into velocity, picks the power spectrum of one grille by regulator, then
 * combines it with directivity and the positions from GrilleSoundSources. A step that fails
 * returns its status before the outputs are touched.
 */
#include "design/grille/grille_room_sound.h"

#include "design/grille/grille_product_status.h"
#include "design/grille/grille_sound_power.h"
#include "design/sound/design_room_sound.h"
#include "design/sound/wall_directivity.h"

namespace mur5::grille {

std::optional<std::vector<sound::SoundPoint>> GrilleSoundSources(const ProjectState& s) {
  // Tested before the loop, so a huge count allocates nothing; a negative count passes and gives
  // an empty list.
  if (s.Grille_nb > sound::kMaxGridSources) return std::nullopt;
  std::vector<sound::SoundPoint> sources;
  for (int n = 0; n < s.Grille_nb; ++n) {
    // Centres lie one width plus one gap apart: X3 = 4.5, B = 1 and db = 0.5 give y = 5, 6.5, 8.
    double y = s.Grille_X3 + s.Grille_B / 2.0 + n * (static_cast<double>(s.Grille_B) + s.Grille_db);
    sound::SoundPoint grille{0, static_cast<float>(y), s.Grille_MountHeight};
    sources.push_back(grille);
    if (s.Grille_SupplyMode == 1) {
      grille.x = s.Room_Length;
      sources.push_back(grille);
    }
  }
  return sources;
}

platform::Result<int> LpaSupply(const ProjectState& s, float x, float y, float z, float a0,
                                sound::BandValues& lp, float& lpa, int& nr,
                                const lookup::TableSource& tables) {
  if (!(a0 > 0)) return kGrilleOutOfRange;  // no free-area velocity without a free area
  const sound::BandValues q = sound::DirectivityFactors(sound::smerni_faktor_vogal, a0);
  // The flow is in l/s, so 0.001 makes it m³/s: 300 l/s through 0.1 m² gives 3 m/s.
  auto veff = static_cast<float>(0.001 * s.Grille_FlowPerGrille / a0);

  sound::BandValues lw{};
  float lwa = 0;
  // Stays in force for a regulator other than 0, 1 or 2.
  platform::Result<int> status = kGrilleOutOfRange;
  if (s.Grille_Regulator == 0 || s.Grille_Regulator == 1) {
    status = SupplyGrilleF_Lw(s, s.Grille_Opening, a0, veff, lw, lwa, tables);
  } else if (s.Grille_Regulator == 2) {
    status = SupplyGrilleE_Lw(s, s.Grille_Opening, a0, veff, lw, lwa, tables);
  }
  if (!status || *status != kGrilleValueFound) return status;

  const auto level = sound::DesignRoomLevel(s, lw, q, GrilleSoundSources(s), {x, y, z});
  if (!level) {
    return level.error() == sound::NoRoomLevel::ListenerAtSource ? kGrilleListenerAtSource
                                                                 : kGrilleNoSoundLevel;
  }
  lp = level->lp;
  lpa = level->lpa;
  nr = level->nr;
  return kGrilleValueFound;
}

}  // namespace mur5::grille
