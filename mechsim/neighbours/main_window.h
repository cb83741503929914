#pragma once
// The controls of the main window that the run control and the frame loop
// touch. The main window implements this; by default nothing is shown.
#include "vcl/ansistring.h"

class MainWindowView {
public:
  virtual ~MainWindowView() = default;

  // Message box with a translated text (caption "提示", id 2).
  virtual void show_message(int /*id*/, const AnsiString& /*default_text*/) {}
  // Second panel of the status bar.
  virtual void set_status_text(const AnsiString& /*text*/) {}
  // Window caption.
  virtual void set_caption(const AnsiString& /*text*/) {}
  // The time label on the tool bar.
  virtual void show_time_label(bool /*shown*/) {}
  virtual void set_time_label(const AnsiString& /*text*/) {}

  // Run arms the running view: the editing menus and buttons are disabled,
  // Stop and Pause enabled, the time panel widened; Stop undoes it.
  virtual void set_running_controls(bool /*running*/) {}
  virtual void set_pause_enabled(bool /*enabled*/) {}
  virtual void set_pause_down(bool /*down*/) {}
  virtual void set_stop_enabled(bool /*enabled*/) {}
  // Run, Stop and Pause of the main tool bar together (while the real-time
  // data panel is open).
  virtual void set_run_buttons_enabled(bool /*enabled*/) {}
  // The check mark of the menu item that shows the object box.
  virtual void set_box_menu_checked(bool /*checked*/) {}
  // 1 while the object box is meant to be shown.
  virtual int box_open() const { return 0; }

  // The in-place value editor over the canvas.
  virtual bool value_editor_visible() const { return false; }
  virtual AnsiString value_editor_text() const { return AnsiString(); }
  virtual void set_value_editor_text(const AnsiString& /*text*/) {}
  virtual void hide_value_editor() {}
  // Name of the variable the in-place editor edits.
  virtual AnsiString edit_var_name() const { return AnsiString(); }

  // Folder of the program, without a trailing separator.
  virtual AnsiString exe_dir() const { return AnsiString("."); }
  // Starts the video tool beside the program (shell verb "open").
  virtual void start_video_tool() {}
};
