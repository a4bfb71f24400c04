/*
 * Maps a discharge mode to its jet-type picture and caption by direct indexing, so the order of
 * the table rows is the mapping itself.
 */
#include "design/slot/slot_jet_types.h"

#include <array>

namespace mur5::slot {

std::optional<terminal::JetTypePicture> SlotJetTypePicture(int mode) {
  static constexpr std::array<terminal::JetTypePicture, 9> kPictures = {{
      {"Dis2.bmp", "Направление подачи струи: b"},
      {"Dis9.bmp", "Направление подачи струи: b,c"},
      {"Dis1.bmp", "Направление подачи струи: a"},
      {"Dis10.bmp", "Направление подачи струи: g"},
      {"Dis4.bmp", "Направление подачи струи: d"},
      {"Dis8.bmp", "Направление подачи струи: f,g"},
      {"Dis5.bmp", "Направление подачи струи: e"},
      {"Dis11.bmp", "Направление подачи струи: f"},
      {"Dis1.bmp", "Направление подачи струи: a"},
  }};
  // Tested before the cast to size_t, where a negative mode would wrap to a huge index.
  if (mode < 0 || mode >= static_cast<int>(kPictures.size())) return std::nullopt;
  return kPictures[static_cast<size_t>(mode)];
}

}  // namespace mur5::slot
