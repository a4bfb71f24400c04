/*
 * Turns a placement in metres into pixel positions inside a plan frame, and draws the diffuser
 * outlines and centre lines there. The ProjectState overloads first build a DiffuserLayout and
 * hand it to the layout overloads, which do the work, so other placements can share the same
 * drawing and labels. The drawing functions set the canvas's pen and brush and leave them set.
 * Outlines have to come before centre lines, since their white fill would cover the lines.
 */
#include "design/terminal/diffuser_plan.h"

#include <algorithm>
#include <array>
#include <span>

#include "design/project/shown_number.h"
#include "design/terminal/diffuser_types.h"
#include "platform/core/text.h"

namespace mur5::terminal {
namespace {

using platform::colors::Black;

constexpr platform::Color kPlanGrey{238, 238, 238};

// Outline sizes in metres, indexed by the size index. Repeated values are separate sizes with the
// same outline (here indices 2 and 4 are both 0.6), so the lists must not be sorted or stripped of
// duplicates.
constexpr std::array<double, 6> kRu4 = {0.4, 0.5, 0.6, 0.625, 0.6, 0.625};
constexpr std::array<double, 5> kRa5 = {0.3, 0.4, 0.5, 0.6, 0.625};
constexpr std::array<double, 9> kVa7 = {0.15, 0.2, 0.25, 0.25, 0.3, 0.35, 0.45, 0.5, 0.55};
constexpr std::array<double, 12> kZa8 = {0.3, 0.4,   0.5, 0.6,   0.625, 0.5,
                                         0.6, 0.625, 0.6, 0.625, 0.8,   0.825};
constexpr std::array<double, 12> kZu9 = {0.31, 0.31, 0.4,   0.4,   0.5, 0.5,
                                         0.6,  0.6,  0.625, 0.625, 0.8, 0.8};
constexpr std::array<double, 8> kRe1 = {0.224, 0.3, 0.356, 0.412, 0.468, 0.542, 0.598, 0.654};
constexpr std::array<double, 8> kDa1 = {0.24, 0.298, 0.353, 0.408, 0.464, 0.493, 0.593, 0.619};

// The returned span views a namespace-level array and stays valid after the call. An unknown type
// gives an empty span, which makes any index out of range for the caller.
std::span<const double> OutlineSizes(int type) {
  switch (type) {
    case 0:
      return kRu4;
    case 1:
      return kRa5;
    case 2:
      return kVa7;
    case 3:
      return kZa8;
    case 4:
      return kZu9;
    case 5:
      return kRe1;
    case 6:
      return kDa1;
    default:
      return {};
  }
}

// Rows and columns drawn: none below 0, at most one per pixel of the picture.
int Count(int n, int pixels) { return std::clamp(n, 0, std::max(pixels, 0)); }

}  // namespace

const std::array<const char*, 8> kDiffuserPlanHints = {
    "X1   [ м ] :   Расстояние от левой стены",
    "X2   [ м ] :   Расстояние от правой стены",
    "X3   [ м ] :   Расстояние от нижней границы плана",
    "X4   [ м ] :   Расстояние от верхней границы плана",
    "nl   [  ] :   Количество диффузоров вдоль длинной стены",
    "nb   [  ] :   Количество диффузоров вдоль короткой стены",
    "dl   [ м ] :   Расстояние вдоль длинной стены",
    "db   [ м ] :   Расстояние вдоль короткой стены",
};

// For example, type 1 has five sizes: index 4 gives 0.625, while index 5 or -1 gives 0, which the
// outline drawing takes as nothing to draw.
double DiffuserOutlineSize(int type, int sizeIndex) {
  const std::span<const double> sizes = OutlineSizes(type);
  if (sizeIndex < 0 || static_cast<size_t>(sizeIndex) >= sizes.size()) return 0;
  return sizes[static_cast<size_t>(sizeIndex)];
}

// x2 and x3 are carried for the labels only; the drawing places diffusers from x1 and x4.
DiffuserLayout CeilingDiffuserLayout(const ProjectState& s) {
  return {.length = s.Room_Length,
          .width = s.Room_Width,
          .x1 = s.Diffuser_X1,
          .x2 = s.Diffuser_X2,
          .x3 = s.Diffuser_X3,
          .x4 = s.Diffuser_X4,
          .nl = s.Diffuser_nl,
          .nb = s.Diffuser_nb,
          .dl = s.Diffuser_dl,
          .db = s.Diffuser_db,
          .outlineSize = DiffuserOutlineSize(s.Diffuser_Type, s.Diffuser_SizeIndex),
          .square = s.Diffuser_Type == kDiffuserDA1};
}

void DrawDiffuserOutlines(platform::Canvas& canvas, const plan::PlanFrame& frame,
                          const ProjectState& s, const platform::Pen& pen, double size) {
  DiffuserLayout layout = CeilingDiffuserLayout(s);
  // The override is applied to the local copy, so it also gives an outline to a type or size that
  // has none in the lists. Zero or a negative size keeps the listed one.
  if (size > 0) layout.outlineSize = size;
  DrawDiffuserOutlines(canvas, frame, layout, pen);
}

void DrawDiffuserOutlines(platform::Canvas& canvas, const plan::PlanFrame& frame,
                          const DiffuserLayout& p, const platform::Pen& pen) {
  // Must precede the divisions by L and W: a room without length or width has its frame not drawn.
  // The frame therefore has to be built from the same room as the layout.
  if (!frame.drawn) return;
  const double D = p.outlineSize;
  // Written as a negated comparison so that NaN stops here too, before the pen and brush are
  // changed.
  if (!(D > 0)) return;
  canvas.pen = pen;
  canvas.brush = platform::Brush{platform::colors::White, platform::BrushStyle::Solid};
  const double L = p.length, W = p.width;
  // Metres become pixels by drawW / L across and drawH / W down. With drawW 600 for a 12 m room,
  // x1 = 2 puts the first centre 100 px from the left edge, and dl = 4 puts the next ones at 300
  // and 500.
  const double ox = frame.drawW * p.x1 / L, oy = frame.drawH * p.x4 / W;
  const double sx = frame.drawW * p.dl / L, sy = frame.drawH * p.db / W;
  // The horizontal scale alone gives the radius for both directions, so a circle stays round even
  // if the vertical scale differs. In the same room D = 0.6 gives 15 px.
  const double r = frame.drawW * D * 0.5 / L;
  const int rows = Count(p.nb, canvas.Height());
  const int columns = Count(p.nl, canvas.Width());
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      const double cx = frame.x0 + ox + j * sx, cy = frame.y0 + oy + i * sy;
      if (p.square) {
        canvas.Rectangle(cx - r, cy - r, cx + r, cy + r);
      } else {
        canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
      }
    }
  }
}

