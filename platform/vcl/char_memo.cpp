/*
 * Works a plain-text edit widget's own caret and selection for a memo, and counts the characters
 * of GBK text held outside it. The caret methods fetch the widget through edit_of, change a copy
 * of its text cursor and hand that copy back, since the widget does not follow the copy by itself.
 * Positions are clamped to the document, so a caller may pass numbers outside the text.
 */
#include "platform/vcl/char_memo.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

#include "platform/vcl/clipboard.h"
#include "platform/vcl/controls_p.h"

namespace {

QPlainTextEdit* edit_of(const TCharMemo* m) { return static_cast<QPlainTextEdit*>(m->Impl()->widget.data()); }

// The last caret position: the document's characters less its closing
// paragraph mark.
int last_position(const QPlainTextEdit* w) { return std::max(0, w->document()->characterCount() - 1); }

}  // namespace

TCharMemo::TCharMemo(TComponent* owner) : TMemo(owner) {}

int TCharMemo::CharCount() const { return last_position(edit_of(this)); }

void TCharMemo::Select(int start, int length) {
  QPlainTextEdit* w = edit_of(this);
  const int last = last_position(w);
  const int from = std::clamp(start, 0, last);
  // With 10 characters, start 8 and length 5 give from 8 and to 10; a negative length selects
  // nothing.
  const int to = std::clamp(from + std::max(0, length), from, last);
  QTextCursor c = w->textCursor();
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  w->setTextCursor(c);
}

void TCharMemo::StepCaret(int chars) {
  QPlainTextEdit* w = edit_of(this);
  // Counted from the selection's start: with 3 to 7 selected, a step of 1 puts the caret at 4.
  const int at = std::clamp(w->textCursor().selectionStart() + chars, 0, last_position(w));
  QTextCursor c = w->textCursor();
  c.setPosition(at);
  w->setTextCursor(c);
}

bool TCharMemo::DeleteBack() {
  QPlainTextEdit* w = edit_of(this);
  QTextCursor c = w->textCursor();
  if (!c.hasSelection()) {
    if (c.position() == 0) return false;
    c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
  }
  c.removeSelectedText();
  w->setTextCursor(c);
  return true;
}

void TCharMemo::SelectAll() { Select(0, CharCount()); }

void TCharMemo::CopyToClipboard() const {
  if (GetSelLength() > 0) Clipboard()->SetAsText(GetSelText());
}

void TCharMemo::PasteFromClipboard() {
  // The widget keeps one mark per line break.
  std::string t = Clipboard()->GetAsText().str();
  std::string out;
  out.reserve(t.size());
  // Only a CR directly before an LF is dropped; a lone CR stays.
  for (std::size_t i = 0; i < t.size(); ++i)
    if (!(t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')) out += t[i];
  SetSelText(AnsiString(out));
}

// "A", CR LF and one pair give 0, 1, 3 and the end 5; a lead byte that ends the text counts alone.
std::vector<int> GbkCharStarts(const std::string& t) {
  std::vector<int> out;
  std::size_t i = 0;
  while (i < t.size()) {
    out.push_back(static_cast<int>(i));
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c >= 0x81 && c <= 0xFE && i + 1 < t.size()) i += 2;
    else if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') i += 2;
    else ++i;
  }
  out.push_back(static_cast<int>(t.size()));
  return out;
}

int GbkCharCount(const std::string& text) { return static_cast<int>(GbkCharStarts(text).size()) - 1; }
