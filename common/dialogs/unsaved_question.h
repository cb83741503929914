#pragma once
// The question every laboratory asks before its open document goes (New,
// Open, closing): save, discard or cancel.
#include <functional>

#include "platform/vcl/ansistring.h"

namespace common {

// True when the document may go: it was not modified, the user chose not to
// save, or chose to save and `save` reports the document saved. False on
// cancel and on a save that did not happen. `icon`: the box's MB_ICON* flag.
bool may_discard(bool modified, const AnsiString& question, const AnsiString& caption,
                 const std::function<bool()>& save, int icon = 0x20 /* MB_ICONQUESTION */);

}  // namespace common
