#include "common/editor/caret_memo.h"

#include <algorithm>

#include "platform/vcl/clipboard.h"

namespace common {

TCaretMemo::TCaretMemo(TComponent* owner) : TMemo(owner) {}

int TCaretMemo::GetSelStart() const { return std::clamp(sel_start_, 0, Lines->Text().Length()); }

void TCaretMemo::SetSelStart(int v) {
  const std::string text = Lines->Text().str();
  int p = std::clamp(v, 0, static_cast<int>(text.size()));
  // Never between the two bytes of a line break.
  if (p > 0 && p < static_cast<int>(text.size()) && text[p - 1] == '\r' && text[p] == '\n') ++p;
  sel_start_ = p;
  sel_length_ = 0;
}

int TCaretMemo::GetSelLength() const { return std::clamp(sel_length_, 0, Lines->Text().Length() - GetSelStart()); }

void TCaretMemo::SetSelLength(int v) { sel_length_ = std::max(0, v); }

AnsiString TCaretMemo::GetSelText() const {
  return AnsiString(
      Lines->Text().str().substr(static_cast<std::size_t>(GetSelStart()), static_cast<std::size_t>(GetSelLength())));
}

void TCaretMemo::SetSelText(AnsiString text) {
  const std::string old = Lines->Text().str();
  const std::size_t start = static_cast<std::size_t>(GetSelStart());
  const std::size_t length = static_cast<std::size_t>(GetSelLength());
  const std::string joined = old.substr(0, start) + text.str() + old.substr(start + length);
  Lines->SetText(AnsiString(joined));
  // The list drops a final line break and adds one to every line, so the
  // caret is placed by the inserted bytes, within the new text.
  sel_start_ = std::min(static_cast<int>(start) + text.Length(), Lines->Text().Length());
  sel_length_ = 0;
}

void TCaretMemo::SelectAll() {
  sel_start_ = 0;
  sel_length_ = Lines->Text().Length();
}

void TCaretMemo::CopyToClipboard() const {
  if (GetSelLength() > 0) Clipboard()->SetAsText(GetSelText());
}

void TCaretMemo::PasteFromClipboard() { SetSelText(Clipboard()->GetAsText()); }

}  // namespace common
