#include "platform/testing/picture_check.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/picture_text.h"
#include "platform/qt/image_box.h"
#include "platform/testing/text_boxes.h"

namespace air_testing {

QImage OnScreen(platform::ImageBox& box) { return box.grab().toImage(); }

int PixelsOf(const platform::ImageBox& box, const QColor& colour) {
  const QImage image = box.Snapshot();
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  }
  return n;
}

void SaveScreenshot(QWidget& shown) {
  const QString folder = qEnvironmentVariable("AIR_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  const QString stem = folder + "/" + shown.window()->objectName() + "-" + shown.objectName();
  QString path = stem + ".png";
  for (int n = 2; QFile::exists(path); ++n) path = stem + "-" + QString::number(n) + ".png";
  shown.window()->grab().save(path);
}

::testing::AssertionResult ShowsWholePicture(platform::ImageBox& box, QColor frame) {
  const double ratio = box.devicePixelRatioF();
  const QSize onScreen(static_cast<int>(std::lround(box.width() * ratio)),
                       static_cast<int>(std::lround(box.height() * ratio)));
  const QSize picture = box.Snapshot().size();
  if (picture != onScreen) {
    return ::testing::AssertionFailure()
           << "a picture of " << picture.width() << " x " << picture.height() << " in a box of "
           << onScreen.width() << " x " << onScreen.height();
  }
  SaveScreenshot(box);
  const QImage shown = OnScreen(box);
  const int w = shown.width(), h = shown.height();
  auto isFrame = [&](int x, int y) { return shown.pixelColor(x, y).rgb() == frame.rgb(); };
  // The longest run of frame pixels in a column (a row): texts make short runs, edges long ones.
  auto longestRun = [&](int length, auto at) {
    int best = 0, run = 0;
    for (int i = 0; i < length; ++i) {
      run = at(i) ? run + 1 : 0;
      best = std::max(best, run);
    }
    return best;
  };
  int right = -1, bottom = -1;
  for (int x = 0; x < w; ++x) {
    if (5 * longestRun(h, [&](int y) { return isFrame(x, y); }) >= h) right = x;
  }
  for (int y = 0; y < h; ++y) {
    if (5 * longestRun(w, [&](int x) { return isFrame(x, y); }) >= w) bottom = y;
  }
  if (right < 0 || bottom < 0) {
    return ::testing::AssertionFailure() << "no frame edge of that colour shows";
  }
  if (right >= w - 1 || bottom >= h - 1 || 2 * right < w || 2 * bottom < h) {
    return ::testing::AssertionFailure()
           << "the frame's right edge at x = " << right << " and bottom edge at y = " << bottom
           << " in a box of " << w << " x " << h;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult TextsReadableAndApart(platform::ImageBox& box, double leastOfWidth) {
  platform::Canvas& canvas = box.ImageCanvas();
  TextBoxCanvas measuring(canvas);
  box.DrawOn(measuring);
  const int floor = platform::LegibleTextHeight(canvas);
  const int least = std::max(floor, static_cast<int>(leastOfWidth * canvas.Width()) - 1);
  const platform::Rect picture{0, 0, canvas.Width(), canvas.Height()};
  auto where = [](const TextBox& t) {
    return "'" + t.text + "' at (" + std::to_string(t.box.left) + ", " + std::to_string(t.box.top) +
           ")";
  };
  for (const TextBox& t : measuring.Boxes()) {
    if (t.text.empty()) continue;
    if (t.fontHeight < least) {
      return ::testing::AssertionFailure()
             << where(t) << " is " << t.fontHeight << " px high, below " << least << " (floor "
             << floor << ") in a picture " << canvas.Width() << " px wide";
    }
    const platform::Rect b = t.box;
    if (b.left < picture.left || b.top < picture.top || b.right > picture.right ||
        b.bottom > picture.bottom) {
      return ::testing::AssertionFailure()
             << where(t) << " to (" << b.right << ", " << b.bottom << ") leaves the picture of "
             << canvas.Width() << " x " << canvas.Height();
    }
  }
  std::vector<TextBox> shown;
  for (const TextBox& t : measuring.Boxes()) {
    if (!t.text.empty()) shown.push_back(t);
  }
  if (shown.empty()) return ::testing::AssertionFailure() << "the picture has no text";
  const std::string close = TextsCloserThan(shown, 1);
  if (!close.empty()) return ::testing::AssertionFailure() << close << " overlap or touch";
  return ::testing::AssertionSuccess();
}

}  // namespace air_testing
