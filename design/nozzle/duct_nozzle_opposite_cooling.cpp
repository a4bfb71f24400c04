#include "design/nozzle/duct_nozzle_opposite_cooling.h"

#include <cmath>
#include <optional>

namespace mur5::duct_nozzle {
namespace {

using section::Envelope;
using section::FallHalfWidth;
using section::FallVelocity;
using section::JetMarch;

double Add(float a, float b) { return static_cast<double>(a) + b; }

// The merged flow's velocity at `depth` below the meeting height: the fall velocity with the
// cold pair's buoyancy term.
float Descent(const DuctJet& j, const section::MeetingValues& mt, float depth) {
  return static_cast<float>(
      static_cast<double>(FallVelocity(mt.vM, depth)) +
      section::DownflowBuoyancy(depth, j.m(), j.d, j.start.Jet_Archimedes, mt.sM));
}

// One duct's side of the picture: the first duct's jet drawn as traced (side +1), the second
// duct's mirrored about its own outlet (side −1), x m of the trace at origin + side · x.
class Side {
 public:
  Side(JetPen& pen, const DuctJet& jet, bool second)
      : m_pen(pen), j(jet), origin(second ? jet.start.Jet_OutletX2 : jet.start.Jet_OutletX),
        side(second ? -1 : 1), m_second(second) {}

  JetPen& m_pen;
  const DuctJet& j;
  const float origin;
  const int side;

  // The room x of a trace distance, as a 32-bit value.
  double X(float x) const {
    return static_cast<float>(side > 0 ? Add(origin, x) : static_cast<double>(origin) - x);
  }
  double Z(float y) const { return static_cast<float>(Add(j.yo(), y)); }
  // Is the room x on this duct's side of the middle by more than `margin` m?
  bool BeforeMiddle(double x, double margin = 0) const {
    return side > 0 ? x < j.middleX - margin : x > j.middleX + margin;
  }
  // From the outlet centre to the upper or lower lip.
  void FromOutletTo(bool upper) {
    const JetPoint lip = j.start.Jet_LipPoints[(m_second ? 2 : 0) + (upper ? 1 : 0)];
    m_pen.Start(origin, j.yo());
    m_pen.To(lip.x, lip.y);
  }
  void To(double x, double z) { m_pen.To(x, z); }
  void ToLowerLip() {
    const JetPoint lip = j.start.Jet_LipPoints[m_second ? 2 : 0];
    m_pen.To(lip.x, lip.y);
    m_pen.To(origin, j.yo());
  }

