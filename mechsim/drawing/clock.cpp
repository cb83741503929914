/*
 * Counts milliseconds from the first call, which returns about 0, on a steady clock that clock
 * changes cannot move.
 */
#include "mechsim/drawing/clock.h"

#include <chrono>
#include <cstdint>

namespace mechsim {

int clock_ms() {
  using namespace std::chrono;
  static const steady_clock::time_point start = steady_clock::now();
  const auto ms = duration_cast<milliseconds>(steady_clock::now() - start).count();
  // The cast to 32 unsigned bits makes a long run wrap, so compare times by difference.
  return static_cast<int>(static_cast<std::uint32_t>(ms));
}

}  // namespace mechsim
