#pragma once
// What the drawings of two opposite ducts share, cold or warm: one duct's side of the picture
// (the second duct's jet is the first's mirror image), the merged flow that sinks from where the
// jets meet at Jet_MiddleX, and the outlines of the meeting case. A cold pair sinks faster by
// its buoyancy term; a warm pair is held back by it.

#include "design/nozzle/duct/duct_nozzle_jet.h"
#include "design/section/meeting_flow.h"

namespace mur5::duct_nozzle {

// How the pair's buoyancy term enters the merged flow's velocity.
enum class PairBuoyancy { Cold, Warm };

// Jet_DescentVelocity(U, P) ± Jet_DescentCorrection(U) at `depth` below the meeting height, 0
// where a warm stream stops above it (section::PairFallVelocity).
float MeetingDescent(const DuctJet& j, const section::MeetingValues& mt, float depth,
                     PairBuoyancy buoyancy);

// Jet_MeetVelocity, Jet_MeetPath and Jet_MeetHeight at Jet_MiddleX.
section::MeetingValues OppositeMeeting(const DuctJet& jet);

// One duct's side of the picture: the first duct's jet drawn as traced (side +1), the second
// duct's mirrored about its own outlet (side −1), x m of the trace at origin + side · x.
class DuctSide {
 public:
  DuctSide(section::OutlinePen& pen, const DuctJet& jet, bool second);

  section::OutlinePen& m_pen;
  const DuctJet& j;
  const float origin;
  const int side;

  // The room x of a trace distance, as a 32-bit value.
  double X(float x) const;
  double Z(float y) const;
  // Is the room x on this duct's side of the middle by more than `margin` m?
  bool BeforeMiddle(double x, double margin = 0) const {
    return side > 0 ? x < j.middleX - margin : x > j.middleX + margin;
  }
  // Is the room x short of the wall this duct's jet runs towards?
  bool BeforeFarWall(double x) const { return side > 0 ? x < j.length : x > 0; }
  // From the outlet centre to the upper or lower lip.
  void FromOutletTo(bool upper);
  void To(double x, double z) { m_pen.LineTo(x, z); }
  void ToLowerLip();

 private:
  bool m_second;
};

// The meeting case: both jets up to the middle line and the merged flow below the meeting
// point, in the pen's colour.
void DrawMeetingJets(section::OutlinePen& pen, const DuctJet& j, PairBuoyancy buoyancy);

}  // namespace mur5::duct_nozzle
