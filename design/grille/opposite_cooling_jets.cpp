/*
 * Sorts a pair of mirrored cold jets into one of four cases, draws the case, and computes the
 * velocities at the occupied zone and at the floor. The points come from marching one trajectory,
 * jet.March(), each pass with its own velocity limit. ClassifyOppositeCoolingJets has to set the
 * flags before DrawOppositeCoolingJetCases reads them, while Calculate_Cooling_OppJets_vel ignores
 * the flags and marches a jet built from the project state. What both halves of a picture share
 * (meeting point, tip or floor outline) is found once and passed to two Side objects, one of them
 * mirrored.
 */
#include "design/grille/opposite_cooling_jets.h"

#include <cmath>
#include <utility>
#include <vector>

#include "design/section/march_pass.h"
#include "design/section/meeting_flow.h"
#include "design/section/outline_pen.h"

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
  section::ForEachPoint(jet.March(), section::AtLeast(0.1), [&](const JetMarch& m) {
    const double z = static_cast<double>(jet.Hm) + m.Y();
    // Both tests are strict about the middle: with a length of 6 m, a point at exactly x = 3 sets
    // neither flag. The callback returns nothing, so the pass goes on after a hit and can still
    // set the other flag.
    if (m.X() > half && z >= 0) f.reach = true;
    if (m.X() < half && z >= jet.height) f.ceiling = true;
  });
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
  Side(section::SectionTarget& target, const section::SectionFrame& f, const platform::Pen& pen,
       const GrilleJet& j, bool mirrored)
      : m_pen(target, f, pen, mirrored ? section::Mirror::Rounded : section::Mirror::None),
        m_j(j) {}

  void To(double x, double z) { m_pen.LineTo(x, z); }
  // Starts an edge at the wall on the axis height Hm and runs up or down the wall to z. With Hm =
  // 2.5 and an outlet 0.2 high, the lips lie at 2.6 and 2.4.
  void StrokeFrom(double z) {
    m_pen.MoveTo(0, m_j.Hm);
    m_pen.LineTo(0, z);
  }
  double UpperLip() const { return static_cast<double>(m_j.Hm) + m_j.outlet.height / 2.0; }
  double LowerLip() const { return static_cast<double>(m_j.Hm) - m_j.outlet.height / 2.0; }

 private:
  section::OutlinePen m_pen;
  // Held by reference: the jet must outlive the Side.
  const GrilleJet& m_j;
};

void MeetingJet(Side& side, const GrilleJet& j, const Meeting& mt) {
  const double half = j.length / 2.0;
  const double H = j.height;
  side.StrokeFrom(side.UpperLip());
  // An edge pass that draws no point closes at the lip it started from.
  double lastUpper = side.UpperLip();
  const double va = j.allowedVelocity;
  section::ForEachEnvelope(j.March(), va, section::AtLeast(va),
                           [&](const JetMarch&, const Envelope& e) {
                             const double zu = static_cast<double>(j.Hm) + e.yUpper;
                             // Returning false ends the pass, so the edge stops for good at its
                             // first point at or past the middle or at the ceiling. The last
                             // height kept is then carried level to the middle.
                             if (!(e.xUpper < half && zu < H)) return false;
                             side.To(e.xUpper, zu);
                             lastUpper = zu;
                             return true;
                           });
  side.To(half, lastUpper);

  side.StrokeFrom(side.LowerLip());
  double lastLower = side.LowerLip();
  section::ForEachEnvelope(
      j.March(), va, section::AtLeast(va), [&](const JetMarch&, const Envelope& e) {
        const double zd = static_cast<double>(j.Hm) + e.yLower;
        // K is how far this edge point lies below the meeting height, and bF the half-width of the
        // falling air at that depth. The lower edge ends where it would enter that column, which
        // spans half ± bF, or at the floor.
        const float K = static_cast<float>(mt.hM - zd);
        const float bF =
            FallHalfWidth(FallVelocity(mt.vM, K), mt.sM, K, j.allowedVelocity, section::kSpread);
        if (!(e.xLower < half - bF && zd > 0)) return false;
        side.To(e.xLower, zd);
        lastLower = zd;
        return true;
      });
  // The column's side continues from the depth where the lower edge stopped: with hM = 2 and
  // lastLower = 1.5 it starts at K = 0.5 and goes down in steps of 0.01.
  float K = static_cast<float>(mt.hM - lastLower);
  float remembered = 0;
  float u = mt.vM;
  // Since u starts as vM, nothing is drawn here when the jets meet below the allowed velocity.
  // After that u is the value of the previous depth, so the first depth that falls below the limit
  // is computed but not drawn. The walk also ends at the floor, and the step count bounds it in
  // any case.
  for (int i = 0; i < 100000 && u >= j.allowedVelocity && static_cast<double>(mt.hM) - K > 0; ++i) {
    u = FallVelocity(mt.vM, K);
    if (u >= j.allowedVelocity) {
      side.To(half - FallHalfWidth(u, mt.sM, K, j.allowedVelocity, section::kSpread),
              static_cast<double>(mt.hM) - K);
      remembered = K;
    }
    K = Add(K, 0.01);
  }
  // Closes the column at the middle, at the deepest point drawn. When remembered is still 0 the
  // edge closes level from the lower edge's last height instead.
  side.To(half, remembered > 0 ? static_cast<double>(mt.hM) - remembered : lastLower);
}

