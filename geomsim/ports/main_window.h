#pragma once
// What the run mode, the clock, the transforms and the property commands ask
// of the main window: its recompute pass, its painting, its undo ring, its
// selection manager and the program editor shown on a failing program. Every
// default does nothing (the failure editor answers "go on"), so these
// commands run headless; the main window installs its own into the world's
// ports and tests install recorders.
#include "platform/vcl/ansistring.h"

namespace geomsim {

class MainWindowPort {
public:
  virtual ~MainWindowPort() = default;

  // The recompute pass over the page; with run_events the move programs of
  // points that moved run as well.
  virtual void recalc_all(bool run_events);
  // The pass after a program wrote values back into the page.
  virtual void recalc_after_script();
  // Repaints the whole canvas / the moving objects over the cached layer
  // of unmoving ones, and renews that layer.
  virtual void redraw_all();
  virtual void cache_static_layer();
  // One undo snapshot of the whole document (taken only while editing).
  virtual void push_undo_snapshot();
  // The same, only when the document differs from the last snapshot (the
  // end of an animation that moved nothing is no step).
  virtual void push_undo_snapshot_if_changed();
  // The selection manager follows a change of the page when it is shown.
  virtual void refresh_selection_manager();
  // Shows the program editor on `program` with `message` after the caption,
  // its stop button enabled for a failing clock tick only; true when the
  // user left with stop.
  virtual bool show_failing_program(int program, const AnsiString& message);
  // A message box of the laboratory.
  virtual void show_message(const AnsiString& text);
  // A dialog is shown modally over the page: what it edits must stay.
  virtual bool dialog_open();
  // The run has stopped and its page has gone: the canvas lets go of what
  // its last press grabbed and of a construction begun on that page.
  virtual void run_stopped();
};

}  // namespace geomsim
