#include "common/editor/caret_memo.h"

#include <algorithm>
#include <string>

#include "platform/vcl/clipboard.h"

namespace common {

namespace {

// One character of the memo's text at byte i: a line break (CR LF) and a
// double-byte character are two bytes, anything else one.
std::size_t CharacterBytes(const std::string& text, std::size_t i) {
  const unsigned char b = static_cast<unsigned char>(text[i]);
  if (i + 1 >= text.size()) return 1;
  if (b == '\r' && text[i + 1] == '\n') return 2;
  return b >= 0x81 && b <= 0xFE ? 2 : 1;
}

// The characters before byte offset `bytes`; an offset inside a character or
// a line break counts that character, so the caret stands after it.
int CharactersBefore(const std::string& text, int bytes) {
  const std::size_t end = static_cast<std::size_t>(std::clamp(bytes, 0, static_cast<int>(text.size())));
  int chars = 0;
  for (std::size_t i = 0; i < end; i += CharacterBytes(text, i)) ++chars;
  return chars;
}

// The byte offset of the character `chars` characters into the text.
int BytesBefore(const std::string& text, int chars) {
  std::size_t i = 0;
  for (int c = 0; c < chars && i < text.size(); ++c) i += CharacterBytes(text, i);
  return static_cast<int>(i);
}

}  // namespace

TCaretMemo::TCaretMemo(TComponent* owner) : TMemo(owner) {}

int TCaretMemo::GetSelStart() const { return BytesBefore(Lines->Text().str(), TMemo::GetSelStart()); }

void TCaretMemo::SetSelStart(int v) { TMemo::SetSelStart(CharactersBefore(Lines->Text().str(), v)); }

int TCaretMemo::GetSelLength() const {
  const std::string text = Lines->Text().str();
  const int start = TMemo::GetSelStart();
  return BytesBefore(text, start + TMemo::GetSelLength()) - BytesBefore(text, start);
}

void TCaretMemo::SetSelLength(int v) {
  const std::string text = Lines->Text().str();
  const int start = BytesBefore(text, TMemo::GetSelStart());
  TMemo::SetSelLength(CharactersBefore(text, start + std::max(0, v)) - CharactersBefore(text, start));
}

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
  SetSelStart(std::min(static_cast<int>(start) + text.Length(), Lines->Text().Length()));
}

void TCaretMemo::SelectAll() {
  SetSelStart(0);
  SetSelLength(Lines->Text().Length());
}

void TCaretMemo::CopyToClipboard() const {
  if (GetSelLength() > 0) Clipboard()->SetAsText(GetSelText());
}

void TCaretMemo::PasteFromClipboard() { SetSelText(Clipboard()->GetAsText()); }

}  // namespace common
