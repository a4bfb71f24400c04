/*
 * Turns page fractions into pixels, keeps the running position and hands each text to
 * DrawFittedText with the current right limit, which a ReportColumn narrows while it lives.
 */
#include "design/report/report_page.h"

#include <algorithm>

#include "platform/core/text.h"

namespace mur5::report {

int ReportPage::OfWidth(double fraction) const {
  // A product that ToPixel cannot convert counts as 0.
  return platform::ToPixel(fraction * m_width).value_or(0);
}

int ReportPage::OfHeight(double fraction) const {
  return platform::ToPixel(fraction * m_height).value_or(0);
}

float ReportPage::KeptX(double fraction) const {
  return platform::ToStoredFloat(fraction * m_width);
}

float ReportPage::KeptY(double fraction) const {
  return platform::ToStoredFloat(fraction * m_height);
}

void ReportPage::SetFontHeight(double fractionOfWidth) {
  m_canvas.font.height = OfWidth(fractionOfWidth);
}

TextRoom ReportPage::Room() const {
  return {.right = m_textRight,
          .beforeNextText = m_beforeNextText,
          .smallestHeight = SmallestFontHeight()};
}

FittedText ReportPage::Text(double x, double y, const std::string& text) {
  return DrawFittedText(m_canvas, x, y, text, Room());
}

FittedText ReportPage::UserText(double x, double y, const std::string& text) {
  TextRoom room = Room();
  // Set on a copy, so only this text may be cut.
  room.cut = true;
  return DrawFittedText(m_canvas, x, y, text, room);
}

ReportColumn::ReportColumn(ReportPage& page, double rightOfWidth, ReportColumnEnd end)
    : m_page(page), m_saved(page.m_textRight), m_savedBeforeNextText(page.m_beforeNextText) {
  const double right = rightOfWidth * page.Width();
  // Columns only narrow: inside one ending at 0.5 W, another to 0.8 W changes neither limit nor
  // blank rule.
  if (right < m_saved) {
    m_page.m_textRight = right;
    m_page.m_beforeNextText = end == ReportColumnEnd::NextText;
  }
}

void ReportPage::Advance(double stepOfHeight) {
  // Pixel fractions carry over: with H = 6800, stepping 0.021 from 680 gives 822.8, then 0.011
  // gives 897.6.
  m_position = platform::ToStoredFloat(m_height * stepOfHeight + m_position);
}

void ReportPage::Line(float x, double stepOfHeight, const std::string& text) {
  Advance(stepOfHeight);
  Text(x, m_position, text);
}

}  // namespace mur5::report
