#include "design/slot/slot_wall_descent.h"

#include "design/section/distance_walk.h"

namespace mur5::slot {
namespace {

constexpr double kDepthStep = 0.01;  // m

float Add(float a, double b) { return static_cast<float>(a + b); }

}  // namespace

void WallDescent(JetSketch& sketch, const CeilingJet& jet, const Corner& c, float tq) {
  const float roomHeight = sketch.frame.height;
  float G = c.EndPath();
  const float I = jet.Um(G);
  float L = 0, lastK = 0;
  float u = I;
  for (section::DistanceWalk K(0, kDepthStep, sketch.walks);
       K.On() && u >= jet.va && K.t <= roomHeight;) {
    const float ye = jet.OuterEdge(G, u);
    if (Add(c.R, K.t) <= roomHeight) {
      sketch.LineTo(sketch.At(c.wall.X(ye), Add(c.R, K.t)));
      lastK = K.t;
    }
    K.Next();
    G = Add(G, K.LastStep());
    jet.Buoyancy(I, K.t, tq, L);
    u = static_cast<float>(static_cast<double>(jet.Um(G)) + L);
  }
  const double wall = c.wall.right ? sketch.frame.Right() : static_cast<double>(sketch.frame.left);
  sketch.LineTo({wall, sketch.frame.Depth(Add(c.R, lastK))});
  sketch.LineTo({wall, sketch.frame.Depth(c.R)});
}

}  // namespace mur5::slot
