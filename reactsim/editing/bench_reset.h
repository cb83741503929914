#pragma once
// Emptying the whole bench (clear_lab): every operation that replaces the
// experiment (New, open, undo and redo, Stop, background) runs it.
#include "reactsim/editing/editing_state.h"
#include "reactsim/model/world.h"

namespace reactsim {

// Frees every object, tube, annotation, button and curve, resets the variable
// and program tables, the clock, the selection, the palette and the
// clipboard. Annotations and buttons take their font from `note_font` (the
// main window's annotation font). A tube that was being laid is ended.
// Zoom, bench colour, background mode, picture folder, databases, document
// name, modified flag and undo list are left to the callers.
void clear_lab(World& w, EditingState& e, const TextBox& note_font);

// The annotation font of the main window: "宋体" 14 pixels, navy, GB2312.
TextBox default_note_font();

}  // namespace reactsim