void DrawDiffuserCentreLines(platform::Canvas& canvas, const plan::PlanFrame& frame,
                             const ProjectState& s, const platform::Pen& pen) {
  DrawDiffuserCentreLines(canvas, frame, CeilingDiffuserLayout(s), pen);
}

void DrawDiffuserCentreLines(platform::Canvas& canvas, const plan::PlanFrame& frame,
                             const DiffuserLayout& p, const platform::Pen& pen) {
  // Unlike the outlines, the lines don't depend on the outline size, so a type without one still
  // shows its rows and columns.
  if (!frame.drawn) return;
  canvas.pen = pen;
  canvas.brush = platform::Brush{kPlanGrey, platform::BrushStyle::Solid};
  const double L = p.length, W = p.width;
  // These offsets and steps must match those of the outlines, or the lines would miss the diffuser
  // centres.
  const double ox = frame.drawW * p.x1 / L, oy = frame.drawH * p.x4 / W;
  const double sx = frame.drawW * p.dl / L, sy = frame.drawH * p.db / W;
  const int rows = Count(p.nb, canvas.Height());
  for (int i = 0; i < rows; ++i) {
    const double y = frame.y0 + oy + i * sy;
    // Lines run from edge to edge of the plan, past the outermost diffusers.
    canvas.MoveTo(frame.x0, y);
    canvas.LineTo(frame.x0 + frame.drawW, y);
  }
  const int columns = Count(p.nl, canvas.Width());
  for (int j = 0; j < columns; ++j) {
    const double x = frame.x0 + ox + j * sx;
    canvas.MoveTo(x, frame.y0);
    canvas.LineTo(x, frame.y0 + frame.drawH);
  }
}

plan::PlanFrame DrawDiffuserPlan(platform::Canvas& canvas, const ProjectState& s) {
  return DrawDiffuserPlan(canvas, CeilingDiffuserLayout(s));
}

// The frame is returned even when it isn't drawn; both drawing calls then do nothing, and the
// caller can test `drawn`.
plan::PlanFrame DrawDiffuserPlan(platform::Canvas& canvas, const DiffuserLayout& layout) {
  const plan::PlanFrame frame = PlanViewFrame(canvas, plan::PlanExtent{layout.length, layout.width},
                                              plan::PlanMargins{0.04, 0.015});
  DrawDiffuserOutlines(canvas, frame, layout, platform::Pen{Black, 1, platform::PenStyle::Solid});
  DrawDiffuserCentreLines(canvas, frame, layout, platform::Pen{Black, 1, platform::PenStyle::Dot});
  return frame;
}

std::array<std::string, 8> DiffuserPlanLabels(const ProjectState& s) {
  return DiffuserPlanLabels(CeilingDiffuserLayout(s));
}

std::array<std::string, 8> DiffuserPlanLabels(const DiffuserLayout& p, const char* equals) {
  // A distance no design has (from a damaged file) is named, not shown.
  auto metres = [equals](const char* name, float v) {
    // Such a value gives the name, a space and the not-computed wording, without `equals` or the
    // unit.
    if (!IsShownNumber(v)) return std::string(name) + " " + kNotComputed;
    return platform::Format("%s%s%1.2fм", name, equals, static_cast<double>(v));
  };
  // Counts are printed as stored, while the drawing limits them: nb = -1 reads "nb=-1" although no
  // row is drawn.
  auto count = [equals](const char* name, int n) {
    return platform::Format("%s%s%d", name, equals, n);
  };
  // The order must stay that of kDiffuserPlanHints, which pairs with these texts by index.
  return {metres("X1", p.x1), metres("X2", p.x2), metres("X3", p.x3), metres("X4", p.x4),
          count("nl", p.nl),  count("nb", p.nb),  metres("dl", p.dl), metres("db", p.db)};
}

}  // namespace mur5::terminal
