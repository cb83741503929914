/*
 * Makes the family's long-lived windows on demand and installs three ports into the world. The
 * ports are in place as soon as the constructor ends, while a window waits for the first call of
 * its accessor, which keeps the pointer so that later calls return the same window. The destructor
 * hands the world its default ports again.
 */
#include "mechsim/dialogs/data/data_windows.h"

#include "mechsim/model/world.h"

namespace mechsim {

void SnapshotLogPort::clear() {
  if (TDatatxt* log = windows_.snapshot_log_if_made()) log->clear();
}

void SnapshotLogPort::add_line(const AnsiString& line) { windows_.snapshot_log().add_line(line); }

// The lambda reads drawing_board_ at each call, so board_port gets null until drawing_board() has
// made the board, and the board from then on.
DataWindows::DataWindows(TComponent* owner, World& w, EditingState& ed, std::function<TCanvas*()> canvas)
    : realtime_panel(w, owner),
      board_port([this] { return drawing_board_; }, std::move(canvas)),
      snapshot_port(*this),
      owner_(owner),
      w_(w),
      ed_(ed) {
  w.ports.realtime_panel = &realtime_panel;
  w.ports.snapshot_memo = &snapshot_port;
  w.ports.board = &board_port;
}

DataWindows::~DataWindows() {
  const Ports defaults = default_ports();
  // A port is put back only while the world still points at this object's own; one installed over
  // it since then stays.
  if (w_.ports.realtime_panel == &realtime_panel) w_.ports.realtime_panel = defaults.realtime_panel;
  if (w_.ports.snapshot_memo == &snapshot_port) w_.ports.snapshot_memo = defaults.snapshot_memo;
  if (w_.ports.board == &board_port) w_.ports.board = defaults.board;
}

TForm26& DataWindows::realtime_settings() {
  if (!realtime_settings_) realtime_settings_ = new TForm26(owner_, w_);
  return *realtime_settings_;
}

TDatatxt& DataWindows::snapshot_log() {
  if (!snapshot_log_) snapshot_log_ = new TDatatxt(owner_);
  return *snapshot_log_;
}

TForm31& DataWindows::component_box() {
  if (!component_box_) component_box_ = new TForm31(owner_, w_, ed_);
  return *component_box_;
}

Tbianyi_set& DataWindows::compile_settings() {
  if (!compile_settings_) compile_settings_ = new Tbianyi_set(owner_, w_);
  return *compile_settings_;
}

TForm36& DataWindows::background_settings() {
  if (!background_settings_) background_settings_ = new TForm36(owner_);
  return *background_settings_;
}

common::TForm43& DataWindows::drawing_board() {
  if (!drawing_board_) {
    drawing_board_ = new common::TForm43(owner_, mechsim_drawing_board_options());
    if (board_host_) drawing_board_->set_host(board_host_);
  }
  return *drawing_board_;
}

// Without a board the host is only remembered; once there is one, even a null host is passed on to
// it.
void DataWindows::set_board_host(common::DrawingBoardHost* host) {
  board_host_ = host;
  if (drawing_board_) drawing_board_->set_host(host);
}

}  // namespace mechsim
