#pragma once
// The editor's own clipboard of one object (the world's `operate` record
// with `clipboard_list`, `clip_bitmap` and `clip_gif`): copying the
// selection into it and pasting a new object from it at a canvas point.
#include "mechsim/editing/editing_state.h"

namespace mechsim {

struct World;

// True for the kinds the clipboard can hold: moving objects, charges,
// fields, gravitation centres, damping media, tracks, nails, pulleys,
// auxiliary points and both kinds of note.
bool clipboard_copyable(int kind);

// Copies the selection (sel_kind, cur_index). A curve object is refused
// (false, the clipboard unchanged); any other kind replaces the clipboard,
// so a kind that cannot be copied leaves it holding nothing to paste.
bool copy_selection(World& w);

// Cuts the selection: copied, then deleted without a question. When the
// deletion is refused (a ball tied to a connector, a plate with a slider on
// it) the object stays and the clipboard keeps what it held before. True
// when the object was removed.
bool cut_selection(World& w);

// Creates a new object from the clipboard at canvas pixel (X, Y): a new
// name, its own display entry, and for the kinds with a property dialog the
// dialog run unshown with no placing in progress and the variables of its
// grid. The new object becomes the selection. Returns false when the kind's
// table is full (the message has been shown); true otherwise, also when
// there was nothing to paste.
bool paste_clipboard(World& w, int X, int Y);

}  // namespace mechsim
