/*
 * Keeps one dialog factory per kind number and builds dialogs on request; the caller owns the
 * result.
 */
#include "mechsim/ports/object_dialogs.h"

namespace mechsim {

void ObjectDialogRegistry::add(int kind, ObjectDialogFactory factory) {
  // Adding a kind again replaces its factory; kinds below 1 and null factories are ignored
  // silently.
  if (kind >= 1 && factory != nullptr) factories_[kind] = factory;
}

bool ObjectDialogRegistry::has(int kind) const { return factories_.count(kind) != 0; }

std::unique_ptr<ObjectDialog> ObjectDialogRegistry::create(int kind, World& w, const DialogOpening& opening) {
  auto it = factories_.find(kind);
  if (it == factories_.end()) return nullptr;
  return it->second(w, opening);
}

std::unique_ptr<ObjectDialog> run_unshown(ObjectDialogs& dialogs, int kind, World& w) {
  std::unique_ptr<ObjectDialog> d = dialogs.create(kind, w, DialogOpening{});
  if (d) d->run_unshown();
  // Still null when create made no dialog, so callers must test it.
  return d;
}

}  // namespace mechsim
