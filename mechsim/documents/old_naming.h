#pragma once
namespace mechsim {

struct World;

// make_name_in_old_version: after an older document was read, every moving
// object is enabled and visible, and kind by kind (point charges first,
// connecting rods last) every small-kind object up to the first whose test
// field is 0.0 gets the name word and its number ("点电荷1", ...), a display
// entry with the kind's default appearance and the note font, and the
// variables its property dialog lists. The dialogs are driven unshown
// through the world's object dialogs (run_unshown); a kind without one gets the variable
// list its dialog would build.
void make_name_in_old_version(World& w);

}  // namespace mechsim
