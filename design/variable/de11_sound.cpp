/*
 * Looks up the pressure drop and base sound level of one diffuser by flow and blade angle, and
 * passes the level on to the room sound calculation. Both public functions check the size, turn
 * the design's values into bands between fixed knots, and only then read tables. A value outside
 * its knots ends the call with a status, while a failed read comes back as the error.
 */
#include "design/variable/de11_sound.h"

#include <array>
#include <optional>
#include <span>

#include "design/lookup/table_lookup.h"
#include "design/variable/de11_tables.h"
#include "design/variable/variable_sound.h"
#include "design/variable/variable_status.h"

namespace mur5::variable {
namespace {

using sound::BandValues;

// Flow knots of the sizes, l/s.
constexpr double kFlows125[] = {20, 30, 40, 50, 70, 90};
constexpr double kFlows160[] = {20, 30, 40, 50, 70, 90, 110, 130, 150};
constexpr double kFlows200[] = {30, 50, 70, 90, 110, 130, 150, 170, 190, 210};
constexpr double kFlows250[] = {50, 80, 110, 140, 170, 200, 250, 300, 350};
constexpr double kFlows315[] = {60, 80, 100, 120, 140, 160, 200, 240, 280, 320, 360, 400};
constexpr double kFlows400[] = {120, 160, 200, 240, 280, 320, 360, 400, 460, 520, 580, 660, 740};
constexpr double kFlows500[] = {200, 300, 400, 500, 600, 700, 800, 900, 1000, 1200, 1400};
constexpr double kFlows630[] = {300, 400, 500, 600, 700, 800, 900, 1000, 1200, 1400};
constexpr double kFlows800[] = {500, 600, 700, 800, 900, 1000, 1300, 1600, 1900, 2200, 2500};
// Indexed by VarDiffuser_SizeIndex, so the order must follow the size list. Spans let the rows
// differ in length, from 6 knots for 125 to 13 for 400.
constexpr std::array<std::span<const double>, 9> kFlowKnots = {kFlows125, kFlows160, kFlows200,
                                                               kFlows250, kFlows315, kFlows400,
                                                               kFlows500, kFlows630, kFlows800};

constexpr double kAngleKnots[] = {30, 35, 40, 45, 50, 60, 90};
constexpr double kVelocityKnots[] = {1, 3, 5, 8, 12};

// Fits only the state it was made from: ReadFlowAngle takes the flow and angle themselves from s
// again, so s must not change in between.
struct FlowAngleKeys {
  lookup::Band flow;
  lookup::Band angle;
};

// The bands of V and a, or their status.
std::optional<FlowAngleKeys> FlowAngleBands(const ProjectState& s, int& status) {
  // The caller must have passed IsDe11Size first; an index of -1 would become a huge one here.
  const size_t size = static_cast<size_t>(s.VarDiffuser_SizeIndex);
  // Flow is tested before angle, so its status wins when both are outside; too low and too high
  // give the same status.
  std::optional<lookup::Band> flow = BandOrStatus(kFlowKnots[size], s.VarDiffuser_FlowPerDiffuser,
                                                  kSoundFlowOutside, kSoundFlowOutside, status);
  if (!flow) return std::nullopt;
  std::optional<lookup::Band> angle = BandOrStatus(kAngleKnots, s.VarDiffuser_BladeAngle,
                                                   kSoundAngleOutside, kSoundAngleOutside, status);
  if (!angle) return std::nullopt;
  return FlowAngleKeys{*flow, *angle};
}

// At size 315, V = 195 l/s lies between the rows 160 and 200, and a = 38° between the fields 35
// and 40; the value is interpolated from those four cells.
platform::Result<int> ReadFlowAngle(const ProjectState& s, const FlowAngleKeys& keys,
                                    const char* base, int kind, const lookup::TableSource& tables,
                                    float& value) {
  return ReadTwoKeys(tables, base, De11TableName(s.VarDiffuser_SizeIndex, kind), keys.flow,
                     s.VarDiffuser_FlowPerDiffuser, keys.angle, s.VarDiffuser_BladeAngle, value);
}

}  // namespace

platform::Result<int> Diffuser_dpt(const ProjectState& s, float& dpt,
                                   const lookup::TableSource& tables) {
  if (!IsDe11Size(s.VarDiffuser_SizeIndex)) return kVarUnknownSize;
  int status = kVarFound;
  std::optional<FlowAngleKeys> keys = FlowAngleBands(s, status);
  if (!keys) return status;
  // Read into a local so that dpt keeps its old value when the read fails or finds no data.
  float value = 0;
  auto read = ReadFlowAngle(s, *keys, "UB11dpt", 7, tables, value);
  if (!read || *read != kVarFound) return read;
  dpt = value;
  return kVarFound;
}

platform::Result<int> Diffuser_Lp(const ProjectState& s, BandValues& lw, float& lwa, BandValues& lp,
                                  float& lpa, int& nr, float x, float y, float z,
                                  const lookup::TableSource& tables) {
  if (!IsDe11Size(s.VarDiffuser_SizeIndex)) return kVarUnknownSize;
  int status = kVarFound;
  // FlowAngleBands tests the flow again, but this separate test lets the velocity be checked
  // between flow and angle, which fixes which status is reported when several values are outside.
  std::optional<lookup::Band> flow =
      BandOrStatus(kFlowKnots[static_cast<size_t>(s.VarDiffuser_SizeIndex)],
                   s.VarDiffuser_FlowPerDiffuser, kSoundFlowOutside, kSoundFlowOutside, status);
  if (!flow) return status;
  const float veff = De11OutletVelocity(s);
  // A flow within its knots can still fail here: 60 l/s at size 315 through about 0.078 m² is
  // roughly 0.77 m/s, below the first knot of 1. The pressure drop has no such limit.
  std::optional<lookup::Band> velocity =
      BandOrStatus(kVelocityKnots, veff, kSoundVelocityOutside, kSoundVelocityOutside, status);
  if (!velocity) return status;
  std::optional<FlowAngleKeys> keys = FlowAngleBands(s, status);
  if (!keys) return status;

  float base = 0;
  auto read = ReadFlowAngle(s, *keys, "UB11lp", 8, tables, base);
  if (!read || *read != kVarFound) return read;
  // The base level holds for all bands; the octave corrections come from the kind 9 table by veff.
  // kSoundNoLevel is passed in as the status to return when no finite room level exists.
  return InstallationSound(s, tables, "UB11lp", De11TableName(s.VarDiffuser_SizeIndex, 9),
                           *velocity, veff, lookup::Interpolation::ProductFirst, base,
                           De11Area(s.VarDiffuser_SizeIndex), x, y, z, kSoundNoLevel, lw, lwa, lp,
                           lpa, nr);
}

}  // namespace mur5::variable
