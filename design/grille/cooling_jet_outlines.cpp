#include "design/grille/cooling_jet_outlines.h"

#include <algorithm>
#include <cmath>

#include "design/grille/cooling_jet_model.h"
#include "design/grille/jet_outline_picture.h"
#include "design/section/distance_walk.h"
#include "design/section/wall_jet.h"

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
  pic.StrokeUp();
  JetMarch m = j.March();
  bool stopped = false;
  while (m.v >= j.allowedVelocity && !stopped) {
    m.Step();
    if (m.v >= j.allowedVelocity) {
      const Envelope e = m.EdgesAt(j.allowedVelocity);
      const double zu = pic.Z(e.yUpper);
      if (e.xUpper < j.length && zu < j.height) {
        pic.To(e.xUpper, zu);
      } else {
        stopped = true;
      }
      if (zu < j.height) xM = e.xUpper;
    } else {
      pic.ToJet(m.x, m.y);
    }
    m.Advance();
  }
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
    if (wall.U(t) >= j.allowedVelocity) {
      pic.ToCeilingLayer(static_cast<double>(origin) - wall.Y0 + t, wall.Thickness(t, Z, etaAdd));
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
  pic.c.font.color = platform::colors::Maroon;
  const float dT = static_cast<float>(static_cast<double>(j.q.Ts) - j.q.Tr);
  if (!(dT < 0)) return;
  const float xs = SeparationDistance(j.q.veff, j.outlet.area, dT);
  if (xs < j.length) pic.c.TextOut(x, y, SeparationText(xs));
}

