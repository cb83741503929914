#pragma once
// The canvas's own cursors, drawn by the program into the screen's cursor
// slots 1 to 17 (CanvasCursor): what a press with the current tool would
// make or grab.
#include "geomsim/editing/select_tool.h"

namespace geomsim {

// Draws the seventeen cursors once, at the first move over the canvas (the
// first picture shows none of them); later calls do nothing.
void install_canvas_cursors();

}  // namespace geomsim
