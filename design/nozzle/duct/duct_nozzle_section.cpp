/*
 * Opens the section drawings of the duct nozzle window and computes the values their jet traces
 * start from. OpenDuctNozzleSection runs the steps in a fixed order: it clears the drawing's case
 * flags, draws the room with its ducts, checks the outlet velocity of a one-duct drawing and then
 * derives the start values from the project state. An error at the frame or the check ends it
 * early, with the flags already cleared. DrawDuctNozzleFrame and DuctJetStartOf touch no flags and
 * can be called alone.
 */
#include "design/nozzle/duct/duct_nozzle_section.h"

#include <cmath>

#include "design/nozzle/nozzle_pressure_drop.h"
#include "design/nozzle/nozzle_section_frame.h"
#include "platform/core/numbers.h"

namespace mur5::duct_nozzle {
namespace {

using platform::D;
using platform::F;

// The flags each drawing clears before it sets its case.
void ClearFlags(DuctNozzleDrawing drawing, nozzle::NozzleJetCases& c) {
  // Flags missing from a drawing's list keep the caller's value: Cooling leaves case 4 as it was,
  // Heating 4 and 6.
  switch (drawing) {
    case DuctNozzleDrawing::Cooling:
      c.Nozzle_DuctJetCase1 = c.Nozzle_DuctJetCase2 = c.Nozzle_DuctJetCase3 = 0;
      c.Nozzle_DuctJetCase5 = c.Nozzle_DuctJetCase6 = c.Nozzle_DuctJetCase7 = 0;
      c.Nozzle_DuctJetCase8 = 0;
      break;
    case DuctNozzleDrawing::CoolingOppJets:
      c.Nozzle_DuctJetCase3 = c.Nozzle_DuctJetCase4 = c.Nozzle_DuctJetCase5 = 0;
      c.Nozzle_DuctJetCase8 = 0;
      break;
    case DuctNozzleDrawing::Heating:
      c.Nozzle_DuctJetCase1 = c.Nozzle_DuctJetCase2 = c.Nozzle_DuctJetCase3 = 0;
      c.Nozzle_DuctJetCase5 = c.Nozzle_DuctJetCase7 = c.Nozzle_DuctJetCase8 = 0;
      break;
    case DuctNozzleDrawing::HeatingOppJets:
      c.Nozzle_DuctJetCase1 = c.Nozzle_DuctJetCase3 = c.Nozzle_DuctJetCase4 = 0;
      break;
  }
}

void DrawDuct(section::SectionTarget& t, const section::SectionFrame& f, float axisX,
              const ProjectState& s) {
  const double r = D(s.Nozzle_DuctDiameter) / 2;
  const double z = s.Nozzle_MountHeight;
  // Heights count up from the floor, so z + r gives the top edge: a 0.4 m duct at 3 m spans 3.2 to
  // 2.8.
  t.canvas.Ellipse(f.X(axisX - r), f.Y(z + r), f.X(axisX + r), f.Y(z - r));
}

}  // namespace

bool IsOppositeDuctDrawing(DuctNozzleDrawing drawing) {
  return drawing == DuctNozzleDrawing::CoolingOppJets ||
         drawing == DuctNozzleDrawing::HeatingOppJets;
}

section::SectionFrameStyle ScreenDuctNozzleSectionStyle(int canvasWidth, int canvasHeight,
                                                        DuctNozzleDrawing drawing) {
  // The one-wall drawings' frame with the "occ=" offset of the heating one.
  const bool opposite = IsOppositeDuctDrawing(drawing);
  section::SectionFrameStyle s =
      nozzle::ScreenNozzleSectionStyle(canvasWidth, canvasHeight,
                                       opposite ? nozzle::NozzleDrawing::OppositeWallsCooling
                                                : nozzle::NozzleDrawing::OneWallHeating);
  s.mountLabel = opposite;
  return s;
}

DuctJetStart DuctJetStartOf(const ProjectState& s, bool opposite) {
  DuctJetStart j;
  const double A0 = s.Nozzle_OutletArea;
  // A missing velocity becomes 0, which the guard below needs to avoid dividing by zero.
  j.Jet_OutletVelocity = nozzle::OutletVelocity(s).value_or(0);
  j.Jet_RoomTemperatureK = F(D(s.Room_Temperature) + 273);
  const double V0 = j.Jet_OutletVelocity, Tr = j.Jet_RoomTemperatureK;
  // A jet without outlet velocity is never traced; its Archimedes number stays 0.
  if (V0 > 0 && Tr > 0) {
    // With 1/128 m² of outlet, 289 K supply, a 295 K room and 12.8 m/s this gives about -0.000107.
    j.Jet_Archimedes =
        F(std::sqrt(A0) * (D(s.Supply_TemperatureK) - Tr) * D(j.Jet_Gravity) / Tr / V0 / V0);
  }
  j.Jet_NozzleConstant = s.Nozzle_Type == 1 ? 0.14f : 0.15f;
  const float A = F(D(s.Nozzle_InstallAngle) * D(platform::kPi) * (1.0 / 180));
  const double cosA = std::cos(D(A)), sinA = std::sin(D(A));
  const double halfDuct = D(s.Nozzle_DuctDiameter) / 2;
  // The outlet lies on the duct's surface: for an axis at 2 m and a 0.4 m duct, 0° gives x = 2.2,
  // 90° leaves x at 2 and raises y by 0.2.
  j.Jet_OutletX = F(D(s.Nozzle_X1) + cosA * halfDuct);
  j.Jet_OutletY = F(D(s.Nozzle_MountHeight) + sinA * halfDuct);
  j.Jet_StartAngle = F(D(s.Nozzle_InstallAngle) + D(s.Nozzle_JetAngle));
  const double halfOutlet = D(s.Nozzle_OutletDiameter) / 2;
  // (sinA, -cosA) is perpendicular to the duct's radius, so the lips follow the installation angle
  // and not the jet angle.
  const float dx = F(sinA * halfOutlet), dy = F(cosA * halfOutlet);
  j.Jet_LipPoints[0] = {F(D(j.Jet_OutletX) + dx), F(D(j.Jet_OutletY) - dy)};
  j.Jet_LipPoints[1] = {F(D(j.Jet_OutletX) - dx), F(D(j.Jet_OutletY) + dy)};
  if (opposite) {
    // Mirroring flips only the horizontal signs; both ducts share height and angle. Room 10, X2 =
    // 3 and a 0.4 m duct at 0° give 6.8.
    j.Jet_OutletX2 = F(D(s.Room_Length) - s.Nozzle_X2 - cosA * halfDuct);
    j.Jet_LipPoints[2] = {F(D(j.Jet_OutletX2) - dx), F(D(j.Jet_OutletY) - dy)};
    j.Jet_LipPoints[3] = {F(D(j.Jet_OutletX2) + dx), F(D(j.Jet_OutletY) + dy)};
  }
  // Rounds up to whole 0.05 m steps: 0.08 / 0.15 * 6.6666667 = 3.56 becomes 4, so 0.2 m. The
  // nozzle constant must be set before this.
  j.Jet_StartDistance =
      F(std::ceil(D(s.Nozzle_OutletDiameter) / D(j.Jet_NozzleConstant) * 6.6666667) * 0.05);
  return j;
}

section::DrawnSection DrawDuctNozzleFrame(section::SectionTarget& target, const ProjectState& s,
                                          bool opposite) {
  const section::SectionInputs in = nozzle::NozzleSectionInputs(s);
  section::SectionFrameStyle style = target.style;
  // Changed on a copy, because target.style still decides below whether the label is written; the
  // filled ducts then cannot cover it.
  style.flowLabel = false;  // written after the ducts
  const section::DrawnSection drawn = section::RoomSectionFrame(target, in, style);
  if (!drawn) return drawn;
  const section::SectionFrame& f = *drawn;
  target.canvas.pen = target.pens.body;
  target.canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  DrawDuct(target, f, s.Nozzle_X1, s);
  if (opposite) DrawDuct(target, f, F(D(s.Room_Length) - s.Nozzle_X2), s);
  if (target.style.flowLabel) section::DrawFlowLabel(target.canvas, f, in, target.style);
  return drawn;
}

std::expected<DuctNozzleSection, platform::FailedCheck> OpenDuctNozzleSection(
    section::SectionTarget& target, const ProjectState& s, DuctNozzleDrawing drawing,
    nozzle::NozzleJetCases& cases) {
  const bool opposite = IsOppositeDuctDrawing(drawing);
  // Cleared first, so that a drawing that stops leaves no earlier design's case behind.
  ClearFlags(drawing, cases);
  const section::DrawnSection drawn = DrawDuctNozzleFrame(target, s, opposite);
  if (!drawn) return std::unexpected(drawn.error());
  if (!opposite) {
    // Runs after the frame, so a refused design still shows its room and duct.
    if (auto failed = nozzle::NozzleOutletVelocityCheck(s, false, 30))
      return std::unexpected(*failed);
  }
  return DuctNozzleSection{*drawn, DuctJetStartOf(s, opposite)};
}

}  // namespace mur5::duct_nozzle
