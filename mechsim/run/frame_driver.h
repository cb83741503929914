#pragma once
// Choice of the frame driver. The first line of "set.txt" beside the program
// selects it: 1 the 1 ms timer, 0 the idle handler, anything else none.
#include "platform/vcl/ansistring.h"

namespace mechsim {

enum FrameDriver { driver_idle = 0, driver_timer = 1 };

// The driver mode named by the first line of the file (any other number than
// 0 or 1 selects no driver, and runs do not advance). A missing file selects
// the timer, whose pace does not depend on the processor, so that a copied
// program keeps its pace; a first line that is not a whole number selects
// the idle handler.
int read_driver_mode(const AnsiString& path);

}  // namespace mechsim
