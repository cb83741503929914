/*
 * Keeps one set of do-nothing services and hands out a table of pointers to it, so every caller
 * gets the same objects and owns none of them.
 */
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
  DocumentWindow document_window;
};

Defaults& defaults() {
  // Built on the first call and kept until program exit, so the pointers stay valid for any normal
  // world's lifetime.
  static Defaults d;
  return d;
}

}  // namespace

Ports default_ports() {
  Defaults& d = defaults();
  return Ports{&d.renderer,      &d.programs,    &d.variables, &d.board,          &d.realtime_panel, &d.data_curve,
               &d.snapshot_memo, &d.main_window, &d.prompts,   &d.object_dialogs, &d.document_window};
}

}  // namespace mechsim
