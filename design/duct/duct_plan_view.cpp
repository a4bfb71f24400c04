#include "design/duct/duct_plan_view.h"

#include <algorithm>
#include <cmath>

#include "design/duct/duct_section_frame.h"
#include "design/duct/duct_types.h"

namespace mur5::duct {
namespace {

constexpr double kSlotEnd = 0.1;  // m of a diffuser's length beyond its slot rows, each end

double D(float v) { return static_cast<double>(v); }

}  // namespace

void DrawDuctPlan(platform::Canvas& canvas, const PlanFrame& f, ProjectState& s,
                  const DuctPlanStyle& style) {
  if (!f.drawn) return;
  const int ducts = std::clamp(s.DuctDiffuser_nl, 0, canvas.Width());
  const int diffusers = std::clamp(s.DuctDiffuser_nb, 0, canvas.Width());
  const double half = D(s.DuctDiffuser_Diameter) / 2;
  auto axis = [&](int a) {
    return static_cast<float>(D(s.DuctDiffuser_X1) + a * D(s.DuctDiffuser_dl));
  };

  canvas.pen = {platform::colors::Black, style.penWidth, platform::PenStyle::Solid};
  canvas.brush = {style.ductFill, platform::BrushStyle::Solid};
  for (int a = 0; a < ducts; ++a) {
    canvas.Rectangle(f.X(axis(a) - half), f.y0, f.X(axis(a) + half), f.y0 + f.drawH);
  }
  canvas.brush.color = platform::colors::White;
  StoreDuctSlotGeometry(s);

  const int rows = std::clamp(s.DuctDiffuser_SizeIndex, -1, kDuctSizeCount - 1) + 1;
  const double length = s.DuctDiffuser_Length;
  for (int a = 0; a < ducts; ++a) {
    const double ca = axis(a);
    for (int i = 0; i < diffusers; ++i) {
      const auto ci = static_cast<float>(D(s.DuctDiffuser_X4) + i * D(s.DuctDiffuser_db));
      canvas.Rectangle(f.X(ca - half), f.YDown(ci - length / 2), f.X(ca + half),
                       f.YDown(ci + length / 2));
      for (int j = 0; j < rows; ++j) {
        s.DuctDiffuser_JetX = static_cast<float>(
            D(s.DuctDiffuser_Radius) *
            std::sin(D(s.DuctDiffuser_SpreadAngle) - j * D(s.DuctDiffuser_SlotAngle)));
        const double x = f.X(ca + D(s.DuctDiffuser_JetX));
        canvas.MoveTo(x, f.YDown(ci - length / 2 + kSlotEnd));
        canvas.LineTo(x, f.YDown(ci + length / 2 - kSlotEnd));
      }
    }
  }
}

}  // namespace mur5::duct
