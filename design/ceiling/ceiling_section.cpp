/*
 * Draws the lengthwise room section of a ceiling diffuser design in cooling. The frame comes first
 * because it supplies the mapping from metres to pixels that the boxes, label and jets all use.
 * Those later steps share one SectionJets object, which holds references to the target and the
 * project and so must not outlive the call. Each missing input stops the drawing at its own stage,
 * leaving what was already drawn.
 */
#include "design/ceiling/ceiling_section.h"

#include <algorithm>
#include <cmath>

#include "design/ceiling/ceiling_fits.h"
#include "design/ceiling/ceiling_section_jets.h"
#include "design/ceiling/ceiling_status.h"
#include "design/project/shown_number.h"
#include "design/section/jet_march.h"
#include "platform/core/text.h"

namespace mur5::ceiling {
namespace {

bool Positive(float v) { return std::isfinite(v) && v > 0; }

}  // namespace

double CeilingFaceWidth(CeilingSeries series, int sizeIndex) {
  // The check must precede the lookup, since a negative index from an edited project would turn
  // into a huge size_t.
  if (!IsSizeOf(series, sizeIndex)) return 0;
  return CeilingSeriesDataOf(series).faces[static_cast<size_t>(sizeIndex)];
}

section::SectionFrameStyle ScreenCeilingSectionStyle(int canvasWidth, int canvasHeight) {
  section::SectionFrameStyle style =
      section::ScreenSectionStyle(canvasWidth, canvasHeight, section::GridBands::Ceiling);
  style.lengthNumbersDy = 0.01 * canvasHeight;
  style.mountLabel = false;
  style.flowLabel = false;
  style.flowLabelDy = -0.04 * canvasHeight;
  return style;
}

section::SectionTarget ScreenCeilingTarget(platform::Canvas& canvas) {
  return {canvas, ScreenCeilingSectionStyle(canvas.Width(), canvas.Height()),
          section::PensOfWidth(1)};
}

bool IsCeilingCoolingDesign(const ProjectState& s) {
  const float room = static_cast<float>(static_cast<double>(s.Room_Temperature) + 273.0);
  // Equal temperatures count as cooling. At 22 °C the room is 295 K, so supply at 289 K or 295 K
  // is drawn and at 300 K is not. A NaN on either side compares false and draws nothing.
  return room >= s.Supply_TemperatureK;
}

void DrawCeilingSection(section::SectionTarget& target, const ProjectState& s,
                        CeilingSeries series) {
  platform::Canvas& canvas = target.canvas;
  const section::SectionFrameStyle& style = target.style;
  if (!Positive(s.Room_Length) || !Positive(s.Room_Height)) {
    // Only a style that owns the whole canvas may blank it; otherwise the surroundings of the
    // section are left alone.
    if (style.fillCanvas) {
      canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
      canvas.FillRect(platform::Rect{0, 0, canvas.Width(), canvas.Height()});
    }
    return;
  }
  const section::SectionInputs in{s.Room_Length, s.Room_Height, s.Room_OccupiedZoneHeight, 0,
                                  s.Diffuser_FlowPerDiffuser};
  const section::DrawnSection drawn = section::RoomSectionFrame(target, in, style);
  if (!drawn) return;
  const section::SectionFrame& frame = *drawn;
  if (!IsSizeOf(series, s.Diffuser_SizeIndex)) return;

  // The initialisers follow the member order of SectionJets, so reordering its fields silently
  // changes this call. The jet stays empty until MakeCeilingJet fills it below. flowLabelDy is
  // negative for a label above the ceiling, and a style with its own label colour turns off the
  // label among the jets.
  detail::SectionJets m{target,
                        s,
                        series,
                        frame,
                        {},
                        s.Room_AllowedVelocity,
                        CeilingFaceWidth(series, s.Diffuser_SizeIndex),
                        frame.top + style.flowLabelDy,
                        {},
                        0,
                        !style.flowLabelColor};
  // Diffusers: boxes 0.1 m tall standing on the ceiling line, at most one per pixel across.
  canvas.pen = target.pens.body;
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  // A damaged project can hold a negative or enormous count; the clamp bounds the loop by the
  // picture width.
  const int count = std::clamp(s.Diffuser_nl, 0, canvas.Width());
  for (int i = 0; i < count; ++i) {
    // Centres run from X1 in steps of dl: X1 = 3.5 and dl = 3 put two boxes at 3.5 m and 6.5 m.
    const float c = static_cast<float>(s.Diffuser_X1 + static_cast<double>(i) * s.Diffuser_dl);
    canvas.Rectangle(m.Px(c - m.faceWidth / 2), m.Py(-0.1), m.Px(c + m.faceWidth / 2),
                     static_cast<double>(frame.top));
  }
  const std::string label =
      ShownLine("Vol = %1.1f l/s", static_cast<double>(s.Diffuser_FlowPerDiffuser));
  if (style.flowLabelColor) {
    canvas.font.color = *style.flowLabelColor;
    canvas.TextOut(m.Px(s.Diffuser_X1 + 0.75 * m.faceWidth), m.flowLabelY, label);
  }
  // MakeCeilingJet stands first so that it always runs and fills m.jet. The boxes are already
  // drawn, so a refusal here takes away only the jets.
  const bool jets = MakeCeilingJet(s, series, JetUse::ToWall, m.jet) == kCeilingValueFound &&
                    Positive(s.Room_AllowedVelocity) && count > 0;
  if (series == CeilingSeries::RA5) {
    canvas.pen = target.pens.cold;
    // Called even without jets, because this routine also writes the RA-5's flow label.
    detail::DrawRa5Jets(m, jets);
  } else {
    if (m.writeLabel) canvas.TextOut(m.Px(s.Diffuser_X1 + 0.75 * m.faceWidth), m.flowLabelY, label);
    if (!jets) return;
    canvas.pen = target.pens.cold;
    detail::DrawRegisterJets(m);
  }
}

std::optional<platform::FailedCheck> Calculate_CoolingCeiling(section::SectionTarget& target,
                                                              const ProjectState& s,
                                                              CeilingCases& cases) {
  if (IsCeilingCoolingDesign(s)) DrawCeilingSection(target, s, cases.series);
  return std::nullopt;
}

}  // namespace mur5::ceiling
