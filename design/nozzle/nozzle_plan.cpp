#include "design/nozzle/nozzle_plan.h"

#include <algorithm>

#include "design/project/shown_number.h"
#include "design/nozzle/nozzle_grid_bands.h"
#include "design/nozzle/nozzle_types.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::nozzle {
namespace {

using platform::Brush;
using platform::BrushStyle;
using platform::Pen;
using platform::PenStyle;
using namespace platform::colors;

using platform::D;

// A damaged project can hold any count; beyond this many the row is not drawn further (the
// room sound stops at the same number of terminals).
constexpr int kMostNozzlesDrawn = 100000;

int NozzlesDrawn(const ProjectState& s) { return std::clamp(s.Nozzle_nb, 0, kMostNozzlesDrawn); }

// Where nozzle i stands along the row, m.
double RowPosition(const ProjectState& s, int i) { return D(s.Nozzle_X3) + i * D(s.Nozzle_db); }

void Disc(platform::Canvas& canvas, double cx, double cy, double r) {
  canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
}

// White discs first, then the black ones on the same centres, so that a neighbour's white disc
// never covers a black one.
template <typename CentreOf>
void DrawNozzleDiscs(platform::Canvas& canvas, const ProjectState& s, double scale,
                     const NozzleLayoutStyle& style, CentreOf centreOf) {
  const double d = s.Nozzle_OutletDiameter;
  canvas.pen = style.outline;
  canvas.brush = Brush{White, BrushStyle::Solid};
  for (int i = 0; i < NozzlesDrawn(s); ++i) {
    const auto [cx, cy] = centreOf(i);
    Disc(canvas, cx, cy, style.ringRadius * d * scale);
  }
  canvas.brush = Brush{Black, BrushStyle::Solid};
  for (int i = 0; i < NozzlesDrawn(s); ++i) {
    const auto [cx, cy] = centreOf(i);
    Disc(canvas, cx, cy, 0.5 * style.ringRadius * d * scale);
  }
}

void DrawWallRow(platform::Canvas& canvas, const plan::PlanFrame& f, const ProjectState& s,
                 const NozzleLayoutStyle& style) {
  const double y = f.YDown(D(s.Room_Height) - D(s.Nozzle_MountHeight));
  DrawNozzleDiscs(canvas, s, f.kx, style, [&](int i) {
    return std::pair{f.X(RowPosition(s, i)), y};
  });
}

void DrawCeilingRow(platform::Canvas& canvas, const plan::PlanFrame& f, const ProjectState& s,
                    const NozzleLayoutStyle& style) {
  const double x = f.X(s.Nozzle_X1);
  DrawNozzleDiscs(canvas, s, f.kx, style, [&](int i) {
    return std::pair{x, f.Y(RowPosition(s, i))};
  });
}

// A duct strip or a nozzle box, filled with the current brush and outlined with the pen.
void Box(platform::Canvas& canvas, double x1, double y1, double x2, double y2,
         const NozzleLayoutStyle& style) {
  if (style.boxesOfLines) {
    plan::FillOutlinedRect(canvas, x1, y1, x2, y2);
  } else {
    canvas.Rectangle(x1, y1, x2, y2);
  }
}

// A duct strip across the whole plan, centred `axis` m from the left wall.
void DrawDuct(platform::Canvas& canvas, const plan::PlanFrame& f, double axis, double diameter,
              const NozzleLayoutStyle& style) {
  Box(canvas, f.X(axis - diameter / 2), f.y0, f.X(axis + diameter / 2), f.y0 + f.drawH, style);
}

void DrawDucts(platform::Canvas& canvas, const plan::PlanFrame& f, const ProjectState& s, bool two,
               const NozzleLayoutStyle& style) {
  const double D1 = s.Nozzle_DuctDiameter, d = s.Nozzle_OutletDiameter, k = f.kx;
  canvas.pen = style.outline;
  canvas.brush = Brush{Silver, BrushStyle::Solid};
  DrawDuct(canvas, f, s.Nozzle_X1, D1, style);
  if (two) DrawDuct(canvas, f, D(s.Room_Length) - D(s.Nozzle_X2), D1, style);

  // The boxes of the second duct are placed by the gap, which the tab keeps equal to
  // L − X1 − X2, so they sit on its strip's edge.
  canvas.brush = Brush{White, BrushStyle::Solid};
  const double first = f.X(D(s.Nozzle_X1) + D1 / 2);
  const double second = f.X(D(s.Nozzle_X1) + D(s.Nozzle_DuctGap) - D1 / 2);
  for (int i = 0; i < NozzlesDrawn(s); ++i) {
    const double yc = f.Y(RowPosition(s, i));
    Box(canvas, first, yc - 0.75 * d * k, first + 0.9 * d * k, yc + 0.75 * d * k, style);
    if (two) Box(canvas, second - 0.9 * d * k, yc - 0.75 * d * k, second, yc + 0.75 * d * k, style);
  }
}

}  // namespace

