/*
 * Gives the port bodies that ignore their arguments and answer false where asked.
 */
#include "geomsim/ports/main_window.h"

namespace geomsim {

void MainWindowPort::recalc_all(bool) {}
void MainWindowPort::recalc_after_script() {}
void MainWindowPort::redraw_all() {}
void MainWindowPort::cache_static_layer() {}
void MainWindowPort::push_undo_snapshot() {}
// Compares nothing and calls the virtual snapshot, so a port overriding only push_undo_snapshot
// still records here.
void MainWindowPort::push_undo_snapshot_if_changed() { push_undo_snapshot(); }
void MainWindowPort::refresh_selection_manager() {}
bool MainWindowPort::show_failing_program(int, const AnsiString&) { return false; }
void MainWindowPort::show_message(const AnsiString&) {}
bool MainWindowPort::dialog_open() { return false; }
void MainWindowPort::run_stopped() {}

}  // namespace geomsim
