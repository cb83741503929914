/*
 * Reports elapsed time as nanosecond counts, from the steady clock or from the test-held clock.
 */
#include "platform/win/perf_counter.h"

#include <chrono>

#include "platform/win/clock_p.h"

namespace {

constexpr std::int64_t kCountsPerSecond = 1000000000;

}  // namespace

bool QueryPerformanceFrequency(std::int64_t* frequency) {
  if (frequency) *frequency = kCountsPerSecond;
  return true;
}

bool QueryPerformanceCounter(std::int64_t* count) {
  if (!count) return true;
  if (clock_detail::manual) {
    *count = clock_detail::manual_ms * (kCountsPerSecond / 1000);
    return true;
  }
  using namespace std::chrono;
  // Fixed at the first reading with the clock not held, so real counts start near zero.
  static const steady_clock::time_point start = steady_clock::now();
  *count = duration_cast<nanoseconds>(steady_clock::now() - start).count();
  return true;
}
