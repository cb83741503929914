#pragma once
// How the world model talks to the user without knowing any window.
//
// The model reports its few message boxes and asks its one question through
// these hooks; the main window installs real ones, tests install recorders.
// The defaults show nothing, answer OK and keep the first choice.
#include <functional>

#include "platform/vcl/ansistring.h"

enum class MsgButtons { ok, ok_cancel };
enum : int { MSG_OK = 1, MSG_CANCEL = 2 };

struct ModelUi {
  // Shows a message box; returns MSG_OK or MSG_CANCEL.
  std::function<int(const AnsiString& text, const AnsiString& caption, MsgButtons buttons)> message_box;
  // Text of a language id in the interface language, or the default.
  std::function<AnsiString(int id, const AnsiString& def)> translate;
  // True while the interface runs from a language file.
  std::function<bool()> language_file_active;
  // The "位置设定" question of placing a body near a track, shown with its
  // left-top corner at (left, top) (or at its own place when left is -1):
  // 1 keep the position, 2 against the track, 3 centred on the track line.
  std::function<int(int left, int top)> ask_track_position;
};

extern ModelUi model_ui;

// Convenience wrappers that fall back to the defaults when a hook is empty.
int model_message(const AnsiString& text, const AnsiString& caption, MsgButtons buttons = MsgButtons::ok);
AnsiString model_translate(int id, const AnsiString& def);
bool model_language_file_active();
int model_ask_track_position(int left, int top);
