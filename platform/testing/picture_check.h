#pragma once
// Whether a picture box shows its whole drawing, as a user sees the box on screen.

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace platform {
class ImageBox;
}

namespace air_testing {

// The box as it is painted on screen, in device pixels.
QImage OnScreen(platform::ImageBox& box);

// The picture covers its box (it has the box's size on screen in device pixels) and the
// drawing's frame, the pixels of `frame`, ends inside the box: its right and bottom edges are
// shown, off the box's own edges, and it spans at least half the box each way.
::testing::AssertionResult ShowsWholePicture(platform::ImageBox& box, QColor frame);

}  // namespace air_testing