// The last point of the plain march with v ≥ va: the tip of a short jet.
JetMarch::Point ShortJetTip(const GrilleJet& j) {
  JetMarch::Point tip;
  section::ForEachEnvelope(j.March(), j.allowedVelocity, section::AtLeast(j.allowedVelocity),
                           [&](const JetMarch& m, const Envelope&) { tip = m.Snapshot(); });
  return tip;
}

// One closed outline: wall to upper lip, upper edge out to the tip, back from the tip to the start
// distance, then lower lip and Hm on the wall, where the stroke began.
void ShortJet(Side& side, const GrilleJet& j, const JetMarch::Point& tip, bool mirrored) {
  const double half = j.length / 2.0;
  const double va = j.allowedVelocity;
  side.StrokeFrom(side.UpperLip());
  section::ForEachEnvelope(j.March(), va, section::AtLeast(va),
                           [&](const JetMarch&, const Envelope& e) {
                             const double zu = static_cast<double>(j.Hm) + e.yUpper;
                             // Only the mirrored side is limited to its half and to heights above
                             // the floor. A point that fails is skipped without ending the pass,
                             // so later points may still be drawn.
                             if (!mirrored || (e.xUpper < half && zu > 0)) side.To(e.xUpper, zu);
                           });
  side.To(tip.x, static_cast<double>(j.Hm) + tip.y);
  section::ForEachEnvelopeBack(
      j.March(), tip, va, [](const JetMarch& b) { return b.X() >= b.StartDistance(); },
      [&](const JetMarch&, const Envelope& e) {
        side.To(e.xUpper, static_cast<double>(j.Hm) + e.yUpper);
      });
  side.To(0, side.LowerLip());
  side.To(0, j.Hm);
}

// The outline of a jet that falls to the floor before the middle. Both edges come from one pass
// (the upper and lower edge passes visit the same points), and both sides of the pair draw the
// same outline, one of them mirrored: in a long room the march runs far, and walking it once
// rather than four times keeps the picture within a frame.
struct FloorOutline {
  std::vector<std::pair<double, double>> upper, lower;
  // Where the edges come down to the floor: axisX and edgeX belong to the last upper point kept,
  // lowerX to the last lower one. They stay 0, at the wall, when no point was kept.
  float axisX = 0, edgeX = 0, lowerX = 0;
};

FloorOutline FloorOutlineOf(const GrilleJet& j) {
  FloorOutline o;
  const double half = j.length / 2.0;
  const double va = j.allowedVelocity;
  section::ForEachEnvelope(j.March(), va, section::AtLeast(va),
                           [&](const JetMarch& m, const Envelope& e) {
                             const double zu = static_cast<double>(j.Hm) + e.yUpper;
                             // The two edges are tested separately, so one may stop gaining points
                             // while the other goes on. axisX is taken only with an upper point,
                             // which ties it to the end of the upper edge.
                             if (e.xUpper < half && zu > 0) {
                               o.upper.emplace_back(e.xUpper, zu);
                               o.axisX = m.X();
                               o.edgeX = e.xUpper;
                             }
                             const double zd = static_cast<double>(j.Hm) + e.yLower;
                             if (e.xLower < half && zd > 0) {
                               o.lower.emplace_back(e.xLower, zd);
                               o.lowerX = e.xLower;
                             }
                           });
  return o;
}

// Each edge drops vertically from its last point to the floor and then runs along it to axisX, so
// the two strokes meet there.
void FloorJet(Side& side, const FloorOutline& o) {
  side.StrokeFrom(side.UpperLip());
  for (const auto& [x, z] : o.upper) side.To(x, z);
  side.To(o.edgeX, 0);
  side.To(o.axisX, 0);
  side.StrokeFrom(side.LowerLip());
  for (const auto& [x, z] : o.lower) side.To(x, z);
  side.To(o.lowerX, 0);
  side.To(o.axisX, 0);
}

}  // namespace

