// Texts pasted from several lines into one-line boxes: a part's name is
// refused with its message, and whatever such a box still takes is saved
// so that the document opens again.
#include <gtest/gtest.h>

#include <string>

#include "circsim/dialogs/part_dialog_frame.h"
#include "circsim/dialogs/simple_part_dialogs.h"
#include "circsim/mainwindow/box_forms.h"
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

TEST_F(Session, ANamePastedFromSeveralLinesIsRefusedAndTheDocumentOpensAgain) {
  place("电源", "1.5 V 干电池", 200, 500);
  place("电阻", "普通电阻", 500, 500);
  click(500, 500);
  ASSERT_EQ(w().editor.sel_type, T_RESISTOR);
  for (const char* pasted : {"甲\r\n乙", "甲\n乙", "甲\r乙"}) {
    SCOPED_TRACE(pasted);
    boxes.Clear();
    bool stayed_open = false;
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TForm2&>(form);
      paste_into(d.Edit2, pasted);
      d.BitBtn1->Click();
      stayed_open = d.ModalResult == mrNone;
      if (stayed_open) d.BitBtn3->Click();
    });
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
    EXPECT_TRUE(stayed_open);
    EXPECT_EQ(shown_texts(), "名称只能写在一行里，请删去其中的换行。\n");
    EXPECT_EQ(w().fact_two_obj_tab[1].name, AnsiString("电阻1"));
  }

  const AnsiString path = dir + "两行名称.ele";
  dialogs.FileName(path);
  choose({"文件(&F)", "另存为 ...(&A)"});
  restart();
  boxes.Clear();
  dialogs.FileName(path);
  choose({"文件(&F)", "打开 (&O)"});
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  ASSERT_EQ(two_obj_count(w()), 2);
  EXPECT_EQ(w().fact_two_obj_tab[1].name, AnsiString("电阻1"));
}

// A black box's password pasted from several lines could not be typed to
// open the box: it is refused, and a one-line password is taken.
TEST_F(Session, ABlackBoxPasswordPastedFromSeveralLinesIsRefused) {
  bool stayed_open = false;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm30&>(form);
    paste_into(d.Edit1, "甲\r\n乙");
    d.BitBtn1->Click();
    stayed_open = d.ModalResult == mrNone;
    paste_into(d.Edit1, "甲乙");
    d.BitBtn1->Click();
  });
  f->SpeedButton_box->Click();
  seam::MousePress(f->Image1, 200, 200);
  seam::MouseMove(f->Image1, 300, 280, ssLeft);
  seam::MouseRelease(f->Image1, 300, 280);
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_TRUE(stayed_open);
  EXPECT_EQ(shown_texts(), "密码只能写在一行里，请删去其中的换行。\n");
  ASSERT_EQ(w().heihezi_tab[0].in_use, 1);
  EXPECT_EQ(w().heihezi_tab[0].password, AnsiString("甲乙"));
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
