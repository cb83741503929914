// The text editor: trimmed text after 确定, the text untouched after 取消.
#include "lenssim/dialogs/string_edit.h"

#include <gtest/gtest.h>

#include "platform/testing/modal.h"

namespace lenssim {
namespace {

TEST(StringEdit, OkGivesTheTrimmedTextCancelKeepsTheOld) {
  StringEditWindow e;
  e.SetText("  ab \r\n");
  EXPECT_EQ(e.GetText(), AnsiString("ab"));

  // The handler captures this flag by reference, so one driver answers both Edit calls, first with
  // OK and then with Cancel.
  bool ok_run = true;
  seam::ModalDriver driver([&](TForm&) {
    if (ok_run) {
      // Only the outer blanks and the final CR LF go; the CR LF between the two lines stays.
      e.Memo()->Text = " 凸透镜\r\n成像 \r\n";
      e.OkButton()->Click();
    } else {
      e.Memo()->Text = "changed";
      e.CancelButton()->Click();
    }
  });
  AnsiString text = "old";
  EXPECT_TRUE(e.Edit(text));
  EXPECT_EQ(text, AnsiString("凸透镜\r\n成像"));
  ok_run = false;
  text = "kept";
  EXPECT_FALSE(e.Edit(text));
  EXPECT_EQ(text, AnsiString("kept"));
  // After a cancel the editor holds neither "changed" nor "kept", so callers must rely on their
  // own string.
  EXPECT_EQ(e.GetText(), AnsiString(""));
  EXPECT_EQ(driver.Count(), 2);
}

}  // namespace
}  // namespace lenssim