 private:
  bool m_second;
};

// The merged flow below the meeting point on one side, from the rise yL of the last edge
// drawn, closing on the middle line.
void Descend(Side& sd, const section::MeetingValues& mt, float yL) {
  const DuctJet& j = sd.j;
  const double hM = mt.hM;
  float U = static_cast<float>(hM - sd.Z(yL));
  float S = mt.vM, Ud = 0;
  const int cap = static_cast<int>(std::fmin((std::fabs(hM) + std::fabs(static_cast<double>(U)) + j.Hroom) / 0.01, 1e7)) + 2;
  for (int i = 0; i < cap && S >= j.va && hM - U > 0; ++i) {
    S = Descent(j, mt, U);
    if (S >= j.va) {
      const float W = FallHalfWidth(S, mt.sM, U, j.va, j.m());
      sd.To(static_cast<double>(j.middleX) - sd.side * static_cast<double>(W), hM - U);
      Ud = U;
    }
    U = static_cast<float>(U + 0.01);
  }
  if (Ud > 0) sd.To(j.middleX, hM - Ud);
  else sd.To(j.middleX, sd.Z(yL));
}

// Flag 3: both jets up to the middle line and the merged flow below the meeting point. yL, the
// rise of the last edge point drawn, is shared by the four outlines and starts at the outlet.
void MeetingJets(JetPen& pen, const DuctJet& j) {
  const section::MeetingValues mt = OppositeMeeting(j);
  const section::Trajectory free = j.March().PlainTrajectory();
  float yL = 0;
  for (const bool second : {false, true}) {
    Side sd(pen, j, second);
    // The upper outline, closed on the middle line.
    sd.FromOutletTo(true);
    WalkEdges(j, free, [&](const JetMarch&, const Envelope& e) {
      const double x = sd.X(e.xUpper), z = sd.Z(e.yUpper);
      if (!(sd.BeforeMiddle(x) && z < j.Hroom)) return false;
      sd.To(x, z);
      yL = e.yUpper;
      return true;
    });
    sd.To(j.middleX, sd.Z(yL));
    // The lower outline, kept off the merged flow, then the merged flow.
    sd.FromOutletTo(false);
    WalkEdges(j, free, [&](const JetMarch&, const Envelope& e) {
      const double x = sd.X(e.xLower), z = sd.Z(e.yLower);
      const float U = static_cast<float>(static_cast<double>(mt.hM) - z);
      const float W = FallHalfWidth(FallVelocity(mt.vM, U), mt.sM, U, j.va, j.m());
      if (!(sd.BeforeMiddle(x, W) && z > 0)) return false;
      sd.To(x, z);
      yL = e.yLower;
      return true;
    });
    Descend(sd, mt, yL);
  }
}

// Flag 5: each jet closed through the first duct's tip; only the second duct's upper outline
// leaves out points past the middle or at the floor.
void FadingJets(JetPen& pen, const DuctJet& j) {
  const section::Trajectory free = j.March().PlainTrajectory();
  std::optional<TracePoint> tip;
  for (const bool second : {false, true}) {
    Side sd(pen, j, second);
    sd.FromOutletTo(true);
    WalkEdges(j, free, [&](const JetMarch& m, const Envelope& e) {
      const double x = sd.X(e.xUpper), z = sd.Z(e.yUpper);
      if (!second) {
        sd.To(x, z);
        tip = TracePoint{m.x, m.y, m.s};
      } else if (sd.BeforeMiddle(x) && z > 0) {
        sd.To(x, z);
      }
      return true;
    });
    if (tip) {
      sd.To(sd.X(tip->x), sd.Z(tip->y));
      JetMarch back = MarchBackFrom(j, free, *tip);
      for (int i = WalkSteps(j); i > 0 && back.x >= back.x0; --i) {
        back.Back();
        if (back.v >= j.va) {
          const Envelope e = back.EdgesAt(j.va);
          sd.To(sd.X(e.xUpper), sd.Z(e.yUpper));
        }
        back.BackAdvance();
      }
    }
    sd.ToLowerLip();
  }
}

// Flag 8: both jets down to the floor before the middle. An outline that draws no point gets
// no closing lines; the lower outline runs along the floor to the upper one's last axis point.
void FloorJets(JetPen& pen, const DuctJet& j) {
  const section::Trajectory free = j.March().PlainTrajectory();
  for (const bool second : {false, true}) {
    Side sd(pen, j, second);
    std::optional<float> xA;
    for (const bool upper : {true, false}) {
      sd.FromOutletTo(upper);
      std::optional<float> xEdge;
      WalkEdges(j, free, [&](const JetMarch& m, const Envelope& e) {
        const float xe = upper ? e.xUpper : e.xLower;
        const double x = sd.X(xe), z = sd.Z(upper ? e.yUpper : e.yLower);
        if (sd.BeforeMiddle(x) && z > 0) {
          sd.To(x, z);
          if (upper) xA = m.x;
          xEdge = xe;
        }
        return true;
      });
      if (xEdge) sd.To(sd.X(*xEdge), 0);
      if (xEdge && xA) sd.To(sd.X(*xA), 0);
    }
  }
}

}  // namespace

OppositeReach TraceOppositeReach(const DuctJet& jet) {
  OppositeReach r;
  JetMarch m = jet.March();
  while (m.v >= 0.1) {
    m.Step();
    const double x = m.RoomX(), y = m.RoomY();
    if (x > jet.middleX && y >= 0) r.middle = true;
    if (x < jet.middleX && y >= jet.Hroom) r.ceiling = true;
    m.Advance();
  }
  return r;
}

bool OppositeJetsFade(const DuctJet& jet) {
  bool fading = true;
  JetMarch m = jet.March();
  while (m.v >= jet.va) {
    m.Step();
    if (m.RoomX() > jet.middleX || m.RoomY() < 0) fading = false;
    m.Advance();
  }
  return fading;
}

void SetOppositeCoolingCase(const OppositeReach& r, bool fading, NozzleJetCases& c) {
  c.Nozzle_DuctJetCase5 = fading;
  c.Nozzle_DuctJetCase3 = !fading && r.middle && !r.ceiling;
  c.Nozzle_DuctJetCase4 = !fading && r.middle && r.ceiling;
  c.Nozzle_DuctJetCase8 = !fading && !r.middle;
}

section::MeetingValues OppositeMeeting(const DuctJet& jet) {
  return section::MeetJets(jet.March(), jet.middleX, jet.yo());
}

DuctJetPicture Calculate_Cooling_OppJets(section::SectionTarget& target, const ProjectState& s,
                                         NozzleJetCases& cases) {
  const auto opened = OpenDuctNozzleSection(target, s, DuctNozzleDrawing::CoolingOppJets, cases);
  if (!opened) return {DuctJetOutcome::Refused, opened.error()};
  const DuctJet jet = MakeDuctJet(s, true);
  if (RefusalOf(jet, true, true) != DuctJetRefusal::None) return {DuctJetOutcome::NoJet, {}};
  SetOppositeCoolingCase(TraceOppositeReach(jet), OppositeJetsFade(jet), cases);
  DrawOppositeCoolingJets(target, opened->frame, jet, cases);
  if (cases.Nozzle_DuctJetCase4) return {DuctJetOutcome::Ceiling, DuctCoandaMessage()};
  return {};
}

void DrawOppositeCoolingJets(section::SectionTarget& target, const section::SectionFrame& frame,
                             const DuctJet& jet, const NozzleJetCases& cases) {
  if (RefusalOf(jet, true, true) != DuctJetRefusal::None) return;
  JetPen pen(target, frame, target.pens.cold);
  if (cases.Nozzle_DuctJetCase3) MeetingJets(pen, jet);
  if (cases.Nozzle_DuctJetCase5) FadingJets(pen, jet);
  if (cases.Nozzle_DuctJetCase8) FloorJets(pen, jet);
}

int Calculate_Cooling_OppJets_vel(const ProjectState& s, float& vH1, float& vH2) {
  const DuctJet jet = MakeDuctJet(s, true);
  if (RefusalOf(jet, true, false) != DuctJetRefusal::None) {
    vH1 = vH2 = 0;
    return kDuctJetVelocitiesNone;
  }
  const OppositeReach r = TraceOppositeReach(jet);
  if (r.middle && r.ceiling) return kDuctJetVelocitiesCeiling;
  vH1 = vH2 = 0;
  if (r.middle) {
    const section::MeetingValues mt = OppositeMeeting(jet);
    if (mt.hM > jet.Hocc) {
      vH1 = Descent(jet, mt, static_cast<float>(static_cast<double>(mt.hM) - jet.Hocc));
    } else {
      JetMarch m = jet.March();
      while (m.v >= 0.1) {
        m.Step();
        if (m.RoomY() >= jet.Hocc) vH1 = m.v;
        m.Advance();
      }
    }
    if (mt.hM > 0) vH2 = Descent(jet, mt, mt.hM);
    return kDuctJetVelocitiesFound;
  }
  JetMarch m = jet.March();
  while (m.v > 0.1) {
    m.Step();
    if (m.RoomY() > jet.Hocc) vH1 = m.v;
    if (m.RoomY() > 0) vH2 = m.v;
    m.Advance();
  }
  return kDuctJetVelocitiesFound;
}

}  // namespace mur5::duct_nozzle
