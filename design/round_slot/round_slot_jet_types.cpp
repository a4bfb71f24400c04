/*
 * Looks up the picture and caption of a discharge mode in a fixed table whose row position is the
 * mode, so reordering rows changes what a mode shows.
 */
#include "design/round_slot/round_slot_jet_types.h"

#include <array>

namespace mur5::round_slot {

std::optional<terminal::JetTypePicture> RoundSlotJetTypePicture(int mode) {
  static constexpr std::array<terminal::JetTypePicture, 5> kPictures = {{
      {"Dis3.bmp", "Направление подачи струи: c"},
      {"Dis2.bmp", "Направление подачи струи: b"},
      {"Dis9.bmp", "Направление подачи струи: b,c"},
      {"Dis1.bmp", "Направление подачи струи: a"},
      {"Dis4.bmp", "Направление подачи струи: d"},
  }};
  // The range test precedes the cast, which would turn −1 into a huge index.
  if (mode < 0 || mode >= static_cast<int>(kPictures.size())) return std::nullopt;
  return kPictures[static_cast<size_t>(mode)];
}

}  // namespace mur5::round_slot
