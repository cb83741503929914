#pragma once
// How the model and the editing routines talk to the user without knowing
// any window: the message boxes they report and the one question of placing
// a body near a track. The main window installs its own; tests install
// recorders. The defaults show nothing, answer OK and keep the first choice.
#include "platform/vcl/ansistring.h"

namespace mechsim {

enum class MsgButtons { ok, ok_cancel };
enum : int { MSG_OK = 1, MSG_CANCEL = 2 };

class UserPrompts {
public:
  virtual ~UserPrompts() = default;
  // Shows a message box; returns MSG_OK or MSG_CANCEL.
  virtual int message_box(const AnsiString& /*text*/, const AnsiString& /*caption*/, MsgButtons /*buttons*/) {
    return MSG_OK;
  }
  // Text of a language id in the interface language, or the default.
  virtual AnsiString translate(int /*id*/, const AnsiString& def) { return def; }
  // True while the interface runs from a language file.
  virtual bool language_file_active() { return false; }
  // The "位置设定" question of placing a body near a track, shown with its
  // left-top corner at (left, top) (or at its own place when left is -1):
  // 1 keep the position, 2 against the track, 3 centred on the track line.
  virtual int ask_track_position(int /*left*/, int /*top*/) { return 1; }
};

}  // namespace mechsim
