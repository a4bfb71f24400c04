#include "design/grille/opposite_heating_jets.h"

#include <algorithm>
#include <cmath>

#include "design/grille/heating_jet.h"
#include "design/grille/jet_outline_picture.h"
#include "design/grille/grille_jet_pictures.h"
#include "design/section/march_pass.h"
#include "design/section/meeting_flow.h"
#include "design/grille/opposite_cooling_jets.h"

namespace mur5::grille {

using section::FallVelocity;
using section::JetMarch;
using section::Trajectory;

namespace {

struct Reach {
  bool floor = false, ceiling = false;
};

// The plain pass while v ≥ 0.1 (its first point below 0.1 m/s still examined): does the axis go
// below the floor or up to the ceiling before the middle?
Reach ReachBeforeMiddle(const GrilleJet& jet) {
  Reach r;
  const float half = jet.length / 2;
  section::ForEachPoint(jet.March(), section::AtLeast(0.1), [&](const JetMarch& m) {
    if (m.X() < half) {
      if (jet.Hm + m.Y() < 0) r.floor = true;
      if (jet.Hm + m.Y() >= jet.height) r.ceiling = true;
    }
  });
  return r;
}

// The axis velocity where the axis enters the occupied zone: the last point at or above it
// before the first below it.
float EntryVelocity(const GrilleJet& jet) {
  float v = 0;
  section::ForEachPoint(jet.March(), section::Above(0.1), [&](const JetMarch& m) {
    if (jet.Hm + m.Y() < jet.occupiedHeight) return false;
    v = m.Velocity();
    return true;
  });
  return v;
}

// The jets where they meet: the axis velocity and height of the last point before the middle.
struct Meeting {
  float vM = 0, hM = 0;
};
Meeting MeetingOf(const GrilleJet& jet) {
  Meeting mt;
  section::ForEachPoint(jet.March(), section::Above(0.1), [&](const JetMarch& m) {
    if (m.X() < jet.length / 2) mt = {m.Velocity(), jet.Hm + m.Y()};
  });
  return mt;
}

// The floor case of one jet: the lower edge down to the floor and along it to the middle, the
// upper edge dotted once the axis comes back from its lowest point, ending 0.7 m above it.
void FloorJet(section::SectionTarget& target, const section::SectionFrame& f, const GrilleJet& j,
              bool mirrored) {
  const double half = j.length / 2.0;
  Picture pic(target, f, target.pens.warm, j, mirrored);
  EdgeToFloor(pic, false, half, &half);
  DottedUpperEdge(pic, half);
}

}  // namespace

void DrawOppositeHeatingJetCases(section::SectionTarget& target, const section::SectionFrame& frame,
                                 const GrilleJet& jet, const GrilleJetCases& cases) {
  platform::Canvas& canvas = target.canvas;
  canvas.brush.color = platform::colors::Silver;
  if (cases.Grille_JetCase1 == 1) {
    FloorJet(target, frame, jet, false);
    FloorJet(target, frame, jet, true);
  } else if (cases.Grille_JetCase3 == 1) {
    DrawMeetingJets(target, frame, target.pens.warm, jet);
  }
  canvas.pen.clip.reset();
}

void ClassifyOppositeHeatingJets(const GrilleJet& jet, GrilleJetCases& c) {
  const Reach r = ReachBeforeMiddle(jet);
  c.Grille_JetCase1 = r.floor;
  c.Grille_JetCase3 = !r.floor && !r.ceiling;
  c.Grille_JetCase4 = r.ceiling;
}

int Calculate_Heating_OppJets_vel(const ProjectState& s, float& vH1, float& vH2) {
  vH1 = vH2 = 0;
  if (JetInputCheck(s)) return kJetVelocitiesRefused;
  const GrilleJet jet = MakeGrilleJet(s);
  const Reach r = ReachBeforeMiddle(jet);
  if (r.floor) {
    LandingVelocities(jet, 0, vH1, vH2);
  } else if (!r.ceiling) {
    const Dip d = MarchToDip(jet, Trajectory{1, jet.q.Ar}, false);
    const Meeting mt = MeetingOf(jet);
    const float half = jet.length / 2;
    const float zT = jet.Hm + d.y;
    float a = 0, b = 0, c = 0;
    if (d.x < half && zT > jet.occupiedHeight) a = ProfileBelow(jet, d, jet.occupiedHeight);
    if (zT < jet.occupiedHeight) b = EntryVelocity(jet);
    if (mt.hM > jet.occupiedHeight) c = FallVelocity(mt.vM, mt.hM - jet.occupiedHeight);
    vH1 = std::max({a, b, c});
    const float floorProfile = d.x < half ? ProfileBelow(jet, d, 0) : 0.0f;
    const float fall = mt.hM > 0 ? FallVelocity(mt.vM, mt.hM) : 0.0f;
    vH2 = std::max(floorProfile, fall);
  }
  return r.ceiling ? kJetVelocitiesCeiling : kJetVelocitiesFound;
}

}  // namespace mur5::grille
