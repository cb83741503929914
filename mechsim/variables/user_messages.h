#pragma once
// Messages of the variables and documents layers, through the installed
// prompts (the main window's message boxes; recorders in tests).
#include "platform/vcl/ansistring.h"

namespace mechsim {

struct World;

// The text of a language id in the interface language, or `def`.
AnsiString tr(World& w, int id, const char* def);
// A message with only an OK button, captioned "提示" (id 2).
void show_plain_message(World& w, const AnsiString& text);

}  // namespace mechsim
