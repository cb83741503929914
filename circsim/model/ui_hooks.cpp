/*
 * Sends messages and text lookups through one shared set of hooks, tested at each call; an empty
 * hook falls back to ShowMessage or Translate.
 */
#include "circsim/model/ui_hooks.h"

#include "platform/lang/translate.h"
#include "platform/vcl/dialogs.h"

namespace circsim {

ModelUi& model_ui() {
  static ModelUi ui;
  return ui;
}

void model_message(const AnsiString& text) {
  if (model_ui().message_box) model_ui().message_box(text);
  else ShowMessage(text);
}

AnsiString model_translate(int id, const AnsiString& def) {
  if (model_ui().translate) return model_ui().translate(id, def);
  return Translate(id, def);
}

}  // namespace circsim
