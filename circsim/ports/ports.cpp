/*
 * Keeps one shared set of default services, built on first use, and maps part types to dialog
 * factories.
 */
#include "circsim/ports/ports.h"

namespace circsim {
namespace {

struct Defaults {
  RendererPort renderer;
  CurvesPort curves;
  MagnifierPort magnifier;
  WarningPort warning;
  UserPrompts prompts;
  BoardPort board;
  DialViewerPort dial_viewer;
  PartDialogs part_dialogs;
};

Defaults& defaults() {
  static Defaults d;
  return d;
}

}  // namespace

Ports default_ports() {
  Defaults& d = defaults();
  return Ports{&d.renderer, &d.curves, &d.magnifier, &d.warning, &d.prompts, &d.board, &d.dial_viewer, &d.part_dialogs};
}

}  // namespace circsim

namespace circsim {

void PartDialogRegistry::add(int sel_type, PartDialogFactory factory) {
  // An empty factory is ignored and leaves an earlier entry standing; a later factory for the same
  // type replaces the earlier one.
  if (factory) factories_[sel_type] = std::move(factory);
}

std::unique_ptr<PartDialog> PartDialogRegistry::create(int sel_type, World& w) {
  const auto it = factories_.find(sel_type);
  return it == factories_.end() ? nullptr : it->second(w);
}

}  // namespace circsim
