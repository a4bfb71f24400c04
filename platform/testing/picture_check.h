#pragma once
// Whether a picture box shows its whole drawing, as a user sees the box on screen.

#include <QColor>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace platform {
class ImageBox;
}

namespace air_testing {

// With AIR_SCREENSHOTS naming a folder, the whole window of `shown` is saved there as
// <window>-<shown>[-n].png, for a person to look at; nothing without it. ShowsWholePicture
// saves its box's window so.
void SaveScreenshot(QWidget& shown);

// The pens' colours of the section pictures: cooling jets, heating jets, the room's frame.
inline const QColor kBlue(0, 0, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kMaroon(128, 0, 0);

// How many pixels of the box's picture (its snapshot) are exactly `colour`.
int PixelsOf(const platform::ImageBox& box, const QColor& colour);

// The box as it is painted on screen, in device pixels.
QImage OnScreen(platform::ImageBox& box);

// The picture covers its box (it has the box's size on screen in device pixels) and the
// drawing's frame, drawn in `frame`, ends inside the box: its right edge (the last column with
// a run of frame pixels a fifth of the box high) and its bottom edge (the last such row) show
// in the right and bottom halves of the box, off the box's own edges.
::testing::AssertionResult ShowsWholePicture(platform::ImageBox& box, QColor frame);

// The texts of the box's drawing, made again and measured with the faces the screen shows, are
// readable and apart: each cell at least LegibleTextHeight of the picture high and, within a
// pixel, `leastOfWidth` times the picture's width; each inside the picture; no two overlapping
// or touching. A picture without a text fails (its drawing drew nothing). The failure names
// the texts.
::testing::AssertionResult TextsReadableAndApart(platform::ImageBox& box, double leastOfWidth);

// No line of the box's drawing runs through the cell of one of its texts, the texts measured
// with the faces the screen shows (a cell may end on a line); a text turned by 90° has its cell
// upright above its corner. The failure names the text and the line.
::testing::AssertionResult TextsClearOfLines(platform::ImageBox& box);

// The ink of every text of the box's drawing, each drawn again alone as the screen draws it, in
// device pixels: capitals and digits at least 8 pixels high and lower-case letters at least 5
// at 96 ppi (in proportion at other resolutions, pixel ratio included), and no two glyphs of
// one word running into each other (their inks, at least half covered pixels, never meet, side
// by side or corner to corner). Texts turned by an escapement are measured upright. The failure
// names the text and the glyph.
::testing::AssertionResult TextInkReadable(platform::ImageBox& box);

}  // namespace air_testing
