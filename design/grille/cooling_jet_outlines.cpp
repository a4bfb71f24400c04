#include "design/grille/cooling_jet_outlines.h"

#include <algorithm>
#include <cmath>

#include "design/grille/cooling_jet_model.h"
#include "design/grille/jet_outline_picture.h"
#include "design/section/distance_walk.h"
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

// The upper outline of cases 1, 2 and 4 (plain): to the upper edge while it lies in the room
// below the ceiling; returns x_M, the distance of the last upper edge below the ceiling.
float UpperToCeiling(Picture& pic) {
  const GrilleJet& j = pic.j;
  float xM = 0;
  const double va = j.allowedVelocity;
  pic.StrokeUp();
  section::ForEachPoint(j.March(), section::AtLeast(va), [&](const JetMarch& m) {
    if (!(m.Velocity() >= va)) {
      pic.ToJet(m.X(), m.Y());
      return true;
    }
    const Envelope e = m.EdgesAt(va);
    const double zu = pic.Z(e.yUpper);
    if (zu < j.height) xM = e.xUpper;
    if (!(e.xUpper < j.length && zu < j.height)) return false;
    pic.To(e.xUpper, zu);
    return true;
  });
  return xM;
}

// The ceiling wall jet from t = Y0 to the far wall and back along its inner boundary (cases 1
// and 4), starting at distance `origin` − Y0; `etaAdd` 0.14 or 0.1.
void CeilingLayer(Picture& pic, const WallJet& wall, float origin, float Z, double etaAdd) {
  const GrilleJet& j = pic.j;
  const double until = static_cast<double>(j.length) + wall.Y0 - origin;
  float tLast = 0;
  for (section::DistanceWalk w(wall.Y0, 0.01); w.On() && w.t <= until; w.Next()) {
    const float t = w.t;
    const float u = wall.U(t);
    if (u >= j.allowedVelocity) {
      pic.ToCeilingLayer(static_cast<double>(origin) - wall.Y0 + t,
                         wall.ThicknessAt(t, u, Z, etaAdd));
      tLast = t;
    }
  }
  for (section::DistanceWalk w(tLast, -0.01); w.On() && w.t > 0; w.Next()) {
    const float t = w.t;
    const float u = wall.U(t);
    if (u >= j.allowedVelocity) {
      pic.ToCeilingLayer(static_cast<double>(origin) - wall.Y0 + t,
                         wall.InnerBoundary(t, u, Z, kSeventh));
    }
  }
}

// Where the ceiling jet's fast region ends, as a distance from the supply wall.
float CeilingJetEnd(const WallJet& wall, float origin, float va) {
  float t = wall.Y0;
  for (int i = 0; i < 100000 && wall.U(t) >= va; ++i) t = Add(t, 0.01);
  return static_cast<float>(static_cast<double>(origin) - wall.Y0 + t);
}

void SeparationLabel(Picture& pic, double x, double y) {
  const GrilleJet& j = pic.j;
  pic.Canvas().font.color = platform::colors::Maroon;
  const float dT = static_cast<float>(static_cast<double>(j.q.Ts) - j.q.Tr);
  if (!(dT < 0)) return;
  const float xs = SeparationDistance(j.q.veff, j.outlet.area, dT);
  if (xs < j.length) pic.Canvas().TextOut(x, y, SeparationText(xs));
}

// Wf, the depth of the far-wall layer at the end G of the ceiling layer, (14 P + G + d) ·
// Eta(u) · Z for the thickness d and the far-wall velocity u of the last step whose velocity
// there reaches va (0 before any). The ceiling layer stops where Wf reaches it; most steps lie
// so far before that zone that a bound of Wf (no logarithm) decides the test, and Wf itself is
// made only where the bound leaves a doubt.
class FarWallDepth {
 public:
  FarWallDepth(const WallJet& wall, float G, float Z) : m_wall(wall), m_G(G), m_Z(Z) {}
  void Step(float d, float u, float va) {
    if (u >= va) m_last = {d, u, true};
  }
  // Whether `test(Wf)` holds, for a test that holds for a smaller depth wherever it holds for
  // a larger one (the layer is drawn while Wf leaves room for it).
  template <class Test>
  bool Holds(const Test& test) {
    if (m_last.pending) {
      const double length = Length(m_last.d);
      const double bound = length * m_wall.EtaBound(m_last.u) * m_Z * (1 + 1e-6);
      if (length >= 0 && m_Z >= 0 && test(bound)) return true;
      m_depth = static_cast<float>(length * m_wall.Eta(m_last.u) * m_Z);
      m_last.pending = false;
    }
    return test(static_cast<double>(m_depth));
  }

 private:
  double Length(float d) const { return 14.0 * m_wall.P + m_G + d; }

