// A memo's text follows its lines whatever is done to them. Lines added at
// the end (a log growing line by line) are added to the text; any other
// change shows the lines again, and what the user types is in the lines.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <functional>
#include <string>
#include <vector>

#include "platform/testing/input.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace {

std::string Shown(TMemo* memo) {
  return FromQ(qobject_cast<QPlainTextEdit*>(memo->Impl()->widget.data())->toPlainText()).str();
}

std::string Joined(const TStrings& lines) {
  std::string s;
  for (int i = 0; i < lines.Count(); ++i) s += (i ? "\n" : "") + lines.Strings(i).str();
  return s;
}

}  // namespace

TEST(MemoLines, TheTextShowsTheLinesAfterEveryKindOfChange) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  auto* memo = new TMemo(&form);
  memo->Parent = &form;
  memo->SetBounds(10, 10, 200, 100);
  form.Show();
  TStrings& lines = *memo->Lines;
  // Each change is made alone, then again in one batch with lines added
  // after it: the memo hears of the batch once, and must not take it for
  // lines added alone.
  const std::vector<std::pair<const char*, std::function<void(const char*)>>> changes = {
      {"add", [&](const char* t) { lines.Add(t); }},
      {"add an empty line", [&](const char*) { lines.Add(""); }},
      {"set a line", [&](const char* t) { lines.SetStrings(0, t); }},
      {"insert at the start", [&](const char* t) { lines.Insert(0, t); }},
      {"delete", [&](const char*) { lines.Delete(1); }},
      {"exchange", [&](const char*) { lines.Exchange(0, lines.Count() - 1); }},
      {"type",
       [&](const char* t) {
         memo->SetFocus();
         memo->SelStart = 0;
         seam::TypeText(memo, t);
       }},
      {"clear", [&](const char*) { lines.Clear(); }},
      {"assign",
       [&](const char* t) {
         TStringList other;
         other.Add(t);
         lines.Assign(other);
       }},
      {"set the whole text", [&](const char* t) { memo->Text = AnsiString("p\r\n") + t; }},
  };
  for (const auto& [what, change] : changes) {
    change("一");
    EXPECT_EQ(Shown(memo), Joined(lines)) << what;
    lines.Add("a");
    EXPECT_EQ(Shown(memo), Joined(lines)) << "a line added after: " << what;
    // More lines added than there were, so that the batch ends with more
    // lines than the memo showed whatever the change took away.
    const int before = lines.Count();
    lines.BeginUpdate();
    change("二");
    for (int k = 0; k <= before; ++k) lines.Add("b");
    lines.EndUpdate();
    EXPECT_EQ(Shown(memo), Joined(lines)) << "in one batch with a line added: " << what;
  }
  EXPECT_EQ(memo->Text().str(), "p\r\n二\r\nb\r\nb\r\nb\r\nb\r\n");
}
