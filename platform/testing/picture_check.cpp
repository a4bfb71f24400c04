#include "platform/testing/picture_check.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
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

::testing::AssertionResult TextsClearOfLines(platform::ImageBox& box) {
  TextBoxCanvas measuring(box.ImageCanvas());
  box.DrawOn(measuring);
  auto point = [](platform::Point p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
  };
  for (const TextBox& t : measuring.Boxes()) {
    if (t.text.empty()) continue;
    platform::Rect cell = t.box;
    if (t.font.escapement == 900) {
      const int width = t.box.right - t.box.left, height = t.box.bottom - t.box.top;
      cell = platform::Rect{t.box.left, t.box.top - width, t.box.left + height, t.box.top};
    }
    for (const TextBoxCanvas::Segment& s : measuring.Segments()) {
      if (SegmentCrossesBox(s.from, s.to, cell)) {
        return ::testing::AssertionFailure()
               << "'" << t.text << "' at " << point({t.box.left, t.box.top}) << " to "
               << point({cell.right, cell.bottom}) << " is crossed by the line " << point(s.from)
               << " - " << point(s.to);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace air_testing

namespace air_testing {
namespace {

// A pixel at least half covered by a glyph drawn in black on white.
bool Inked(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The text drawn alone in black on a white picture of `size`, as the box's canvas draws it.
QImage DrawnAlone(platform::QtCanvas::ScreenText screen, int ppi, QSize size, platform::Font font,
                  int x, int y, const std::string& utf8) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::QtCanvas canvas(painter, size.width(), size.height(), ppi);
  canvas.SetScreenText(screen);
  font.color = platform::colors::Black;
  font.escapement = 0;
  canvas.font = font;
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.TextOut(x, y, utf8);
  painter.end();
  return image;
}

// The rows of `image` with ink, 0 for none.
int InkRows(const QImage& image) {
  int top = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!Inked(image, x, y)) continue;
      if (top < 0) top = y;
      bottom = y;
      break;
    }
  }
  return top < 0 ? 0 : bottom - top + 1;
}

std::string Utf8(QChar c) { return QString(c).toStdString(); }

struct Ink {
  std::string fault;  // a glyph's ink below its least height, empty when none is
  // The first two glyphs of one word whose inks meet, as indices into the text; -1 for none.
  qsizetype joined = -1, with = -1;
};

// The ink of `text` in `font` on a canvas of `ppi` drawing texts as `screen` says.
Ink InkOf(platform::QtCanvas::ScreenText screen, int ppi, const platform::Font& font,
          const QString& glyphs) {
  const int capitals = 8 * ppi / 96, lowerCase = 5 * ppi / 96;
  const std::string utf8 = glyphs.toStdString();
  // Each glyph's place from the advance of the text before it, as the canvas lays them out.
  QImage sizing(1, 1, QImage::Format_RGB32);
  QPainter sizingPainter(&sizing);
  platform::QtCanvas measure(sizingPainter, 1, 1, ppi);
  measure.SetScreenText(screen);
  measure.font = font;
  measure.font.escapement = 0;
  const platform::TextSize whole = measure.TextExtent(utf8);
  const int margin = whole.height;
  const QSize size(whole.width + 2 * margin, whole.height + 2 * margin);
  const QImage drawn = DrawnAlone(screen, ppi, size, font, margin, margin, utf8);
  // Which glyph's own ink each pixel holds (-1: none), and each glyph's word.
  const auto at = [&](int x, int y) { return static_cast<size_t>(y * size.width() + x); };
  std::vector<qsizetype> owner(static_cast<size_t>(size.width() * size.height()), -1);
  std::vector<int> wordOf;
  Ink ink;
  int word = 0;
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    const QChar c = glyphs[i];
    wordOf.push_back(word);
    if (c.isSpace()) {
      ++word;
      continue;
    }
    const int x = margin + measure.TextWidth(glyphs.left(i).toStdString());
    const QImage alone = DrawnAlone(screen, ppi, size, font, x, margin, Utf8(c));
    const int rows = InkRows(alone);
    const int least = c.isDigit() || c.isUpper() ? capitals : c.isLower() ? lowerCase : 0;
    if (rows < least && ink.fault.empty()) {
      ink.fault = "'" + utf8 + "': '" + Utf8(c) + "' has ink " + std::to_string(rows) +
                  " px high, below " + std::to_string(least);
    }
    for (int py = 0; py < size.height(); ++py) {
      for (int px = 0; px < size.width(); ++px) {
        if (Inked(alone, px, py)) owner[at(px, py)] = i;
      }
    }
  }
  // The ink of the text as drawn whole, in pieces that touch side by side or corner to corner:
  // a piece holding the ink of two glyphs of one word has run them together.
  std::vector<char> seen(owner.size(), 0);
  for (int sy = 0; sy < size.height(); ++sy) {
    for (int sx = 0; sx < size.width(); ++sx) {
      if (!Inked(drawn, sx, sy) || seen[at(sx, sy)]) continue;
      std::vector<QPoint> stack{QPoint(sx, sy)};
      seen[at(sx, sy)] = 1;
      qsizetype first = -1;
      while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        const qsizetype g = owner[at(p.x(), p.y())];
        if (g >= 0 && first < 0) first = g;
        if (g >= 0 && g != first &&
            wordOf[static_cast<size_t>(g)] == wordOf[static_cast<size_t>(first)]) {
          ink.joined = std::min(first, g);
          ink.with = std::max(first, g);
          return ink;
        }
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = p.x() + dx, ny = p.y() + dy;
            if (nx < 0 || ny < 0 || nx >= size.width() || ny >= size.height()) continue;
            if (seen[at(nx, ny)] || !Inked(drawn, nx, ny)) continue;
            seen[at(nx, ny)] = 1;
            stack.emplace_back(nx, ny);
          }
        }
      }
    }
  }
  return ink;
}

