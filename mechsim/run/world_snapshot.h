#pragma once

namespace mechsim {

struct World;

// The world snapshot of a run: Run saves the moving objects, auxiliary
// points, small-kind records and the enable/visible flags of the display
// list into `protect`; Stop puts them back. Counts, names of the small kinds,
// string and rope paths, nails, pulleys, measurements, notes, curve objects,
// settings and variables are not part of it.
void save_world_snapshot(World& w);
void restore_world_snapshot(World& w);

}  // namespace mechsim
