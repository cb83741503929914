#pragma once
// The pictures that go with table slots: one bitmap and one GIF image per
// moving-object slot, one bitmap per curve-object slot, and the clipboard's
// copies. They are created by the main window when it is created and live
// until it closes; compaction copies their contents along with their records
// (the picture objects themselves stay in their slots).
#include "mechsim/model/records_objects.h"
#include "mechsim/model/world.h"

class TBitmap;
class TGIFImage;

extern TBitmap* obj_bitmaps[S_OBJ_CAP];
extern TGIFImage* obj_gifs[S_OBJ_CAP];
extern TBitmap* fun_graph_bitmaps[FUN_GRAPH_CAP];
extern TBitmap* clip_bitmap;
extern TGIFImage* clip_gif;

// Creates every picture that does not exist yet (32-bit bitmaps) and lets the
// compaction move their contents.
void create_object_pictures();
// Destroys them all and sets their places to null.
void free_object_pictures();
