#pragma once
// Drawing wires with the select tool: a press near a terminal starts a
// wire, presses on free canvas add bend points, a press near another
// terminal completes it. A wire holds only its bend points; its ends are
// found from their terminal ids (the connection search).
#include "circsim/model/world.h"

namespace circsim {

// The model point of the terminal with `id` (the connection search): the
// tables in the order parts (a, b), double-throw switches, relays,
// rheostats, voltmeters, ammeters. False (and (0, 0)) when none has it.
bool terminal_point(const World& w, int id, Pair& at);
// The id of the terminal whose 6-unit square (through the view, strict)
// holds canvas pixel (X, Y); 0 for none.
int terminal_at(const World& w, int X, int Y);

// One press of the wire tool (do_creat_dianxian): 0 nothing (the press goes
// on to the other tests), 1 a wire started, bent or its first terminal hit
// again, 2 a wire completed (kind 1, a fresh id, `color`). The wire in
// progress keeps its own slot (EditorState::wire_slot); starting one leaves
// no object selected. With no free wire slot no wire starts (message 16).
int do_creat_dianxian(World& w, int X, int Y, TColor color);
// Whether the wire tool's next press shows message 16: no wire in progress
// and at most two wire slots left.
bool wire_tool_warns(const World& w);
// The segment test between screen points A and B: the pointer M hits when
// |MA| + |MB| differs from |AB| (truncated) by at most 1 px.
bool segment_hit(TPoint a, TPoint b, TPoint m);
// The user wire (kind 1 or 4) under canvas pixel (X, Y): from its first
// terminal through its bend points to its second. -1 for none.
int wire_at(const World& w, int X, int Y);
// Deletes the selected wire (wire_selected, sel_wire); false without one.
bool delete_selected_wire(World& w);

// Abandons the wire in progress.
void cancel_wire(World& w);

}  // namespace circsim
