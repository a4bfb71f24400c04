#pragma once
// What the jet outlines of the wall nozzles draw with: the pen on the target, lines to room
// points through the frame's mapping, the outlet strokes, the way back along a trace and the
// layer on the opposite wall. A point that has no value (not finite) is never drawn.

#include <functional>

#include "design/nozzle/wall/wall_nozzle_jet.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"

namespace mur5::wall_nozzle {

// One step of a trace to come back to: its x, y and path length s.
struct TracePoint {
  float x = 0, y = 0, s = 0;
};
TracePoint PointOf(const section::JetMarch& m);
// Puts `m` on `p` and starts it backward: its next Back() computes the point 0.01 m before p.
void StartBackFrom(section::JetMarch& m, const TracePoint& p);

// The layer's velocity at the distance t along the surface, 0 where it has no value.
using LayerSpeedAt = std::function<float(float t)>;
// LayerSpeed of `layer`, which must outlive the result.
LayerSpeedAt PlainLayer(const section::WallJet& layer);

class WallOutline {
 public:
  // `mirrored`: the jet of the same nozzles in the opposite wall, every x measured from that
  // wall and drawn at L − x.
  WallOutline(platform::Canvas& canvas, const section::SectionFrame& frame,
              const WallNozzleJet& jet, bool mirrored = false)
      : m_canvas(canvas), m_frame(frame), m_jet(jet), m_mirrored(mirrored) {}

  // To or at the room point x m from the nozzle wall, h m above the floor.
  void Move(double x, double h);
  void To(double x, double h);
  // A point of the trace: its height above the nozzle axis.
  void ToJet(double x, double y) { To(x, static_cast<double>(m_jet.Hn) + y); }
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
  // edge.
  void WallLayer(const section::WallJet& layer, const LayerSpeedAt& u, float from, float to,
                 float back, float base, int sign);

 private:
  platform::Canvas& m_canvas;
  const section::SectionFrame& m_frame;
  const WallNozzleJet& m_jet;
  bool m_mirrored = false;

  double X(double x) const { return m_frame.X(m_mirrored ? m_jet.length - x : x); }
};

}  // namespace mur5::wall_nozzle