void ClassifyOppositeCoolingJets(const GrilleJet& jet, GrilleJetCases& c) {
  c.Grille_JetCase3 = c.Grille_JetCase4 = c.Grille_JetCase5 = c.Grille_JetCase9 = 0;
  c.Grille_JetCase1 = c.Grille_JetCase6 = 0;
  const ReachFlags f = ReachPass(jet);
  // Holds until a point of the pass lies past the middle or below the floor; the limit here is the
  // allowed velocity, not the 0.1 of ReachPass.
  bool shortJets = true;
  const double half = jet.length / 2.0;
  section::ForEachPoint(jet.March(), section::AtLeast(jet.allowedVelocity), [&](const JetMarch& m) {
    if (m.X() > half || static_cast<double>(jet.Hm) + m.Y() < 0) shortJets = false;
  });
  // The order matters: short jets win whatever ReachPass found. A jet that touches the ceiling but
  // never gets past the middle above the floor is not case 4; it ends in case 9.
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

void DrawMeetingJets(section::SectionTarget& target, const section::SectionFrame& frame,
                     const platform::Pen& pen, const GrilleJet& jet) {
  Side left(target, frame, pen, jet, false), right(target, frame, pen, jet, true);
  const Meeting mt = MeetingPoint(jet);
  MeetingJet(left, jet, mt);
  MeetingJet(right, jet, mt);
}

bool DrawOppositeCoolingJetCases(section::SectionTarget& target, const section::SectionFrame& frame,
                                 const GrilleJet& jet, const GrilleJetCases& cases) {
  if (cases.Grille_JetCase3 == 1) DrawMeetingJets(target, frame, target.pens.cold, jet);
  if (cases.Grille_JetCase5 == 1) {
    Side left(target, frame, target.pens.cold, jet, false);
    Side right(target, frame, target.pens.cold, jet, true);
    const JetMarch::Point tip = ShortJetTip(jet);
    ShortJet(left, jet, tip, false);
    ShortJet(right, jet, tip, true);
  }
  if (cases.Grille_JetCase9 == 1) {
    Side left(target, frame, target.pens.cold, jet, false);
    Side right(target, frame, target.pens.cold, jet, true);
    const FloorOutline outline = FloorOutlineOf(jet);
    FloorJet(left, outline);
    FloorJet(right, outline);
  }
  // Runs whichever flags are set, so the ceiling case, which draws nothing, drops the clip too.
  target.canvas.pen.clip.reset();
  return cases.Grille_JetCase4 == 1;
}

int Calculate_Cooling_OppJets_vel(const ProjectState& s, float& vH1, float& vH2) {
  // Zeroed before any return, so a refused design and the ceiling case both hand back 0 for each
  // velocity.
  vH1 = vH2 = 0;
  if (JetInputCheck(s)) return kJetVelocitiesRefused;
  const GrilleJet jet = MakeGrilleJet(s);
  const ReachFlags f = ReachPass(jet);
  if (f.reach && f.ceiling) return kJetVelocitiesCeiling;
  if (f.reach) {
    const Meeting mt = MeetingPoint(jet);
    // The fall is measured from the meeting height: with hM = 2.3 and an occupied height of 1.8,
    // vH1 is taken at K = 0.5 and vH2 at K = 2.3.
    if (mt.hM > jet.occupiedHeight) {
      vH1 =
          FallVelocity(mt.vM, static_cast<float>(static_cast<double>(mt.hM) - jet.occupiedHeight));
    } else {
      section::ForEachPoint(jet.March(), section::AtLeast(0.1), [&](const JetMarch& m) {
        // The jets meet inside the occupied zone, so vH1 is the axis velocity instead. Each match
        // overwrites the last, leaving the final point at or above the zone's edge, or 0 if there
        // is none.
        if (static_cast<double>(jet.Hm) + m.Y() >= jet.occupiedHeight) vH1 = m.Velocity();
      });
    }
    if (mt.hM > 0) vH2 = FallVelocity(mt.vM, mt.hM);
    return kJetVelocitiesFound;
  }
  // The jets do not get past the middle above the floor, so both values are axis velocities: the
  // last point above the occupied zone and the last above the floor. A jet that stays below the
  // zone's edge leaves vH1 at 0.
  section::ForEachPoint(jet.March(), section::Above(0.1), [&](const JetMarch& m) {
    const double z = static_cast<double>(jet.Hm) + m.Y();
    if (z > jet.occupiedHeight) vH1 = m.Velocity();
    if (z > 0) vH2 = m.Velocity();
  });
  return kJetVelocitiesFound;
}

}  // namespace mur5::grille
