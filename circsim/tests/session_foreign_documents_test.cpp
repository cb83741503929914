// Documents written elsewhere (by hand, by other programs, on other
// machines) opened as the teacher opens them.
#include <gtest/gtest.h>

#include <string>

#include "circsim/tests/session_fixture.h"
#include "common/dialogs/bl_form.h"
#include "platform/testing/modal.h"
#include "platform/vcl/fileutils.h"

namespace circsim::testing {
namespace {

// A version 5.0 document, GBK (as the literals are) with CR LF, of one 1.5 V cell and a note that
// shows the time, the sections after the notes as `tail` gives them.
std::string cell_and_note(const std::string& tail) {
  std::string lines =
      "Kestavon 电路部分 v5.0 Quenvar\nfact_two_obj\n1\n电池1\n21\n1\n1\n0\n200\n300\n1\n2\n3\n"
      "0\n1.5\n0\n0\n0\n0\n0\n";
  for (int k = 0; k < 48; ++k) lines += "0\n";
  lines +=
      "hdbzq\n0\ndianxian\n0\n3_15vbiao\n0\n06_3abiao\n0\nddszkg\n0\ndcjdq\n0\n"
      "zhu_shi_s\n1\n1\n100\n100\n300\n60\n134\n255\n-20\n0\n15\n0\n0\n0\n0\n宋体\n1\n时间 {t} 秒\n"
      "heihezi\n0\n";
  lines += tail;
  std::string crlf;
  for (char ch : lines) {
    if (ch == '\n') crlf += '\r';
    crlf += ch;
  }
  return crlf;
}

// A document whose variable section is empty (written without the time
// variable) still has its clock: the editor lists the time as variable 0,
// a variable the teacher adds is the next one and keeps its value while the
// circuit runs, and the note shows the time.
TEST_F(Session, ADocumentWithoutVariablesKeepsTheTime) {
  const struct {
    const char* name;
    std::string tail;
  } cases[] = {{"只有曲线段", "bl\n0\nfun_graph\n0\n"}, {"图片程序都有", "bl\n0\nfun_graph\n0\n图片\n0\n程序\n0\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AnsiString path = dir + c.name + ".ele";
    WriteFileAtomically(path, cell_and_note(c.tail));
    // The variable added to the document before is not kept.
    const bool changed = &c != &cases[0];
    boxes.Clear();
    if (changed) boxes.Answer(IDNO);
    dialogs.FileName(path);
    choose({"文件(&F)", "打开 (&O)"});
    ASSERT_EQ(boxes.Count(), changed ? 1 : 0) << shown_texts();
    ASSERT_EQ(two_obj_count(w()), 1);

    std::string first_row, added_row;
    seam::ModalDriver editor([&](TForm& form) {
      auto& e = dynamic_cast<common::TBlForm&>(form);
      first_row = AnsiString(e.StringGrid1->Cells(1, 1)).str();
      e.Edit1->Text = "k";
      e.Edit2->Text = "5";
      e.SpeedButton1->Click();  // 添加
      added_row = AnsiString(e.StringGrid1->Cells(1, 2)).str();
      e.SpeedButton3->Click();  // 关闭
    });
    choose({"程序(&Y)", "变量编辑器"});
    EXPECT_EQ(first_row, "t");
    EXPECT_EQ(added_row, "k");
    tick(3);
    const int k = find_bl_index(w().bl_tab, "k");
    ASSERT_EQ(k, 1);
    EXPECT_EQ(w().bl_tab.items[1].value.str(), "5");
    EXPECT_EQ(w().bl_tab.items[0].name.str(), "t");
  }
}

}  // namespace
}  // namespace circsim::testing
