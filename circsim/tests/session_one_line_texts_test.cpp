// Texts pasted from several lines into one-line boxes: whatever such a box
// takes is saved so that the document opens again.
#include <gtest/gtest.h>

#include <string>

#include "circsim/tests/session_fixture.h"
#include "common/dialogs/bl_form.h"
#include "platform/testing/modal.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/fileutils.h"
#include "platform/win/keys.h"

namespace circsim::testing {
namespace {

// Empties the box and pastes the clipboard into it with Ctrl+V.
void paste_into(TEdit* box, const char* text) {
  Clipboard()->AsText = text;
  box->SetFocus();
  box->SelectAll();
  seam::PressKey(box, VK_DELETE);
  seam::PressKey(box, 'V', ssCtrl);
}

// The variable editor's name box takes a pasted break; the document written
// with that variable still opens, every part and variable in place.
TEST_F(Session, AVariableNamedOverSeveralLinesLeavesADocumentThatOpens) {
  place("电源", "1.5 V 干电池", 200, 500);
  seam::ModalDriver editor([&](TForm& form) {
    auto& e = dynamic_cast<common::TBlForm&>(form);
    paste_into(e.Edit1, "速度\r\n甲");
    e.Edit2->Text = "3";
    e.SpeedButton1->Click();  // 添加
    e.SpeedButton3->Click();  // 关闭
  });
  choose({"程序(&Y)", "变量编辑器"});
  const int count = w().bl_tab.count;
  const AnsiString path = dir + "两行变量.ele";
  dialogs.FileName(path);
  choose({"文件(&F)", "另存为 ...(&A)"});
  ASSERT_TRUE(FileExists(path));
  restart();
  boxes.Clear();
  dialogs.FileName(path);
  choose({"文件(&F)", "打开 (&O)"});
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  EXPECT_EQ(two_obj_count(w()), 1);
  EXPECT_EQ(w().bl_tab.count, count);
  EXPECT_GE(find_bl_index(w().bl_tab, "干电池1.u"), 0);
}

}  // namespace
}  // namespace circsim::testing