  const WallJet& m_wall;
  float m_G, m_Z;
  float m_depth = 0;
  struct {
    float d = 0, u = 0;
    bool pending = false;
  } m_last;
};

// The ceiling wall jet of case 1 that reaches the far wall: along the ceiling to the wall zone,
// down the far wall and back up along its inner boundary.
void CeilingLayerDownFarWall(Picture& pic, const WallJet& wall, float xi, float Z) {
  const GrilleJet& j = pic.j;
  const float L = j.length, H = j.height;
  const float G = static_cast<float>(static_cast<double>(L) + wall.Y0 - xi);
  FarWallDepth Wf(wall, G, Z);
  float dc = 0;
  for (section::DistanceWalk w(wall.Y0, 0.01); w.On() && w.t <= G; w.Next()) {
    const float t = w.t;
    const float u = wall.U(t);
    if (u < j.allowedVelocity) continue;
    const float d = wall.ThicknessAt(t, u, Z);
    Wf.Step(d, wall.U(Add(G, d)), j.allowedVelocity);
    if (Wf.Holds([&](double wf) { return static_cast<double>(G) - wf >= t; })) {
      pic.ToCeilingLayer(static_cast<double>(xi) - wall.Y0 + t, d);
      dc = d;
    }
  }
  float tLast = 0;
  for (section::DistanceWalk w(0.05f, 0.01); w.On() && w.t < H; w.Next()) {
    const float t = w.t;
    const float u = wall.U(Add(G, t));
    if (u >= j.allowedVelocity) {
      const float dw = static_cast<float>((14.0 * wall.P + G + t) * wall.Eta(u) * Z);
      if (t >= dc) pic.ToWallDepth(t, dw);
      tLast = t;
    }
  }
  for (section::DistanceWalk w(tLast, -0.01); w.On() && w.t > 0; w.Next()) {
    const float t = w.t;
    const float u = wall.U(Add(G, t));
    if (u >= j.allowedVelocity)
      pic.ToWallDepth(t, wall.InnerBoundary(Add(G, t), u, Z, section::WallProfile{1 / 7.2}));
  }
  pic.ToPixel(pic.Right(), static_cast<double>(pic.f.top));
}

void Case1(Picture& pic, const SeparationTextPlaces& places) {
  const GrilleJet& j = pic.j;
  const float L = j.length, H = j.height;
  const SurfaceState st = CeilingMeeting(j);
  const float xM = UpperToCeiling(pic);

  float ze = 0;
  const double va = j.allowedVelocity;
  pic.StrokeDown();
  section::ForEachPoint(j.March(), section::AtLeast(va), [&](const JetMarch& m) {
    if (!(m.X() < st.xi)) return false;
    if (!(m.Velocity() >= va)) return true;
    const Envelope e = m.EdgesAt(va);
    const double zd = pic.Z(e.yLower);
    if (zd < H && e.xLower < st.xi) {
      pic.To(e.xLower, zd);
      ze = static_cast<float>(zd);
    }
    return true;
  });

  const WallJet wall = WallJet::Ceiling(st.J, st.b, st.theta, 1.5f, j.allowedVelocity);
  const float xEnd = CeilingJetEnd(wall, st.xi, j.allowedVelocity);
  const float Z = wall.CeilingCoefficient(static_cast<float>(static_cast<double>(H) - ze));
  if (xEnd < static_cast<double>(L) + 1) {
    CeilingLayer(pic, wall, st.xi, Z, 0.14);
  } else {
    CeilingLayerDownFarWall(pic, wall, st.xi, Z);
  }
  pic.ToCeiling(xM);
  SeparationLabel(pic, places.x1, places.y1);
}

// The lower outline of case 2 on the damped trajectory: toward the far wall, stopping at the wall
// zone of the falling wall jet when the fast region passes the wall, otherwise where it leaves
// the room before the wall.
struct Case2Lower {
  bool floor = false;  // an edge point on the floor before the wall zone
  float aw = 0;        // the wall zone's width at the last point
  float as = 0;        // the falling wall jet's start
  float xl = 0, zl = 0;
  JetMarch::Point kept;  // the last point drawn of a jet that does not pass the wall
};
Case2Lower Case2LowerEdge(Picture& pic, Trajectory td, const SurfaceState& st,
                          const WallJet& wall) {
  const GrilleJet& j = pic.j;
  const float L = j.length, H = j.height;
  const double va = j.allowedVelocity;
  Case2Lower r;
  float a = 0;
  pic.StrokeDown();
  section::ForEachEnvelope(
      j.March(td), va, section::AtLeast(va), [&](const JetMarch& m, const Envelope& e) {
        const double zd = pic.Z(e.yLower);
        if (!st.reach) {
          if (e.xLower < L && zd < 0) r.floor = true;
          if (!(e.xLower < L && zd > 0 && zd < H)) return false;
          pic.To(e.xLower, zd);
          r.xl = e.xLower;
          r.kept = m.Snapshot();
          return true;
        }
        r.aw = 0;
        if (m.X() > L - 2.0 && e.xLower < L && zd < H && platform::AbsDegrees(st.theta) < 45) {
          a = static_cast<float>(st.K - zd);
          if (a > 0.1) {
            const float u = wall.U(a);
            if (u >= va) r.aw = static_cast<float>(kWallC * (14.0 * wall.P + a) * wall.Eta(u));
          }
        }
        const bool before = static_cast<double>(L) - r.aw > e.xLower;
        if (before && zd < 0.05) r.floor = true;
        if (!(before && zd > 0 && zd < H)) return false;
        pic.To(e.xLower, zd);
        if (a > 0.1) r.as = a;
        r.xl = e.xLower;
        r.zl = static_cast<float>(zd);
        return true;
      });
  return r;
}

