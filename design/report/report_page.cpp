#include "design/report/report_page.h"

#include <algorithm>

#include "design/report/report_text_fit.h"
#include "platform/core/text.h"

namespace mur5::report {

int ReportPage::OfWidth(double fraction) const {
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

void ReportPage::Text(double x, double y, const std::string& text) {
  DrawFittedText(m_canvas, x, y, text, m_textRight);
}

ReportColumn::ReportColumn(ReportPage& page, double rightOfWidth)
    : m_page(page), m_saved(page.m_textRight) {
  m_page.m_textRight = std::min(m_saved, rightOfWidth * page.Width());
}

void ReportPage::Advance(double stepOfHeight) {
  m_position = platform::ToStoredFloat(m_height * stepOfHeight + m_position);
}

void ReportPage::Line(float x, double stepOfHeight, const std::string& text) {
  Advance(stepOfHeight);
  Text(x, m_position, text);
}

}  // namespace mur5::report
