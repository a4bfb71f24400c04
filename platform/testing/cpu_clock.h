#pragma once
// The CPU time this thread has used, for the tests that bound how long a calculation takes:
// wall time on a machine shared with other builds and test binaries grows with the load and
// turns such a bound into a coin toss, while the thread's own CPU time does not.

#include <chrono>
#include <ctime>

namespace air_testing {

struct ThreadCpuClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<ThreadCpuClock>;
  static constexpr bool is_steady = true;

  static time_point now() noexcept {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return time_point(std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec));
  }
};

}  // namespace air_testing
