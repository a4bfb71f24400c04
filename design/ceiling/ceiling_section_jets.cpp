/*
 * Supplies the geometry of the fast zone, where the air is at least as fast as va, for the jets of
 * the ceiling section. The edge functions turn an axis velocity into a depth below the ceiling,
 * and the traces walk along the room joining those depths into outlines. WallJet draws the upper
 * edge, then the lower edge, then the fall down the wall; the lower edge leaves its corner depth
 * in zc, which decides where the fall begins, so that order matters.
 */
#include "design/ceiling/ceiling_section_jets.h"

#include "design/ceiling/ceiling_fits.h"
#include "design/ceiling/ceiling_status.h"
#include "design/section/jet_march.h"
#include "design/section/wall_jet.h"
#include "platform/core/numbers.h"

namespace mur5::ceiling::detail {

// On refusal v is left untouched, so callers set it to 0 first and a refused point counts as still
// air.
bool SectionJets::Vx(double x, float& v) const {
  double value = 0;
  if (JetVelocity(jet, x, value) != kCeilingValueFound) return false;
  v = static_cast<float>(value);
  return true;
}

float SectionJets::OuterEdge(double x, float vx) const {
  // Needs vx ≥ va, or the root of a negative logarithm gives NaN. At vx = va the root is 0, and x
  // + 14 b0 = 5 m gives 0.068 · 5 · 0.14 ≈ 0.048 m.
  return static_cast<float>(0.068 * (x + 14 * jet.c.b0) *
                            (0.14 + std::sqrt(std::log(vx / va) / 0.937)));
}

float SectionJets::InnerEdge(double x, float vx) const {
  // The profile's three-term series makes it rise again deep below the jet, so the search
  // always ends; the bound only keeps a broken input from running on.
  section::WallProfile profile;
  profile.exponent = 1.0 / 7;
  profile.stop = rules.innerStop;
  profile.depths =
      rules.accumulate ? section::ProfileDepths::FloatSum : section::ProfileDepths::Centimetres;
  profile.depthCount = 100000;
  profile.twoOverRootPi = 2 / std::sqrt(static_cast<double>(platform::kPi));
  return section::ProfileInnerBoundary(vx, 0.068 * (x + 14 * jet.c.b0), va, profile);
}

float SectionJets::Buoyant(double depth, float tau, float vref) const {
  double dv = 0;
  if (BuoyantIncrease(jet, depth, tau, vref, dv) != kCeilingValueFound) return 0;
  return static_cast<float>(dv);
}

float SectionJets::Tau(float x) const {
  float ratio = 0;
  if (Diffuser_tq(s, series, ratio, x) != kCeilingValueFound) return 0;
  return ratio;
}

float SectionJets::MergedHalfWidth(double halfSpacing, double depth, float v) const {
  // The width shrinks to 0 as v falls to va, so the outline narrows onto the middle line; a v
  // below va would give NaN.
  return static_cast<float>((halfSpacing + depth) * 0.1 * std::sqrt(std::log(v / va) / 0.937));
}

bool SectionJets::UpperEdge(double origin, int dir, float limit, float& lastX, float& lastZ) {
  pen.MoveTo(origin, 0);
  bool reached = false;
  Trace(limit, [&](float x) {
    float vx = 0;
    if (!Vx(x, vx) || !(vx > va + rules.upperMargin)) return;
    const float z = InnerEdge(x, vx);
    pen.LineTo(origin + dir * static_cast<double>(x), z);
    lastX = x;
    lastZ = z;
    // Centimetre steps can stop just short of the limit: for 3.505 m the last point is near 3.50 m
    // and still counts as reaching it.
    if (x > static_cast<double>(limit) - 0.01) reached = true;
  });
  return reached;
}

float SectionJets::WallJet(double origin, int dir, float wall) {
  float lastX = 0, lastZ = 0;
  UpperEdge(origin, dir, wall, lastX, lastZ);
  // Reaching the wall is judged by the velocity there, not by the result of UpperEdge, which is
  // called only for its drawing.
  float atWall = 0;
  const bool reach = Vx(wall, atWall) && atWall > rules.wallReach * va;

  pen.MoveTo(origin, 0);
  float vref = atWall;
  const float beyond = Trace(wall, [&](float x) {
    float vx = 0;
    if (!Vx(x, vx)) return;
    // Noted before the va test, so vref ends as the velocity at the last trace point up to the
    // wall, the reference for the buoyant increase.
    vref = vx;
    if (!(vx >= va)) return;
    const float zo = OuterEdge(x, vx);
    // Stops the ceiling edge where the wall is no farther off than the jet is deep, leaving the
    // corner to the falling jet. With the wall at 3.5 m and a depth of 0.4 m, points beyond about
    // 3.1 m are skipped.
    if (reach && !(wall - x > zo)) return;
    pen.LineTo(origin + dir * static_cast<double>(x), zo);
    if (reach) zc = zo;
  });
  // A wall farther than the traces run (only from an edited file) gets no fall.
  if (!reach || !(wall < kMaxTracePoints * 0.01)) return beyond;

  // Down the wall: the path length and the drop in whole centimetres.
  const float tau = Tau(wall);
  const float H = f.height;
  const float pathEnd = wall + H;
  const bool leftWall = dir < 0;
  // Integer counters keep rounding from building up over a long fall; a wall at 3.5 m starts the
  // path at 350.
  int path = static_cast<int>(std::ceil(100.0 * wall));
  int drop = 10;
  float sp = static_cast<float>(path * 0.01);
  float v = 0;
  Vx(sp, v);
  bool drawn = false;
  float noted = 0;
  for (int k = 0; v >= va && sp <= pathEnd && k < kMaxTracePoints; ++k) {
    const float zw = OuterEdge(sp, v);
    const float down = sp - wall;
    // Points above the corner depth are walked but not drawn, so the line continues from the end
    // of the ceiling edge.
    if (down > zc && down <= H) {
      pen.LineTo(leftWall ? zw : static_cast<double>(f.length) - zw, down);
      noted = down;
      drawn = true;
    }
    sp = static_cast<float>(++path * 0.01);
    const float yb = static_cast<float>(++drop * 0.01);
    float vs = 0;
    Vx(sp, vs);
    v = vs + Buoyant(yb, tau, vref);
  }
  // Closes the outline across to the wall at the last drawn depth and up to the ceiling; with no
  // point drawn there is nothing to close.
  if (drawn) {
    const double wallX = leftWall ? 0.0 : static_cast<double>(f.length);
    pen.LineTo(wallX, noted);
    pen.LineTo(wallX, 0);
  }
  return beyond;
}

}  // namespace mur5::ceiling::detail
