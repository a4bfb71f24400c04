#pragma once
// Where a section picture goes: a canvas and the style that places the frame on it, with the
// pens of what the families draw after the frame (terminal bodies, duct circles, jets). The
// window's picture is one target, a printed page another; one drawing routine serves both, so
// that the picture on the page differs from the window's only by its target.

#include "design/section/room_section_frame.h"
#include "platform/core/canvas.h"

namespace mur5::section {

// The pens after the frame; only their width differs between targets (1 on the screen, 3 on
// paper).
struct SectionPens {
  platform::Pen body{platform::colors::Black, 1, platform::PenStyle::Solid};  // bodies, ducts
  platform::Pen cold{platform::colors::Blue, 1, platform::PenStyle::Solid};   // cooling jets
  platform::Pen warm{platform::colors::Red, 1, platform::PenStyle::Solid};    // heating jets
};

// The three pens of `width` pixels.
inline SectionPens PensOfWidth(int width) {
  SectionPens p;
  p.body.width = p.cold.width = p.warm.width = width;
  return p;
}

struct SectionTarget {
  platform::Canvas& canvas;
  SectionFrameStyle style;
  SectionPens pens;
};

// The frame on the target's canvas in `style` (the target's own, or a family's variant of it),
// as RoomSectionFrame(canvas, …) draws it; then the target's jet pens (cold and warm) keep
// their lines inside the room's outline, so that no jet is drawn through the ceiling or a
// wall. Bodies, ducts and labels, drawn with other pens, may stand outside.
DrawnSection RoomSectionFrame(SectionTarget& target, const SectionInputs& in,
                              const SectionFrameStyle& style);

}  // namespace mur5::section
