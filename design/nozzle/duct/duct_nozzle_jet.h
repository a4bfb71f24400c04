#pragma once
// The cooling and heating jets of the duct nozzles: the jet of the design (room, outlet on the
// duct, start values and the nozzle's decay law), the refusal of a design that has no jet to
// trace, and the passes along a jet's edges.
//
// The jet pieces of the duct nozzle window are the shared jet kernel: Jet_TraceStep is a step
// of the march (JetMarch with NozzleDecay), its edges EdgesAt; the wall jet on the far wall
// (Jet_WallJetVelocity, Jet_WallJetOffset, Jet_WallJetInnerOffset) is WallJet::NozzleLayer;
// the meeting of opposite jets (Jet_MeetVelocity, Jet_MeetPath, Jet_MeetHeight) is MeetJets,
// Jet_DescentVelocity(U, P) is FallVelocity(P, U) and Jet_DescentCorrection(U) is
// DownflowBuoyancy.

#include <optional>

#include "design/nozzle/duct/duct_nozzle_section.h"
#include "design/project/project_state.h"
#include "design/section/jet_march.h"
#include "design/section/march_pass.h"
#include "design/section/outline_pen.h"
#include "design/section/room_jet.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"
#include "design/section/wall_jet.h"

namespace mur5::duct_nozzle {

// The duct nozzles' 1/0.937 in their wall jet's outer boundary, as ten decimals.
inline constexpr double kDuctInverse0937 = 1.0672358591;

// Statuses of the duct nozzles' velocity routines: vH1 and vH2 are shown only with 0.
inline constexpr int kDuctJetVelocitiesFound = 0;
// The jet axis (one duct) or the pair (opposite ducts) rises to the ceiling: no velocities.
inline constexpr int kDuctJetVelocitiesCeiling = 1;
// A warm jet's axis sinks below the floor, or its layer down the far wall has no length (it
// meets the wall steeper than about 60.7°): no velocities.
inline constexpr int kDuctJetVelocitiesFloor = 1;
// There is no jet to trace (DuctJetRefusal): the outputs are 0 and not shown.
inline constexpr int kDuctJetVelocitiesNone = 2;

// The message of the jet that cannot attach to the ceiling, caption "Информация ".
inline constexpr const char* kDuctCoandaMessage =
    "Не достигается настилание струй ( эффект Коанда ) на потолок !";
platform::FailedCheck DuctCoandaMessage();
// The message of the warm jet that cannot attach to the floor, caption "Информация ".
platform::FailedCheck DuctFloorMessage();

// The jet of the design: the room and the first duct's outlet (leaving at Jet_StartAngle) with
// the nozzle's decay law, and the duct nozzles' own start values.
struct DuctJet : section::RoomJet {
  float d = 0;        // Nozzle_OutletDiameter, m
  float middleX = 0;  // Jet_MiddleX (opposite ducts), m from the left wall
  DuctJetStart start;

  float m() const { return start.Jet_NozzleConstant; }
  float xo() const { return start.Jet_OutletX; }
  float yo() const { return start.Jet_OutletY; }
  float beta() const { return start.Jet_StartAngle; }
  // The nozzle layer on the far wall from an arrival (velocity vw, half of the 0.1 m/s
  // half-width b, direction θw).
  section::WallJet Layer(float vw, float b, float thetaW, section::WallBranch branch) const {
    return section::WallJet::NozzleLayer(vw, b, thetaW, branch, allowedVelocity);
  }
};

// The jet of the design in `s`; `opposite` adds the opposite duct and Jet_MiddleX
// (Nozzle_X1 + Nozzle_DuctGap / 2).
DuctJet MakeDuctJet(const ProjectState& s, bool opposite);

// Why a jet cannot be traced, or nothing: no outlet velocity (no air flow, or no outlet area),
// no outlet diameter, no allowed velocity for the outlines (`needsLimit`), or, for opposite
// ducts, outlets so close that the first trace point already lies past Jet_MiddleX (closer than
// about twice Jet_StartDistance): the jets would meet before they start.
enum class DuctJetRefusal { None, NoFlow, NoLimit, DuctsTooClose };
DuctJetRefusal RefusalOf(const DuctJet& jet, bool opposite, bool needsLimit);

// The check of "Вычислить" for opposite ducts so close (or coinciding) that their jets would
// meet before they start (DuctsTooClose, judged on the geometry whatever the flow): "Минимальное
// расстояние между воздуховодами %1.1fм !" with the least distance between the duct axes that
// leaves each jet its start (rounded up to 0.1 m), the focus on X1 (Edit107). Nothing for any other
// design or mode.
std::optional<platform::FailedCheck> OppositeDuctsCheck(const ProjectState& s);

// An outline pass on `t` while v ≥ va: `edge(m, e)` gets each point with v ≥ va and its
// envelope at va (m above the outlet), and returns false to stop the pass.
template <class Edge>
void WalkEdges(const DuctJet& jet, section::Trajectory t, Edge edge) {
  const float va = jet.allowedVelocity;
  section::ForEachEnvelope(jet.March(t), va, section::AtLeast(va), edge);
}

// Jet_CeilingX: the room x of the last point of the axis below the ceiling on a plain pass while
// v > 0.1, at points with v ≥ 0.1 (the outlet's x while there is none).
float CeilingX(const DuctJet& jet);

}  // namespace mur5::duct_nozzle
