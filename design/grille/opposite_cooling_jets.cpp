#include "design/grille/opposite_cooling_jets.h"

#include <cmath>

#include "design/section/meeting_flow.h"

namespace mur5::grille {
namespace {

using section::Envelope;
using section::JetMarch;

float Add(float a, double b) { return static_cast<float>(a + b); }

struct ReachFlags {
  bool reach = false, ceiling = false;
};

// The pass while v ≥ 0.1: does the jet get past the middle above the floor, and does its axis
// rise to the ceiling before the middle?
ReachFlags ReachPass(const GrilleJet& jet) {
  ReachFlags f;
  const double half = jet.length / 2.0;
  JetMarch m = jet.March();
  while (m.v >= 0.1) {
    m.Step();
    const double z = static_cast<double>(jet.Hm) + m.y;
    if (m.x > half && z >= 0) f.reach = true;
    if (m.x < half && z >= jet.height) f.ceiling = true;
    m.Advance();
  }
  return f;
}

using section::FallHalfWidth;
using section::FallVelocity;
using Meeting = section::MeetingValues;

// Where the pair meets: the last point with v ≥ 0.1 at or before the middle.
Meeting MeetingPoint(const GrilleJet& jet) {
  return section::MeetJets(jet.March(), jet.length / 2.0, jet.Hm);
}

// One jet of the pair, on its own wall: the left jet as the frame maps it, the right one
// mirrored about the middle.
class Side {
 public:
  Side(platform::Canvas& c, const section::SectionFrame& f, const GrilleJet& j, bool mirrored)
      : m_c(c), m_f(f), m_j(j), m_mirrored(mirrored) {}

  double PX(double x) const { return m_mirrored ? m_f.XMirror(x) : m_f.X(x); }
  void To(double x, double z) { m_c.LineTo(PX(x), m_f.Y(z)); }
  void StrokeFrom(double z) {
    m_c.MoveTo(PX(0), m_f.Y(m_j.Hm));
    m_c.LineTo(PX(0), m_f.Y(z));
  }
  double UpperLip() const { return static_cast<double>(m_j.Hm) + m_j.outlet.height / 2.0; }
  double LowerLip() const { return static_cast<double>(m_j.Hm) - m_j.outlet.height / 2.0; }

