#pragma once
// What the laboratory adds to the shared program editor: its title names the
// object of a move or click program, its variable grid lists the page's
// variable objects, and the line under the program tells where the caret
// stands.
#include "common/editor/gc_form.h"
#include "geomsim/model/world.h"

namespace geomsim {

// Gives the editor its title, the page's variables and the caret line.
void fit_program_editor(common::TGcForm& editor, World& w);

// When the editor shows, the caret stands at the start of the line (from 0)
// a run failed on, so that a long program opens where it needs repair.
void point_at_failing_line(common::TGcForm& editor, int line);

// "第3行   共5行": the caret's line (from 1) and the count of lines; a caret
// below the last line counts as a line.
AnsiString caret_line_text(int caret_line, int line_count);

}  // namespace geomsim
