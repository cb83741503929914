#pragma once

namespace mechsim {

struct World;

// Deleting a moving object the way the editor does it: the refusals (a
// connector linked with it, a slider resting on it) and the confirmation
// come first; then the model removes it (remove_obj).

// Returns true when the object was removed.
bool del_obj(World& w, int i);

}  // namespace mechsim

namespace mechsim {

// The delete command on the selection (sel_kind, cur_index): moving objects
// through del_obj; the small kinds, nails and pulleys after their question
// with their variables and display entry; points, notes, measurements and
// curve objects at once. Returns true when something was removed.
bool delete_selection(World& w);

}  // namespace mechsim
