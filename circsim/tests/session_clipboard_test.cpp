// Pasting from the main window: only this program's own text, and only
// objects in use, are pasted; anything else is refused with one message.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "circsim/editing/clipboard.h"
#include "circsim/editing/wire_tool.h"
#include "circsim/tests/session_fixture.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/stringlist.h"

namespace circsim::testing {
namespace {

int pictures_in_use(const World& w) {
  int n = 0;
  for (const PIC_OBJ& p : w.pic_tab) n += p.in_use != 0 ? 1 : 0;
  return n;
}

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

// Another running copy of the program puts its own object text on the
// shared clipboard; the picture this program held from its last copy is of
// another object. A part pasted from that text looks as its own kind does.
TEST_F(Session, TextCopiedByAnotherRunningCopyNeverTakesThisProgramsPicture) {
  place("电阻", "普通电阻", 190, 200);
  place("电源", "1.5 V 干电池", 190, 450);
  click(190, 200);
  choose({"编辑(&E)", "复制"});
  const AnsiString resistor = Clipboard()->AsText;
  click(190, 450);
  choose({"编辑(&E)", "复制"});
  // The other copy's resistor, copied there.
  Clipboard()->AsText = resistor;
  seam::MouseMove(f->Image1, 590, 200);
  choose({"编辑(&E)", "粘贴"});
  ASSERT_EQ(two_obj_count(w()), 3);
  EXPECT_EQ(w().fact_two_obj_tab[2].type, T_RESISTOR);
  click(780, 700);  // nothing framed in red
  f->redraw();
  int differ = 0;
  for (int y = 120; y < 280; ++y)
    for (int x = 60; x < 320; ++x) differ += pixel(x, y) != pixel(x + 400, y) ? 1 : 0;
  EXPECT_EQ(differ, 0);
}

// The teacher copies a picture in one window and pastes it into the
// pupil's window: the picture comes along with its text, whatever this
// window copied last (a resistor).
// Picture text whose picture is cut short is refused and adds nothing.
TEST_F(Session, APictureCopiedInTheOtherWindowPastesWithItsPicture) {
  TBitmap red(40, 30);
  red.Canvas->Brush->Color = clRed;
  red.Canvas->FillRect(TRect(0, 0, 40, 30));
  const AnsiString path = dir + "红色.bmp";
  red.SaveToFile(path);
  dialogs.FileName(path);
  f->SpeedButton_picture->Click();
  click(150, 650);
  ASSERT_EQ(pictures_in_use(w()), 1);
  click(150, 650);
  ASSERT_EQ(w().editor.sel_type, TOOL_PICTURE);
  choose({"编辑(&E)", "复制"});
  const AnsiString picture_text = Clipboard()->AsText;  // the teacher's window's text

  place("电阻", "普通电阻", 190, 200);
  click(190, 200);
  choose({"编辑(&E)", "复制"});  // this window's own last Copy
  Clipboard()->AsText = picture_text;
  seam::MouseMove(f->Image1, 500, 400);
  int shown = boxes.Count();
  choose({"编辑(&E)", "粘贴"});
  EXPECT_EQ(boxes.Count(), shown) << shown_texts();
  ASSERT_EQ(pictures_in_use(w()), 2);
  const PIC_OBJ& pasted = w().pic_tab[1];
  ASSERT_TRUE(pasted.bmp);
  EXPECT_EQ(pasted.bmp->Width(), 40);
  EXPECT_EQ(pasted.bmp->Height(), 30);
  EXPECT_EQ(pasted.bmp->Canvas->Pixels[20][15], clRed);

  // Cut short: the last lines of its picture are missing.
  TStringList cut;
  cut.SetText(picture_text);
  ASSERT_GT(cut.Count(), 8);
  cut.Delete(cut.Count() - 1);
  Clipboard()->AsText = cut.Text();
  shown = boxes.Count();
  const auto ids = w().id_counter;
  choose({"编辑(&E)", "粘贴"});
  ASSERT_EQ(boxes.Count(), shown + 1);
  EXPECT_EQ(boxes.Last().text.str(), "剪贴板中的内容不是电学实验室的对象，不能粘贴。");
  EXPECT_EQ(pictures_in_use(w()), 2);
  EXPECT_EQ(w().id_counter, ids);
}

// A pasted change-over switch or relay has its terminals where the copied
// one has them, so a wire drawn to where a terminal shows attaches to it.
TEST_F(Session, APastedSwitchOrRelayTakesWiresAtItsOwnTerminals) {
  struct Case {
    const char* group;
    const char* part;
    int sel_type;
    std::function<std::vector<std::int32_t>(const World&, int)> terminals;  // of slot k
    std::function<Pair(const World&, int)> centre;
  };
  const Case cases[] = {
      {"开关", "单刀双掷开关", T_DOUBLE_SWITCH,
       [](const World& w, int k) {
         const FACT_DDSZKG& s = w.ddszkg_tab[static_cast<std::size_t>(k)];
         return std::vector<std::int32_t>{s.t1.id, s.t2.id, s.t3.id};
       },
       [](const World& w, int k) {
         return Pair{w.ddszkg_tab[static_cast<std::size_t>(k)].x, w.ddszkg_tab[static_cast<std::size_t>(k)].y};
       }},
      {"其他", "电磁继电器", T_RELAY,
       [](const World& w, int k) {
         const FACT_dcjdq& r = w.dcjdq_tab[static_cast<std::size_t>(k)];
         return std::vector<std::int32_t>{r.c1.id, r.c2.id, r.k1.id, r.k2.id};
       },
       [](const World& w, int k) {
         return Pair{w.dcjdq_tab[static_cast<std::size_t>(k)].x, w.dcjdq_tab[static_cast<std::size_t>(k)].y};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    choose({"文件(&F)", "新建 (&N)"});
    place(c.group, c.part, 300, 200);
    click(300, 200);
    ASSERT_EQ(w().editor.sel_type, c.sel_type);
    choose({"编辑(&E)", "复制"});
    seam::MouseMove(f->Image1, 700, 450);
    choose({"编辑(&E)", "粘贴"});
    const std::vector<std::int32_t> original = c.terminals(w(), 0), copy = c.terminals(w(), 1);
    const Pair o = c.centre(w(), 0), p = c.centre(w(), 1);
    ASSERT_EQ(p.x, 700);
    for (std::size_t t = 0; t < original.size(); ++t) {
      Pair a, b;
      ASSERT_TRUE(terminal_point(w(), original[t], a));
      ASSERT_TRUE(terminal_point(w(), copy[t], b));
      EXPECT_EQ(b.x - p.x, a.x - o.x) << t;
      EXPECT_EQ(b.y - p.y, a.y - o.y) << t;
    }
    // A wire from the original's first terminal to where the copy's shows.
    Pair a;
    ASSERT_TRUE(terminal_point(w(), original[0], a));
    const int wires = wire_count(w());
    click(a.x, a.y);
    click(p.x + (a.x - o.x), p.y + (a.y - o.y));
    ASSERT_EQ(wire_count(w()), wires + 1);
    const DIANXIAN& wire = w().dianxian_tab[static_cast<std::size_t>(wires)];
    EXPECT_EQ(wire.end1, original[0]);
    EXPECT_EQ(wire.end2, copy[0]);
  }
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
  place_picture(150, 500);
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

#include "circsim/dialogs/dial_dialogs.h"
#include "circsim/dialogs/lamp_dialogs.h"
#include "circsim/mainwindow/parts_box.h"

namespace circsim::testing {
namespace {

// Every part of the parts box, clicked and copied with 复制, pastes with
// 粘贴 as a part of its own kind that looks as the one copied: a
// microammeter copied after a galvanometer is pasted as a microammeter.
TEST_F(Session, EveryPartOfTheBoxPastesAsItselfWithItsPicture) {
  seam::ModalDriver pickers([](TForm& form) {
    if (auto* p = dynamic_cast<TForm39*>(&form)) p->SpeedButton1->Click();
    if (auto* p = dynamic_cast<TForm32*>(&form)) p->choose(2);
  });
  for (const PartButton& b : parts_box_buttons()) {
    // The machines turn from one repaint to the next.
    if (AnsiString(b.group) == AnsiString("电磁感应")) continue;
    SCOPED_TRACE(b.hint);
    boxes.Answer(IDNO);
    choose({"文件(&F)", "新建 (&N)"});
    place_from_box(b.hint, 190, 300);
    click(190, 300);
    choose({"编辑(&E)", "复制"});
    seam::MouseMove(f->Image1, 590, 300);
    choose({"编辑(&E)", "粘贴"});
    click(780, 700);  // nothing framed in red
    const int parts = two_obj_count(w());
    if (parts == 0) continue;  // a rheostat, switch or relay: its own table
    ASSERT_EQ(parts, 2);
    EXPECT_EQ(w().fact_two_obj_tab[1].type, w().fact_two_obj_tab[0].type);
    f->redraw();
    int differ = 0;
    for (int y = 80; y < 560; ++y)
      for (int x = 0; x < 396; ++x) differ += pixel(x, y) != pixel(x + 400, y) ? 1 : 0;
    EXPECT_EQ(differ, 0);
  }
}

}  // namespace
}  // namespace circsim::testing
