#pragma once
// A memo that knows its caret and selection in the byte offsets of its text
// (GBK bytes, a line break counting as its two bytes CR LF), and pastes the
// clipboard's text there. The platform's memo does not report its caret, so
// the editors keep it here: the program and the tests place it, insertions
// move it past the inserted text, and it is kept inside the text when the
// user's typing shortens it.
#include "platform/vcl/controls_std.h"

namespace common {

class TCaretMemo : public TMemo {
public:
  explicit TCaretMemo(TComponent* owner);

  int GetSelStart() const;
  void SetSelStart(int v);
  int GetSelLength() const;
  void SetSelLength(int v);
  AnsiString GetSelText() const;
  // Replaces the selection by the text; the caret ends after it.
  void SetSelText(AnsiString text);
  VCL_PROP(TCaretMemo, int, SelStart);
  VCL_PROP(TCaretMemo, int, SelLength);
  VCL_PROP(TCaretMemo, AnsiString, SelText);

  void SelectAll();
  void CopyToClipboard() const;
  void PasteFromClipboard();

private:
  int sel_start_ = 0;
  int sel_length_ = 0;
};

}  // namespace common
