#pragma once
// The grille jet cases and the jet of one grille in the room section.
//
// GrilleJetCases: nine flags Grille_JetCase1 … Grille_JetCase9, not saved. A flag means a case
// only together with the supply mode and heating or cooling; each jet drawing clears its own
// flags first, sets its case, and leaves the others as they were. The jet's result
// (GrilleJetResult) holds the flags of its design, which the printed report draws.

#include <optional>

#include "design/project/project_state.h"
#include "design/section/jet_march.h"
#include "design/section/room_jet.h"
#include "design/section/room_section_frame.h"
#include "platform/core/failed_check.h"

namespace mur5::grille {

struct GrilleJetCases {
  int Grille_JetCase1 = 0;
  int Grille_JetCase2 = 0;
  int Grille_JetCase3 = 0;
  int Grille_JetCase4 = 0;
  int Grille_JetCase5 = 0;
  int Grille_JetCase6 = 0;
  int Grille_JetCase7 = 0;
  int Grille_JetCase8 = 0;
  int Grille_JetCase9 = 0;
  bool operator==(const GrilleJetCases&) const = default;
};

// Statuses of the jet velocity routines (Calculate_*_vel): vH1 and vH2 are shown only with 0.
inline constexpr int kJetVelocitiesFound = 0;
// Opposite walls: the jets rise to the ceiling before they meet; no velocities.
inline constexpr int kJetVelocitiesCeiling = 1;
// The design cannot be traced (JetInputCheck fails); the outputs are 0.
inline constexpr int kJetVelocitiesRefused = 2;

// The grille jet of the design: the room jet (room, outlet, the common jet quantities and the
// grille's decay law) with the grille's mounting height, read afresh from the project at every
// drawing and every velocity call. The outlines are drawn down to the room's allowed velocity.
struct GrilleJet : section::RoomJet {
  float Hm = 0;  // Grille_MountHeight: the outlet axis above the floor
};

// The jet of `s`. Needs a design that passes JetInputCheck.
GrilleJet MakeGrilleJet(const ProjectState& s);

// What the room section frame shows of `s`.
section::SectionInputs GrilleSectionInputs(const ProjectState& s);

// The designs that cannot be traced: a room without length or height, a grille without width,
// height or effective area, no flow through the grille, or a room temperature at or below
// absolute zero. The jet formulas divide by each of them. The message names the missing value,
// as the program's input message.
std::optional<platform::FailedCheck> JetInputCheck(const ProjectState& s);

}  // namespace mur5::grille