// The way back from `from` along the upper edge (the backward envelope's lower pair) to the
// ceiling at xM: points in the room drawn, points above the ceiling drawn on the ceiling line;
// with `alongFloor`, the first point drawn is reached along the floor.
void BackToCeiling(Picture& pic, Trajectory td, const JetMarch::Point& from, float xM,
                   bool alongFloor, bool aboveFloorOnly) {
  const GrilleJet& j = pic.j;
  const float H = j.height;
  section::ForEachEnvelopeBack(
      j.March(td), from, j.allowedVelocity, [&](const JetMarch& b) { return b.X() > xM; },
      [&](const JetMarch& b, const Envelope& e) {
        const double zu = pic.Z(e.yLower);
        if ((!aboveFloorOnly || zu > 0) && zu < H && e.xLower > xM) {
          if (alongFloor) pic.ToFloor(e.xLower);
          alongFloor = false;
          pic.To(e.xLower, zu);
        } else if (!aboveFloorOnly || zu > H) {
          pic.ToCeiling(b.X());
        }
      });
  pic.ToCeiling(xM);
}

// The upper outline of case 2 toward the far wall: open on the wall below the ceiling (then
// back along it to the ceiling), or high against the ceiling corner.
void Case2UpperAtWall(Picture& pic, Trajectory td, const SurfaceState& st, float xM) {
  const GrilleJet& j = pic.j;
  const float L = j.length, H = j.height;
  bool open = false, high = false;
  double zuEnd = 0;
  JetMarch::Point kept;
  section::ForEachEnvelope(j.March(td), j.allowedVelocity, section::AtLeast(j.allowedVelocity),
                           [&](const JetMarch& u, const Envelope& e) {
                             const double zu = pic.Z(e.yUpper);
                             if (e.xUpper < L && zu < H) kept = u.Snapshot();
                             if (e.xUpper > L && zu < H - 0.5)
                               open = true;
                             else if (e.xUpper > L && zu > H - 0.5)
                               high = true;
                             zuEnd = zu;
                             return !open && !high;
                           });
  if (open) {
    pic.ToWall(zuEnd);
    BackToCeiling(pic, td, kept, xM, false, false);
  } else if (high) {
    if (st.K > 0) pic.ToPixel(pic.Right(), static_cast<double>(pic.f.top));
    pic.ToCeiling(xM);
  }
}

// Case 2, the fast region grazes the ceiling.
void Case2(Picture& pic) {
  const GrilleJet& j = pic.j;
  const Peak peak = PlainPeak(j);
  const float p = DampingExponent(j, Damping::Ceiling, peak);
  const Trajectory td = CeilingDamped(j, peak, p);
  const SurfaceState st = FarWallMeeting(j, td, true);
  const WallJet wall =
      WallJet::FarWall(st.J, st.b, st.theta, WallBranch::Onward, j.allowedVelocity);
  const float xM = UpperToCeiling(pic);

  const Case2Lower lower = Case2LowerEdge(pic, td, st, wall);
  if (!st.reach) {
    if (lower.floor) pic.ToFloor(lower.xl);
    BackToCeiling(pic, td, lower.kept, xM, lower.floor, true);
    return;
  }
  if (!lower.floor) {
    if (lower.aw > 0) {
      FarWallJet(pic, wall, st.K, lower.as, st.K, lower.as, false);
    } else {
      pic.ToWall(lower.zl);
    }
  } else {
    pic.ToFloor(lower.xl);
    pic.ToPixel(pic.Right(), pic.Floor());
    if (st.K > 0) pic.ToWall(st.K);
  }
  Case2UpperAtWall(pic, td, st, xM);
}

