#include "molecule/ports/ports.h"

namespace molecule {
namespace {

// Do-nothing objects only: no member, nothing a world could leave behind.
struct Defaults {
  SnapshotPort snapshot;
  ScenePort scene;
  StructurePort structures;
  MainWindowPort window;
  ReactionPort reactions;
};

Defaults& defaults() {
  static Defaults d;
  return d;
}

}  // namespace

Ports default_ports() {
  Defaults& d = defaults();
  return Ports{&d.snapshot, &d.scene, &d.structures, &d.window, &d.reactions};
}

ReactionPort* default_reaction_port() { return &defaults().reactions; }

}  // namespace molecule
