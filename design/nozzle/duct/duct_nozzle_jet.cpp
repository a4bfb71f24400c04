#include "design/nozzle/duct/duct_nozzle_jet.h"

#include <cmath>

#include "design/nozzle/wall/wall_nozzle_heating.h"

namespace mur5 {

platform::FailedCheck DuctCoandaMessage() {
  return platform::FailedCheck{kDuctCoandaMessage, "Информация ", platform::MsgIcon::Information,
                               ""};
}

platform::FailedCheck DuctFloorMessage() {
  return platform::FailedCheck{wall_nozzle::kFloorStrikeMessage, "Информация ",
                               platform::MsgIcon::Information, ""};
}

DuctJet MakeDuctJet(const ProjectState& s, bool opposite) {
  DuctJet j;
  j.L = s.Room_Length;
  j.Hroom = s.Room_Height;
  j.Hocc = s.Room_OccupiedZoneHeight;
  j.va = s.Room_AllowedVelocity;
  j.d = s.Nozzle_OutletDiameter;
  j.start = DuctJetStartOf(s, opposite);
  if (opposite) j.middleX = static_cast<float>(s.Nozzle_X1 + s.Nozzle_DuctGap / 2.0);
  j.outlet.width = j.outlet.height = s.Nozzle_OutletDiameter;
  j.outlet.area = s.Nozzle_OutletArea;
  j.outlet.angle = j.start.Jet_StartAngle;
  j.outlet.flow = s.Nozzle_FlowPerNozzle;
  j.outlet.roomTemperature = s.Room_Temperature;
  j.outlet.supplyTemperatureK = s.Supply_TemperatureK;
  j.outlet.x = j.start.Jet_OutletX;
  j.outlet.y = j.start.Jet_OutletY;
  j.outlet.reach = section::RoomReach(s.Room_Length, s.Room_Height);
  j.q = {j.start.Jet_OutletVelocity, j.start.Jet_RoomTemperatureK, s.Supply_TemperatureK,
         j.start.Jet_Archimedes};
  j.law = section::NozzleDecay(j.d, j.m(), j.start.Jet_OutletVelocity);
  return j;
}

DuctJetRefusal RefusalOf(const DuctJet& jet, bool opposite, bool needsLimit) {
  const float V0 = jet.start.Jet_OutletVelocity;
  if (!(V0 > 0) || !std::isfinite(V0) || !(jet.outlet.area > 0)) return DuctJetRefusal::NoFlow;
  if (!(jet.d > 0)) return DuctJetRefusal::NoFlow;
  if (needsLimit && !(jet.va > 0)) return DuctJetRefusal::NoLimit;
  if (opposite && !(jet.March().RoomX() <= jet.middleX)) return DuctJetRefusal::DuctsTooClose;
  return DuctJetRefusal::None;
}

section::JetMarch MarchBackFrom(const DuctJet& jet, section::Trajectory t, const TracePoint& p) {
  section::JetMarch m = jet.March(t);
  m.x = p.x;
  m.y = p.y;
  m.s = p.s;
  m.StartBack();
  return m;
}

float CeilingX(const DuctJet& jet) {
  float x = jet.xo();
  section::JetMarch m = jet.March();
  while (m.v > 0.1) {
    m.Step();
    if (m.v >= 0.1 && m.RoomY() < jet.Hroom) x = m.RoomX();
    m.Advance();
  }
  return x;
}

int WalkSteps(const DuctJet& jet) {
  const double reach = std::fabs(static_cast<double>(jet.outlet.reach)) + jet.L + jet.Hroom;
  return static_cast<int>(std::fmin(reach / 0.01, 1e7)) + 2;
}

bool JetPen::Pixel(double x, double z, double& px, double& py) {
  px = m_f.X(x);
  py = m_f.Y(z);
  if (std::isfinite(px) && std::isfinite(py) && std::fabs(px) < 1e9 && std::fabs(py) < 1e9) {
    return true;
  }
  ++m_skipped;
  return false;
}

void JetPen::EndRun() {
  if (m_run.empty()) return;
  const platform::Pen pen = m_t.canvas.pen;
  m_t.canvas.pen = m_runPen;
  m_t.canvas.Polyline(m_run);
  m_t.canvas.pen = pen;
  m_run.clear();
}

void JetPen::Start(double x, double z) {
  EndRun();
  m_t.canvas.pen = m_pen;
  double px, py;
  if (Pixel(x, z, px, py)) m_t.canvas.MoveTo(px, py);
}

void JetPen::To(double x, double z) {
  double px, py;
  if (!Pixel(x, z, px, py)) return;
  platform::Canvas& c = m_t.canvas;
  if (c.pen.style == platform::PenStyle::Solid) {
    EndRun();
    c.LineTo(px, py);
    return;
  }
  if (m_run.empty()) {
    m_runPen = c.pen;
    m_run.push_back(c.PenPosition());
  }
  c.MoveTo(px, py);
  m_run.push_back(c.PenPosition());
}

}  // namespace mur5