// Cases 3 and 8: the upper outline toward the far wall, with the wall jet that rises from the
// meeting height K. Case 8 tests the rising jet only when the fast region passes the wall, with
// |θi| < 40°, draws only above the floor and ends on the floor when it does not stop; returns
// the distance of that end (x_f), 0 when the outline stopped.
float UpperToFarWall(Picture& pic, const SurfaceState& st, bool case8) {
  const GrilleJet& j = pic.j;
  const float L = j.length, H = j.height;
  const WallJet up = WallJet::FarWall(st.J, st.b, st.theta, WallBranch::Back, j.allowedVelocity);
  const double angleLimit = case8 ? 40 : 45;
  const bool tested = platform::AbsDegrees(st.theta) < angleLimit && (!case8 || st.reach);
  pic.StrokeUp();
  bool cut = false;
  float aw = 0, a = 0, as = 0, xu = 0;
  const double va = j.allowedVelocity;
  const section::PassEnd end = section::ForEachEnvelope(
      j.March(), va, section::AtLeast(va), [&](const JetMarch& m, const Envelope& e) {
        const double zu = pic.Z(e.yUpper);
        xu = e.xUpper;
        aw = 0;
        if (tested && m.X() > L - 2.0 && !cut) {
          a = static_cast<float>(zu - st.K);
          const float u = up.U(a);
          if (u >= va) {
            aw = static_cast<float>(kWallC * (14.0 * up.P + a) * up.Eta(u));
            if (u > 1.5 * st.J && e.xUpper > L - static_cast<double>(aw)) {
              aw = 0;
              cut = true;
            }
          }
        }
        if (static_cast<double>(L) - aw > e.xUpper && (!case8 || zu > 0)) {
          pic.To(e.xUpper, zu);
          as = a;
          return true;
        }
        if (aw == 0) {
          pic.ToWall(zu);
          if (!case8 || st.K > 0)
            pic.ToWall(st.K);
          else
            pic.ToPixel(pic.Right(), pic.Floor());
        }
        return false;
      });
  float xf = 0;
  if (case8 && end != section::PassEnd::Stopped) {
    pic.ToFloor(xu);
    xf = xu;
  }
  if (aw > 0 && tested) {
    FarWallJet(pic, up, st.K, as, static_cast<double>(H) - st.K, as, true);
    if (!case8 || st.K > 0)
      pic.ToWall(st.K);
    else
      pic.ToPixel(pic.Right(), pic.Floor());
  }
  return xf;
}

void Case3(Picture& pic) {
  const GrilleJet& j = pic.j;
  const float L = j.length;
  const SurfaceState st = FarWallMeeting(j, Trajectory{1, j.q.Ar}, false);
  UpperToFarWall(pic, st, false);

  const WallJet down =
      WallJet::FarWall(st.J, st.b, st.theta, WallBranch::Onward, j.allowedVelocity);
  pic.StrokeDown();
  bool floor = false, cut = false;
  float aw = 0, a = 0, as = 0, xl = 0;
  const double va = j.allowedVelocity;
  section::ForEachEnvelope(
      j.March(), va, section::AtLeast(va), [&](const JetMarch& m, const Envelope& e) {
        const double zd = pic.Z(e.yLower);
        aw = 0;
        if (platform::AbsDegrees(st.theta) < 57 && m.X() > L - 2.0 && !cut) {
          a = static_cast<float>(st.K - zd);
          if (a > 0) {
            const float u = down.U(a);
            if (u >= va) {
              aw = static_cast<float>(kWallC * (14.0 * down.P + a) * down.Eta(u));
              if (u > 1.5 * st.J && e.xLower > L - static_cast<double>(aw)) {
                aw = 0;
                cut = true;
              }
            }
          }
        }
        const bool before = static_cast<double>(L) - aw > e.xLower;
        if (before && zd < 0) floor = true;
        if (before && zd > 0) {
          pic.To(e.xLower, zd);
          as = a;
          xl = e.xLower;
          return true;
        }
        if (aw == 0) {
          pic.ToWall(zd);
          pic.ToWall(st.K);
        }
        return false;
      });
  if (floor) {
    pic.ToFloor(xl);
    pic.ToPixel(pic.Right(), pic.Floor());
    pic.ToWall(st.K);
  } else if (aw > 0) {
    FarWallJet(pic, down, st.K, as, st.K, 0, false);
  }
}

// The ceiling wall jet of case 4 from the flattened jet's last rising point x_r, with the
// thinner boundary (0.1 in η); ends at (X(x_c), top).
void Case4CeilingLayer(Picture& pic, const WallJet& wall, float xr, float zc, float xc) {
  const double gap = static_cast<double>(pic.j.height) - zc;
  if (gap > 0.1) CeilingLayer(pic, wall, xr, wall.CeilingCoefficient(static_cast<float>(gap)), 0.1);
  pic.ToCeiling(xc);
}

