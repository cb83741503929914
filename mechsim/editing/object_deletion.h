#pragma once

namespace mechsim {

struct World;

// Deleting a moving object the way the editor does it: the refusals (a
// connector linked with it, a slider resting on it) and the confirmation
// come first; then the model removes it (remove_obj).

// Returns true when the object was removed.
bool del_obj(World& w, int i);

}  // namespace mechsim
