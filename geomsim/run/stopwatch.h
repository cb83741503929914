#pragma once
// The clock's stopwatch on the platform's performance counter.
#include "geomsim/model/world.h"

namespace geomsim {

// Remembers the counter frequency and the current reading in w.
void stopwatch_start(World& w);
// Seconds since the last stopwatch_start; the stopwatch keeps running.
double stopwatch_seconds(const World& w);

}  // namespace geomsim