// The flattened jet of case 4 on its fixed-damped trajectory (while v > 0.1): whether the fast
// region passes the far wall, and its last rising lower edge before the wall (x_c, z_c) with the
// axis distance x_r there.
struct Case4Rise {
  bool reach = false;
  float xc = 0, zc = 0, xr = 0;
};
Case4Rise RiseOf(Picture& pic, Trajectory tf) {
  const GrilleJet& j = pic.j;
  Case4Rise r;
  section::ForEachEnvelope(j.March(tf), j.allowedVelocity, section::Above(0.1),
                           [&](const JetMarch& m, const Envelope& e) {
                             if (e.xLower < j.length && e.theta >= 0) {
                               r.xc = e.xLower;
                               r.zc = static_cast<float>(pic.Z(e.yLower));
                               r.xr = m.X();
                             }
                             if (m.X() > j.length) r.reach = true;
                           });
  return r;
}

// The lower outline of case 4 while it rises below the ceiling and before the ceiling jet's
// zone at the far wall; returns the zone's width at the last point (Wt) and the gap to the
// ceiling there (dc).
struct Case4Lower {
  float Wt = 0, dc = 0;
};
Case4Lower Case4LowerEdge(Picture& pic, Trajectory tf, const WallJet& wall, const Case4Rise& r) {
  const GrilleJet& j = pic.j;
  const float L = j.length, H = j.height;
  const double va = j.allowedVelocity;
  Case4Lower low;
  pic.StrokeDown();
  section::ForEachEnvelope(
      j.March(tf), va, section::AtLeast(va), [&](const JetMarch& m, const Envelope& e) {
        const double zd = pic.Z(e.yLower);
        low.Wt = 0;
        if (m.X() > L - 1.5) {
          const float u0 = wall.U(wall.Y0);
          if (u0 >= va) {
            WallJet gapJet = wall;
            gapJet.P = static_cast<float>(static_cast<double>(H) - r.zc);
            const double length = 14.0 * gapJet.P + wall.Y0;
            const float Z =
                length != 0
                    ? static_cast<float>((static_cast<double>(H) - r.zc) / gapJet.Eta(u0) / length)
                    : 0;
            const float G = static_cast<float>(static_cast<double>(L) - r.xr + wall.Y0);
            const float d = static_cast<float>(H - zd);
            const float u = gapJet.U(Add(G, d));
            if (u >= va) low.Wt = static_cast<float>((14.0 * gapJet.P + G + d) * gapJet.Eta(u) * Z);
          }
        }
        if (e.theta < 0) low.Wt = static_cast<float>(static_cast<double>(L) - e.xLower);
        if (!(static_cast<double>(L) - low.Wt > e.xLower && zd < H && e.theta >= 0)) return false;
        pic.To(e.xLower, zd);
        low.dc = static_cast<float>(H - zd);
        return true;
      });
  return low;
}

// The ceiling wall jet of case 4 that reaches the far wall: along the ceiling from x_r to the
// wall zone, down the far wall and back up along its inner boundary.
void Case4LayerDownFarWall(Picture& pic, const WallJet& wall, float xr, float Z, float dc) {
  const GrilleJet& j = pic.j;
  const float L = j.length, H = j.height;
  const float G = static_cast<float>(static_cast<double>(L) - xr + wall.Y0);
  FarWallDepth Wf(wall, G, Z);
  for (section::DistanceWalk w(wall.Y0, 0.01); w.On() && w.t <= G; w.Next()) {
    const float t = w.t;
    const float u = wall.U(t);
    if (u < j.allowedVelocity) continue;
    const float d = wall.ThicknessAt(t, u, Z);
    Wf.Step(d, wall.U(Add(G, d)), j.allowedVelocity);
    const double at = static_cast<double>(xr) - wall.Y0 + t;
    if (Wf.Holds([&](double wf) { return static_cast<double>(L) - wf > at; })) {
      pic.ToCeilingLayer(at, d);
      dc = d;
    }
  }
  float tLast = 0;
  const double until = static_cast<double>(G) + H + 0.01;
  for (section::DistanceWalk w(Add(G, 0.01), 0.01); w.On() && w.t < until; w.Next()) {
    const float t = w.t;
    const float u = wall.U(t);
    if (u >= j.allowedVelocity && t > static_cast<double>(G) + dc) {
      pic.ToWallDepth(static_cast<double>(t) - G, wall.ThicknessAt(t, u, Z));
      tLast = t;
    }
  }
  for (section::DistanceWalk w(tLast, -0.01); w.On() && w.t > G; w.Next()) {
    const float t = w.t;
    const float u = wall.U(t);
    if (u >= j.allowedVelocity)
      pic.ToWallDepth(static_cast<double>(t) - G, wall.InnerBoundary(t, u, Z, kSeventh));
  }
  pic.ToPixel(pic.Right(), static_cast<double>(pic.f.top));
}

