#pragma once
// The services of the rest of the mechanics laboratory that the engine calls.
// The main window installs its implementations; until then every slot holds
// a do-nothing default, so the engine runs headless in tests and benchmarks.
#include "mechsim/ports/data_windows.h"
#include "mechsim/ports/drawing_board.h"
#include "mechsim/ports/event_programs.h"
#include "mechsim/ports/main_window.h"
#include "mechsim/ports/scene_renderer.h"
#include "mechsim/ports/variables.h"

struct Neighbours {
  SceneRenderer* renderer;
  EventPrograms* programs;
  VariableService* variables;
  DrawingBoard* board;
  RealtimePanel* realtime_panel;
  DataCurveWindow* data_curve;
  SnapshotMemo* snapshot_memo;
  MainWindowView* main_window;
};

// The installed services; never a null pointer.
Neighbours& neighbours();
// Puts the do-nothing defaults back into every slot.
void reset_neighbours();
