#pragma once
// How the model and the solver talk to the user without knowing any window:
// plain message boxes and the texts of the interface language. The program
// installs the platform's (dialogs/platform_prompts.h); tests install
// recorders. The default shows nothing and keeps the built-in texts.
#include "platform/vcl/ansistring.h"

namespace circsim {

class UserPrompts {
public:
  virtual ~UserPrompts() = default;
  // A plain message box.
  virtual void message_box(const AnsiString& /*text*/) {}
  // The text of a language id, or the built-in one.
  virtual AnsiString translate(int /*id*/, const AnsiString& def) { return def; }
};

}  // namespace circsim
