#include "editor/clipboard_text.h"

// The platform's system clipboard where the layer offers one; until then a
// clipboard inside the program, so insertions behave the same within it.
#if __has_include("vcl/clipboard.h")
#include "vcl/clipboard.h"

namespace editor {

void put_clipboard_text(const AnsiString& text) { Clipboard()->SetAsText(text); }
AnsiString clipboard_text() { return Clipboard()->GetAsText(); }

}  // namespace editor

#else

namespace editor {
namespace {
AnsiString& held_text() {
  static AnsiString text;
  return text;
}
}  // namespace

void put_clipboard_text(const AnsiString& text) { held_text() = text; }
AnsiString clipboard_text() { return held_text(); }

}  // namespace editor

#endif
