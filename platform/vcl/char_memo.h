#pragma once
// A memo whose caret and selection are the edit widget's own and are
// counted in characters: a GBK pair ("∞", "点") is one character, and so is
// a line break, which the text holds as CR LF. What the user clicks or
// selects in the memo is where the program's insertions go.
#include <string>
#include <vector>

#include "platform/vcl/controls_std.h"

class TCharMemo : public TMemo {
public:
  explicit TCharMemo(TComponent* owner);

  // The characters of the text, its final line break not counted.
  int CharCount() const;
  // Selects `length` characters from character `start`, both kept inside the
  // text; the caret ends after the selection.
  void Select(int start, int length);
  // An arrow press: a selection collapses at its start, then the caret
  // moves by `chars` characters (negative: left), kept inside the text.
  void StepCaret(int chars);
  // A backspace press: deletes the selection, or else the one character
  // before the caret. False when there was nothing to delete.
  bool DeleteBack();
  void SelectAll();
  void CopyToClipboard() const;
  // Replaces the selection by the clipboard's text.
  void PasteFromClipboard();
};

// Where each character of a GBK text starts, then the text's end: a lead
// byte 0x81..0xFE takes the byte after it, and CR LF is one character.
std::vector<int> GbkCharStarts(const std::string& text);
// The number of characters of a GBK text (CR LF one).
int GbkCharCount(const std::string& text);
