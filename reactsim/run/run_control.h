#pragma once
// Run, pause and stop of the bench (the main window's SpeedButton19, 21 and
// 20), for the laboratory and for the player configuration
// (w.run_config.player).
#include "reactsim/model/world.h"

namespace reactsim {

// The controls each handler switches, by component name.
extern const char* const RUN_DISABLES[];
extern const char* const RUN_ENABLES[];
extern const char* const STOP_ENABLES[];
extern const char* const STOP_DISABLES[];

void run_experiment(World& w);    // TForm1::SpeedButton19Click
void pause_experiment(World& w);  // TForm1::SpeedButton21Click
void stop_experiment(World& w);   // TForm1::SpeedButton20Click

}  // namespace reactsim