plan::PlanGridPolicy NozzlePlanGrid(bool floorPlan) {
  const section::AxisBands& bands = kCeilingNozzleGrid.height;
  return plan::PlanGridPolicy{bands, bands, section::AxisNumbers::Decimal, floorPlan};
}

plan::PlanGridPolicy PrintedNozzlePlanGrid(bool floorPlan) {
  static constexpr section::AxisBands kPrintedBands{
      {{{5, 0.5, 0.5}, {10, 1, 1}, {35, 2, 2}, {70, 5, 5}, {section::GridBands::kBeyond, 10, 10}}},
      5};
  const section::AxisBands& up = floorPlan ? kPrintedBands : kCeilingNozzleGrid.height;
  return plan::PlanGridPolicy{kPrintedBands, up, section::AxisNumbers::Decimal, true};
}

plan::PlanFrameStyle ScreenNozzlePlanStyle(bool floorPlan) {
  plan::PlanFrameStyle style;
  // Larger than the other views' numbers: at their height the decimal point of "0.5" and
  // "1.5" is lost on screen, and the numbers would read 5 and 15. 11 pixels in the 720-pixel
  // picture of a 96-dpi screen, as the canvas font of 8 points gave there.
  style.numberFont = 11.0 / 720;
  style.heightCap = 0.54;
  style.upNumbersDx = -0.025;
  style.upZeroDy = -0.01;
  style.upNumberLift = style.upWideNumberLift = 0.01;
  style.liftsOfWidth = true;
  style.acrossNumbersDy = 0.005;
  style.acrossNumbersDx = -0.005;
  style.grid = NozzlePlanGrid(floorPlan);
  return style;
}

plan::PlanFrame DrawNozzlePlacement(platform::Canvas& canvas, const ProjectState& s) {
  const int mode = s.Nozzle_Mode;
  if (mode < kNozzleOneWall || mode > kNozzleTwoDucts) {
    canvas.brush = Brush{White, BrushStyle::Solid};
    canvas.FillRect(platform::Rect{0, 0, canvas.Width(), canvas.Height()});
    return plan::PlanFrame{};
  }
  const bool wall = IsNozzleWallLayout(s);
  const plan::PlanExtent extent = NozzleLayoutExtent(s);
  const plan::PlanFrame f =
      PlanViewFrame(canvas, extent, plan::PlanMargins{}, ScreenNozzlePlanStyle(!wall));
  DrawNozzleLayout(canvas, f, s, NozzleLayoutStyle{});
  return f;
}

bool IsNozzleWallLayout(const ProjectState& s) {
  return s.Nozzle_Mode == kNozzleOneWall || s.Nozzle_Mode == kNozzleOppositeWalls;
}

plan::PlanExtent NozzleLayoutExtent(const ProjectState& s) {
  return IsNozzleWallLayout(s) ? plan::PlanExtent{s.Room_Width, s.Room_Height}
                               : plan::PlanExtent{s.Room_Length, s.Room_Width};
}

void DrawNozzleLayout(platform::Canvas& canvas, const plan::PlanFrame& f, const ProjectState& s,
                      const NozzleLayoutStyle& style) {
  if (!f.drawn) return;
  if (IsNozzleWallLayout(s)) {
    DrawWallRow(canvas, f, s, style);
  } else if (s.Nozzle_Mode == kNozzleCeiling) {
    DrawCeilingRow(canvas, f, s, style);
  } else if (s.Nozzle_Mode == kNozzleOneDuct || s.Nozzle_Mode == kNozzleTwoDucts) {
    DrawDucts(canvas, f, s, s.Nozzle_Mode == kNozzleTwoDucts, style);
  }
}

std::optional<NozzlePlacementTexts> NozzlePlacementTextsOf(const ProjectState& s) {
  static constexpr const char* kHints[] = {
      "Размещение на левой стене ( если смотреть из центра помещения )",
      "Размещение на левой стене ( если смотреть из центра помещения )",
      "Размещение на потолке ( вид сверху в пространстве )",
      "Размещение одного воздуховода ( вид сверху в пространстве )",
      "Размещение в противоположных воздуховодах ( вид сверху )",
  };
  const int mode = s.Nozzle_Mode;
  if (mode < kNozzleOneWall || mode > kNozzleTwoDucts) return std::nullopt;
  const bool duct = mode == kNozzleOneDuct || mode == kNozzleTwoDucts;
  using platform::Format;
  return NozzlePlacementTexts{
      kHints[mode],
      duct ? "H   [ м ] :  Высота установки воздуховода  " : "H   [ м ] :   Высота установки сопла",
      {ShownLine("X3=%1.2fм", D(s.Nozzle_X3)), ShownLine("X4=%1.2fм", D(s.Nozzle_X4)),
       Format("nb=%d", s.Nozzle_nb), ShownLine("db=%1.2fм", D(s.Nozzle_db)),
       ShownLine("H=%1.2fм", D(s.Nozzle_MountHeight))}};
}

}  // namespace mur5::nozzle
