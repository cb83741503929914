#include "molecule/model/world.h"

#include <cstdlib>
#include <new>

namespace molecule {

// A World is an aggregate of trivially copyable fields, so the zeroed block
// calloc gives is a World whose every field is 0 (for a block this size the
// C library takes fresh pages from the system and writes none of them); only
// the fields that start other than 0 are set.
WorldBlock new_world() {
  void* block = std::calloc(1, sizeof(World));
  if (!block) throw std::bad_alloc();
  World* w = std::launder(static_cast<World*>(block));
  w->SelectedMolecule = -1;
  w->SelectedAtom = -1;
  w->RedrawPending = 1;
  w->ports = default_ports();
  return WorldBlock(w);
}

void FreeWorld::operator()(World* w) const noexcept { std::free(w); }

}  // namespace molecule