void Case4(Picture& pic) {
  const GrilleJet& j = pic.j;
  const float L = j.length, H = j.height;
  const SurfaceState st = CeilingMeeting(j);
  const float p = DampingExponent(j, Damping::Fixed, {});
  const Trajectory tf = FixedDamped(j, p, false);
  const Case4Rise r = RiseOf(pic, tf);
  const float xM = UpperToCeiling(pic);

  const WallJet wall = WallJet::Ceiling(st.J, st.b, st.theta, 1, j.allowedVelocity);
  const Case4Lower low = Case4LowerEdge(pic, tf, wall, r);
  if (!r.reach) {
    if (low.Wt > 0) Case4CeilingLayer(pic, wall, r.xr, r.zc, r.xc);
  } else if (low.Wt > 0) {
    const float Z = wall.CeilingCoefficient(static_cast<float>(static_cast<double>(H) - r.zc));
    const float xEnd = CeilingJetEnd(wall, r.xr, j.allowedVelocity);
    if (xEnd < static_cast<double>(L) + 1) {
      Case4CeilingLayer(pic, wall, r.xr, r.zc, r.xc);
    } else {
      Case4LayerDownFarWall(pic, wall, r.xr, Z, low.dc);
    }
  } else {
    pic.ToPixel(pic.Right(), static_cast<double>(pic.f.top));
  }
  pic.ToCeiling(xM);
}

void Case5(Picture& pic) { DyingJet(pic, false); }

// The jet of case 6: the grille's law with 1.35 (the jet bends to the ceiling at once and slows
// more slowly), its velocity and its half-width at va.
struct AttachedJet {
  section::DecayLaw law;
  float va = 0;
  float Velocity(double s) const { return s > 0 ? law.VelocityAt(s) : 0.0f; }
  float HalfWidth(double s, float v) const { return law.HalfWidth(s, v, va); }
};

// Does the attached jet still move at va or faster past the far wall? Its velocity only falls
// along the walk, so the walk ends at the first distance past the wall or below va.
bool AttachedReach(const AttachedJet& a, float L) {
  for (section::DistanceWalk w(a.law.startDistance, 0.01); w.On(); w.Next()) {
    if (!(a.Velocity(w.t) >= a.va)) return false;
    if (w.t > L) return true;
  }
  return false;
}

// The attachment arcs of radius 3 m from the grille to the ceiling: the upper edge below the
// ceiling, the lower edge out to the meeting point and back along the arc mirrored at c6. Gives
// the distance of the last upper edge drawn (x_M) and the velocity at the end of the way back.
struct Arcs {
  float xM = 0, v = 0;
};
Arcs AttachmentArcs(Picture& pic, const AttachedJet& a, float phiMax, float c6) {
  const GrilleJet& j = pic.j;
  const float H = j.height, va = a.va;
  Arcs arcs{0, j.q.veff};
  auto arc = [&](bool upper) {
    float x = a.law.startDistance;
    for (float phi = x / 3; phi <= phiMax; x = Add(x, 0.01), phi = static_cast<float>(x / 3.0)) {
      const float xh = static_cast<float>(3 * std::sin(static_cast<double>(phi)));
      const double z = static_cast<double>(j.Hm) + 3 - 3 * std::cos(static_cast<double>(phi));
      arcs.v = a.Velocity(xh);
      if (arcs.v >= va) {
        const float r = a.HalfWidth(xh, arcs.v);
        if (upper && z + r < H) {
          pic.To(xh, z + r);
          arcs.xM = x;
        } else if (!upper) {
          pic.To(xh, z - r);
        }
      }
    }
    return x;
  };
  pic.StrokeUp();
  arc(true);
  pic.StrokeDown();
  float x = arc(false);
  for (float phi = static_cast<float>(x / 3.0); phi >= 0;
       x = Add(x, -0.01), phi = static_cast<float>(x / 3.0)) {
    const float xh = static_cast<float>(3 * std::sin(static_cast<double>(phi)));
    const double s = static_cast<double>(c6) - xh;
    arcs.v = a.Velocity(s);
    if (arcs.v >= va) {
      const float r = a.HalfWidth(s, arcs.v);
      pic.To(static_cast<double>(c6) - xh, H - 3 + 3 * std::cos(static_cast<double>(phi)) - r);
    }
  }
  return arcs;
}

