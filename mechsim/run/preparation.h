#pragma once

namespace mechsim {

struct World;

// prepar_obj: brings the world into its prepared state after anything that
// changes it (opening, creating, moving, editing, deleting, zooming, Run and
// Stop) and repaints the canvas. Presence flags are set from the tables,
// sliders put onto their supports, every moving object reset to its initial
// state; outside a run one preview sub-step fills the initial forces and
// accelerations for the vectors. The variables are published and event
// program 0 runs. Main thread only.
void prepar_obj(World& w);

}  // namespace mechsim
