/*
 * Forwards each model question to the hook installed in the shared model_ui; while a hook is
 * unset, the answer is OK, the text as given, false or choice 1.
 */
#include "mechsim/ports/user_prompts.h"

ModelUi model_ui;

int model_message(const AnsiString& text, const AnsiString& caption, MsgButtons buttons) {
  return model_ui.message_box ? model_ui.message_box(text, caption, buttons) : MSG_OK;
}

AnsiString model_translate(int id, const AnsiString& def) {
  return model_ui.translate ? model_ui.translate(id, def) : def;
}

bool model_language_file_active() {
  return model_ui.language_file_active ? model_ui.language_file_active() : false;
}

int model_ask_track_position(int left, int top) {
  return model_ui.ask_track_position ? model_ui.ask_track_position(left, top) : 1;
}
