/*
 * Sends translations and message boxes through the world's prompts port, which must be set before
 * either function is called.
 */
#include "mechsim/variables/user_messages.h"

#include "mechsim/model/world.h"

namespace mechsim {

AnsiString tr(World& w, int id, const char* def) { return w.ports.prompts->translate(id, AnsiString(def)); }

void show_plain_message(World& w, const AnsiString& text) {
  w.ports.prompts->message_box(text, tr(w, 2, "提示"), MsgButtons::ok);
}

}  // namespace mechsim