// The attached layer that dies out before the far wall: along the ceiling from c6 while the
// velocity lasts, back along the ceiling line to x_M.
void AttachedLayerToEnd(Picture& pic, const AttachedJet& a, float c6, Arcs arcs) {
  float xc = 0;
  for (section::DistanceWalk w(c6, 0.01); w.On() && arcs.v >= a.va; w.Next()) {
    const float at = w.t;
    arcs.v = a.Velocity(at);
    if (arcs.v >= a.va) {
      pic.ToCeilingLayer(at, a.HalfWidth(at, arcs.v));
      xc = at;
    }
  }
  pic.ToCeiling(xc);
  pic.ToCeiling(arcs.xM);
}

// The attached layer that reaches the far wall, with the wall jet down it and its buoyancy.
class AttachedWallJet {
 public:
  AttachedWallJet(const GrilleJet& j, const AttachedJet& a)
      : J(a.law.VelocityAt(j.length)),
        wall(J, HalfWidthAtWall(j, J), 0, static_cast<float>(std::cos(platform::kPi / 2.0)),
             WallBranch::Onward, 1, a.va),
        buoyancy{J, j.q.Ar, Buoyancy(j), section::kSpread,
                 std::sqrt(static_cast<double>(j.outlet.area))} {}

  // The layer's velocity held as a 32-bit value before the buoyancy term is added.
  float U(float t) const {
    const float u = wall.U(t);
    double term = 0;
    if (u == 0 || !buoyancy.Term(t, term)) return 0;
    return static_cast<float>(u + term);
  }

  const float J;
  const WallJet wall;

 private:
  static float HalfWidthAtWall(const GrilleJet& j, float J) {
    const double lnJ = std::log(10.0 * J);
    return static_cast<float>(section::kSpread * 0.5 * j.length *
                              std::sqrt(lnJ > 0 ? 0.5 * lnJ : 0));
  }
  static float Buoyancy(const GrilleJet& j) {
    return static_cast<float>(std::sqrt(static_cast<double>(j.outlet.width) / j.outlet.height) *
                              j.outlet.height * 3 * 0.25 /
                              (static_cast<double>(section::kSpread) * j.length));
  }
  const section::CeilingBuoyancy buoyancy;
};

// Along the ceiling from c6 to the wall zone of the wall jet: the zone's width at the last point
// (a_w, 0 without a zone) and the wall jet's start (a_s).
struct LayerEnd {
  float aw = 0, as = 0;
};
LayerEnd AttachedLayerToZone(Picture& pic, const AttachedJet& a, const AttachedWallJet& wj,
                             float c6, float v) {
  const float L = pic.j.length, va = a.va;
  LayerEnd end;
  float depth = 0;
  for (section::DistanceWalk w(c6, 0.01); w.On() && v >= va; w.Next()) {
    const float at = w.t;
    v = a.Velocity(at);
    if (v < va) continue;
    const float r = a.HalfWidth(at, v);
    end.aw = 0;
    if (at > L - 2.0) {
      depth = r;
      if (depth > 0.17) {
        const float u = wj.U(depth);
        if (u >= va && u < 1.5 * wj.J)
          end.aw = static_cast<float>(kWallC * (14.0 * wj.wall.P + depth) * wj.wall.Eta(u));
      }
    }
    if (!(static_cast<double>(L) - end.aw > at)) break;
    pic.ToCeilingLayer(at, r);
    if (depth > 0.1) end.as = depth;
  }
  return end;
}

// The wall jet of case 6 down the far wall from a_s and back along its inner boundary; without a
// wall zone, straight to the wall at a_s below the ceiling.
void AttachedWallJetDown(Picture& pic, const AttachedWallJet& wj, const LayerEnd& end, float va) {
  const float K = pic.j.height;
  if (end.aw == 0) {
    pic.ToPixel(pic.Right(), pic.f.top + static_cast<double>(end.as) * pic.f.h / K);
    return;
  }
  float tLast = 0;
  for (section::DistanceWalk w(end.as, 0.01); w.On() && w.t <= K; w.Next()) {
    const float t = w.t;
    const float u = wj.U(t);
    if (u >= va) {
      pic.ToWallHeight(static_cast<double>(K) - t,
                       kWallC * (14.0 * wj.wall.P + t) * wj.wall.Eta(u));
      tLast = t;
    }
  }
  for (section::DistanceWalk w(tLast, -0.01); w.On() && w.t > end.as; w.Next()) {
    const float t = w.t;
    const float u = wj.U(t);
    if (u >= va) {
      pic.ToWallHeight(static_cast<double>(K) - t,
                       wj.wall.InnerBoundary(t, u, static_cast<float>(kWallC), kSeventh));
    }
  }
}

