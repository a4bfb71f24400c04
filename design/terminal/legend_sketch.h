#pragma once
// The placement legend of the ceiling terminal tabs: a small plan of four terminals that shows
// what X1, dl and X2 (along the room length) and X3, db and X4 (along the width) measure. A
// tab draws it into its picture box while the focus is in its placement page control. It
// shows no values and is the same for every design.
//
// Every point is a fraction (fx, fy) of the frame, which is inset by 4 % of the picture's width
// and height on each side (y grows downwards), and is truncated to a whole pixel.

#include "platform/core/canvas.h"

namespace mur5::terminal {

enum class LegendKind {
  Squares,  // ceiling and variable diffusers: four square terminals
  Slots,    // slot diffusers: narrow terminals long along the room width, dimensioned at
            // their ends
  Ducts,    // round slot diffusers: the square terminals on two exposed ducts
};

// Draws the legend over the whole canvas (262 × 214 pixels on the form): white ground, the
// maroon frame, the terminals black on white, their dotted centre lines, and the dimensions
// with their labels in maroon (font height 7). Leaves a maroon pen, a white brush and the
// maroon font.
void DrawLegendSketch(platform::Canvas& canvas, LegendKind kind);

}  // namespace mur5::terminal
