#pragma once
// The pictures that go with table slots: one bitmap and one GIF image per
// moving-object slot, one bitmap per curve-object slot, and the clipboard's
// copies. They are created by the main window when it is created and live
// until it closes; compaction copies their contents along with their records
// (the picture objects themselves stay in their slots).
#include "mechsim/model/records_objects.h"
#include "mechsim/model/world.h"

namespace mechsim {

// The pictures themselves are members of the world (obj_bitmaps, obj_gifs,
// fun_graph_bitmaps, clip_bitmap, clip_gif).

// Creates every picture that does not exist yet (32-bit bitmaps).
void create_object_pictures(World& w);
// Destroys them all and sets their places to null.
void free_object_pictures(World& w);

// Compaction: copies the contents of slot j+1 into j for j = from .. last-1.
void shift_obj_pictures(World& w, int from);
void shift_fun_graph_pictures(World& w, int from);

}  // namespace mechsim
