#include "design/section/distance_walk.h"

#include <algorithm>
#include <cmath>

namespace mur5::section {

WalkBudget::WalkBudget(const SectionFrame& frame, long long points)
    : WalkBudget(2 * (static_cast<double>(frame.length) + frame.height), points) {}

double WalkBudget::NextStep(double fine, double travelled, double last) {
  const double reach = m_reach;
  if (m_left > 0) {
    --m_left;
    return fine;
  }
  // Beyond the reach (or a reach that is not a number) nothing is seen: the step doubles.
  if (!(travelled < reach)) return std::max(2 * last, fine);
  // The coarse step, once taken, is kept to the reach.
  if (last > fine) return last;
  return std::max(fine, (reach - travelled) / kCoarseWalkPoints);
}

void DistanceWalk::Next() {
  double step = m_step;
  if (m_budget) {
    const double travelled = std::fabs(static_cast<double>(t) - m_from);
    m_last = m_budget->NextStep(std::fabs(m_step), travelled, m_last);
    step = m_step < 0 ? -m_last : m_last;
  }
  const float next = static_cast<float>(static_cast<double>(t) + step);
  m_on = next != t && --m_left > 0;
  t = next;
}

void GridWalk::Next() {
  // The index stays within 2^62, far beyond any distance a float holds at a fine step.
  constexpr long long kLastIndex = 1LL << 62;
  const double travelled = static_cast<double>(k - m_first) * m_step;
  const double last = static_cast<double>(m_stride) * m_step;
  const double stride = std::floor(m_budget->NextStep(m_step, travelled, last) / m_step);
  m_stride = !(stride >= 1)         ? 1
             : stride >= kLastIndex ? kLastIndex
                                    : static_cast<long long>(stride);
  if (k > kLastIndex - m_stride) {
    m_on = false;
    return;
  }
  k += m_stride;
}

}  // namespace mur5::section