// How many blank pixels the face sets between the inks of the first and last glyph of `pair`
// in a face `pixelSize` pixels high: measured in a large face and scaled down.
double FaceGap(const platform::Font& font, const QString& pair, int pixelSize) {
  constexpr int kLarge = 100;
  platform::Font large = font;
  large.height = -kLarge;
  large.escapement = 0;
  QImage sizing(1, 1, QImage::Format_RGB32);
  QPainter sizingPainter(&sizing);
  platform::QtCanvas measure(sizingPainter, 1, 1, 96);
  measure.font = large;
  const platform::TextSize whole = measure.TextExtent(pair.toStdString());
  const QSize size(whole.width + 2 * kLarge, whole.height + 2 * kLarge);
  auto inkOf = [&](qsizetype i) {
    const int x = kLarge + measure.TextWidth(pair.left(i).toStdString());
    const QImage alone =
        DrawnAlone({.antialiased = true}, 96, size, large, x, kLarge, Utf8(pair[i]));
    std::vector<QPoint> ink;
    for (int y = 0; y < size.height(); ++y) {
      for (int px = 0; px < size.width(); ++px) {
        if (Inked(alone, px, y)) ink.emplace_back(px, y);
      }
    }
    return ink;
  };
  const std::vector<QPoint> a = inkOf(0), b = inkOf(pair.size() - 1);
  int nearest = kLarge;
  for (const QPoint& p : a) {
    for (const QPoint& q : b) {
      nearest = std::min(nearest, std::max(std::abs(p.x() - q.x()), std::abs(p.y() - q.y())));
    }
  }
  return std::max(0, nearest - 1) * static_cast<double>(pixelSize) / kLarge;
}

// What is wrong with the ink of `text`, empty when nothing is.
std::string InkFault(platform::QtCanvas& boxCanvas, const TextBox& text) {
  const int ppi = boxCanvas.PixelsPerInch();
  const QString glyphs = QString::fromStdString(text.text);
  const Ink ink = InkOf(boxCanvas.ScreenTextSettings(), ppi, text.font, glyphs);
  if (!ink.fault.empty()) return ink.fault;
  if (ink.joined < 0) return {};
  // Glyphs the face itself joins (a ligature such as "fl"), or sets less than a pixel apart at
  // this size ("tt" of a sans face, whose bars nearly meet), cannot show a blank between them;
  // any others must.
  const platform::Font saved = boxCanvas.font;
  boxCanvas.font = text.font;
  const int pixelSize = boxCanvas.ResolvedFont().pixelSize();
  boxCanvas.font = saved;
  const QString pair = glyphs.mid(ink.joined, ink.with - ink.joined + 1);
  platform::Font large = text.font;
  large.height = -100;
  if (InkOf({.antialiased = true}, 96, large, pair).joined >= 0) return {};
  if (FaceGap(text.font, pair, pixelSize) < 1) return {};
  return "'" + text.text + "': '" + Utf8(glyphs[ink.joined]) + "' and '" + Utf8(glyphs[ink.with]) +
         "' run together";
}

}  // namespace

::testing::AssertionResult TextInkReadable(platform::ImageBox& box) {
  platform::QtCanvas& canvas = box.ImageQtCanvas();
  TextBoxCanvas measuring(canvas);
  box.DrawOn(measuring);
  std::vector<std::string> faults;
  for (const TextBox& t : measuring.Boxes()) {
    if (t.text.empty()) continue;
    if (std::string fault = InkFault(canvas, t); !fault.empty()) faults.push_back(fault);
  }
  if (faults.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << faults.size() << " texts at " << canvas.PixelsPerInch() << " ppi:";
  for (const std::string& f : faults) failure << "\n  " << f;
  return failure;
}

}  // namespace air_testing
