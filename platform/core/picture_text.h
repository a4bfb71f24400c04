#pragma once
// How high the texts of a picture drawn at its box's size are. A picture's lines scale with the
// picture, so its texts scale with it too: the height the legacy drawing gave in pixels of its
// legacy picture width becomes the same fraction of the picture's width now. A small picture
// would make that unreadable, so no text goes below a legible floor, scaled with the canvas's
// resolution (which counts the screen's device pixel ratio):
//  - on a screen, where the picture stands beside the form's own labels, the smallest face
//    whose capitals are as tall as those labels' at 96 pixels per inch, 8 pixels, that is
//    1/12 inch: 11 pixels at 96 ppi (a pixel above the labels' 10, whose capitals the screen's
//    hinting lifts to 8) and 23 on a screen of pixel ratio 2 (where the labels' 20 pixels give
//    capitals of 14 only);
//  - on a printed page, in a PDF file and in a recording, a 9-pixel cell at 96 ppi, as the
//    pages have always been printed.

#include <string>

#include "platform/core/canvas.h"

namespace platform {

// The screen's legible floor as the pixel size (em) of the pictures' face at `pixelsPerInch`:
// trunc(ppi / 12 / 0.688), the face's capitals being 0.688 of its em.
int LegiblePixelSize(int pixelsPerInch);

// The legible floor on `canvas` as a text cell height (ascent + descent): on a screen the cell
// of LegiblePixelSize, ascent and descent each rounded to whole pixels as the screen's font
// metrics round them (12 device pixels at 96 ppi); elsewhere ceil(9 · ppi / 96).
int LegibleTextHeight(const Canvas& canvas);

// trunc(`fractionOfWidth` · canvas width), but not below LegibleTextHeight.
int PictureTextHeight(const Canvas& canvas, double fractionOfWidth);

// Sets the canvas font's cell height to PictureTextHeight for a text the legacy drawing set
// `legacyPixels` high in a picture `legacyWidth` pixels wide (its design width at 120 ppi).
void SetPictureFont(Canvas& canvas, double legacyPixels, double legacyWidth);

// Fits `text` into `room` pixels of width on `canvas`, for a value whose box is fixed: sets
// the font's cell height to the largest from `largest` down to `smallest` at which the text is
// at most `room` wide and returns the text; a text wider than `room` even at `smallest` keeps
// that height and comes back as its longest start (whole UTF-8 characters, blanks at its end
// dropped) that fits with "…" after it, or "" when not even "…" fits.
std::string FitText(Canvas& canvas, const std::string& text, int room, int largest, int smallest);

}  // namespace platform
