#pragma once
// The dimensioned drawing of the silencer: an oblique view of the casing (front face, top and
// right side receding at 45°, drawn at half scale in depth) with its flanges, one to three
// sections joined by flanges, the splitters on the front face with a stroke in each air gap, and
// the dimension chains of B, d, s, s/2, H (its label rotated) and L, L/2 or L/3.

#include "platform/core/canvas.h"
#include "silencer/core/silencer_state.h"

namespace rq {

// Where and how large the drawing is, in pixels of the target canvas.
struct GeometryFrame {
  double ScaleWidth = 0;            // Ws: the drawn casing width is k·Ws
  double OffsetUnit = 0;            // U: dimension offsets are fractions of it
  double LeftMargin = 0;            // x of the front face's left edge
  double TopMargin = 0;             // y of the back face's top edge
  int FontHeight = 0;               // cell height of the label fonts
  double TickHalf = 5;              // half size of a dimension tick
  double LabelLift = 20;            // from the extension lines' ends up to a horizontal label
  double VerticalLabelGap = 12;     // from the H extension lines' ends left to the rotated label
  double HalfGapLabelShift = 0.04;  // the label "s/2" stands this many U left of the casing
  // The casing with its flanges and joints, and the dimension lines; the splitters and air
  // gaps always take the body pen (10, 10, 10).
  platform::Pen CasingPen{platform::Color{10, 10, 10}, 1, platform::PenStyle::Solid};
  platform::Pen DimensionPen{platform::colors::Black, 0, platform::PenStyle::Solid};
  // True: the canvas brush is made solid white before the first label, so that the labels
  // blank a white box on a page whose brush may be clear; false: the labels take the brush
  // the caller left (the window's is white).
  bool LabelsOnWhite = false;
};

// The frame of the "Geometry" window's picture of width × height pixels.
GeometryFrame WindowGeometryFrame(int width, int height);

// Draws the silencer of d, B, H, L, s and n of `input` on `canvas` (which it does not clear).
// Inputs that the main window's checks never let through draw nothing: B, H or L not a
// positive finite value, d or s negative or not finite, n below 1. The splitters stop at the
// casing's right wall and after 1000, so an absurd splitter count never draws without end.
void DrawSilencerGeometry(platform::Canvas& canvas, const GeometryFrame& frame,
                          const SilencerInput& input);

}  // namespace rq
