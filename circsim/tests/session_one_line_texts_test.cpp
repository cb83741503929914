// Texts pasted from several lines into one-line boxes: each is taken on one
// line, and the document saved with it opens again.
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

// A name copied with its line breaks goes into the part's one-line box on
// one line; the document saved with it opens again with the name.
TEST_F(Session, ANamePastedFromSeveralLinesIsTakenOnOneLineAndTheDocumentOpensAgain) {
  place("电源", "1.5 V 干电池", 200, 500);
  place("电阻", "普通电阻", 500, 500);
  click(500, 500);
  ASSERT_EQ(w().editor.sel_type, T_RESISTOR);
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm2&>(form);
    paste_into(d.Edit2, "甲\r\n乙\r\n");
    d.BitBtn1->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  EXPECT_EQ(w().fact_two_obj_tab[1].name, AnsiString("甲 乙"));

  const AnsiString path = dir + "两行名称.ele";
  dialogs.FileName(path);
  choose({"文件(&F)", "另存为 ...(&A)"});
  restart();
  boxes.Clear();
  dialogs.FileName(path);
  choose({"文件(&F)", "打开 (&O)"});
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  ASSERT_EQ(two_obj_count(w()), 2);
  EXPECT_EQ(w().fact_two_obj_tab[1].name, AnsiString("甲 乙"));
}

// A black box's password copied as a line, its break with it, is the
// password the teacher types to open the box.
TEST_F(Session, ABlackBoxPasswordCopiedAsALineIsThePasswordTyped) {
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm30&>(form);
    paste_into(d.Edit1, "甲乙\r\n");
    d.BitBtn1->Click();
  });
  f->SpeedButton_box->Click();
  seam::MousePress(f->Image1, 200, 200);
  seam::MouseMove(f->Image1, 300, 280, ssLeft);
  seam::MouseRelease(f->Image1, 300, 280);
  ASSERT_EQ(dialog.Count(), 1);
  ASSERT_EQ(w().heihezi_tab[0].in_use, 1);
  EXPECT_EQ(w().heihezi_tab[0].password, AnsiString("甲乙"));
}

// The variable editor's name box takes a pasted name on one line; the
// document written with that variable opens, every part and variable in
// place.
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
  EXPECT_GE(find_bl_index(w().bl_tab, "速度 甲"), 0);
}

}  // namespace
}  // namespace circsim::testing
