#include "design/section/section_target.h"

#include <algorithm>
#include <optional>

namespace mur5::section {

DrawnSection RoomSectionFrame(SectionTarget& target, const SectionInputs& in,
                              const SectionFrameStyle& style) {
  DrawnSection drawn = RoomSectionFrame(target.canvas, in, style);
  if (!drawn) return drawn;
  const SectionFrame& f = *drawn;
  const std::optional<int> left = platform::ToPixel(f.left), top = platform::ToPixel(f.top);
  const std::optional<int> right = platform::ToPixel(f.Right()),
                           bottom = platform::ToPixel(f.Floor());
  if (!left || !top || !right || !bottom) return drawn;
  // A jet that runs along the ceiling or a wall lies on the outline, a pixel to either side by
  // rounding: the clip takes in a pen's width around the room, so that such a jet is kept whole
  // on the screen and on paper alike.
  for (platform::Pen* pen : {&target.pens.cold, &target.pens.warm}) {
    const int margin = std::max(1, pen->width);
    pen->clip = platform::Rect{*left - margin, *top - margin, *right + margin, *bottom + margin};
  }
  return drawn;
}

}  // namespace mur5::section
