#pragma once

namespace mechsim {

struct World;

// The integration sub-step of the mechanics engine and the small helpers the
// frame loop and the scene preparation share with it.
//
// kernel() advances every moving object of s_obj_tab by one step of step_dt
// (copied from time_step on entry) with Heun's scheme: forces at the current
// state, a trial step, forces at the trial state, the mean of the two
// accelerations. Between and after the updates it applies the constraints of
// strings, ropes, rods, tracks, supports and collisions. Objects are advanced
// one after another, so a later object sees the already advanced state of the
// earlier ones.
//
// With run_state 0 (the preview of the scene preparation) both force
// evaluations see the initial state, so fx, fy, ax, ay and the OBJ_FORCE
// records describe the initial forces; positions and velocities are advanced
// by one step and the caller puts them back.
//
// The caller keeps x_prev, y_prev, vx_prev, vy_prev (and ax_step, ay_step)
// up to date after every sub-step; kernel() reads them.
//
// Plain code over the world tables: no allocation, main thread only.
void kernel(World& w);

// The same sub-step with the scratch `sc`, fresh for this sub-step, and the
// frame copy it reads (the frame loop keeps one for a whole frame; kernel(w)
// reads its own).
struct EngineScratch;
void kernel(World& w, EngineScratch& sc);

// Sets sx, sy of moving object `slot` from x, y:
//   sx = trunc(origin_x + x / metres_per_pixel + 0.5)
//   sy = trunc(origin_y - y / metres_per_pixel + 0.5)
// A value that is not finite or does not fit an int (the original raised a
// floating-point exception there) gives sx = sy = 0 and the result false.
bool screen_position(World& w, int slot);

}  // namespace mechsim
