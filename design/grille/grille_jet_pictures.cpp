#include "design/grille/grille_jet_pictures.h"

#include "design/grille/cooling_jet.h"
#include "design/grille/cooling_jet_model.h"
#include "design/grille/cooling_jet_outlines.h"
#include "design/grille/heating_jet_outlines.h"
#include "design/grille/opposite_heating_jets.h"
#include "design/grille/opposite_cooling_jets.h"
#include "design/section/separation_point.h"

namespace mur5::grille {

bool IsHeatingDesign(const ProjectState& s) {
  const float Tr = static_cast<float>(static_cast<double>(s.Room_Temperature) + 273);
  return static_cast<double>(s.Supply_TemperatureK) - Tr > 0;
}

section::SectionFrame GrilleSectionFrame(platform::Canvas& canvas, const ProjectState& s,
                                         const section::GridPolicy& grid) {
  return section::RoomSectionFrame(
             canvas, GrilleSectionInputs(s),
             section::ScreenSectionStyle(canvas.Width(), canvas.Height(), grid))
      .value();
}

void Calculate_Cooling(platform::Canvas& canvas, const ProjectState& s, GrilleJetCases& cases) {
  if (JetInputCheck(s)) return;
  const section::SectionFrame frame = GrilleSectionFrame(canvas, s, section::GridBands::OneWall);
  const GrilleJet jet = MakeGrilleJet(s);
  ClassifyCoolingJet(jet, cases);
  // The separation text stands in the flow label's row, after the label.
  const double textX = section::AfterFlowLabel(canvas, frame);
  const double textY = frame.top - 0.04 * canvas.Height();
  DrawCoolingJetCases(canvas, frame, jet, cases, SeparationTextPlaces{textX, textY, textX, textY});
}

bool Calculate_Cooling_OppJets(platform::Canvas& canvas, const ProjectState& s,
                               GrilleJetCases& cases) {
  if (JetInputCheck(s)) return false;
  const section::SectionFrame frame = GrilleSectionFrame(canvas, s, section::GridBands::TwoWalls);
  const GrilleJet jet = MakeGrilleJet(s);
  ClassifyOppositeCoolingJets(jet, cases);
  return DrawOppositeCoolingJetCases(canvas, frame, jet, cases);
}

bool DrawGrilleJetPicture(platform::Canvas& canvas, const ProjectState& s, GrilleJetCases& cases) {
  if (IsHeatingDesign(s)) {
    if (s.Grille_SupplyMode == 0) Calculate_Heating(canvas, s, cases);
    if (s.Grille_SupplyMode == 1) Calculate_Heating_OppJets(canvas, s, cases);
    return false;
  }
  if (s.Grille_SupplyMode == 0) Calculate_Cooling(canvas, s, cases);
  return s.Grille_SupplyMode == 1 && Calculate_Cooling_OppJets(canvas, s, cases);
}

std::optional<std::string> SeparationMessage(const ProjectState& s, const GrilleJetCases& cases) {
  if (cases.Grille_JetCase1 != 1 && cases.Grille_JetCase6 != 1) return std::nullopt;
  if (!(s.Grille_A0 > 0)) return std::nullopt;
  const float veff = static_cast<float>(0.001 * s.Grille_FlowPerGrille / s.Grille_A0);
  const float Tr = static_cast<float>(static_cast<double>(s.Room_Temperature) + 273);
  const float dT = static_cast<float>(static_cast<double>(s.Supply_TemperatureK) - Tr);
  if (dT >= 0) return std::nullopt;
  const float xs = SeparationDistance(veff, s.Grille_A0, dT);
  return section::SeparationMessageText(xs);
}

}  // namespace mur5::grille
