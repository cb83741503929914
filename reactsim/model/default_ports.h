#pragma once
// The services a world starts with (World::ports). Rendering and the dialogs
// do nothing; the two whose stand-in needs the world's tables live here, above
// the ports: the bench's clear_lab clears the tables, and the document in
// memory is a value copy of the bench kept in the world
// (World::memory_document) until the document format exists. None holds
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

// The default document in memory: save keeps a copy of the world in
// w.memory_document; open puts its bench back, keeping the present databases,
// run state and clock.
class MemoryDocument : public DocumentPort {
public:
  void save_file_to_memory(World& w) override;
  void open_file_from_memory(World& w) override;
};

// Every slot on its default, never a null pointer.
Ports default_ports();

}  // namespace reactsim
