#pragma once
// The recompute pass that brings a page up to date after a change, and the
// runner of one event program. Both passes recompute every object in
// creation order and leave every recompute guard (`moving`) and every moved
// flag cleared; with events (and, for recalc_all, while the page runs) the
// move programs of the points that moved run as well, each once per
// movement.
#include "geomsim/model/world.h"

namespace geomsim {

// After a drag, a property edit or a clock tick. A point on an object that
// is being moved is still projected onto its object.
void recalc_all(World& w, bool run_events);
// After a program's write-back moved points; runs the move programs whatever
// the run mode.
void recalc_after_script(World& w);
// Runs program k once: variables out, the program, variables back. A failing
// program is shown in the editor (with both timers off meanwhile); Stop
// there ends the run without write-back. A program already running (its
// write-back moved its own point) is not started again. False when the run
// was stopped or the program not run.
bool run_event_program(World& w, int k);

}  // namespace geomsim
