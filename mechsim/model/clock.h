#pragma once
// The experiment's clock over a long run.
#include <cmath>

#include "mechsim/model/world.h"

namespace mechsim {

// One sub-step on the clock. The steps are summed with what each addition
// rounds away carried into the next (a compensated sum): added plainly,
// 0.0005 s at a time, the clock strays from the true time by more than the
// thousandth of a step a pause or snapshot time is met within after about an
// hour of experiment time, and from then on a periodic pause or snapshot
// never comes again. Every start of the clock sets sim_time to 0, which
// drops the carry.
inline void advance_clock(World& w) {
  if (w.sim_time == 0) w.sim_time_carry = 0;
  const double step = w.step_dt - w.sim_time_carry;
  const double t = w.sim_time + step;
  w.sim_time_carry = (t - w.sim_time) - step;
  w.sim_time = t;
}

// The time of a period that follows `when` (itself one of them), counted
// from 0 instead of added on, so that it does not stray from the multiples
// of the period either. `period` is above 0.
inline double next_multiple(double when, double period) { return (std::round(when / period) + 1) * period; }

}  // namespace mechsim
