/*
 * Passes a message's id and built-in text to Translate.
 */
#include "geomsim/expr/messages.h"

#include "platform/lang/translate.h"

namespace geomsim::msg {

AnsiString text(const Text& t) { return Translate(t.id, AnsiString(t.text)); }

}  // namespace geomsim::msg
