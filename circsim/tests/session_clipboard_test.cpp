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

#include "circsim/dialogs/dial_dialogs.h"
#include "circsim/mainwindow/box_forms.h"

namespace circsim::testing {
namespace {

// Each kind of object, selected by a click and copied with 复制, pastes
// with 粘贴 under the pointer as a second one.
TEST_F(Session, EveryKindIsCopiedByAClickAndPastedUnderThePointer) {
  seam::ModalDriver forms([](TForm& form) {
    if (auto* p = dynamic_cast<TForm39*>(&form)) p->SpeedButton2->Click();
    if (auto* note = dynamic_cast<TForm6*>(&form)) {
      note->Memo1->Lines->Clear();
      note->Memo1->Lines->Add("注释");
      note->BitBtn2->Click();
    }
  });
  place("电阻", "普通电阻", 100, 100);
  place("电阻", "滑动变阻器", 300, 100);
  place_from_box("伏特表(指针式)", 550, 120);
  place_from_box("安培表(指针式)", 750, 120);
  place("开关", "单刀双掷开关", 100, 300);
  place("其他", "电磁继电器", 300, 300);
  f->SpeedButton_note->Click();
  click(500, 300);
  f->SpeedButton_curve->Click();
  click(750, 400);
  TBitmap picture(40, 30);
  const AnsiString path = dir + "图片.bmp";
  picture.SaveToFile(path);
  dialogs.FileName(path);
  f->SpeedButton_picture->Click();
  click(150, 500);
  const auto counts = [this] {
    return std::vector<int>{two_obj_count(w()),   hdbzq_count(w()),     vbiao_count(w()),
                            abiao_count(w()),     ddszkg_count(w()),    dcjdq_count(w()),
                            zhu_shi_s_count(w()), fun_graph_count(w()), w().pic_tab[1].in_use};
  };
  ASSERT_EQ(counts(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 0}));
  const struct {
    int x, y, sel_type;
  } kinds[] = {{100, 100, T_RESISTOR},      {300, 110, T_RHEOSTAT},      {550, 110, T_DUAL_VOLTMETER},
               {750, 110, T_DUAL_AMMETER},  {100, 320, T_DOUBLE_SWITCH}, {300, 310, T_RELAY},
               {505, 305, TOOL_ANNOTATION}, {750, 450, TOOL_CURVE},      {150, 500, TOOL_PICTURE}};
  for (std::size_t k = 0; k < std::size(kinds); ++k) {
    SCOPED_TRACE(kinds[k].sel_type);
    click(kinds[k].x, kinds[k].y);
    ASSERT_EQ(w().editor.sel_type, kinds[k].sel_type);
    choose({"编辑(&E)", "复制"});
    seam::MouseMove(f->Image1, 900, 550);
    const std::vector<int> before = counts();
    choose({"编辑(&E)", "粘贴"});
    const std::vector<int> after = counts();
    for (std::size_t j = 0; j < after.size(); ++j) EXPECT_EQ(after[j], before[j] + (j == k ? 1 : 0)) << j;
  }
  EXPECT_EQ(w().fact_two_obj_tab[1].x, 900);
  EXPECT_EQ(w().zhu_shi_s_tab[1].x, 900);
}

}  // namespace
}  // namespace circsim::testing