void Case1(Picture& pic, const SeparationTextPlaces& places) {
  const GrilleJet& j = pic.j;
  const float L = j.length, H = j.height;
  const SurfaceState st = CeilingMeeting(j);
  const float xM = UpperToCeiling(pic);

  float ze = 0;
  pic.StrokeDown();
  JetMarch m = j.March();
  while (m.v >= j.allowedVelocity && m.x < st.xi) {
    m.Step();
    if (m.v >= j.allowedVelocity) {
      const Envelope e = m.EdgesAt(j.allowedVelocity);
      const double zd = pic.Z(e.yLower);
      if (zd < H && e.xLower < st.xi) {
        pic.To(e.xLower, zd);
        ze = static_cast<float>(zd);
      }
    }
    m.Advance();
  }

  const WallJet wall = WallJet::Ceiling(st.J, st.b, st.theta, 1.5f, j.allowedVelocity);
  const float xEnd = CeilingJetEnd(wall, st.xi, j.allowedVelocity);
  const float Z = wall.CeilingCoefficient(static_cast<float>(static_cast<double>(H) - ze));
  if (xEnd < static_cast<double>(L) + 1) {
    CeilingLayer(pic, wall, st.xi, Z, 0.14);
  } else {
    const float G = static_cast<float>(static_cast<double>(L) + wall.Y0 - st.xi);
    float Wf = 0, dc = 0;
    for (section::DistanceWalk w(wall.Y0, 0.01); w.On() && w.t <= G; w.Next()) {
      const float t = w.t;
      if (wall.U(t) < j.allowedVelocity) continue;
      const float d = wall.Thickness(t, Z);
      const float uWall = wall.U(Add(G, d));
      if (uWall >= j.allowedVelocity)
        Wf = static_cast<float>((14.0 * wall.P + G + d) * wall.Eta(uWall) * Z);
      if (static_cast<double>(G) - Wf >= t) {
        pic.ToCeilingLayer(static_cast<double>(st.xi) - wall.Y0 + t, d);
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
    pic.c.LineTo(pic.Right(), static_cast<double>(pic.f.top));
  }
  pic.ToCeiling(xM);
  SeparationLabel(pic, places.x1, places.y1);
}

// Case 2, the fast region grazes the ceiling.
void Case2(Picture& pic) {
  const GrilleJet& j = pic.j;
  const float L = j.length, H = j.height;
  const Peak peak = PlainPeak(j);
  const float p = DampingExponent(j, Damping::Ceiling, peak);
  const Trajectory td = CeilingDamped(j, peak, p);
  const SurfaceState st = FarWallMeeting(j, td, true);
  const WallJet wall =
      WallJet::FarWall(st.J, st.b, st.theta, WallBranch::Onward, j.allowedVelocity);
  const float xM = UpperToCeiling(pic);

  pic.StrokeDown();
  bool floor = false, stopped = false;
  float aw = 0, a = 0, as = 0, xl = 0, zl = 0;
  MarchPoint kept;
  JetMarch m = j.March(td);
  while (m.v >= j.allowedVelocity && !stopped) {
    m.Step();
    if (m.v >= j.allowedVelocity) {
      const Envelope e = m.EdgesAt(j.allowedVelocity);
      const double zd = pic.Z(e.yLower);
      if (st.reach) {
        aw = 0;
        if (m.x > L - 2.0 && e.xLower < L && zd < H && Degrees(st.theta) < 45) {
          a = static_cast<float>(st.K - zd);
          if (a > 0.1) {
            const float u = wall.U(a);
            if (u >= j.allowedVelocity)
              aw = static_cast<float>(kWallC * (14.0 * wall.P + a) * wall.Eta(u));
          }
        }
        if (static_cast<double>(L) - aw > e.xLower && zd > 0 && zd < H) {
          pic.To(e.xLower, zd);
          if (a > 0.1) as = a;
          xl = e.xLower;
          zl = static_cast<float>(zd);
        } else {
          stopped = true;
        }
        if (static_cast<double>(L) - aw > e.xLower && zd < 0.05) floor = true;
      } else {
        if (e.xLower < L && zd > 0 && zd < H) {
          pic.To(e.xLower, zd);
          xl = e.xLower;
          kept = {m.x, m.y, m.s};
        } else {
          stopped = true;
        }
        if (e.xLower < L && zd < 0) floor = true;
      }
    }
    m.Advance();
  }

  if (!st.reach) {
    if (floor) pic.ToFloor(xl);
    bool alongFloor = floor;
    JetMarch b = MarchBackFrom(j, td, kept);
    while (b.x > xM) {
      b.Back();
      if (b.v >= j.allowedVelocity) {
        const Envelope e = b.EdgesAt(j.allowedVelocity);
        const double zu = pic.Z(e.yLower);
        if (zu > 0 && zu < H && e.xLower > xM) {
          if (alongFloor) pic.ToFloor(e.xLower);
          alongFloor = false;
          pic.To(e.xLower, zu);
        } else if (zu > H) {
          pic.ToCeiling(b.x);
        }
      }
      b.BackAdvance();
    }
    pic.ToCeiling(xM);
    return;
  }
  if (!floor) {
    if (aw > 0) {
      FarWallJet(pic, wall, st.K, as, st.K, as, false);
    } else {
      pic.ToWall(zl);
    }
  } else {
    pic.ToFloor(xl);
    pic.c.LineTo(pic.Right(), pic.Floor());
    if (st.K > 0) pic.ToWall(st.K);
  }
  bool open = false, high = false;
  double zuEnd = 0;
  kept = {};
  JetMarch u = j.March(td);
  while (u.v >= j.allowedVelocity && !open && !high) {
    u.Step();
    if (u.v >= j.allowedVelocity) {
      const Envelope e = u.EdgesAt(j.allowedVelocity);
      const double zu = pic.Z(e.yUpper);
      if (e.xUpper < L && zu < H) kept = {u.x, u.y, u.s};
      if (e.xUpper > L && zu < H - 0.5)
        open = true;
      else if (e.xUpper > L && zu > H - 0.5)
        high = true;
      zuEnd = zu;
    }
    u.Advance();
  }
  if (open) {
    pic.ToWall(zuEnd);
    JetMarch b = MarchBackFrom(j, td, kept);
    while (b.x > xM) {
      b.Back();
      if (b.v >= j.allowedVelocity) {
        const Envelope e = b.EdgesAt(j.allowedVelocity);
        const double zu = pic.Z(e.yLower);
        if (zu < H && e.xLower > xM) {
          pic.To(e.xLower, zu);
        } else {
          pic.ToCeiling(b.x);
        }
      }
      b.BackAdvance();
    }
    pic.ToCeiling(xM);
  } else if (high) {
    if (st.K > 0) pic.c.LineTo(pic.Right(), static_cast<double>(pic.f.top));
    pic.ToCeiling(xM);
  }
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
  const bool tested = Degrees(st.theta) < angleLimit && (!case8 || st.reach);
  pic.StrokeUp();
  bool cut = false, stopped = false;
  float aw = 0, a = 0, as = 0, xu = 0;
  JetMarch m = j.March();
  while (m.v >= j.allowedVelocity && !stopped) {
    m.Step();
    if (m.v >= j.allowedVelocity) {
      const Envelope e = m.EdgesAt(j.allowedVelocity);
      const double zu = pic.Z(e.yUpper);
      xu = e.xUpper;
      aw = 0;
      if (tested && m.x > L - 2.0 && !cut) {
        a = static_cast<float>(zu - st.K);
        const float u = up.U(a);
        if (u >= j.allowedVelocity) {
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
      } else {
        if (aw == 0) {
          pic.ToWall(zu);
          if (!case8 || st.K > 0)
            pic.ToWall(st.K);
          else
            pic.c.LineTo(pic.Right(), pic.Floor());
        }
        stopped = true;
      }
    }
    m.Advance();
  }
  float xf = 0;
  if (case8 && !stopped) {
    pic.ToFloor(xu);
    xf = xu;
  }
  if (aw > 0 && tested) {
    FarWallJet(pic, up, st.K, as, static_cast<double>(H) - st.K, as, true);
    if (!case8 || st.K > 0)
      pic.ToWall(st.K);
    else
      pic.c.LineTo(pic.Right(), pic.Floor());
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
  bool floor = false, cut = false, stopped = false;
  float aw = 0, a = 0, as = 0, xl = 0;
  JetMarch m = j.March();
  while (m.v >= j.allowedVelocity && !stopped) {
    m.Step();
    if (m.v >= j.allowedVelocity) {
      const Envelope e = m.EdgesAt(j.allowedVelocity);
      const double zd = pic.Z(e.yLower);
      aw = 0;
      if (Degrees(st.theta) < 57 && m.x > L - 2.0 && !cut) {
        a = static_cast<float>(st.K - zd);
        if (a > 0) {
          const float u = down.U(a);
          if (u >= j.allowedVelocity) {
            aw = static_cast<float>(kWallC * (14.0 * down.P + a) * down.Eta(u));
            if (u > 1.5 * st.J && e.xLower > L - static_cast<double>(aw)) {
              aw = 0;
              cut = true;
            }
          }
        }
      }
      if (static_cast<double>(L) - aw > e.xLower && zd > 0) {
        pic.To(e.xLower, zd);
        as = a;
        xl = e.xLower;
      } else {
        if (aw == 0) {
          pic.ToWall(zd);
          pic.ToWall(st.K);
        }
        stopped = true;
      }
      if (static_cast<double>(L) - aw > e.xLower && zd < 0) floor = true;
    }
    m.Advance();
  }
  if (floor) {
    pic.ToFloor(xl);
    pic.c.LineTo(pic.Right(), pic.Floor());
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

void Case4(Picture& pic) {
  const GrilleJet& j = pic.j;
  const float L = j.length, H = j.height;
  const SurfaceState st = CeilingMeeting(j);
  const float p = DampingExponent(j, Damping::Fixed, {});
  const Trajectory tf = FixedDamped(j, p, false);
  bool reach = false;
  float xc = 0, zc = 0;
  MarchPoint r;
  {
    JetMarch m = j.March(tf);
    while (m.v > 0.1) {
      m.Step();
      if (m.v >= j.allowedVelocity) {
        const Envelope e = m.EdgesAt(j.allowedVelocity);
        if (e.xLower < L && e.theta >= 0) {
          xc = e.xLower;
          zc = static_cast<float>(pic.Z(e.yLower));
          r = {m.x, m.y, m.s};
        }
        if (m.x > L) reach = true;
      }
      m.Advance();
    }
  }
  const float xM = UpperToCeiling(pic);

  const WallJet wall = WallJet::Ceiling(st.J, st.b, st.theta, 1, j.allowedVelocity);
  pic.StrokeDown();
  float Wt = 0, dc = 0;
  bool stopped = false;
  JetMarch m = j.March(tf);
  while (m.v >= j.allowedVelocity && !stopped) {
    m.Step();
    if (m.v >= j.allowedVelocity) {
      const Envelope e = m.EdgesAt(j.allowedVelocity);
      const double zd = pic.Z(e.yLower);
      Wt = 0;
      if (m.x > L - 1.5) {
        const float u0 = wall.U(wall.Y0);
        if (u0 >= j.allowedVelocity) {
          WallJet gapJet = wall;
          gapJet.P = static_cast<float>(static_cast<double>(H) - zc);
          const double length = 14.0 * gapJet.P + wall.Y0;
          const float Z =
              length != 0
                  ? static_cast<float>((static_cast<double>(H) - zc) / gapJet.Eta(u0) / length)
                  : 0;
          const float G = static_cast<float>(static_cast<double>(L) - r.x + wall.Y0);
          const float d = static_cast<float>(H - zd);
          const float u = gapJet.U(Add(G, d));
          if (u >= j.allowedVelocity)
            Wt = static_cast<float>((14.0 * gapJet.P + G + d) * gapJet.Eta(u) * Z);
        }
      }
      if (e.theta < 0) Wt = static_cast<float>(static_cast<double>(L) - e.xLower);
      if (static_cast<double>(L) - Wt > e.xLower && zd < H && e.theta >= 0) {
        pic.To(e.xLower, zd);
        dc = static_cast<float>(H - zd);
      } else {
        stopped = true;
      }
    }
    m.Advance();
  }

  if (!reach) {
    if (Wt > 0) Case4CeilingLayer(pic, wall, r.x, zc, xc);
  } else if (Wt > 0) {
    const float Z = wall.CeilingCoefficient(static_cast<float>(static_cast<double>(H) - zc));
    const float xEnd = CeilingJetEnd(wall, r.x, j.allowedVelocity);
    if (xEnd < static_cast<double>(L) + 1) {
      Case4CeilingLayer(pic, wall, r.x, zc, xc);
    } else {
      const float G = static_cast<float>(static_cast<double>(L) - r.x + wall.Y0);
      float Wf = 0;
      for (section::DistanceWalk w(wall.Y0, 0.01); w.On() && w.t <= G; w.Next()) {
        const float t = w.t;
        if (wall.U(t) < j.allowedVelocity) continue;
        const float d = wall.Thickness(t, Z);
        const float uWall = wall.U(Add(G, d));
        if (uWall >= j.allowedVelocity)
          Wf = static_cast<float>((14.0 * wall.P + G + d) * wall.Eta(uWall) * Z);
        const double at = static_cast<double>(r.x) - wall.Y0 + t;
        if (static_cast<double>(L) - Wf > at) {
          pic.ToCeilingLayer(at, d);
          dc = d;
        }
      }
      float tLast = 0;
      const double until = static_cast<double>(G) + H + 0.01;
      for (section::DistanceWalk w(Add(G, 0.01), 0.01); w.On() && w.t < until; w.Next()) {
        const float t = w.t;
        if (wall.U(t) >= j.allowedVelocity && t > static_cast<double>(G) + dc) {
          pic.ToWallDepth(static_cast<double>(t) - G, wall.Thickness(t, Z));
          tLast = t;
        }
      }
      for (section::DistanceWalk w(tLast, -0.01); w.On() && w.t > G; w.Next()) {
        const float t = w.t;
        const float u = wall.U(t);
        if (u >= j.allowedVelocity)
          pic.ToWallDepth(static_cast<double>(t) - G, wall.InnerBoundary(t, u, Z, kSeventh));
      }
      pic.c.LineTo(pic.Right(), static_cast<double>(pic.f.top));
    }
  } else {
    pic.c.LineTo(pic.Right(), static_cast<double>(pic.f.top));
  }
  pic.ToCeiling(xM);
}

void Case5(Picture& pic) { DyingJet(pic, false); }

// Case 6: the attachment arcs of radius 3 m to the ceiling, then the attached jet.
void Case6(Picture& pic, const SeparationTextPlaces& places) {
  const GrilleJet& j = pic.j;
  const float L = j.length, H = j.height, va = j.allowedVelocity;
  const double m = section::kSpread;
  // The jet bends to the ceiling at once and slows more slowly: the grille's law with 1.35.
  const section::DecayLaw law = section::GrilleDecay(j.outlet, j.q.veff, 1.35);
  const float x0 = law.startDistance;
  const float delta = static_cast<float>(static_cast<double>(H) - j.Hm);
  // A gap of more than 12 m would put the arcs' meeting point out of reach: the cosine is
  // held to [−1, 1].
  const double cosMax = std::clamp((3 - delta / 2.0) / 3, -1.0, 1.0);
  const float phiMax = static_cast<float>(std::acos(cosMax));
  const float c6 = static_cast<float>(2 * 3 * std::sin(static_cast<double>(phiMax)));
  auto velocity = [&](double s) { return s > 0 ? law.VelocityAt(s) : 0.0f; };
  auto halfWidth = [&](double s, float v) { return law.HalfWidth(s, v, va); };

  bool reach = false;
  float v = j.q.veff;
  for (float x = x0; v >= va; x = Add(x, 0.01)) {
    v = velocity(x);
    if (v >= va && x > L) reach = true;
    if (x > 100000) break;
  }

  float xM = 0;
  auto arc = [&](bool upper) {
    float x = x0;
    for (float phi = x / 3; phi <= phiMax; x = Add(x, 0.01), phi = static_cast<float>(x / 3.0)) {
      const float xh = static_cast<float>(3 * std::sin(static_cast<double>(phi)));
      const double z = static_cast<double>(j.Hm) + 3 - 3 * std::cos(static_cast<double>(phi));
      v = velocity(xh);
      if (v >= va) {
        const float r = halfWidth(xh, v);
        if (upper && z + r < H) {
          pic.To(xh, z + r);
          xM = x;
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
    v = velocity(s);
    if (v >= va) {
      const float r = halfWidth(s, v);
      pic.To(static_cast<double>(c6) - xh, H - 3 + 3 * std::cos(static_cast<double>(phi)) - r);
    }
  }

  if (!reach) {
    float xc = 0;
    for (section::DistanceWalk w(c6, 0.01); w.On() && v >= va; w.Next()) {
      const float at = w.t;
      v = velocity(at);
      if (v >= va) {
        pic.ToCeilingLayer(at, halfWidth(at, v));
        xc = at;
      }
    }
    pic.ToCeiling(xc);
    pic.ToCeiling(xM);
  } else {
    const float J = law.VelocityAt(L);
    const float Pb =
        static_cast<float>(std::sqrt(static_cast<double>(j.outlet.width) / j.outlet.height) *
                           j.outlet.height * 3 * 0.25 / (m * L));
    const double lnJ = std::log(10.0 * J);
    const float b = static_cast<float>(m * 0.5 * L * std::sqrt(lnJ > 0 ? 0.5 * lnJ : 0));
    const float K = H;
    const WallJet wall(J, b, 0, static_cast<float>(std::cos(section::kPi / 2.0)),
                       WallBranch::Onward, 1, va);
    const section::CeilingBuoyancy buoyancy{J, j.q.Ar, Pb, m,
                                            std::sqrt(static_cast<double>(j.outlet.area))};
    // The layer's velocity held as a 32-bit value before the buoyancy term is added.
    auto ub = [&](float t) -> float {
      const float u = wall.U(t);
      double term = 0;
      if (u == 0 || !buoyancy.Term(t, term)) return 0;
      return static_cast<float>(u + term);
    };
    float aw = 0, a = 0, as = 0;
    bool stopped = false;
    for (section::DistanceWalk w(c6, 0.01); w.On() && v >= va && !stopped; w.Next()) {
      const float at = w.t;
      v = velocity(at);
      if (v < va) continue;
      const float r = halfWidth(at, v);
      aw = 0;
      if (at > L - 2.0) {
        a = r;
        if (a > 0.17) {
          const float u = ub(a);
          if (u >= va && u < 1.5 * J)
            aw = static_cast<float>(kWallC * (14.0 * wall.P + a) * wall.Eta(u));
        }
      }
      if (static_cast<double>(L) - aw > at) {
        pic.ToCeilingLayer(at, r);
        if (a > 0.1) as = a;
      } else {
        stopped = true;
      }
    }
    if (aw == 0) {
      pic.c.LineTo(pic.Right(), pic.f.top + static_cast<double>(as) * pic.f.h / H);
    } else {
      float tLast = 0;
      for (section::DistanceWalk w(as, 0.01); w.On() && w.t <= K; w.Next()) {
        const float t = w.t;
        const float u = ub(t);
        if (u >= va) {
          pic.ToWallHeight(static_cast<double>(K) - t, kWallC * (14.0 * wall.P + t) * wall.Eta(u));
          tLast = t;
        }
      }
      for (section::DistanceWalk w(tLast, -0.01); w.On() && w.t > as; w.Next()) {
        const float t = w.t;
        const float u = ub(t);
        if (u >= va) {
          pic.ToWallHeight(static_cast<double>(K) - t,
                           wall.InnerBoundary(t, u, static_cast<float>(kWallC), kSeventh));
        }
      }
    }
    pic.c.LineTo(pic.Right(), static_cast<double>(pic.f.top));
    pic.ToCeiling(xM);
  }
  SeparationLabel(pic, places.x6, places.y6);
}

void Case8(Picture& pic) {
  const GrilleJet& j = pic.j;
  SurfaceState st;
  {
    JetMarch m = j.March();
    while (m.v > 0.1) {
      m.Step();
      if (m.v >= 0.1) {
        if (m.x > j.length) {
          st.reach = true;
        } else {
          const Envelope e = m.EdgesAt(0.1);
          st.J = m.v;
          st.b = e.r / 2;
          st.K = static_cast<float>(pic.Z(m.y));
          st.theta = e.theta;
        }
      }
      m.Advance();
    }
  }
  const float xf = UpperToFarWall(pic, st, true);

  pic.StrokeDown();
  float xd = 0;
  JetMarch m = j.March();
  while (m.v >= j.allowedVelocity) {
    m.Step();
    if (m.v >= j.allowedVelocity) {
      const Envelope e = m.EdgesAt(j.allowedVelocity);
      xd = e.xLower;
      const double zd = pic.Z(e.yLower);
      if (!(zd > 0)) break;
      pic.To(e.xLower, zd);
    }
    m.Advance();
  }
  pic.ToFloor(xd);
  if (st.reach) {
    pic.c.LineTo(pic.Right(), pic.Floor());
    if (st.K > 0) pic.ToWall(st.K);
  } else {
    pic.ToFloor(xf);
  }
}

void Case9(Picture& pic) {
  const GrilleJet& j = pic.j;
  float xi = 0;
  {
    JetMarch m = j.March();
    while (m.v > 0.1) {
      m.Step();
      if (m.v >= 0.1 && pic.Z(m.y) > 0) xi = m.x;
      m.Advance();
    }
  }
  for (bool upper : {true, false}) {
    if (upper)
      pic.StrokeUp();
    else
      pic.StrokeDown();
    JetMarch m = j.March();
    while (m.v >= j.allowedVelocity) {
      m.Step();
      if (m.v >= j.allowedVelocity) {
        const Envelope e = m.EdgesAt(j.allowedVelocity);
        const float ex = upper ? e.xUpper : e.xLower;
        const double ez = pic.Z(upper ? e.yUpper : e.yLower);
        if ((!upper || ex < j.length) && ez > 0) {
          pic.To(ex, ez);
        } else {
          pic.ToFloor(ex);
          pic.ToFloor(xi);
          break;
        }
      }
      m.Advance();
    }
  }
}

}  // namespace

void DrawCoolingJetCases(section::SectionTarget& target, const section::SectionFrame& frame,
                         const GrilleJet& jet, const GrilleJetCases& cases,
                         const SeparationTextPlaces& places) {
  platform::Canvas& canvas = target.canvas;
  Picture pic(canvas, frame, jet);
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
