#include "mechsim/ports/ports.h"

namespace mechsim {
namespace {

struct Defaults {
  SceneRenderer renderer;
  EventPrograms programs;
  VariableService variables;
  DrawingBoard board;
  RealtimePanel realtime_panel;
  DataCurveWindow data_curve;
  SnapshotMemo snapshot_memo;
  MainWindowView main_window;
  UserPrompts prompts;
  ObjectDialogs object_dialogs;
};

Defaults& defaults() {
  static Defaults d;
  return d;
}

}  // namespace

Ports default_ports() {
  Defaults& d = defaults();
  return Ports{&d.renderer,       &d.programs,   &d.variables,     &d.board,       &d.realtime_panel,
               &d.data_curve,     &d.snapshot_memo, &d.main_window, &d.prompts,
               &d.object_dialogs};
}

void ObjectDialogRegistry::add(int kind, ObjectDialogFactory factory) {
  if (kind >= 1 && kind <= OBJECT_KIND_CODE_MAX) factories_[kind] = factory;
}

bool ObjectDialogRegistry::has(int kind) const {
  return kind >= 1 && kind <= OBJECT_KIND_CODE_MAX && factories_[kind] != nullptr;
}

std::unique_ptr<ObjectDialog> ObjectDialogRegistry::create(int kind, World& w, const DialogOpening& opening) {
  if (!has(kind)) return nullptr;
  return factories_[kind](w, opening);
}

std::unique_ptr<ObjectDialog> run_unshown(ObjectDialogs& dialogs, int kind, World& w) {
  std::unique_ptr<ObjectDialog> d = dialogs.create(kind, w, DialogOpening{});
  if (d) d->run_unshown();
  return d;
}

}  // namespace mechsim
