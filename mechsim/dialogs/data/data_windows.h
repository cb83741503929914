#pragma once
// The windows of the data, measurement and settings family that live for the
// whole program run, made at start-up with the main window as owner, and the
// ports they stand behind. The dialogs created for one use (settings, notes,
// measurements, the auxiliary point, curve objects, the data curve window,
// parameter adjustment, scale, about) are made by their openers.
#include <functional>
#include <memory>

#include "common/dialogs/drawing_board.h"
#include "mechsim/dialogs/data/about_box.h"
#include "mechsim/dialogs/data/component_box.h"
#include "mechsim/dialogs/data/drawing_board_port.h"
#include "mechsim/dialogs/data/realtime_panel.h"
#include "mechsim/dialogs/data/scale_and_pictures.h"
#include "mechsim/dialogs/data/snapshot_output.h"

namespace mechsim {

struct World;
struct EditingState;

struct DataWindows {
  DataWindows(TComponent* owner, World& w, EditingState& ed, std::function<TCanvas*()> canvas);
  // Gives the world's ports back to their defaults.
  ~DataWindows();
  DataWindows(const DataWindows&) = delete;
  DataWindows& operator=(const DataWindows&) = delete;

  // Owned by `owner`, freed with it.
  TForm26* realtime_settings;
  TDatatxt* snapshot_log;
  TForm31* component_box;
  Tbianyi_set* compile_settings;
  TForm36* background_settings;
  TForm_sen_adjust* sensor_adjust;
  common::TForm43* drawing_board;
  // The ports installed into the world.
  RealtimePanelWindow realtime_panel;
  DrawingBoardWindow board_port;

private:
  World& w_;
};

}  // namespace mechsim
