#pragma once
// What the ceiling nozzle jet tests share: the design of one ceiling jet and its section drawing
// on the recording canvas of the window's picture (890 × 506), with the two ceiling flags set
// before it.

#include <cmath>

#include "design/nozzle/wall/wall_nozzle_test_support.h"

namespace mur5::testing {

// A ZU-4 outlet (or `type`) of d m with the area π d² / 4 (or `area`), in the ceiling of a room
// L × H m with its zone at 1.8 m, tr °C and va m/s, X1 m from the left wall and X2 from the
// right, blowing `flow` l/s at α° from the vertical, Ts K.
struct CeilingJet {
  float L = 8, H = 3.05f, X1 = 4, alpha = 0, flow = 30, Ts = 287, va = 0.2f;
  float d = 0.05f, area = 0;
  float X2 = -1;  // −1: L − X1
  float tr = 22;
  int type = 0;
};

inline ProjectState CeilingDesign(const CeilingJet& j) {
  ProjectState s;
  s.Room_Length = j.L;
  s.Room_Width = 6;
  s.Room_Height = j.H;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = j.tr;
  s.Room_AllowedVelocity = j.va;
  s.Supply_TemperatureK = j.Ts;
  s.Nozzle_Type = j.type;
  s.Nozzle_Mode = 2;
  s.Nozzle_X1 = j.X1;
  s.Nozzle_X2 = j.X2 < 0 ? j.L - j.X1 : j.X2;
  s.Nozzle_JetAngle = j.alpha;
  s.Nozzle_FlowPerNozzle = j.flow;
  s.Nozzle_OutletDiameter = j.d;
  s.Nozzle_OutletArea = j.area > 0 ? j.area : static_cast<float>(3.141593 * j.d * j.d / 4);
  return s;
}

// Runs `routine` (a ceiling Calculate_Cooling or Calculate_Heating) for `s` on the window's
// target of `drawing`, both ceiling flags 1 before it (and every wall flag, as ever).
template <class Routine>
DrawnSection DrawCeilingSection(const ProjectState& s, nozzle::NozzleDrawing drawing,
                                Routine routine) {
  return DrawWallSection(
      s, drawing,
      [&routine](section::SectionTarget& t, const ProjectState& st, nozzle::NozzleJetCases& flags) {
        flags.Nozzle_CeilingJetCase1 = flags.Nozzle_CeilingJetCase2 = 1;
        return routine(t, st, flags);
      });
}

}  // namespace mur5::testing
