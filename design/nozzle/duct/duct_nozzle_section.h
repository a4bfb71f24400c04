#pragma once
// The opening of every section drawing of the duct nozzle window: the room section on its
// target, the duct (or the two opposite ducts) in section, the flow label, the outlet-velocity
// check of the one-duct drawings, the values every jet trace starts from and the reset of the
// drawing's jet-case flags. The jets follow in their own drawings.

#include <array>
#include <expected>

#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"
#include "platform/core/failed_check.h"
#include "platform/core/numbers.h"

namespace mur5::duct_nozzle {

// The four drawings of the window (Calculate_Cooling, Calculate_Cooling_OppJets,
// Calculate_Heating, Calculate_Heating_OppJets).
enum class DuctNozzleDrawing { Cooling, CoolingOppJets, Heating, HeatingOppJets };

bool IsOppositeDuctDrawing(DuctNozzleDrawing drawing);

// The window's target values of `drawing` on a W × H picture: the wall nozzle frame (origin
// (0.03 W, 0.07 H), 0.89 W wide, height capped at 0.5 W, the nozzle grid, a number at every
// grid line), "occ=" 0.015 W above the zone in the one-duct drawings and 0.015 H in the
// opposite-duct drawings, "H=" of the duct axis in the opposite-duct drawings only.
section::SectionFrameStyle ScreenDuctNozzleSectionStyle(int canvasWidth, int canvasHeight,
                                                        DuctNozzleDrawing drawing);

// A point in room metres: from the left wall, above the floor.
struct JetPoint {
  float x = 0, y = 0;
};

// What every jet trace of the drawings starts from (32-bit values; angles in degrees).
struct DuctJetStart {
  float Jet_OutletVelocity = 0;  // V0, m/s
  float Jet_RoomTemperatureK = 0;
  float Jet_Gravity = platform::kGravity;
  float Jet_Archimedes = 0;      // negative for cooling; 0 without outlet velocity
  float Jet_NozzleConstant = 0;  // m: 0.15 ZU-4, 0.14 RO-5
  float Jet_OutletX = 0;         // the outlet on the duct at the installation angle
  float Jet_OutletX2 = 0;        // the same on the opposite duct (opposite drawings only)
  float Jet_OutletY = 0;
  float Jet_StartAngle = 0;  // installation angle + jet angle, above the horizontal
  // The outlet's lips, across the radial direction: first and second lip on the first duct,
  // then their mirror images on the opposite duct (opposite drawings only).
  std::array<JetPoint, 4> Jet_LipPoints{};
  float Jet_StartDistance = 0;  // m, the first abscissa of every trace
};

// The start values of the design in `s`; `opposite` adds the opposite duct's outlet and lips.
DuctJetStart DuctJetStartOf(const ProjectState& s, bool opposite);

struct DuctNozzleSection {
  section::SectionFrame frame;
  DuctJetStart start;
};

// The frame of the drawings on the target, without check or flags: the room section, the white
// duct circles of diameter Nozzle_DuctDiameter on the duct axes (Nozzle_X1, and with `opposite`
// Room_Length − Nozzle_X2) at Nozzle_MountHeight with the target's body pen, then "Vol = %1.1f
// l/s". The window's drawings open with it, and the printed section draws it on its page.
section::DrawnSection DrawDuctNozzleFrame(section::SectionTarget& target, const ProjectState& s,
                                          bool opposite);

// Draws the opening of `drawing` on the target: the frame, the white duct circles of diameter
// Nozzle_DuctDiameter on the duct axes (Nozzle_X1, and Room_Length − Nozzle_X2 for the
// opposite duct) at Nozzle_MountHeight with the target's body pen, then "Vol = %1.1f l/s".
// It first clears the flags of the drawing (Cooling 1, 2, 3, 5, 6, 7, 8; CoolingOppJets 3, 4, 5,
// 8; Heating 1, 2, 3, 5, 7, 8; HeatingOppJets 1, 3, 4), so that a drawing that stops shows no
// earlier design's case in a later text or print. The one-duct drawings then refuse an outlet
// velocity above 30 m/s with "Скорость воздуха в живом сечении сопла превышает 30м/с !",
// leaving the frame drawn. Otherwise returns the layout and the start values. A room without
// length or height gets no frame and the message why.
std::expected<DuctNozzleSection, platform::FailedCheck> OpenDuctNozzleSection(
    section::SectionTarget& target, const ProjectState& s, DuctNozzleDrawing drawing,
    nozzle::NozzleJetCases& cases);

}  // namespace mur5::duct_nozzle