// Case 6: the attachment arcs of radius 3 m to the ceiling, then the attached jet.
void Case6(Picture& pic, const SeparationTextPlaces& places) {
  const GrilleJet& j = pic.j;
  const float L = j.length, H = j.height;
  const AttachedJet a{section::GrilleDecay(j.outlet, j.q.veff, 1.35), j.allowedVelocity};
  const float delta = static_cast<float>(static_cast<double>(H) - j.Hm);
  // A gap of more than 12 m would put the arcs' meeting point out of reach: the cosine is
  // held to [−1, 1].
  const double cosMax = std::clamp((3 - delta / 2.0) / 3, -1.0, 1.0);
  const float phiMax = static_cast<float>(std::acos(cosMax));
  const float c6 = static_cast<float>(2 * 3 * std::sin(static_cast<double>(phiMax)));

  const bool reach = AttachedReach(a, L);
  const Arcs arcs = AttachmentArcs(pic, a, phiMax, c6);
  if (!reach) {
    AttachedLayerToEnd(pic, a, c6, arcs);
  } else {
    const AttachedWallJet wj(j, a);
    AttachedWallJetDown(pic, wj, AttachedLayerToZone(pic, a, wj, c6, arcs.v), a.va);
    pic.ToPixel(pic.Right(), static_cast<double>(pic.f.top));
    pic.ToCeiling(arcs.xM);
  }
  SeparationLabel(pic, places.x6, places.y6);
}

void Case8(Picture& pic) {
  const GrilleJet& j = pic.j;
  SurfaceState st;
  section::ForEachPoint(j.March(), section::Above(0.1), [&](const JetMarch& m) {
    if (!(m.Velocity() >= 0.1)) return;
    if (m.X() > j.length) {
      st.reach = true;
      return;
    }
    const Envelope e = m.EdgesAt(0.1);
    st.J = m.Velocity();
    st.b = e.r / 2;
    st.K = static_cast<float>(pic.Z(m.Y()));
    st.theta = e.theta;
  });
  const float xf = UpperToFarWall(pic, st, true);

  pic.StrokeDown();
  float xd = 0;
  section::ForEachEnvelope(j.March(), j.allowedVelocity, section::AtLeast(j.allowedVelocity),
                           [&](const JetMarch&, const Envelope& e) {
                             xd = e.xLower;
                             const double zd = pic.Z(e.yLower);
                             if (!(zd > 0)) return false;
                             pic.To(e.xLower, zd);
                             return true;
                           });
  pic.ToFloor(xd);
  if (st.reach) {
    pic.ToPixel(pic.Right(), pic.Floor());
    if (st.K > 0) pic.ToWall(st.K);
  } else {
    pic.ToFloor(xf);
  }
}

void Case9(Picture& pic) {
  const GrilleJet& j = pic.j;
  float xi = 0;
  section::ForEachPoint(j.March(), section::Above(0.1), [&](const JetMarch& m) {
    if (m.Velocity() >= 0.1 && pic.Z(m.Y()) > 0) xi = m.X();
  });
  for (bool upper : {true, false}) {
    if (upper)
      pic.StrokeUp();
    else
      pic.StrokeDown();
    const double va = j.allowedVelocity;
    section::ForEachEnvelope(j.March(), va, section::AtLeast(va),
                             [&](const JetMarch&, const Envelope& e) {
                               const float ex = upper ? e.xUpper : e.xLower;
                               const double ez = pic.Z(upper ? e.yUpper : e.yLower);
                               if ((!upper || ex < j.length) && ez > 0) {
                                 pic.To(ex, ez);
                                 return true;
                               }
                               pic.ToFloor(ex);
                               pic.ToFloor(xi);
                               return false;
                             });
  }
}

}  // namespace

void DrawCoolingJetCases(section::SectionTarget& target, const section::SectionFrame& frame,
                         const GrilleJet& jet, const GrilleJetCases& cases,
                         const SeparationTextPlaces& places) {
  platform::Canvas& canvas = target.canvas;
  Picture pic(target, frame, target.pens.cold, jet);
  auto blue = [&] { canvas.pen = target.pens.cold; };
  if (cases.Grille_JetCase1 == 1) {
    blue();
    Case1(pic, places);
  }
  if (cases.Grille_JetCase2 == 1) {
    blue();
    Case2(pic);
  }
  if (cases.Grille_JetCase3 == 1) {
    blue();
    Case3(pic);
  }
  if (cases.Grille_JetCase4 == 1) {
    blue();
    Case4(pic);
  }
  if (cases.Grille_JetCase5 == 1) {
    blue();
    Case5(pic);
  }
  if (cases.Grille_JetCase6 == 1) {
    blue();
    Case6(pic, places);
  }
  if (cases.Grille_JetCase8 == 1) {
    blue();
    Case8(pic);
  }
  if (cases.Grille_JetCase9 == 1) {
    blue();
    Case9(pic);
  }
  canvas.pen.clip.reset();
}

}  // namespace mur5::grille
