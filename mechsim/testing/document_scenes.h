#pragma once
// Worlds that use every table a document stores, for the document tests and
// the document benchmark: every record filled with distinct values (every
// byte of the stored prefixes, padding included), names, texts, programs,
// display entries with lines, pictures and the data-logger values.
namespace mechsim {

struct World;

enum class TableFill {
  some,      // a few records of every table
  capacity,  // every table at its capacity (the last free slot included)
};

// Fills the world, which must have its pictures (create_object_pictures)
// and be emptied. The same seed gives the same world.
void fill_every_table(World& w, TableFill fill, unsigned seed = 1);

// The bytes of a small animated GIF picture (two frames of 2 x 2 pixels).
const char* tiny_gif_bytes(unsigned& size);

}  // namespace mechsim
