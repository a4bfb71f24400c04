/*
 * Paints a top view in layers: the duct bands first, then the white diffusers over them, then the
 * slot lines on the white. DrawRoundSlotPlan fits a frame to the room and passes it to
 * DrawRoundSlotPlanDucts, which takes its scale only from the frame it is given. The project state
 * is only read; results go back through `cases`.
 */
#include "design/round_slot/round_slot_plan.h"

#include <algorithm>
#include <cmath>

#include "design/round_slot/round_slot_section_frame.h"
#include "design/round_slot/round_slot_types.h"
#include "design/terminal/diffuser_plan.h"

namespace mur5::round_slot {
namespace {

using platform::colors::Black;
using platform::colors::White;

constexpr double kSlotEndGap = 0.1;  // m of a diffuser's length without slots at each end

// The slot rows of the diffuser centred `ci` m below the upper edge on the duct at `ca` m; the
// offset of each row is left in `cases` as it is drawn.
void DrawSlotRows(platform::Canvas& canvas, const plan::PlanFrame& f, const ProjectState& s,
                  const RoundSlotGeometry& g, RoundSlotPictureCases& cases, double ca, double ci) {
  const double half = static_cast<double>(s.DuctDiffuser_Length) / 2;
  const double top = f.YDown(ci - half + kSlotEndGap);
  const double bottom = f.YDown(ci + half - kSlotEndGap);
  for (int j = 0; j <= s.DuctDiffuser_SizeIndex; ++j) {
    // With size 2, R = 0.2 m and both angles 0.235 rad, rows 0, 1 and 2 fall at about +0.047, 0
    // and −0.047 m. The rounded float is both stored and drawn, so the two agree.
    const auto e = static_cast<float>(
        static_cast<double>(g.R) *
        std::sin(static_cast<double>(g.spreadAngle) - j * static_cast<double>(g.slotAngle)));
    cases.jetX = e;
    const double x = f.X(ca + e);
    canvas.MoveTo(x, top);
    canvas.LineTo(x, bottom);
  }
}

}  // namespace

plan::PlanFrameStyle ScreenRoundSlotPlanFrameStyle() {
  plan::PlanFrameStyle style;
  // In a 900 pixel wide picture the cap is 486 pixels, so an 8 × 8 m room is drawn 486 × 486
  // instead of 810 wide.
  style.heightCap = 0.54;
  return style;
}

void DrawRoundSlotPlanDucts(platform::Canvas& canvas, const plan::PlanFrame& f,
                            const ProjectState& s, const RoundSlotPlanStyle& style,
                            RoundSlotPictureCases& cases) {
  // Reset before the early return, so an undrawn frame cannot pass on a row offset from an earlier
  // drawing.
  cases = {};
  cases.geometry = true;
  if (!f.drawn) return;
  // A negative count becomes 0, and a huge one stops at the canvas size: 2000000000 ducts on 900
  // pixels become 900.
  const int ducts = std::clamp(s.DuctDiffuser_nl, 0, canvas.Width());
  const int diffusers = std::clamp(s.DuctDiffuser_nb, 0, canvas.Height());
  const double halfWidth = static_cast<double>(s.DuctDiffuser_Diameter) / 2;
  const double halfLength = static_cast<double>(s.DuctDiffuser_Length) / 2;
  auto axis = [&s](int a) {
    return static_cast<double>(s.DuctDiffuser_X1) + a * static_cast<double>(s.DuctDiffuser_dl);
  };

  canvas.pen = platform::Pen{Black, style.penWidth, platform::PenStyle::Solid};
  canvas.brush = platform::Brush{style.ductColor, platform::BrushStyle::Solid};
  for (int a = 0; a < ducts; ++a) {
    canvas.Rectangle(f.X(axis(a) - halfWidth), f.y0, f.X(axis(a) + halfWidth), f.y0 + f.drawH);
  }

  canvas.brush = platform::Brush{White, platform::BrushStyle::Solid};
  const RoundSlotGeometry g = RoundSlotGeometryOf(s);
  // DrawSlotRows loops up to the size index without a limit of its own, so this test is what
  // bounds it.
  const bool rows = IsRoundSlotSize(s.DuctDiffuser_SizeIndex);
  const double first = style.centresFromX3 ? s.DuctDiffuser_X3 : s.DuctDiffuser_X4;
  // A second pass over the ducts, since a band painted later would cover the diffusers of a
  // neighbour it overlaps.
  for (int a = 0; a < ducts; ++a) {
    const double ca = axis(a);
    for (int i = 0; i < diffusers; ++i) {
      const double ci = first + i * static_cast<double>(s.DuctDiffuser_db);
      canvas.Rectangle(f.X(ca - halfWidth), f.YDown(ci - halfLength), f.X(ca + halfWidth),
                       f.YDown(ci + halfLength));
      if (rows) DrawSlotRows(canvas, f, s, g, cases, ca, ci);
    }
  }
}

plan::PlanFrame DrawRoundSlotPlan(platform::Canvas& canvas, const ProjectState& s,
                                  RoundSlotPictureCases& cases) {
  const plan::PlanFrame frame = PlanViewFrame(canvas, plan::PlanExtent{s.Room_Length, s.Room_Width},
                                              plan::PlanMargins{}, ScreenRoundSlotPlanFrameStyle());
  DrawRoundSlotPlanDucts(canvas, frame, s, RoundSlotPlanStyle{}, cases);
  return frame;
}

std::array<std::string, 8> RoundSlotPlanLabels(const ProjectState& s) {
  terminal::DiffuserLayout layout;
  layout.x1 = s.DuctDiffuser_X1;
  // X2 serves only as a label; the drawing places ducts from X1 and dl.
  layout.x2 = s.DuctDiffuser_X2;
  layout.x3 = s.DuctDiffuser_X3;
  layout.x4 = s.DuctDiffuser_X4;
  layout.nl = s.DuctDiffuser_nl;
  layout.nb = s.DuctDiffuser_nb;
  layout.dl = s.DuctDiffuser_dl;
  layout.db = s.DuctDiffuser_db;
  return terminal::DiffuserPlanLabels(layout);
}

}  // namespace mur5::round_slot
