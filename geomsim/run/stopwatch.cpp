/*
 * Converts performance-counter ticks to seconds; the frequency and start reading live in World, so
 * stopwatch_start must run before stopwatch_seconds.
 */
#include "geomsim/run/stopwatch.h"

#include <cstdint>

#include "platform/win/perf_counter.h"

namespace geomsim {

void stopwatch_start(World& w) {
  std::int64_t f = 1, c = 0;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&c);
  // A frequency that is not positive becomes 1.0, which keeps the later division away from zero.
  w.stopwatch_frequency = f > 0 ? static_cast<double>(f) : 1.0;
  w.stopwatch_start_count = c;
}

double stopwatch_seconds(const World& w) {
  std::int64_t c = 0;
  QueryPerformanceCounter(&c);
  return static_cast<double>(c - w.stopwatch_start_count) / w.stopwatch_frequency;
}

}  // namespace geomsim
