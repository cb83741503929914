#pragma once
// Text on the clipboard, as the editors use it: put a text there, read it back.
#include "vcl/ansistring.h"

namespace editor {

void put_clipboard_text(const AnsiString& text);
AnsiString clipboard_text();

}  // namespace editor
