#pragma once

namespace mechsim {

struct World;

// The frame loop of a run. One frame (Timing) runs frame_steps sub-steps
// (movin, each one kernel step of step_dt), keeps trails and the data
// windows up to date, publishes the variables, runs the clock program,
// writes its assignments back, repaints the canvas and handles the range
// stop, the automatic pause and the frame recording. The frames are driven by
// the 1 ms timer or by the idle handler, as driver_mode chooses; the main
// window only forwards its timer and idle events to the two drivers below.

enum MovinResult {
  movin_done = 0,          // all sub-steps of the frame ran
  movin_out_of_range = 2,  // a moving object left the drawable range (or its position is not a number)
  movin_pause = 3,         // the automatic pause time was reached; the frame ended early
};

struct S_OBJ;
// What every sub-step leaves behind for the next one: the acceleration over
// the step and the start state of the next step.
void end_sub_step(World& w, S_OBJ& o);

// The sub-steps of one frame.
int movin(World& w);
// One frame.
void Timing(World& w);

// Timer1 (1 ms) event.
void Timer1Timer(World& w);
// Application idle handler; `done` reports the idle work as done.
void on_idle(World& w, bool& done);

}  // namespace mechsim
