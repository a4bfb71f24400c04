#include "design/nozzle/wall_nozzle_heating.h"

#include "design/nozzle/nozzle_section_frame.h"
#include "design/nozzle/wall_nozzle_heating_outline.h"

namespace mur5 {
namespace nozzle {
namespace {

double D(float v) { return static_cast<double>(v); }

using section::JetMarch;

}  // namespace

HeatingMarks HeatingMarksOf(const WallNozzleJet& j) {
  HeatingMarks k;
  JetMarch m = j.Trace();
  while (m.v >= 0.1) {
    m.Step();
    if (m.v >= j.va) {
      const section::Envelope e = m.EdgesAt(j.va);
      const double yc = D(j.Hn) + m.y, yu = D(j.Hn) + e.yUpper, yl = D(j.Hn) + e.yLower;
      if (yc < 0) k.centreBelowFloor = true;
      if (e.xUpper < j.L && yu > j.RH) k.upperAboveCeiling = true;
      if (e.xLower < j.L && yl > j.RH) k.lowerAboveCeiling = true;
      if (e.xUpper < j.L && yu < 0) k.upperBelowFloor = true;
      if (e.xLower < j.L && yl < 0) k.lowerBelowFloor = true;
    }
    m.Advance();
  }
  m = j.Trace();
  while (m.v >= j.va) {
    m.Step();
    if (m.x > j.L || D(j.Hn) + m.y < 0) k.staysInRoom = false;
    m.Advance();
  }
  return k;
}

WallHeatingCase DecideHeating(const WallNozzleJet& j) {
  const HeatingMarks k = HeatingMarksOf(j);
  const bool anyEdge =
      k.upperAboveCeiling || k.lowerAboveCeiling || k.upperBelowFloor || k.lowerBelowFloor;
  if (k.lowerBelowFloor && k.centreBelowFloor) return WallHeatingCase::StrikesFloor;
  if (k.lowerBelowFloor && !k.upperBelowFloor && !k.centreBelowFloor) {
    return WallHeatingCase::AttachedFloor;
  }
  if (!anyEdge) return k.staysInRoom ? WallHeatingCase::DiesOut : WallHeatingCase::FarWall;
  if (k.upperAboveCeiling && !k.centreBelowFloor) {
    return k.lowerAboveCeiling ? WallHeatingCase::StrikesCeiling : WallHeatingCase::AlongCeiling;
  }
  return WallHeatingCase::None;
}

namespace {

void AttachedFloorModel(const WallNozzleJet& j, HeatingModel& model) {
  model.lowest = FindApex(j, BendSurface::Floor);
  model.c = AttachedExponent(j, model.lowest, BendSurface::Floor);
  JetMarch m = j.Trace(AttachedAxis(j, model.lowest, model.c, BendSurface::Floor));
  while (m.v > 0.1) {
    m.Step();
    if (m.v >= 0.1 && m.x <= j.L) model.impingement = ArrivalAt(j, m);
    if (m.v >= j.va && m.x > j.L) model.reachesWall = true;
    m.Advance();
  }
}

void FarWallModel(const WallNozzleJet& j, HeatingModel& model) {
  JetMarch m = j.Trace();
  while (m.v >= 0.1) {
    m.Step();
    if (m.v >= 0.1 && m.x <= j.L) model.impingement = ArrivalAt(j, m);
    m.Advance();
  }
}

void AlongCeilingModel(const WallNozzleJet& j, HeatingModel& model) {
  JetMarch m = j.Trace();
  while (m.v > 0.1) {
    m.Step();
    if (m.v >= 0.1) {
      if (m.x > j.L) {
        model.reachesWall = true;
      } else {
        model.impingement = ArrivalAt(j, m);
      }
    }
    m.Advance();
  }
}

void StrikesCeilingModel(const WallNozzleJet& j, HeatingModel& model) {
  JetMarch m = j.Trace();
  while (m.v > 0.1) {
    m.Step();
    if (m.v >= 0.1 && D(j.Hn) + m.y < j.RH) {
      model.impingement = ArrivalAt(j, m);
      model.xI = m.x;
    }
    m.Advance();
  }
}

}  // namespace

HeatingModel HeatingModelOf(const WallNozzleJet& j, WallHeatingCase c) {
  HeatingModel model;
  switch (c) {
    case WallHeatingCase::AttachedFloor: AttachedFloorModel(j, model); break;
    case WallHeatingCase::FarWall: FarWallModel(j, model); break;
    case WallHeatingCase::AlongCeiling: AlongCeilingModel(j, model); break;
    case WallHeatingCase::StrikesCeiling: StrikesCeilingModel(j, model); break;
    case WallHeatingCase::None:
    case WallHeatingCase::StrikesFloor:
    case WallHeatingCase::DiesOut: break;
  }
  return model;
}

}  // namespace nozzle

void SetWallHeatingCase(NozzleJetCases& k, WallHeatingCase c) {
  k.Nozzle_WallJetCase1 = c == WallHeatingCase::StrikesFloor;
  k.Nozzle_WallJetCase2 = c == WallHeatingCase::AttachedFloor;
  k.Nozzle_WallJetCase3 = c == WallHeatingCase::FarWall;
  k.Nozzle_WallJetCase5 = c == WallHeatingCase::DiesOut;
  k.Nozzle_WallJetCase7 = c == WallHeatingCase::AlongCeiling;
  k.Nozzle_WallJetCase8 = c == WallHeatingCase::StrikesCeiling;
}

WallHeatingCase WallHeatingCaseOf(const NozzleJetCases& k) {
  if (k.Nozzle_WallJetCase1) return WallHeatingCase::StrikesFloor;
  if (k.Nozzle_WallJetCase2) return WallHeatingCase::AttachedFloor;
  if (k.Nozzle_WallJetCase3) return WallHeatingCase::FarWall;
  if (k.Nozzle_WallJetCase5) return WallHeatingCase::DiesOut;
  if (k.Nozzle_WallJetCase7) return WallHeatingCase::AlongCeiling;
  if (k.Nozzle_WallJetCase8) return WallHeatingCase::StrikesCeiling;
  return WallHeatingCase::None;
}

std::optional<platform::FailedCheck> Calculate_Heating(section::SectionTarget& target,
                                                       const ProjectState& s,
                                                       NozzleJetCases& cases) {
  SetWallHeatingCase(cases, WallHeatingCase::None);
  const auto frame = DrawSectionFrame(target, s, NozzleDrawing::OneWallHeating);
  if (!frame) return frame.error();
  const nozzle::WallNozzleJet jet = nozzle::WallNozzleJetOf(s);
  const WallHeatingCase c = nozzle::DecideHeating(jet);
  SetWallHeatingCase(cases, c);
  if (c == WallHeatingCase::StrikesFloor) {
    return platform::InputCheckFailed(kFloorStrikeMessage, "");
  }
  DrawHeatingOutline(target, *frame, jet, c);
  return std::nullopt;
}

}  // namespace mur5
