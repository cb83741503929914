/*
 * Turns a message id and its default text into one dialog.
 */
#include "reactsim/ports/ports.h"

#include "platform/lang/translate.h"

namespace reactsim {

void show_text(DialogPort& d, int id, const char* def) { d.show_message(Translate(id, def)); }

}  // namespace reactsim
