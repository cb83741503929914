#pragma once
// The controls of the main window that the run control and the frame loop
// touch. The main window implements this; by default nothing is shown.
// Texts given with an id pass through the language file (Translate) with the
// given Chinese default; id 0 means the text is shown as it is.
#include "mechsim/ports/compile_settings.h"
#include "platform/vcl/ansistring.h"

class TFont;

namespace mechsim {

class MainWindowView {
public:
  virtual ~MainWindowView() = default;

  // Message box (caption "提示", id 2).
  virtual void show_message(int /*id*/, const AnsiString& /*default_text*/) {}
  // Second panel of the status bar.
  virtual void set_status_text(int /*id*/, const AnsiString& /*default_text*/) {}
  // Window caption.
  virtual void set_caption(int /*id*/, const AnsiString& /*default_text*/) {}
  // The time label on the tool bar.
  virtual void show_time_label(bool /*shown*/) {}
  virtual void set_time_label(const AnsiString& /*text*/) {}

  // Run arms the running view: the editing menus and buttons are disabled,
  // Stop and Pause enabled, Pause released, the time panel widened, the
  // object box hidden. Stop undoes it, disables Stop and releases Pause.
  virtual void set_running_controls(bool /*running*/) {}
  virtual void set_pause_enabled(bool /*enabled*/) {}
  virtual void set_pause_down(bool /*down*/) {}
  // Run, Stop and Pause of the main tool bar together (while the real-time
  // data panel is open).
  virtual void set_run_buttons_enabled(bool /*enabled*/) {}
  // Shows the object box again and checks its menu item, when it was open
  // before Run.
  virtual void show_component_box() {}

  // The in-place value editor over the canvas and the variable it edits.
  virtual bool value_editor_visible() const { return false; }
  virtual AnsiString value_editor_var_name() const { return AnsiString(); }
  virtual AnsiString value_editor_text() const { return AnsiString(); }
  virtual void hide_value_editor() {}

  // The font of the curve objects' scale labels (the hidden label Label6).
  // Null keeps the bitmap's own font.
  virtual const TFont* curve_label_font() const { return nullptr; }

  // Starts the video tool beside the program (shell verb "open").
  virtual void start_video_tool() {}

  // ---- asked by the data, measurement and settings dialogs -------------------
  // The properties command ("属性") on the object of sel_kind at cur_index;
  // returns when its dialog has closed.
  virtual void open_properties() {}
  // The event-program editor shown modally on program `program`.
  virtual void show_program_editor(int /*program*/) {}
  // Packs the experiment into a standalone executable with these window
  // settings (asks for the target file itself).
  virtual void save_bianyi(const CompileSettings& /*settings*/) {}
  // The check mark of the menu item "器件箱".
  virtual void set_component_box_checked(bool /*checked*/) {}
};

}  // namespace mechsim
