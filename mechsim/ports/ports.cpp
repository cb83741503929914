#include "mechsim/ports/ports.h"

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
};

Defaults& defaults() {
  static Defaults d;
  return d;
}

Neighbours make_defaults() {
  Defaults& d = defaults();
  return Neighbours{&d.renderer,      &d.programs,      &d.variables,     &d.board,
                    &d.realtime_panel, &d.data_curve,   &d.snapshot_memo,
                    &d.main_window};
}

}  // namespace

Neighbours& neighbours() {
  static Neighbours n = make_defaults();
  return n;
}

void reset_neighbours() { neighbours() = make_defaults(); }
