#pragma once
// How high the texts of a picture drawn at its box's size are. A picture's lines scale with the
// picture, so its texts scale with it too: the height the legacy drawing gave in pixels of its
// legacy picture width becomes the same fraction of the picture's width now. A small picture
// on a low-resolution screen would make that unreadable, so no text goes below a legible floor
// of 9 pixels at 96 pixels per inch, scaled with the canvas's resolution (which counts the
// screen's device pixel ratio): 18 device pixels on a screen of pixel ratio 2.

#include "platform/core/canvas.h"

namespace platform {

// The legible floor on `canvas`: ceil(9 · ppi / 96) device pixels.
int LegibleTextHeight(const Canvas& canvas);

// trunc(`fractionOfWidth` · canvas width), but not below LegibleTextHeight.
int PictureTextHeight(const Canvas& canvas, double fractionOfWidth);

// Sets the canvas font's cell height to PictureTextHeight for a text the legacy drawing set
// `legacyPixels` high in a picture `legacyWidth` pixels wide (its design width at 120 ppi).
void SetPictureFont(Canvas& canvas, double legacyPixels, double legacyWidth);

}  // namespace platform