 private:
  platform::Canvas& m_c;
  const section::SectionFrame& m_f;
  const GrilleJet& m_j;
  bool m_mirrored;
};

void MeetingJet(Side& side, const GrilleJet& j, const Meeting& mt) {
  const double half = j.length / 2.0;
  const double H = j.height;
  side.StrokeFrom(side.UpperLip());
  // An edge pass that draws no point closes at the lip it started from.
  double lastUpper = side.UpperLip();
  {
    JetMarch m = j.March();
    bool stopped = false;
    while (m.v >= j.allowedVelocity && !stopped) {
      m.Step();
      if (m.v >= j.allowedVelocity) {
        const Envelope e = m.EdgesAt(j.allowedVelocity);
        const double zu = static_cast<double>(j.Hm) + e.yUpper;
        if (e.xUpper < half && zu < H) {
          side.To(e.xUpper, zu);
          lastUpper = zu;
        } else {
          stopped = true;
        }
      }
      m.Advance();
    }
  }
  side.To(half, lastUpper);

  side.StrokeFrom(side.LowerLip());
  double lastLower = side.LowerLip();
  {
    JetMarch m = j.March();
    bool stopped = false;
    while (m.v >= j.allowedVelocity && !stopped) {
      m.Step();
      if (m.v >= j.allowedVelocity) {
        const Envelope e = m.EdgesAt(j.allowedVelocity);
        const double zd = static_cast<double>(j.Hm) + e.yLower;
        const float K = static_cast<float>(mt.hM - zd);
        const float bF =
            FallHalfWidth(FallVelocity(mt.vM, K), mt.sM, K, j.allowedVelocity, section::kSpread);
        if (e.xLower < half - bF && zd > 0) {
          side.To(e.xLower, zd);
          lastLower = zd;
        } else {
          stopped = true;
        }
      }
      m.Advance();
    }
  }
  float K = static_cast<float>(mt.hM - lastLower);
  float remembered = 0;
  float u = mt.vM;
  for (int i = 0; i < 100000 && u >= j.allowedVelocity && static_cast<double>(mt.hM) - K > 0; ++i) {
    u = FallVelocity(mt.vM, K);
    if (u >= j.allowedVelocity) {
      side.To(half - FallHalfWidth(u, mt.sM, K, j.allowedVelocity, section::kSpread),
              static_cast<double>(mt.hM) - K);
      remembered = K;
    }
    K = Add(K, 0.01);
  }
  side.To(half, remembered > 0 ? static_cast<double>(mt.hM) - remembered : lastLower);
}

struct Tip {
  float x = 0, y = 0, s = 0;
};

void ShortJet(Side& side, const GrilleJet& j, const Tip& tip, bool mirrored) {
  const double half = j.length / 2.0;
  side.StrokeFrom(side.UpperLip());
  JetMarch m = j.March();
  while (m.v >= j.allowedVelocity) {
    m.Step();
    if (m.v >= j.allowedVelocity) {
      const Envelope e = m.EdgesAt(j.allowedVelocity);
      const double zu = static_cast<double>(j.Hm) + e.yUpper;
      if (!mirrored || (e.xUpper < half && zu > 0)) side.To(e.xUpper, zu);
    }
    m.Advance();
  }
  side.To(tip.x, static_cast<double>(j.Hm) + tip.y);
  JetMarch b = j.March();
  b.x = tip.x;
  b.y = tip.y;
  b.s = tip.s;
  b.StartBack();
  while (b.x >= b.x0) {
    b.Back();
    if (b.v >= j.allowedVelocity) {
      const Envelope e = b.EdgesAt(j.allowedVelocity);
      side.To(e.xUpper, static_cast<double>(j.Hm) + e.yUpper);
    }
    b.BackAdvance();
  }
  side.To(0, side.LowerLip());
  side.To(0, j.Hm);
}

void FloorJet(Side& side, const GrilleJet& j) {
  const double half = j.length / 2.0;
  float axisX = 0, edgeX = 0;
  side.StrokeFrom(side.UpperLip());
  {
    JetMarch m = j.March();
    while (m.v >= j.allowedVelocity) {
      m.Step();
      if (m.v >= j.allowedVelocity) {
        const Envelope e = m.EdgesAt(j.allowedVelocity);
        const double zu = static_cast<double>(j.Hm) + e.yUpper;
        if (e.xUpper < half && zu > 0) {
          side.To(e.xUpper, zu);
          axisX = m.x;
          edgeX = e.xUpper;
        }
      }
      m.Advance();
    }
  }
  side.To(edgeX, 0);
  side.To(axisX, 0);
  side.StrokeFrom(side.LowerLip());
  float lowerX = 0;
  {
    JetMarch m = j.March();
    while (m.v >= j.allowedVelocity) {
      m.Step();
      if (m.v >= j.allowedVelocity) {
        const Envelope e = m.EdgesAt(j.allowedVelocity);
        const double zd = static_cast<double>(j.Hm) + e.yLower;
        if (e.xLower < half && zd > 0) {
          side.To(e.xLower, zd);
          lowerX = e.xLower;
        }
      }
      m.Advance();
    }
  }
  side.To(lowerX, 0);
  side.To(axisX, 0);
}

}  // namespace

void ClassifyOppositeCoolingJets(const GrilleJet& jet, GrilleJetCases& c) {
  c.Grille_JetCase3 = c.Grille_JetCase4 = c.Grille_JetCase5 = c.Grille_JetCase9 = 0;
  c.Grille_JetCase1 = c.Grille_JetCase6 = 0;
  const ReachFlags f = ReachPass(jet);
  bool shortJets = true;
  const double half = jet.length / 2.0;
  JetMarch m = jet.March();
  while (m.v >= jet.allowedVelocity) {
    m.Step();
    if (m.x > half || static_cast<double>(jet.Hm) + m.y < 0) shortJets = false;
    m.Advance();
  }
  if (shortJets) {
    c.Grille_JetCase5 = 1;
  } else if (f.reach && !f.ceiling) {
    c.Grille_JetCase3 = 1;
  } else if (f.reach) {
    c.Grille_JetCase4 = 1;
  } else {
    c.Grille_JetCase9 = 1;
  }
}

void DrawMeetingJets(platform::Canvas& canvas, const section::SectionFrame& frame,
                     const GrilleJet& jet) {
  Side left(canvas, frame, jet, false), right(canvas, frame, jet, true);
  const Meeting mt = MeetingPoint(jet);
  MeetingJet(left, jet, mt);
  MeetingJet(right, jet, mt);
}

bool DrawOppositeCoolingJetCases(section::SectionTarget& target, const section::SectionFrame& frame,
                                 const GrilleJet& jet, const GrilleJetCases& cases) {
  platform::Canvas& canvas = target.canvas;
  Side left(canvas, frame, jet, false), right(canvas, frame, jet, true);
  if (cases.Grille_JetCase3 == 1) {
    canvas.pen = target.pens.cold;
    DrawMeetingJets(canvas, frame, jet);
  }
  if (cases.Grille_JetCase5 == 1) {
    canvas.pen = target.pens.cold;
    Tip tip;
    JetMarch m = jet.March();
    while (m.v >= jet.allowedVelocity) {
      m.Step();
      if (m.v >= jet.allowedVelocity) tip = {m.x, m.y, m.s};
      m.Advance();
    }
    ShortJet(left, jet, tip, false);
    ShortJet(right, jet, tip, true);
  }
  if (cases.Grille_JetCase9 == 1) {
    canvas.pen = target.pens.cold;
    FloorJet(left, jet);
    FloorJet(right, jet);
  }
  canvas.pen.clip.reset();
  return cases.Grille_JetCase4 == 1;
}

int Calculate_Cooling_OppJets_vel(const ProjectState& s, float& vH1, float& vH2) {
  vH1 = vH2 = 0;
  if (JetInputCheck(s)) return kJetVelocitiesRefused;
  const GrilleJet jet = MakeGrilleJet(s);
  const ReachFlags f = ReachPass(jet);
  if (f.reach && f.ceiling) return kJetVelocitiesCeiling;
  if (f.reach) {
    const Meeting mt = MeetingPoint(jet);
    if (mt.hM > jet.occupiedHeight) {
      vH1 =
          FallVelocity(mt.vM, static_cast<float>(static_cast<double>(mt.hM) - jet.occupiedHeight));
    } else {
      JetMarch m = jet.March();
      while (m.v >= 0.1) {
        m.Step();
        if (static_cast<double>(jet.Hm) + m.y >= jet.occupiedHeight) vH1 = m.v;
        m.Advance();
      }
    }
    if (mt.hM > 0) vH2 = FallVelocity(mt.vM, mt.hM);
    return kJetVelocitiesFound;
  }
  JetMarch m = jet.March();
  while (m.v > 0.1) {
    m.Step();
    const double z = static_cast<double>(jet.Hm) + m.y;
    if (z > jet.occupiedHeight) vH1 = m.v;
    if (z > 0) vH2 = m.v;
    m.Advance();
  }
  return kJetVelocitiesFound;
}

}  // namespace mur5::grille
