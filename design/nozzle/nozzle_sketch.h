#pragma once
// The dimension sketches of the nozzle tab, drawn into its picture box in place of the product
// picture: while the focus is in the placement panel the sketch of the placement mode, which
// shows what X1 .. X4, db, dl and H measure; while the installation angle is typed the
// installation sketch of a nozzle on its duct.
//
// The placement sketches are fixed: they read nothing but the mode, and the picture's size
// scales them. Every point is a fraction of the frame, which is inset by 4 % of the picture's
// width and height on each side (y grows downwards), and is truncated to a whole pixel; the
// symbol sizes are fractions of the frame width, so that circles stay round.

#include "platform/core/canvas.h"

namespace mur5::nozzle {

// Draws the sketch of Nozzle_Mode `mode` over the whole canvas (262 × 214 pixels on the tab):
// white ground and the maroon frame; then for the walls (modes 0 and 1, one view of the left
// wall with two nozzles), the ceiling (mode 2, a plan with a column of three) or one or two
// ducts (modes 3, 4, a plan with three nozzles on each duct) the symbols black on white (the
// ducts silver), their dotted axis lines, the dimensions with their labels and the caption in
// maroon (font height 7). Another mode draws the empty frame only.
void DrawNozzleSketch(platform::Canvas& canvas, int mode);

// Draws the installation sketch `sketch` over the canvas as the tab shows it: the canvas
// filled white and the sketch stretched to 98 % of the canvas width with its own aspect
// ratio, from 1 % of the width in from the left and the top. A sketch without a size leaves
// the canvas white.
void DrawInstallationSketch(platform::Canvas& canvas, const platform::Bitmap& sketch);

}  // namespace mur5::nozzle
