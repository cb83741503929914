#pragma once
// How the circuit model and solver talk to the user without knowing any
// window: plain message boxes and the translated texts. The main window
// installs real hooks (the defaults show the platform's message box and use
// the active language file); tests install recorders.
#include <functional>

#include "platform/vcl/ansistring.h"

namespace circsim {

struct ModelUi {
  std::function<void(const AnsiString& text)> message_box;
  std::function<AnsiString(int id, const AnsiString& def)> translate;
};

ModelUi& model_ui();

// A plain message box.
void model_message(const AnsiString& text);
// The text of a language id, or the built-in one.
AnsiString model_translate(int id, const AnsiString& def);

}  // namespace circsim
