#pragma once
// The jet of nozzles in the ceiling (Nozzle_Mode 2) as every ceiling drawing and value routine
// follows it: the design's values and the centre-line march. The jet leaves the outlet α from
// the vertical (positive towards the wall at Room_Length); its coordinates start at the outlet
// centre in the ceiling, x horizontal towards that wall, y upward (negative in the room), so a
// point (x, y) lies X1 + x from the left wall and H + y above the floor.
//
// The centre velocity is v = vA + vB: vA = veff · d / (K · s) of the nozzle's decay law, and the
// buoyancy term vB = √(|Ar| / K · (ln(2 K s / d) + 1)), which speeds a cold jet up and brakes a
// warm one three times as strongly (vB = −3 √(…)). Working values are 32-bit floats, formulas
// evaluated in double.

#include <optional>

#include "design/project/project_state.h"
#include "design/section/jet_march.h"
#include "design/section/room_jet.h"
#include "design/section/zone_crossing.h"

// The routines of the ceiling nozzle window (TForm39), apart from the other windows' namesakes.
namespace mur5::ceiling_nozzle {

enum class Supply { Cooling, Heating };

// The room, the outlet, its quantities and the nozzle's decay law of the shared room jet (the
// law is vA and the half-width K · s · √(0.5 ln(v / limit)); q is all 0 but Tr and Ts without
// flow or area; the outlet's reach is the farthest path length a march runs), with the ceiling
// nozzles' own values.
struct CeilingNozzleJet : section::RoomJet {
  float X1 = 0;        // the nozzle row from the left wall, m
  float d = 0, A = 0;  // outlet diameter (m) and area (m²)
  float K = 0;         // nozzle constant: 0.15 ZU-4, 0.14 RO-5
  float alpha = 0;     // jet angle from the vertical, degrees
  Supply supply = Supply::Cooling;
  float C = 1;  // the trajectory's angle factor: 1 cold, 1 + 1.5 cos|α| warm

  bool Heating() const { return supply == Supply::Heating; }
  // A jet that leans: α ≠ 0.
  bool Inclined() const { return alpha != 0; }
  // +1 for a jet leaning to the right (α > 0), −1 otherwise.
  float Lean() const { return alpha > 0 ? 1.0f : -1.0f; }
};

// The jet of the design in `s` as the cold or the warm jet model follows it (each routine is the
// one model's; the window picks the routine by nozzle::IsHeatingSupply).
CeilingNozzleJet CeilingNozzleJetOf(const ProjectState& s, Supply supply);

// Where a march starts and how it steps.
struct MarchStart {
  bool vertical = false;  // on the nozzle axis: x = 0, y = −s, s from `from` in steps of 0.1 m
  float angle = 0;        // the trajectory's angle a from the vertical, degrees (inclined)
  float from = 0;         // the first x (signed; inclined) or the first s (vertical), m
  float step = 0.01f;     // Δx, m, taken in the direction of `from` (inclined)
};

// The vertical march from the path length `from`, and the inclined one on the angle `angle`
// from x0 = `from` in steps of `step` towards the side of `from`.
MarchStart Vertical(float from);
MarchStart Inclined(float angle, float from, float step = 0.01f);
// The march of the jet as it leaves: the vertical one from the path length `verticalFrom` for
// α = 0, otherwise the inclined one on α from x0 = ±0.1 m (the sign of α) in 0.01 m steps.
MarchStart AlongTheJet(const CeilingNozzleJet& jet, float verticalFrom);

// The two allowed-velocity envelope points of a centre point, m: right (x − w sin φ, y + w cos φ)
// and left (x + w sin φ, y − w cos φ), φ the direction of the last step; for the vertical march
// (w, −s) and (−w, −s).
struct EnvelopePoints {
  float xR = 0, yR = 0;
  float xL = 0, yL = 0;
};

// CeilingJetMarch: every use starts afresh with v = veff before the first point, so that a loop
// "while v ≥ limit" always computes the first point; each Next() yields the next centre point.
// The buoyancy term keeps its last value where ln(2 K s / d) ≤ −1, and is 0 until it first has
// one. A march ends (v becomes 0, below every limit) where its path length passes the jet's
// reach or stops growing in 32-bit steps, so that a loop on v always ends.
class CeilingJetMarch {
 public:
  CeilingJetMarch(const CeilingNozzleJet& jet, const MarchStart& start);

  void Next();
  bool Ended() const { return m_ended; }

  // The envelope at `limit` m/s, for a point with v ≥ limit.
  EnvelopePoints EnvelopeAt(double limit) const;
  // The half-width at `limit` m/s, 0 where v ≤ limit.
  float HalfWidth(double limit) const;
  // The direction of the last step from the vertical, atan2(|Δx|, |Δy|); 0 on the axis.
  float AngleFromVertical() const;
  // The direction φ of the last step, atan2(Δy, Δx), radians.
  float StepDirection() const;
  // Moves the march to the centre point (x, y) with the path length s: the next step goes on
  // from there, in the march's steps, with the buoyancy term it has.
  void Continue(float x, float y, float s);

  float x = 0, y = 0, s = 0, v = 0;
  float xp = 0, yp = 0;  // the previous point (the outlet before the first)
  float vB = 0;

 private:
  const CeilingNozzleJet& m_jet;
  MarchStart m_start;
  double m_tan = 0, m_cos = 1, m_rootArea = 0;
  bool m_first = true, m_ended = false;
};

// The centre velocities at the last points of `start`'s march (while v > 0.1 m/s) above the
// occupied zone (vH1) and above the floor (vH2); the march stops at the first point at or
// below the floor, and a velocity it never reaches is left as it was.
void CentreLineVelocities(const CeilingNozzleJet& jet, const MarchStart& start, float& vH1,
                          float& vH2);

// Where `start`'s march (while v > 0.1 m/s) first goes below the occupied zone: the centre
// velocity at its last point above the zone before it, or at its first point when that already
// lies at or below the zone, the pass then starting in the zone (design/section/zone_crossing.h).
section::EdgeCrossing ZoneCrossingOf(const CeilingNozzleJet& jet, const MarchStart& start);

// The centre velocity "without the rule" at the path length s: veff · d / (K · s) ± the
// buoyancy term, which here has no value where ln(2 K s / d) + 1 < 0: then, and for s ≤ 0,
// the velocity has none either.
std::optional<double> CentreVelocity(const CeilingNozzleJet& jet, double s);

}  // namespace mur5::ceiling_nozzle
