#pragma once
// What lies under the pointer while it moves over the canvas: the tests that
// turn the cursor into a hand over anything a press would pick.
namespace mechsim {

struct World;

// A single-line note under (X, Y); also tested while a run lasts.
bool note_under(const World& w, int X, int Y);

// Every hover test of the editing view; true when any of them hits.
bool hover_hits(World& w, int X, int Y);

}  // namespace mechsim
