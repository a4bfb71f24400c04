#include "platform/testing/picture_check.h"

#include <QPixmap>
#include <cmath>

#include "platform/qt/image_box.h"

namespace air_testing {

QImage OnScreen(platform::ImageBox& box) { return box.grab().toImage(); }

::testing::AssertionResult ShowsWholePicture(platform::ImageBox& box, QColor frame) {
  const double ratio = box.devicePixelRatioF();
  const QSize onScreen(static_cast<int>(std::lround(box.width() * ratio)),
                       static_cast<int>(std::lround(box.height() * ratio)));
  const QSize picture = box.Snapshot().size();
  if (picture != onScreen) {
    return ::testing::AssertionFailure() << "a picture of " << picture.width() << " x "
                                         << picture.height() << " in a box of "
                                         << onScreen.width() << " x " << onScreen.height();
  }
  const QImage shown = OnScreen(box);
  int left = shown.width(), top = shown.height(), right = -1, bottom = -1;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixelColor(x, y).rgb() != frame.rgb()) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return ::testing::AssertionFailure() << "no pixel of the frame colour shows";
  const bool inside = right < shown.width() - 1 && bottom < shown.height() - 1;
  const bool spans = 2 * (right - left) >= shown.width() && 2 * (bottom - top) >= shown.height();
  if (!inside || !spans) {
    return ::testing::AssertionFailure()
           << "the frame spans (" << left << ", " << top << ") to (" << right << ", " << bottom
           << ") in a box of " << shown.width() << " x " << shown.height();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace air_testing
