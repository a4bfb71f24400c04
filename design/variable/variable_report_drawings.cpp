#include "design/variable/variable_report_drawings.h"

#include <string>

#include "design/plan/dimension_lines.h"
#include "design/plan/plan_view_frame.h"
#include "design/report/report_blocks.h"
#include "design/report/report_text_fit.h"
#include "design/project/shown_number.h"
#include "platform/core/text.h"

namespace mur5::variable {
namespace {

using platform::colors::Black;
using platform::colors::White;

constexpr platform::Pen kSolid2{Black, 2, platform::PenStyle::Solid};

// The sketch's texts end a wall's thickness before its right wall (of W), so that neither the
// caption nor a label crosses the wall: one that would is set smaller.
constexpr double kSketchTextRight = 0.09 + 0.45 - 0.005;

// The sketch in its box: (fx, fy) is (X0 + fx · BW, Y0 + fy · BH); e the wall thickness, a the
// arrowhead size, all 32-bit floats as the page keeps its places.
class Sketch {
 public:
  explicit Sketch(report::ReportPage& page) : m_page(page), m_canvas(page.Canvas()) {
    m_x0 = page.KeptX(0.09);
    m_y0 = page.KeptY(0.5);
    m_bw = page.KeptX(0.45);
    m_bh = page.KeptY(0.23);
    m_e = page.KeptX(0.005);
    m_a = page.KeptX(0.008);
  }

  void Draw(bool attached, float occupiedZone, const ReportSketchLabels& labels) {
    const double yo = attached ? 0.01 : 0.21;
    report::ReportHeading(m_page, 0.09, 0.47, "Обозначения :");
    m_canvas.pen = kSolid2;
    m_canvas.brush = platform::Brush{White, platform::BrushStyle::Solid};
    Room(attached);
    {
      const report::ReportColumn inside(m_page, kSketchTextRight, report::ReportColumnEnd::Line);
      if (attached) {
        ReportHeading(m_page, labels.attachedCaptionX, 0.71, "Эффект настилания");
      } else {
        ReportHeading(m_page, 0.32, 0.71, "Без эффекта настилания");
      }
    }
    m_canvas.pen = kSolid2;
    for (double c : {0.35, 0.75}) {
      Line(c - 0.08, yo, c + 0.08, yo);
      plan::OutlineRect(m_canvas, X(c - 0.05), Y(yo - 0.06), X(c + 0.05), Y(yo));
    }
    m_canvas.pen = platform::Pen{Black, 1, platform::PenStyle::Dot};
    for (double c : {0.35, 0.75}) Line(c, yo - 0.13, c, yo + 0.08);
    m_canvas.pen = kSolid2;
    Line(0.35, yo, 0.15, yo + 0.04);
    Jet(0.35, yo, 0.53, 0.5);
    Jet(0.75, yo, 0.57, 0.6);
    Jet(0.75, yo, 0.97, 0.94);
    Line(0.08, yo + 0.39, 1, yo + 0.39);

    m_page.SetFontHeight(attached ? kVariableReportLabelFont : labels.freeLabelFont);
    const std::string zone = IsShownNumber(occupiedZone)
                                 ? platform::Format("%1.1f", static_cast<double>(occupiedZone))
                                 : kNotComputed;
    if (attached) {
      Dimension(0.03, 1, 0, "H", 0.04, 0.5);
      Dimension(0.1, 1, 0.4, zone, 0.11, 0.68);
      Dimension(0.1, 0.4, 0, "H1", 0.11, 0.19);
    } else {
      Line(0, 0.21, 0.25, 0.21);
      Dimension(0.03, 0.21, 0, labels.ceilingDistance, labels.ceilingDistanceX,
                labels.ceilingDistanceY);
      Dimension(0.03, 1, 0.21, "H", 0.04, 0.5);
      Dimension(0.1, 1, 0.6, zone, 0.11, 0.77);
      Dimension(0.1, 0.6, 0.21, "H1", 0.11, 0.35);
    }
    if (labels.measuringPoints) {
      Mark(0.55, yo + 0.39, "vH1", 0.54, yo + 0.44);
      Mark(0.97, yo + 0.39, "vL", 0.95, yo + 0.44);
    }
  }

 private:
  double X(double fx) const { return m_x0 + fx * m_bw; }
  double Y(double fy) const { return m_y0 + fy * m_bh; }
  void Line(double fx1, double fy1, double fx2, double fy2) {
    m_canvas.MoveTo(X(fx1), Y(fy1));
    m_canvas.LineTo(X(fx2), Y(fy2));
  }
  void Text(double fx, double fy, const std::string& text) {
    // The sketch's right wall is a line, not a text: no blank before it.
    report::DrawFittedText(
        m_canvas, X(fx), Y(fy), text,
        {.right = m_page.KeptX(kSketchTextRight), .smallestHeight = m_page.SmallestFontHeight()});
  }

