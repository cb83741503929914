/*
 * Turns the shared clock_detail state over to a hand-set value while a ManualClock lives; the
 * object holds nothing itself, so one clock at a time.
 */
#include "platform/testing/clock.h"

#include "platform/win/clock_p.h"

namespace seam {

ManualClock::ManualClock(int start_ms) {
  clock_detail::manual = true;
  clock_detail::manual_ms = start_ms;
}

ManualClock::~ManualClock() { clock_detail::manual = false; }

void ManualClock::Set(int ms) { clock_detail::manual_ms = ms; }

void ManualClock::Advance(int ms) { clock_detail::manual_ms += ms; }

void SeedRandom(unsigned seed) { clock_detail::seed(seed); }

}  // namespace seam
