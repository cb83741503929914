#pragma once

namespace mechsim {

// Millisecond clock of the program (steady; wraps like the platform's tick
// count), read for the GIF animation of moving objects.
int clock_ms();

}  // namespace mechsim
