#include "design/grille/heating_jet_outlines.h"

#include <cmath>

#include "design/grille/grille_jet_pictures.h"
#include "design/grille/heating_jet.h"
#include "design/grille/jet_outline_picture.h"
#include "design/section/march_pass.h"
#include "design/section/wall_jet.h"
#include "platform/core/numbers.h"

namespace mur5::grille {

using section::WallBranch;
using section::WallJet;

namespace {

using section::Envelope;
using section::JetMarch;
using section::Trajectory;

// The wall jets on the far wall from the wall point: rising above J, falling below it.
WallJet Rising(const WallPoint& w, float va) {
  return WallJet::FarWall(w.M, w.K, w.theta, WallBranch::Onward, va);
}
WallJet Falling(const WallPoint& w, float va) {
  return WallJet::FarWall(w.M, w.K, w.theta, WallBranch::Back, va);
}

// The width of the wall zone at t: the distance from the wall at which the wall jet has slowed
// to va.
float ZoneWidth(const WallJet& wall, float t) {
  return wall.Thickness(t, static_cast<float>(kWallC));
}

// The part of the room before the wall zone of width R.
bool BeforeZone(float x, float L, float R) { return x < static_cast<double>(L) - R; }

void ToTopRight(Picture& pic) { pic.ToPixel(pic.Right(), static_cast<double>(pic.f.top)); }

// The falling wall jet from t0 down to the floor side of J and back, then to the far wall at
// J (at the ceiling line when `capAtCeiling` and J is not below it).
void FallingWallJet(Picture& pic, const WallJet& fall, const WallPoint& w, float t0,
                    bool capAtCeiling) {
  if (!(platform::AbsDegrees(w.theta) < 40)) return;
  FarWallJet(pic, fall, w.J, t0, w.J, t0, false);
  pic.ToWall(capAtCeiling && w.J >= pic.j.height ? pic.j.height : w.J);
}

// The way back along the lower edge of the lifted jet, from the turning point while x > xf.
// `withinRoom`: only points below the ceiling are drawn, and with `ceilingMark` the first of
// them is reached from the floor line; otherwise every point above the floor is drawn.
void LowerEdgeBack(Picture& pic, Trajectory lifted, const JetMarch::Point& turn, float xf,
                   bool withinRoom, bool ceilingMark) {
  const GrilleJet& j = pic.j;
  bool drawn = false;
  // The envelope's lower pair of a backward step is the forward jet's lower edge.
  section::ForEachEnvelopeBack(
      j.March(lifted), turn, j.allowedVelocity, [&](const JetMarch& b) { return b.X() > xf; },
      [&](const JetMarch& b, const Envelope& e) {
        const double z = pic.Z(e.yUpper);
        const bool inside = z > 0 && (!withinRoom || z < j.height) && e.xUpper > xf;
        if (inside) {
          if (ceilingMark && !drawn) pic.ToFloor(e.xUpper);
          drawn = true;
          pic.To(e.xUpper, z);
        }
        if (withinRoom ? z < 0 : !inside) pic.ToFloor(b.X());
      });
  pic.ToFloor(xf);
}

void Flag1(Picture& pic) {
  const double L = pic.j.length;
  const double xl = EdgeToFloor(pic, false, L, nullptr);
  EdgeToFloor(pic, true, L, &xl);
}

void Flag4(Picture& pic) {
  const double L = pic.j.length;
  EdgeToFloor(pic, false, L, &L);
  DottedUpperEdge(pic, L);
}

// The lower edge of the plain jet down to where it lands, the axis where the jet is slower than
// va; returns the distance of the last edge point above the floor.
float LowerEdgeToLanding(Picture& pic) {
  const GrilleJet& j = pic.j;
  const float L = j.length, va = j.allowedVelocity;
  float xf = 0;
  pic.StrokeDown();
  section::ForEachPoint(j.March(), section::AtLeast(va), [&](const JetMarch& m) {
    if (!(m.Velocity() >= va)) {
      pic.ToJet(m.X(), m.Y());
      return true;
    }
    const Envelope e = m.EdgesAt(va);
    const double z = pic.Z(e.yLower);
    if (!(e.xLower < L && z > 0)) return false;
    pic.To(e.xLower, z);
    xf = e.xLower;
    return true;
  });
  return xf;
}

// The upper edge of the lifted jet: up to the rising wall zone on the far wall for a jet that
// passes it, otherwise to the turning point before the far wall.
struct LiftedUpper {
  bool Q = false;  // an upper edge above the ceiling before the wall zone
  float t0 = 0;    // the rising wall jet's start
  float R = 0;     // the wall zone's width at the last point
  float xq = 0;    // the distance of the last upper edge drawn
  JetMarch::Point turn;
};
LiftedUpper LiftedUpperEdge(Picture& pic, Trajectory lifted, const WallPoint& w,
                            const WallJet& rise) {
  const GrilleJet& j = pic.j;
  const float L = j.length, H = j.height, va = j.allowedVelocity;
  LiftedUpper u;
  float t = 0;
  pic.StrokeUp();
  section::ForEachEnvelope(
      j.March(lifted), va, section::AtLeast(va), [&](const JetMarch& m, const Envelope& e) {
        const double z = pic.Z(e.yUpper);
        if (!w.passes) {
          const bool inside = e.xUpper < L;
          if (inside && z < H) {
            pic.To(e.xUpper, z);
            u.xq = e.xUpper;
          }
          if (inside && z > H) u.Q = true;
          if (inside) u.turn = m.Snapshot();
          return inside;
        }
        if (m.X() > L - 3.0 && e.xUpper < L && platform::AbsDegrees(w.theta) < 57) {
          t = static_cast<float>(z - w.J);
          if (t > 0.1 && rise.U(t) >= va) u.R = ZoneWidth(rise, t);
        } else {
          u.R = 0;
        }
        const bool before = BeforeZone(e.xUpper, L, u.R);
        if (before && z > H) u.Q = true;
        if (before && z < H) {
          pic.To(e.xUpper, z);
          if (t > 0.1) u.t0 = t;
          u.xq = e.xUpper;
          return true;
        }
        if (e.xUpper > L) pic.ToWall(z);
        if (z > H) pic.ToCeiling(e.xUpper);
        return false;
      });
  return u;
}

// The lower edge of the lifted jet toward the far wall: where it leaves the room, high on the
// wall (back along it from the last point before the wall) or on the floor.
void LowerEdgeToWall(Picture& pic, Trajectory lifted, float xf) {
  const GrilleJet& j = pic.j;
  const float L = j.length;
  enum class Exit { None, High, Low } exit = Exit::None;
  double zExit = 0;
  JetMarch::Point turn;
  section::ForEachEnvelope(j.March(lifted), j.allowedVelocity, section::AtLeast(j.allowedVelocity),
                           [&](const JetMarch& m, const Envelope& e) {
                             const double z = pic.Z(e.yLower);
                             if (e.xLower < L && z > 0) turn = m.Snapshot();
                             if (e.xLower > L && z > 0.5) exit = Exit::High;
                             if (e.xLower > L && z < 0.5) exit = Exit::Low;
                             zExit = z;
                             return exit == Exit::None;
                           });
  if (exit == Exit::High) {
    pic.ToWall(zExit);
    LowerEdgeBack(pic, lifted, turn, xf, false, false);
  } else if (exit == Exit::Low) {
    pic.ToPixel(pic.Right(), pic.Floor());
    pic.ToFloor(xf);
  }
}

// The jet lifted off the floor: the lower edge of the plain jet to where it lands, the upper
// edge of the lifted jet, and the way back along its lower edge.
void Flag2(Picture& pic) {
  const GrilleJet& j = pic.j;
  const float H = j.height, va = j.allowedVelocity;
  const LowestPoint low = PlainLowestPoint(j);
  const Trajectory lifted = Lifted(j, low, LiftExponent(j, low));
  const WallPoint w = WallPointOf(j, lifted, WallRule::Lifted);

  const float xf = LowerEdgeToLanding(pic);
  const WallJet rise = Rising(w, va);
  const LiftedUpper u = LiftedUpperEdge(pic, lifted, w, rise);
  if (!w.passes) {
    if (u.Q) pic.ToFloor(u.xq);
    LowerEdgeBack(pic, lifted, u.turn, xf, true, u.Q);
    return;
  }
  if (!u.Q && u.R > 0) FarWallJet(pic, rise, w.J, u.t0, static_cast<double>(H) - w.J, u.t0, true);
  if (u.Q) {
    pic.ToCeiling(u.xq);
    ToTopRight(pic);
    if (w.J > 0 && w.J < H) pic.ToWall(w.J);
  }
  LowerEdgeToWall(pic, lifted, xf);
}

// One edge of the free jet toward the far wall, up to the wall zone of the rising (upper edge)
// or the falling (lower edge) wall jet; where it cannot go on without a wall zone, to the wall
// at its height and along the wall to J.
struct ZoneEdge {
  float t0 = 0;    // the wall jet's start: t of the last edge point drawn
  float R = 0;     // the wall zone's width at the last point
  float xq = 0;    // the distance of the last upper edge drawn
  bool Q = false;  // an upper edge above the ceiling before the wall zone
};
ZoneEdge FreeEdgeToWall(Picture& pic, const WallPoint& w, const WallJet& wall, bool upper) {
  const GrilleJet& j = pic.j;
  const float L = j.length, H = j.height, va = j.allowedVelocity;
  const double angle = upper ? 57 : 40, margin = upper ? 3 : 2;
  ZoneEdge z;
  float t = 0;
  if (upper)
    pic.StrokeUp();
  else
    pic.StrokeDown();
  section::ForEachEnvelope(j.March(), va, section::AtLeast(va),
                           [&](const JetMarch& m, const Envelope& e) {
                             const float x = upper ? e.xUpper : e.xLower;
                             const double ez = pic.Z(upper ? e.yUpper : e.yLower);
                             z.R = 0;
                             if (platform::AbsDegrees(w.theta) < angle && m.X() > L - margin) {
                               t = static_cast<float>(upper ? ez - w.J : w.J - ez);
                               const float u = wall.U(t);
                               if (t > 0 && u >= va && u < 1.5 * w.M) z.R = ZoneWidth(wall, t);
                             }
                             const bool before = BeforeZone(x, L, z.R);
                             if (upper && before && ez > H) z.Q = true;
                             if (before && (!upper || ez < H)) {
                               pic.To(x, ez);
                               z.t0 = t;
                               if (upper) z.xq = x;
                               return true;
                             }
                             if (z.R == 0) {
                               pic.ToWall(ez);
                               pic.ToWall(w.J);
                             }
                             return false;
                           });
  return z;
}

// The free jet reaching the far wall: each edge up to the wall zone, with the rising and the
// falling wall jet.
void Flag3(Picture& pic) {
  const GrilleJet& j = pic.j;
  const WallPoint w = WallPointOf(j, Trajectory{1, j.q.Ar}, WallRule::Free);
  const WallJet rise = Rising(w, j.allowedVelocity);
  const ZoneEdge up = FreeEdgeToWall(pic, w, rise, true);
  if (up.Q) {
    pic.ToCeiling(up.xq);
    ToTopRight(pic);
    pic.ToWall(w.J);
  }
  if (!up.Q && up.R > 0) {
    FarWallJet(pic, rise, w.J, up.t0, static_cast<double>(j.height) - w.J, 0, true);
  }
  const WallJet fall = Falling(w, j.allowedVelocity);
  const ZoneEdge down = FreeEdgeToWall(pic, w, fall, false);
  if (down.R > 0) FallingWallJet(pic, fall, w, down.t0, false);
}

// The jet rising against the ceiling: the lower edge with the falling wall jet when the jet
// passes the far wall, the upper edge up to the ceiling.
void Flag8(Picture& pic) {
  const GrilleJet& j = pic.j;
  const float L = j.length, H = j.height, va = j.allowedVelocity;
  const WallPoint w = WallPointOf(j, Trajectory{1, j.q.Ar}, WallRule::Ceiling);
  const WallJet fall = Falling(w, va);
  const double wallEnd = w.J >= H ? H : w.J;

  float t = 0, t0 = 0, R = 0, xh = 0;
  pic.StrokeDown();
  const section::PassEnd lower = section::ForEachEnvelope(
      j.March(), va, section::AtLeast(va), [&](const JetMarch& m, const Envelope& e) {
        const double z = pic.Z(e.yLower);
        xh = e.xLower;
        if (w.passes && platform::AbsDegrees(w.theta) < 40 && m.X() > L - 2.0) {
          t = static_cast<float>(w.J - z);
          if (fall.U(t) >= va) R = ZoneWidth(fall, t);
        } else {
          R = 0;
        }
        if (BeforeZone(e.xLower, L, R) && z > 0) {
          pic.To(e.xLower, z);
          t0 = t;
          return true;
        }
        if (R == 0) {
          pic.ToWall(z);
          pic.ToWall(wallEnd);
        }
        return false;
      });
  if (lower != section::PassEnd::Stopped) pic.ToCeiling(xh);
  if (w.passes && R > 0) FallingWallJet(pic, fall, w, t0, true);

  float xu = 0;
  pic.StrokeUp();
  section::ForEachEnvelope(j.March(), va, section::AtLeast(va),
                           [&](const JetMarch&, const Envelope& e) {
                             const double z = pic.Z(e.yUpper);
                             xu = e.xUpper;
                             if (z >= H) return false;
                             pic.To(e.xUpper, z);
                             return true;
                           });
  pic.ToCeiling(xu);
  if (w.passes) {
    ToTopRight(pic);
    if (w.J < H) pic.ToWall(w.J);
  } else {
    pic.ToCeiling(xh);
  }
}

// The jet spreading along the ceiling: each edge up to the ceiling line and along it to where
// the axis reaches the ceiling.
void Flag9(Picture& pic) {
  const GrilleJet& j = pic.j;
  const float xc = WallPointOf(j, Trajectory{1, j.q.Ar}, WallRule::Spread).xc;
  for (bool upper : {false, true}) {
    if (upper)
      pic.StrokeUp();
    else
      pic.StrokeDown();
    const double va = j.allowedVelocity;
    section::ForEachEnvelope(j.March(), va, section::AtLeast(va),
                             [&](const JetMarch&, const Envelope& e) {
                               const float x = upper ? e.xUpper : e.xLower;
                               const double z = pic.Z(upper ? e.yUpper : e.yLower);
                               if (z >= j.height || (!upper && x >= j.length)) {
                                 pic.ToCeiling(x);
                                 pic.ToCeiling(xc);
                                 return false;
                               }
                               if (upper || z > 0) pic.To(x, z);
                               return true;
                             });
  }
}

}  // namespace

void DrawHeatingJetCases(section::SectionTarget& target, const section::SectionFrame& frame,
                         const GrilleJet& jet, const GrilleJetCases& cases) {
  platform::Canvas& canvas = target.canvas;
  Picture pic(target, frame, target.pens.warm, jet);
  canvas.brush.color = platform::colors::Silver;
  auto red = [&] { canvas.pen = target.pens.warm; };
  if (cases.Grille_JetCase1 == 1) {
    red();
    Flag1(pic);
  }
  if (cases.Grille_JetCase4 == 1) {
    red();
    Flag4(pic);
  }
  if (cases.Grille_JetCase2 == 1) {
    red();
    Flag2(pic);
  }
  if (cases.Grille_JetCase3 == 1) {
    red();
    Flag3(pic);
  }
  if (cases.Grille_JetCase5 == 1) {
    red();
    DyingJet(pic, false);
  }
  if (cases.Grille_JetCase7 == 1) {
    red();
    DyingJet(pic, true);
  }
  if (cases.Grille_JetCase8 == 1) {
    red();
    Flag8(pic);
  }
  if (cases.Grille_JetCase9 == 1) {
    red();
    Flag9(pic);
  }
  canvas.pen.clip.reset();
}

}  // namespace mur5::grille
