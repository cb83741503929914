#pragma once
// The rubber-band figure a placing tool shows between its presses: drawn in
// XOR with a dotted pen, first through the previous pointer position (which
// erases the last figure), then through the pointer.
class TCanvas;

namespace mechsim {

struct World;
struct EditingState;

// One pointer move to (X, Y) with w.cur_tool and ed.click_phase; moves the
// band's anchor (ed.anchor_x, ed.anchor_y) to the pointer when it draws.
void draw_rubber_band(World& w, EditingState& ed, TCanvas& canvas, int X, int Y);

}  // namespace mechsim
