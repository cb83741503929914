// Pasting from the main window: only this program's own text, and only
// objects in use, are pasted; anything else is refused with one message.
#include <gtest/gtest.h>

#include "circsim/editing/clipboard.h"
#include "circsim/tests/session_fixture.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/stringlist.h"

namespace circsim::testing {
namespace {

int relays(const World& w) {
  int n = 0;
  for (const FACT_dcjdq& r : w.dcjdq_tab) n += r.state != 0 ? 1 : 0;
  return n;
}

TEST_F(Session, PasteTakesOnlyThisProgramsTextOfObjectsInUse) {
  place("其他", "电磁继电器", 300, 200);
  ASSERT_EQ(relays(w()), 1);
  click(300, 200);
  choose({"编辑(&E)", "复制"});
  TStringList copied;
  copied.SetText(Clipboard()->AsText);
  ASSERT_GT(copied.Count(), 6);
  ASSERT_EQ(copied.Strings(0).str(), CLIPBOARD_HEADER);
  ASSERT_EQ(copied.Strings(6).str(), "1");  // the relay's state

  TStringList free_slot, foreign;
  free_slot.Assign(copied);
  free_slot.SetStrings(6, "0");
  foreign.Assign(copied);
  foreign.SetStrings(0, "别的程序的文字");
  const struct {
    const char* what;
    AnsiString text;
  } refused[] = {
      {"a relay whose state marks a free slot", free_slot.Text()},
      {"a relay under another program's header", foreign.Text()},
      {"plain text", "你好"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.what);
    Clipboard()->AsText = r.text;
    const int shown = boxes.Count();
    const auto ids = w().id_counter;
    f->SpeedButton_paste->Click();
    ASSERT_EQ(boxes.Count(), shown + 1);
    EXPECT_EQ(boxes.Last().text.str(), "剪贴板中的内容不是电学实验室的对象，不能粘贴。");
    EXPECT_EQ(relays(w()), 1);
    EXPECT_EQ(w().id_counter, ids);
  }
  // The program's own text of a relay in use pastes one, without a word.
  Clipboard()->AsText = copied.Text();
  const int shown = boxes.Count();
  f->SpeedButton_paste->Click();
  EXPECT_EQ(relays(w()), 2);
  EXPECT_EQ(boxes.Count(), shown);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// Ctrl+C and Ctrl+V work with the 编辑 menu never opened: the shortcut
// runs the menu's enabling rule first, as opening the menu does.
TEST_F(Session, CopyAndPasteByTheirKeysWithTheEditMenuNeverOpened) {
  place("电阻", "普通电阻", 300, 200);
  click(300, 200);
  Clipboard()->AsText = "";
  seam::PressKey(f.get(), 'C', ssCtrl);
  TStringList copied;
  copied.SetText(Clipboard()->AsText);
  ASSERT_GT(copied.Count(), 0);
  EXPECT_EQ(copied.Strings(0).str(), CLIPBOARD_HEADER);
  seam::MouseMove(f->Image1, 500, 300);
  seam::PressKey(f.get(), 'V', ssCtrl);
  EXPECT_EQ(two_obj_count(w()), 2);
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
}

}  // namespace
}  // namespace circsim::testing
