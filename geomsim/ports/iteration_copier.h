#pragma once
// What the page reader asks of the construction copier: the copies of an
// iteration are never stored, so every iteration read from a page is copied
// anew. The default copies nothing; the main window installs the copier of
// geomsim/commands/iteration.h into the world's ports.

namespace geomsim {

class World;

class IterationCopier {
public:
  virtual ~IterationCopier() = default;
  // Makes the copies of every iteration of w's page that has none; false
  // (nothing made) when one would need more copies than an iteration may make.
  virtual bool copy_iterations(World& w);
};

// The shared do-nothing copier.
IterationCopier* default_iteration_copier();

}  // namespace geomsim
