#pragma once
// The services a world starts with (World::ports). Rendering and the dialogs
// do nothing, and so does the document (it fails); the bench's stand-in,
// which needs the world's tables, lives here, above the ports: its clear_lab
// clears the tables. None holds
// state of its own, so every world shares the same defaults, and a test or
// the program replaces any slot of one world without touching another.
#include "reactsim/ports/ports.h"

namespace reactsim {

// Frees every object, tube, note, button and curve and empties the
// interpreter's tables; clock, run state and selection 0.
void clear_bench(World& w);

// The default bench: only clear_lab does anything (clear_bench).
class ClearingBench : public BenchPort {
public:
  void clear_lab(World& w) override { clear_bench(w); }
};

// Every slot on its default, never a null pointer.
Ports default_ports();

}  // namespace reactsim
