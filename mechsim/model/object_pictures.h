#pragma once
// The pictures that go with table slots: one bitmap and one GIF image per
// moving-object slot, one bitmap per curve-object slot, and the clipboard's
// copies. They are created by the main window when it is created and live
// until it closes; compaction copies their contents along with their records
// (the picture objects themselves stay in their slots).
#include <cstdint>

#include "mechsim/model/records_objects.h"
#include "mechsim/model/world.h"

namespace mechsim {

// The pictures themselves are members of the world (obj_bitmaps, obj_gifs,
// fun_graph_bitmaps, clip_bitmap, clip_gif).

// Creates every picture that does not exist yet (32-bit bitmaps).
void create_object_pictures(World& w);
// Destroys them all and sets their places to null.
void free_object_pictures(World& w);

// Most pixels the moving objects' pictures may hold together, every frame of
// an animated picture counted (4 million pixels, 16 MB: two animations of
// the largest size one may have, or dozens of sprites, on a scene of about
// one screen): a document of many large animations is refused as it is
// read, and the properties dialog does not take a picture beyond it.
inline constexpr std::uint64_t MAX_OBJECT_PICTURE_PIXELS = std::uint64_t(1) << 22;
// Pixels of slot i's picture and animation frames.
std::uint64_t object_picture_pixels(const World& w, int i);
// The same over every slot but `except` (-1: every slot).
std::uint64_t object_pictures_pixels(const World& w, int except = -1);

// Compaction: copies the contents of slot j+1 into j for j = from .. last-1.
void shift_obj_pictures(World& w, int from);
void shift_fun_graph_pictures(World& w, int from);

}  // namespace mechsim
