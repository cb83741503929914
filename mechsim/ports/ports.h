#pragma once
// The services of the rest of the mechanics laboratory that the model, the
// engine's drivers and the run control call. The program installs its
// implementations into the world's `ports`; until then every slot holds a
// do-nothing default, so the laboratory runs headless in tests and benchmarks.
#include "mechsim/ports/data_windows.h"
#include "mechsim/ports/drawing_board.h"
#include "mechsim/ports/event_programs.h"
#include "mechsim/ports/main_window.h"
#include "mechsim/ports/object_dialogs.h"
#include "mechsim/ports/scene_renderer.h"
#include "mechsim/ports/user_prompts.h"
#include "mechsim/ports/variables.h"

namespace mechsim {

struct Ports {
  SceneRenderer* renderer;
  EventPrograms* programs;
  VariableService* variables;
  DrawingBoard* board;
  RealtimePanel* realtime_panel;
  DataCurveWindow* data_curve;
  SnapshotMemo* snapshot_memo;
  MainWindowView* main_window;
  UserPrompts* prompts;
  ObjectDialogs* object_dialogs;
};

// Every slot on its do-nothing default (never a null pointer). The defaults
// hold no state, so every world may share them.
Ports default_ports();

}  // namespace mechsim
