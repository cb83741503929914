#pragma once
// A memo whose caret and selection are told in the byte offsets of its text
// (GBK bytes, a line break counting as its two bytes CR LF), and which pastes
// the clipboard's text there. They are the memo's own caret and selection,
// where the user's keys and clicks put them; an insertion leaves the caret
// past the inserted text.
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
};

}  // namespace common
