// The character memo: its caret, selection, arrows and backspace step over a
// GBK pair and a line break as one character, on the edit widget's own caret.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/char_memo.h"

namespace {

std::string text_of(const TCharMemo& m) { return m.Lines->Text().str(); }

}  // namespace

TEST(CharMemo, ArrowsAndBackspaceTakeWholeCharacters) {
  struct Case {
    const char* text;
    int caret;     // set before the press
    int selected;  // characters selected from the caret
    int step;      // 0: backspace
    const char* after;
    int caret_after;
  };
  const std::vector<Case> cases = {
      {"a∞b", 3, 0, -1, "a∞b\r\n", 2},
      {"a∞b", 2, 0, 0, "ab\r\n", 1},
      {"a∞b", 1, 0, 1, "a∞b\r\n", 2},
      {"点A=∞", 4, 0, 0, "点A=\r\n", 3},
      {"ab\r\ncd", 3, 0, 0, "abcd\r\n", 2},  // the line break as one
      {"ab\r\ncd", 2, 0, 1, "ab\r\ncd\r\n", 3},
      {"x∞y", 0, 2, 0, "y\r\n", 0},    // a selection goes whole
      {"x∞y", 1, 2, 1, "x∞y\r\n", 2},  // an arrow collapses it first, at its start
      {"ab", 0, 0, 0, "ab\r\n", 0},    // nothing before the caret
      {"ab", 2, 0, 5, "ab\r\n", 2},    // kept inside the text
  };
  for (const Case& c : cases) {
    TCharMemo m(nullptr);
    m.Lines->SetText(c.text);
    m.Select(c.caret, c.selected);
    if (c.step == 0) {
      EXPECT_EQ(m.DeleteBack(), std::string(c.after) != text_of(m)) << c.text << " at " << c.caret;
    } else {
      m.StepCaret(c.step);
    }
    EXPECT_EQ(text_of(m), c.after) << c.text << " at " << c.caret;
    EXPECT_EQ(m.SelStart(), c.caret_after) << c.text << " at " << c.caret;
    EXPECT_EQ(m.SelLength(), 0) << c.text << " at " << c.caret;
  }
}

TEST(CharMemo, SelectionCountsCharactersAndInsertionLandsThere) {
  TCharMemo m(nullptr);
  m.Lines->SetText("sin(∞)\r\nab");
  EXPECT_EQ(m.CharCount(), 9);
  m.Select(4, 1);
  EXPECT_EQ(m.SelText(), AnsiString("∞"));
  m.SelText = "x+1";
  EXPECT_EQ(text_of(m), "sin(x+1)\r\nab\r\n");
  EXPECT_EQ(m.SelStart(), 7);
  m.Select(8, 100);  // the line break and the last line
  EXPECT_EQ(m.SelStart(), 8);
  EXPECT_EQ(m.SelLength(), 3);
  m.Select(-3, 2);
  EXPECT_EQ(m.SelStart(), 0);
  EXPECT_EQ(m.SelLength(), 2);
  m.SelectAll();
  EXPECT_EQ(m.SelLength(), m.CharCount());
}

TEST(CharMemo, GbkCharacterStarts) {
  struct Case {
    std::string text;
    std::vector<int> starts;
  };
  const std::vector<Case> cases = {
      {"", {0}},
      {"a∞b", {0, 1, 3, 4}},
      {"点\r\nx", {0, 2, 4, 5}},
      {"a\rb", {0, 1, 2, 3}},  // a lone CR is its own
      {"a\xB5", {0, 1, 2}},    // a cut pair at the end counts one
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GbkCharStarts(c.text), c.starts) << c.text;
    EXPECT_EQ(GbkCharCount(c.text), int(c.starts.size()) - 1) << c.text;
  }
}
