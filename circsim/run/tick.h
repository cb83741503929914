#pragma once
// The live circuit's tick (TForm1::Timer1Timer), run by the main window's
// 1 ms timer: publishes the values, solves when something asked for it,
// runs the clock program, warns of short circuits, rings bells and ends the
// coil's pulse; it ends with a 10 ms sleep.
#include "circsim/model/world.h"

namespace circsim {

void Timer1Timer(World& w);

// The short-circuit message of a source type, empty for other types.
AnsiString short_circuit_text(const World& w, int type);
// The bell's sound file.
AnsiString bell_sound_path(const World& w);

}  // namespace circsim
