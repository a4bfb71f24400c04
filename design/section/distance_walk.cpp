#include "design/section/distance_walk.h"

namespace mur5::section {

void DistanceWalk::Next() {
  const float next = static_cast<float>(static_cast<double>(t) + m_step);
  m_on = next != t && --m_left > 0;
  t = next;
}

}  // namespace mur5::section
