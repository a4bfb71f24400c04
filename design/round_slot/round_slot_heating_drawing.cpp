#include "design/round_slot/round_slot_heating_drawing.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "design/round_slot/round_slot_outlet.h"
#include "design/round_slot/round_slot_section_frame.h"
#include "design/round_slot/round_slot_status.h"
#include "design/section/distance_walk.h"
#include "design/section/plane_jet.h"

namespace mur5::round_slot {
namespace {

constexpr double kStation = 0.025;  // m between the stations of a contour
constexpr double kStationsPerMetre = 40;
constexpr double kInverse0937 = 1.0672358591248665;

// One side's contour, relative to its duct's axis (x outwards, y downwards, m): the same for
// every duct of the row and, mirrored, for both sides, so that it is traced once per drawing.
struct Contour {
  float startX = 0, startY = 0;                 // the slot edge it starts from
  std::vector<std::pair<float, float>> points;  // where it widens above the floor
  float widest = 0;                             // C, m from the duct axis
  float depth = 0;                              // Jy, m below the duct axis
  bool floor = false;                           // a point passed the floor
  float lastX = 0, lastY = 0;                   // the last point traced
};

struct Jet {
  RoundSlotOutlet outlet;
  float sideCore = 0;  // A = b' / 0.15, m
  float core = 0;      // B = b / 0.15, m
  double allowed = 0;
};

// The contour of a duct whose axis stands zc above the floor.
Contour TraceContour(section::WalkBudget& walks, const RoundSlotGeometry& g, const Jet& jet,
                     double zc) {
  const double R = g.R;
  const double theta = g.spreadAngle;
  const double sinT = std::sin(theta), cosT = std::cos(theta);
  Contour c;
  c.startX = c.lastX = static_cast<float>(R * sinT);
  c.startY = c.lastY = static_cast<float>(R - R * cosT);
  const long long first = static_cast<long long>(std::ceil(kStationsPerMetre * jet.core));
  double u = jet.outlet.v0;
  for (section::GridWalk w(first, kStation, walks); w.On() && u >= jet.allowed; w.Next()) {
    const double x = w.At();
    u = section::WarmJetVelocity(jet.outlet.v0, jet.outlet.Ar, jet.sideCore, x);
    if (!(u >= jet.allowed)) continue;
    const double r = 0.1 * x * std::sqrt(std::log(u / jet.allowed) * kInverse0937);
    c.lastX = static_cast<float>(sinT * (R + x) + cosT * r);
    c.lastY = static_cast<float>(cosT * (R + x) - sinT * r);
    if (c.lastX > c.widest && zc - c.lastY >= 0) {
      c.points.emplace_back(c.lastX, c.lastY);
      c.widest = c.lastX;
      c.depth = c.lastY;
    }
    if (c.lastY > zc) c.floor = true;
  }
  return c;
}

// The rows of a contour's points, the same for every duct of the row and both its sides: each
// is found once per drawing. A row with no pixel keeps its coordinate, so that the line to it is
// refused as the canvas refuses any point off the pixel range.
struct Row {
  double y = 0;
  std::optional<int> pixel;
};

struct ContourRows {
  double startY = 0;
  std::vector<Row> points;
  Row floor;
};

Row RowOf(double y) { return {y, platform::ToPixel(y)}; }

ContourRows RowsOf(const section::SectionFrame& f, const Contour& c, double R, double zc) {
  ContourRows rows;
  rows.startY = f.Y(zc - R + c.startY);
  rows.points.reserve(c.points.size());
  for (const auto& point : c.points) rows.points.push_back(RowOf(f.Y(zc - point.second)));
  rows.floor = RowOf(f.Y(0));
  return rows;
}

// A line to (x, the row): what canvas.LineTo(x, row.y) draws, with the row's pixel found.
inline void LineToRow(platform::Canvas& canvas, double x, const Row& row) {
  const auto column = platform::ToPixel(x);
  if (column && row.pixel) {
    canvas.LineTo(*column, *row.pixel);
  } else {
    canvas.LineTo(x, row.y);  // refused
  }
}

// The contour on the side `side` (+1 to the right, −1 to the left) of the duct at (xc, zc).
void DrawContour(platform::Canvas& canvas, const section::SectionFrame& f, const Contour& c,
                 const ContourRows& rows, double xc, int side) {
  canvas.MoveTo(f.X(xc + side * static_cast<double>(c.startX)), rows.startY);
  for (size_t i = 0; i < c.points.size(); ++i) {
    LineToRow(canvas, f.X(xc + side * static_cast<double>(c.points[i].first)), rows.points[i]);
  }
  if (c.floor) {
    LineToRow(canvas, f.X(xc + side * static_cast<double>(c.widest)), rows.floor);
    LineToRow(canvas, f.X(xc), rows.floor);
  }
}

void DrawCap(platform::Canvas& canvas, const section::SectionFrame& f, const Contour& left,
             double xc, double zc, double R, double hp) {
  const double C = left.widest, Jy = left.depth;
  canvas.Arc(f.X(xc - C), f.Y(zc - 2 * Jy + R + hp), f.X(xc + C), f.Y(zc - R - hp), f.X(xc - C),
             f.Y(zc - Jy), f.X(xc + C), f.Y(zc - Jy));
}

}  // namespace

std::optional<platform::FailedCheck> Calculate_HeatingVertical(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               RoundSlotPictureCases& cases) {
  cases = {};
  const auto drawn = DuctSectionFrame(target, s, RoundSlotDrawing::HeatingVertical);
  if (!drawn) return drawn.error();
  cases.geometry = true;
  Jet jet;
  if (RoundSlotOutletOf(s, RoundSlotDischarge::Heating, jet.outlet) != kRoundSlotFound)
    return std::nullopt;
  jet.allowed = s.Room_AllowedVelocity;
  if (!(jet.allowed > 0)) return std::nullopt;
  const int k = s.DuctDiffuser_SizeIndex;
  // The side contours spread like the next smaller size; the smallest has none and keeps its own.
  const float side = RoundSlotHeatingSlotWidth(k > 0 ? k - 1 : k).value_or(jet.outlet.b);
  jet.sideCore = section::WarmJetCoreLength(side);
  jet.core = section::WarmJetCoreLength(jet.outlet.b);
  float hp = 0;
  const bool throws =
      section::WarmJetThrow(jet.outlet.b, jet.outlet.v0, jet.outlet.Ar, jet.allowed, hp);

  platform::Canvas& canvas = target.canvas;
  canvas.pen = target.pens.warm;
  const section::SectionFrame& f = drawn->frame;
  const double R = drawn->geometry.R;
  if (drawn->ducts < 1) return std::nullopt;
  const double zc = s.DuctDiffuser_MountHeight;
  section::WalkBudget walks(f);
  const Contour contour = TraceContour(walks, drawn->geometry, jet, zc);
  cases.jetX = contour.lastX;
  cases.jetY = contour.lastY;
  const ContourRows rows = RowsOf(f, contour, R, zc);
  for (int i = 0; i < drawn->ducts; ++i) {
    const auto xc = static_cast<float>(static_cast<double>(s.DuctDiffuser_X1) +
                                       i * static_cast<double>(s.DuctDiffuser_dl));
    DrawContour(canvas, f, contour, rows, xc, +1);
    DrawContour(canvas, f, contour, rows, xc, -1);
    if (!contour.floor && throws && contour.widest > 0) DrawCap(canvas, f, contour, xc, zc, R, hp);
  }
  return std::nullopt;
}

}  // namespace mur5::round_slot
