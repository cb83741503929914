#include "mechsim/dialogs/data/data_windows.h"

#include "mechsim/model/world.h"

namespace mechsim {

DataWindows::DataWindows(TComponent* owner, World& w, EditingState& ed, std::function<TCanvas*()> canvas)
    : realtime_settings(new TForm26(owner, w)),
      snapshot_log(new TDatatxt(owner)),
      component_box(new TForm31(owner, w, ed)),
      compile_settings(new Tbianyi_set(owner, w)),
      background_settings(new TForm36(owner)),
      sensor_adjust(new TForm_sen_adjust(owner)),
      drawing_board(new common::TForm43(owner, mechsim_drawing_board_options())),
      realtime_panel(w, owner),
      board_port(*drawing_board, std::move(canvas)),
      w_(w) {
  w.ports.realtime_panel = &realtime_panel;
  w.ports.snapshot_memo = snapshot_log;
  w.ports.board = &board_port;
}

DataWindows::~DataWindows() {
  const Ports defaults = default_ports();
  if (w_.ports.realtime_panel == &realtime_panel) w_.ports.realtime_panel = defaults.realtime_panel;
  if (w_.ports.snapshot_memo == snapshot_log) w_.ports.snapshot_memo = defaults.snapshot_memo;
  if (w_.ports.board == &board_port) w_.ports.board = defaults.board;
}

}  // namespace mechsim
