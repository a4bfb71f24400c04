#pragma once
// What the jet outlines of the wall nozzles draw with: the shared outline pen on the target (its
// rule for a point that has no pixel), the outlet strokes, the outline of a jet that dies out and
// the layer on the opposite wall.

#include <functional>

#include "design/nozzle/wall/wall_nozzle_jet.h"
#include "design/section/distance_walk.h"
#include "design/section/outline_pen.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"

namespace mur5::wall_nozzle {

// The layer's velocity at the distance t along the surface, 0 where it has no value.
using LayerSpeedAt = std::function<float(float t)>;
// LayerSpeed of `layer`, which must outlive the result.
LayerSpeedAt PlainLayer(const section::WallJet& layer);

class WallOutline {
 public:
  // Draws with the canvas pen in force. `mirrored`: the jet of the same nozzles in the opposite
  // wall, every x measured from that wall and drawn at L − x.
  WallOutline(section::SectionTarget& target, const section::SectionFrame& frame,
              const WallNozzleJet& jet, bool mirrored = false)
      : pen(target, frame, target.canvas.pen,
            mirrored ? section::Mirror::Exact : section::Mirror::None),
        m_jet(jet),
        m_walks(frame) {}

  // To the room point x m from the nozzle wall at the height of a trace point, y m above the
  // nozzle axis.
  void ToJet(double x, double y) { pen.LineTo(x, static_cast<double>(m_jet.Hn) + y); }
  // The outlet strokes, each beginning an outline: from the axis to the upper or lower lip.
  void UpperStart();
  void LowerStart();

  // The outline of a free jet that dies out in the room, cold or warm: the upper edge forward
  // while it lies short of `upTo` (the room length by default), the axis point of its last such
  // step, the lower edge back to the outlet (the upper-edge formula of the backward direction)
  // and the outlet stroke. Without such a step there is no end point and no way back.
  void DiesOut();
  void DiesOut(double upTo);

  // The layer on the opposite wall from the depth `from` along the wall: outward along the outer
  // depth for t = from, from + 0.01, … while t ≤ to, where u(t) ≥ va, to (L − δ(t), base +
  // sign · t); then from the last such t back while t > `back`, where u(t) ≥ va, along the inner
  // edge. Both walks draw on the outline's budget, so that a wall of kilometres stays a short
  // drawing.
  void WallLayer(const section::WallJet& layer, const LayerSpeedAt& u, float from, float to,
                 float back, float base, int sign);

  // Room points: x m from the nozzle wall, h m above the floor.
  section::OutlinePen pen;

 private:
  const WallNozzleJet& m_jet;
  section::WalkBudget m_walks;  // the fine points of the outline's wall walks
};

}  // namespace mur5::wall_nozzle
