#pragma once
// Dimension lines of the sketches: a line between two ends shortened by the arrowhead size a at
// both ends, with an arrowhead at each end pointing outwards. An arrowhead is a closed outline
// of three lines, not filled: its tip on the dimensioned point, its base 2a long, a further
// along the line. Coordinates are truncated toward zero; the current pen draws.

#include "platform/core/canvas.h"

namespace mur5::plan {

// The closed outline from (x1, y1) through the two other corners back to the start.
void TriangleOutline(platform::Canvas& canvas, double x1, double y1, double x2, double y2,
                     double x3, double y3);

// A dimension across at height y from x1 to x2 (x1 < x2).
void HorizontalDimension(platform::Canvas& canvas, double x1, double x2, double y, double a);

// The labels' font of the placement sketches, all drawn in a picture box 262 pixels wide at
// 120 ppi with texts 7 pixels high: that height scaled to the picture, not below the legible
// floor (platform/core/picture_text.h).
void SetSketchLabelFont(platform::Canvas& canvas);

// A dimension upwards at x from the lower end y1 to the upper end y2 (y1 > y2, y grows down).
void VerticalDimension(platform::Canvas& canvas, double x, double y1, double y2, double a);

}  // namespace mur5::plan
