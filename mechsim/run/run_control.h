#pragma once

namespace mechsim {

struct World;

// Run, Stop and Pause of the main window, and the two routines that prepare
// links and objects for a run. The tool-bar buttons, the menu, the event
// programs' rerun/stop/pause statements and the real-time data panel all
// call these.
//
// States: editing (run_state 0, no snapshot) -> Run -> running (run_state 1,
// snapshot held) <-> paused (run_state 0, snapshot held); Stop always ends in
// editing and gives back the world saved by Run.

// Run ("运行"): saves the world (or, while running or paused, restarts from
// the saved world), resets the variables, sets the link lengths, prepares the
// scene and arms the frames.
void SpeedButton1Click(World& w);
// Stop ("停止"): ends the run and restores the world saved by Run.
void SpeedButton2Click(World& w);
// Pause/continue ("暂停").
void SpeedButton3Click(World& w);

// Gives every hanging string, connecting rope, hanging rod and connecting rod
// its length from the present geometry (strings and ropes 0.99999999 of it,
// so they start just taut) and marks it active.
void set_link_length(World& w);

// Puts every moving object back to its initial state and sets the presence
// flags of the field and track kinds from their first records.
void reset_obj_state(World& w);

}  // namespace mechsim