  // The ceiling, the right wall and the floor, open on the left; then the contour e outside
  // them from the top of the left end round to the bottom of it. With the diffusers in the
  // ceiling both ceiling lines leave their openings between fx 0.3 and 0.4 and 0.7 and 0.8.
  void Room(bool attached) {
    const double y = Y(0);
    if (attached) {
      Line(0, 0, 0.3, 0);
      Line(0.4, 0, 0.7, 0);
      Line(0.8, 0, 1, 0);
    } else {
      Line(0, 0, 1, 0);
    }
    Line(1, 0, 1, 1);
    Line(1, 1, 0, 1);
    const double right = X(1) + m_e, top = y - m_e, floor = Y(1) + m_e;
    m_canvas.MoveTo(X(0), y);
    m_canvas.LineTo(X(0), top);
    if (attached) {
      m_canvas.LineTo(X(0.3), top);
      m_canvas.MoveTo(X(0.4), top);
      m_canvas.LineTo(X(0.7), top);
      m_canvas.MoveTo(X(0.8), top);
    }
    m_canvas.LineTo(right, top);
    m_canvas.LineTo(right, floor);
    m_canvas.LineTo(X(0), floor);
    m_canvas.LineTo(X(0), Y(1));
  }

  // A jet from the outlet at (c, yo) out to (fx1, yo + 0.04) and down to (fx2, yo + 0.34).
  void Jet(double c, double yo, double fx1, double fx2) {
    m_canvas.MoveTo(X(c), Y(yo));
    m_canvas.LineTo(X(fx1), Y(yo + 0.04));
    m_canvas.LineTo(X(fx2), Y(yo + 0.34));
  }

  // A height from fyLow up to fyHigh: the line the whole way between the two points, and at
  // each end an open arrowhead from its tip to a right and a left of the line, a back along it.
  void Dimension(double fx, double fyLow, double fyHigh, const std::string& label, double lx,
                 double ly) {
    const double x = X(fx), low = Y(fyLow), high = Y(fyHigh);
    m_canvas.MoveTo(x, low);
    m_canvas.LineTo(x, high);
    plan::TriangleOutline(m_canvas, x, low, x + m_a, low - m_a, x - m_a, low - m_a);
    plan::TriangleOutline(m_canvas, x, high, x + m_a, high + m_a, x - m_a, high + m_a);
    Text(lx, ly, label);
  }

  // A measuring point: a cross of the diagonals of a square of half side e round (fx, fy).
  void Mark(double fx, double fy, const char* label, double lx, double ly) {
    const double x = X(fx), y = Y(fy);
    m_canvas.MoveTo(x - m_e, y - m_e);
    m_canvas.LineTo(x + m_e, y + m_e);
    m_canvas.MoveTo(x + m_e, y - m_e);
    m_canvas.LineTo(x - m_e, y + m_e);
    Text(lx, ly, label);
  }

  report::ReportPage& m_page;
  platform::Canvas& m_canvas;
  float m_x0 = 0, m_y0 = 0, m_bw = 0, m_bh = 0, m_e = 0, m_a = 0;
};

}  // namespace

void DrawReportPlan(report::ReportPage& page, const terminal::DiffuserLayout& layout,
                    const ReportPlanPens& pens) {
  // The page's plan across the page's width under its heading at the top, its numbers in the
  // label font, the upward ones 0.025 W left and 0.01 H above their lines, those across 0.005 H
  // below. Unlike the other reports' plans it places itself in double, as the window does, and
  // leaves a room it cannot grid white.
  plan::PlanFrameStyle style =
      report::PrintedPlanStyle({.upNumbersDx = 0.025, .liftByStep = false});
  style.width = 0.88;
  style.heightCap = 0.33;
  style.outlinePen = pens.outline;
  style.gridPen = pens.grid;
  style.numberFont = kVariableReportLabelFont;
  style.acrossNumbersDy = 0.005;
  style.storedOrigin = false;
  style.capStoredHeight = false;
  style.cappedWidthFromCap = false;
  style.areaWithoutGrid = false;
  platform::Canvas& canvas = page.Canvas();
  // The frame refuses a room it cannot draw, and the diffusers and lines keep to one a pixel.
  const plan::PlanFrame frame =
      report::ReportPlacementView(page, "Размещение диффузоров :", {layout.length, layout.width},
                                  style, {.headingY = 0.17, .top = 0.2});
  terminal::DrawDiffuserOutlines(canvas, frame, layout,
                                 platform::Pen{Black, 3, platform::PenStyle::Solid});
  terminal::DrawDiffuserCentreLines(canvas, frame, layout,
                                    platform::Pen{Black, 1, platform::PenStyle::Dot});
  canvas.pen = platform::Pen{Black, 1, platform::PenStyle::Solid};
  canvas.brush = platform::Brush{White, platform::BrushStyle::Solid};
}

void DrawReportSketch(report::ReportPage& page, bool attached, float occupiedZone,
                      const ReportSketchLabels& labels) {
  Sketch(page).Draw(attached, occupiedZone, labels);
}

}  // namespace mur5::variable
