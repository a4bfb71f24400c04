#pragma once
// The printed page of a report, as its body sees it: the canvas, the printable width W and
// height H in device pixels, and the running vertical position of reports that set their lines
// one under the other. Every place and font height of a report is a fraction of W or H; the
// product is computed in double and truncated toward zero to whole pixels when it is used.

#include <string>

#include "design/report/report_text_fit.h"
#include "platform/core/canvas.h"

namespace mur5::report {

// The smallest font of a page, fraction of W: no fitted text goes below it. The smallest font a
// page sets is its legend's, 0.012 W; a face wider than the legacy one may take a legend line
// down to 0.01 W (a 6 pt cell on A4 paper, still read at arm's length), and no further.
inline constexpr double kReportSmallestFont = 0.01;

class ReportPage {
 public:
  ReportPage(platform::Canvas& canvas, int width, int height)
      : m_canvas(canvas), m_width(width), m_height(height) {}

  platform::Canvas& Canvas() { return m_canvas; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }

  // trunc(fraction · W) and trunc(fraction · H).
  int OfWidth(double fraction) const;
  int OfHeight(double fraction) const;
  // fraction · W and fraction · H rounded to the 32-bit float a kept position is held in.
  float KeptX(double fraction) const;
  float KeptY(double fraction) const;

  // Font height trunc(fraction · W), the cell height in device pixels; the rest of the font
  // stays as it is.
  void SetFontHeight(double fractionOfWidth);
  // Draws `text` (UTF-8) with its top-left corner at the truncated (x, y), in device pixels,
  // set smaller where it would run past the text limit (DrawFittedText): a blank's width before
  // a column's limit, never below kReportSmallestFont.
  FittedText Text(double x, double y, const std::string& text);
  // The same for a text the user typed, of any length (the project's texts, up to 255
  // characters in a file): set as small as it takes to end at the limit, down to the page's
  // smallest font, and cut there with "…" where even that is too wide.
  FittedText UserText(double x, double y, const std::string& text);
  // Where a text may end: the text limit, with a blank before it when that is a column's
  // limit where another text begins.
  TextRoom Room() const;
  // trunc(kReportSmallestFont · W).
  int SmallestFontHeight() const { return OfWidth(kReportSmallestFont); }

  // The right limit of the texts, device pixels: the printable width W, or, while a column
  // (ReportColumn) is drawn, where the next column begins.
  double TextRight() const { return m_textRight; }

  // The running position, device pixels from the top, a 32-bit float.
  float Position() const { return m_position; }
  void SetPosition(float y) { m_position = y; }
  // Moves the running position down by step · H: it becomes the float nearest to
  // H · step + position.
  void Advance(double stepOfHeight);
  // Advances by `stepOfHeight` and draws `text` at (x, the truncated position).
  void Line(float x, double stepOfHeight, const std::string& text);

 private:
  platform::Canvas& m_canvas;
  int m_width;
  int m_height;
  float m_position = 0;
  double m_textRight = m_width;
  bool m_beforeNextText = false;

  friend class ReportColumn;
};

// What stands where a column ends: the next column's texts, which a text keeps a blank's width
// from, or a drawn line (a sketch's wall), which it may reach.
enum class ReportColumnEnd { NextText, Line };

// While it lives, the texts of `page` end at or before `rightOfWidth` · W (never past W); the
// limit before it comes back when it ends.
class ReportColumn {
 public:
  ReportColumn(ReportPage& page, double rightOfWidth,
               ReportColumnEnd end = ReportColumnEnd::NextText);
  ~ReportColumn() {
    m_page.m_textRight = m_saved;
    m_page.m_beforeNextText = m_savedBeforeNextText;
  }
  ReportColumn(const ReportColumn&) = delete;
  ReportColumn& operator=(const ReportColumn&) = delete;

 private:
  ReportPage& m_page;
  double m_saved;
  bool m_savedBeforeNextText;
};

}  // namespace mur5::report
