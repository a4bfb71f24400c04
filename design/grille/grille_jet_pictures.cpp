/*
 * Draws a design's jet in the room section. The temperature difference and the supply mode select
 * among four pictures, and each runs the same steps: frame, jet, classification into the caller's
 * flags, outlines. Those flags are the state that links the calls: the classification writes them,
 * the outlines are drawn from them, and SeparationMessage reads them afterwards, so it has to
 * follow a picture of the same design. A returned check is a message to show and does not always
 * mean that nothing was drawn.
 */
#include "design/grille/grille_jet_pictures.h"

#include "design/grille/cooling_jet.h"
#include "design/grille/cooling_jet_model.h"
#include "design/grille/cooling_jet_outlines.h"
#include "design/grille/grille_grid_bands.h"
#include "design/grille/heating_jet.h"
#include "design/grille/heating_jet_outlines.h"
#include "design/grille/opposite_heating_jets.h"
#include "design/grille/opposite_cooling_jets.h"
#include "design/section/separation_point.h"

namespace mur5::grille {

bool IsHeatingDesign(const ProjectState& s) {
  // The room's sum is rounded to float before the subtraction, which decides designs close to
  // equality. With a room at 20.1 and a supply at 293.1, both held as floats, the two sides become
  // the same number, the difference is 0 and the design is cooling; the unrounded sum would leave
  // about 0.000006 and make it heating.
  const float Tr = static_cast<float>(static_cast<double>(s.Room_Temperature) + 273);
  return static_cast<double>(s.Supply_TemperatureK) - Tr > 0;
}

section::SectionTarget ScreenGrilleTarget(platform::Canvas& canvas, const ProjectState& s) {
  const section::GridPolicy& grid =
      s.Grille_SupplyMode == 0 ? kOneWallGrid : section::GridBands::TwoWalls;
  return {canvas, section::ScreenSectionStyle(canvas.Width(), canvas.Height(), grid), {}};
}

section::DrawnSection GrilleSectionFrame(section::SectionTarget& target, const ProjectState& s) {
  if (auto refused = JetInputCheck(s)) return std::unexpected(*refused);
  return section::RoomSectionFrame(target, GrilleSectionInputs(s), target.style);
}

namespace {

// The one-wall pictures from the pass handed in, or from one marched here without it.
std::optional<platform::FailedCheck> CoolingPicture(section::SectionTarget& target,
                                                    const ProjectState& s,
                                                    const std::optional<CoolingPlainPass>& pass,
                                                    GrilleJetCases& cases) {
  // The frame has to come first: it runs the input check that MakeGrilleJet relies on, and it
  // confines the jet pens to the room before any outline is drawn.
  const section::DrawnSection frame = GrilleSectionFrame(target, s);
  if (!frame) return frame.error();
  const GrilleJet jet = MakeGrilleJet(s);
  // A pass handed in must belong to the same project state, because the outlines below use the jet
  // made afresh here while the case comes from the pass.
  ClassifyCoolingJet(jet, pass ? *pass : CoolingPassOf(jet), cases);
  // The separation text stands in the flow label's row, after the label.
  const double textX = section::AfterFlowLabel(target.canvas, *frame);
  // The row lies 4 % of the canvas height off the frame's top: with a height of 500 and a top of
  // 60, textY is 40.
  const double textY = frame->top - 0.04 * target.canvas.Height();
  // Both coordinate pairs are the same point, so the text stands in one place whichever pair is
  // used.
  DrawCoolingJetCases(target, *frame, jet, cases, SeparationTextPlaces{textX, textY, textX, textY});
  return std::nullopt;
}

std::optional<platform::FailedCheck> HeatingPicture(section::SectionTarget& target,
                                                    const ProjectState& s,
                                                    const std::optional<HeatingPlainPass>& pass,
                                                    GrilleJetCases& cases) {
  const section::DrawnSection frame = GrilleSectionFrame(target, s);
  if (!frame) return frame.error();
  const GrilleJet jet = MakeGrilleJet(s);
  ClassifyHeatingJet(pass ? *pass : HeatingPassOf(jet), cases);
  DrawHeatingJetCases(target, *frame, jet, cases);
  return std::nullopt;
}

}  // namespace

std::optional<platform::FailedCheck> Calculate_Cooling(section::SectionTarget& target,
                                                       const ProjectState& s,
                                                       GrilleJetCases& cases) {
  return CoolingPicture(target, s, std::nullopt, cases);
}

std::optional<platform::FailedCheck> Calculate_Cooling_OppJets(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               GrilleJetCases& cases) {
  const section::DrawnSection frame = GrilleSectionFrame(target, s);
  if (!frame) return frame.error();
  const GrilleJet jet = MakeGrilleJet(s);
  ClassifyOppositeCoolingJets(jet, cases);
  // By now the frame is on the target, so this warning accompanies a picture, unlike the refusal
  // returned above.
  if (DrawOppositeCoolingJetCases(target, *frame, jet, cases)) return CoandaWarning();
  return std::nullopt;
}

std::optional<platform::FailedCheck> Calculate_Heating(section::SectionTarget& target,
                                                       const ProjectState& s,
                                                       GrilleJetCases& cases) {
  return HeatingPicture(target, s, std::nullopt, cases);
}

std::optional<platform::FailedCheck> Calculate_Heating_OppJets(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               GrilleJetCases& cases) {
  const section::DrawnSection frame = GrilleSectionFrame(target, s);
  if (!frame) return frame.error();
  const GrilleJet jet = MakeGrilleJet(s);
  ClassifyOppositeHeatingJets(jet, cases);
  DrawOppositeHeatingJetCases(target, *frame, jet, cases);
  return std::nullopt;
}

platform::FailedCheck CoandaWarning() {
  return {kCoandaWarning, kWarningCaption, platform::MsgIcon::Warning, ""};
}

std::optional<platform::FailedCheck> DrawGrilleJetSection(section::SectionTarget& target,
                                                          const ProjectState& s,
                                                          GrilleJetCases& cases) {
  // An empty result holds no pass, so a one-wall picture marches its own.
  return DrawGrilleJetSection(target, s, GrilleJetResult{}, cases);
}

std::optional<platform::FailedCheck> DrawGrilleJetSection(section::SectionTarget& target,
                                                          const ProjectState& s,
                                                          const GrilleJetResult& jet,
                                                          GrilleJetCases& cases) {
  const bool heating = IsHeatingDesign(s);
  switch (s.Grille_SupplyMode) {
    case 0:
      return heating ? HeatingPicture(target, s, jet.heating, cases)
                     : CoolingPicture(target, s, jet.cooling, cases);
    case 1:
      // The opposite-wall pictures take nothing from the result; they classify from the jet they
      // make themselves.
      return heating ? Calculate_Heating_OppJets(target, s, cases)
                     : Calculate_Cooling_OppJets(target, s, cases);
    default:
      // Not even the frame is drawn here, the input check does not run, and the flags keep their
      // earlier values.
      return std::nullopt;
  }
}

std::optional<platform::FailedCheck> DrawGrilleJetPicture(platform::Canvas& canvas,
                                                          const ProjectState& s,
                                                          GrilleJetCases& cases) {
  return DrawGrilleJetPicture(canvas, s, GrilleJetResult{}, cases);
}

std::optional<platform::FailedCheck> DrawGrilleJetPicture(platform::Canvas& canvas,
                                                          const ProjectState& s,
                                                          const GrilleJetResult& jet,
                                                          GrilleJetCases& cases) {
  section::SectionTarget target = ScreenGrilleTarget(canvas, s);
  return DrawGrilleJetSection(target, s, jet, cases);
}

std::optional<std::string> SeparationMessage(const ProjectState& s, const GrilleJetCases& cases) {
  // Warm pictures set flag 1 too, so the flags alone do not prove a cold jet; the sign of dT below
  // settles that.
  if (cases.Grille_JetCase1 != 1 && cases.Grille_JetCase6 != 1) return std::nullopt;
  // JetInputCheck is not run here, so the divisor of the next line needs its own test.
  if (!(s.Grille_A0 > 0)) return std::nullopt;
  // For example, a flow of 100 through an area of 0.05 gives 0.001 * 100 / 0.05 = 2 m/s.
  const float veff = static_cast<float>(0.001 * s.Grille_FlowPerGrille / s.Grille_A0);
  const float Tr = static_cast<float>(static_cast<double>(s.Room_Temperature) + 273);
  const float dT = static_cast<float>(static_cast<double>(s.Supply_TemperatureK) - Tr);
  // A room at 20 gives Tr = 293, so a supply at 288 has dT = -5 and goes on, while one at 293 has
  // dT = 0 and gets no message. The rounding of Tr matches IsHeatingDesign, so both agree on which
  // designs are cold, except that equal temperatures stop here.
  if (dT >= 0) return std::nullopt;
  const float xs = SeparationDistance(veff, s.Grille_A0, dT);
  return section::SeparationMessageText(xs);
}

}  // namespace mur5::grille
