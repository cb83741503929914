// Copy, cut and paste of the editor's one-object clipboard.
#include <cmath>

#include "mechsim/editing/clipboard.h"
#include "mechsim/editing/object_creation.h"
#include "mechsim/model/display_list.h"
#include "mechsim/ports/object_dialogs.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/modal.h"

namespace mechsim {
namespace {

class ClipboardTest : public MainWindowTest {
protected:
  void point_at(int x, int y) { seam::MouseMove(f->Image1, x, y); }
  // Opening the Edit menu applies its enabling rules, then the item is chosen.
  void edit(TMenuItem* item) {
    seam::ChooseMenuItem(f->N7);
    seam::ChooseMenuItem(item);
  }
  void copy() { edit(f->N65); }
  void cut() { edit(f->N66); }
  void paste_at(int x, int y) {
    point_at(x, y);
    edit(f->N67);
  }
  double wx(int X) const { return (X - w->origin_x) * w->metres_per_pixel; }
  double wy(int Y) const { return (w->origin_y - Y) * w->metres_per_pixel; }
  int screen_x(double x) const { return static_cast<int>(w->origin_x + x / w->metres_per_pixel); }
  int screen_y(double y) const { return static_cast<int>(w->origin_y - y / w->metres_per_pixel); }
};

class ClipboardDialogsTest : public ClipboardTest {
protected:
  ClipboardDialogsTest() { with_dialogs = true; }
  void ok_all() {
    driver_ = std::make_unique<seam::ModalDriver>([](TForm& form) {
      if (auto* d = dynamic_cast<ObjectDialog*>(&form)) d->ok_click();
    });
  }
  std::unique_ptr<seam::ModalDriver> driver_;
};

TEST_F(ClipboardDialogsTest, APastedChargeSkipsTakenNamesAndGetsItsOwnVariables) {
  ok_all();
  tool(2);
  click(300, 200);
  tool(2);
  click(360, 200);
  ASSERT_EQ(w->e_names[1], "点电荷2");
  // A charge numbered 6 exists and the serial stands at 5.
  rename_sub_struct(*w, "点电荷1", "点电荷6");
  w->e_names[0] = "点电荷6";
  w->e_count = 5;
  w->e_tab[1].charge = 3e-6;

  click(360, 200);
  ASSERT_EQ(w->sel_kind, 2);
  ASSERT_EQ(w->cur_index, 1);
  copy();
  const int vars = w->bl_tab.count;
  const int dialogs_shown = driver_->Count();
  paste_at(500, 320);
  EXPECT_EQ(driver_->Count(), dialogs_shown);  // the dialog ran unshown
  ASSERT_EQ(w->e_names[2], "点电荷7");
  EXPECT_EQ(w->e_count, 7);
  EXPECT_NEAR(w->e_tab[2].cx, wx(500), 1e-12);
  EXPECT_NEAR(w->e_tab[2].cy, wy(320), 1e-12);
  EXPECT_EQ(w->e_tab[2].charge, 3e-6);
  EXPECT_EQ(w->cur_index, 2);
  EXPECT_EQ(w->sel_kind, 2);
  ASSERT_GE(find_sub_struct(*w, "点电荷7"), 0);
  EXPECT_EQ(w->bl_tab.count, vars + 5);
  for (const char* p : {".x", ".y", ".q", ".enable", ".visible"})
    EXPECT_NE(find_bl_index(w->bl_tab, AnsiString("点电荷7") + p), -1) << p;
}

TEST_F(ClipboardDialogsTest, ACopiedBallComesBackAfterItsSourceIsDeleted) {
  ok_all();
  const int b = place_ball(300, 200);
  S_OBJ& src = w->s_obj_tab[b];
  src.red = 10;
  src.green = 200;
  src.blue = 30;
  src.m0 = 2.5;
  const int pic_w = w->obj_bitmaps[b]->Width();
  click(300, 200);
  ASSERT_EQ(w->sel_kind, 1);
  copy();
  w->del_confirmed = 1;
  seam::ChooseMenuItem(f->N68);
  ASSERT_EQ(used_s_obj_count(*w), 0);
  const int vars = w->bl_tab.count;
  paste_at(420, 260);
  ASSERT_EQ(used_s_obj_count(*w), 1);
  const S_OBJ& o = w->s_obj_tab[0];
  EXPECT_EQ(o.name, "运动对象2");
  EXPECT_EQ(o.m0, 2.5);
  EXPECT_EQ(o.green, 200);
  EXPECT_NEAR(o.x0, wx(420), 1e-12);
  EXPECT_NEAR(o.y0, wy(260), 1e-12);
  EXPECT_EQ(w->obj_bitmaps[0]->Width(), pic_w);
  EXPECT_GT(w->bl_tab.count, vars);
  EXPECT_NE(find_bl_index(w->bl_tab, "运动对象2.x"), -1);
  // One copy pastes any number of times, each with a new name.
  paste_at(480, 260);
  EXPECT_EQ(w->s_obj_tab[1].name, "运动对象3");
}

TEST_F(ClipboardTest, AFullTableRefusesThePasteAndKeepsItsLastSlotFree) {
  tool(2);
  click(100, 100);
  click(100, 100);
  copy();
  for (int i = 1; i < KIND_CAP - 1; ++i) paste_at(100 + 20 * i, 150);
  ASSERT_FALSE(w->e_names[KIND_CAP - 2].IsEmpty());
  boxes.Clear();
  paste_at(300, 300);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "实验室中的这种元件已经用完了。");
  EXPECT_EQ(boxes.Last().caption, "提示");
  EXPECT_TRUE(w->e_names[KIND_CAP - 1].IsEmpty());
}

TEST_F(ClipboardTest, PastedAreasAndTracksKeepTheirShapeAroundThePointer) {
  tool(3);
  click(100, 100);
  click(220, 160);
  ASSERT_FALSE(w->ea_names[0].IsEmpty());
  w->ea_tab[0].angle = 0.7;
  w->ea_tab[0].strength = 42;
  const EA_OBJ src = w->ea_tab[0];
  click(150, 130);
  ASSERT_EQ(w->sel_kind, 3);
  copy();
  paste_at(400, 300);
  ASSERT_FALSE(w->ea_names[1].IsEmpty());
  const EA_OBJ& p = w->ea_tab[1];
  EXPECT_NEAR(p.right - p.left, src.right - src.left, 1e-12);
  EXPECT_NEAR(p.top - p.bottom, src.top - src.bottom, 1e-12);
  EXPECT_NEAR((p.left + p.right) / 2, wx(400), 1e-12);
  EXPECT_NEAR((p.bottom + p.top) / 2, wy(300), 1e-12);
  EXPECT_EQ(p.angle, 0.7);
  EXPECT_EQ(p.strength, 42);

  tool(14);
  click(100, 400);
  click(260, 340);
  const TB_OBJ t0 = w->tb_tab[0];
  click(180, 370);
  ASSERT_EQ(w->sel_kind, 14);
  copy();
  paste_at(500, 200);
  const TB_OBJ& t = w->tb_tab[1];
  EXPECT_NEAR(t.x2 - t.x1, t0.x2 - t0.x1, 1e-12);
  EXPECT_NEAR(t.y2 - t.y1, t0.y2 - t0.y1, 1e-12);
  EXPECT_NEAR((t.x1 + t.x2) / 2, wx(500), 1e-12);
  EXPECT_NEAR((t.y1 + t.y2) / 2, wy(200), 1e-12);
  // The cached line passes through the new end points.
  EXPECT_NEAR(t.line_a * t.x1 + t.line_b * t.y1 + t.line_c, 0, 1e-9);
  EXPECT_NEAR(t.line_a * t.x2 + t.line_b * t.y2 + t.line_c, 0, 1e-9);
  EXPECT_NEAR(t.line_norm, t0.line_norm, 1e-12);
}

TEST_F(ClipboardTest, CopyAndCutOnlyTakeWhatCanBePasted) {
  tool(2);
  click(300, 200);
  click(300, 200);
  copy();
  ASSERT_EQ(w->operate.kind, 2);
  EXPECT_TRUE(f->N67->Enabled);

  // A curve object is refused by Copy and Cut: the clipboard keeps the charge.
  tool(300);
  click(560, 300);
  ASSERT_NE(w->fun_graph_tab[0].in_use, 0);
  click(560, 300);
  ASSERT_EQ(w->sel_kind, 300);
  f->SpeedButton16->Click();
  EXPECT_EQ(w->operate.kind, 2);
  cut();
  EXPECT_NE(w->fun_graph_tab[0].in_use, 0);
  EXPECT_EQ(w->operate.kind, 2);

  // A spring is neither copied nor cut: Cut would delete it for nothing.
  const int a = place_ball(200, 300), b = place_ball(320, 300);
  (void)a;
  (void)b;
  tool(13);
  click(200, 300);
  click(320, 300);
  ASSERT_FALSE(w->e_th_names[0].IsEmpty());
  click(260, 300);
  ASSERT_EQ(w->sel_kind, 13);
  EXPECT_FALSE(f->N66->Enabled);
  cut();
  f->N66Click(f->N53);
  EXPECT_FALSE(w->e_th_names[0].IsEmpty());
  EXPECT_EQ(w->operate.kind, 2);

  // Cut of the charge removes it without a question; Paste brings it back.
  click(300, 200);
  ASSERT_EQ(w->sel_kind, 2);
  boxes.Clear();
  cut();
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_TRUE(w->e_names[0].IsEmpty());
  EXPECT_EQ(w->del_confirmed, 0);  // later deletions still ask
  paste_at(300, 250);
  EXPECT_EQ(w->e_names[0], "点电荷2");

  // The tool-bar Copy with nothing selected empties the clipboard.
  click(700, 40);
  f->SpeedButton16->Click();
  EXPECT_EQ(w->operate.kind, 0);
  EXPECT_FALSE(f->N67->Enabled);
  EXPECT_FALSE(f->N51->Enabled);
}

int charge_count(const World& w) {
  int n = 0;
  for (const AnsiString& name : w.e_names) n += name.IsEmpty() ? 0 : 1;
  return n;
}

// A ball tied to a rope cannot be deleted, so it cannot be cut either: the
// refusal is shown and the clipboard still holds what was copied before.
TEST_F(ClipboardTest, ARefusedCutLeavesTheClipboardAsItWas) {
  tool(2);
  click(500, 200);
  click(500, 200);
  copy();
  place_ball(200, 300);
  place_ball(320, 300);
  tool(17);
  click(200, 300);
  click(320, 300);
  ASSERT_FALSE(w->e_sh_names[0].IsEmpty());
  click(200, 300);
  ASSERT_EQ(w->sel_kind, 1);
  boxes.Clear();
  cut();
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "请先删除与这个对象相连的弹簧(细绳或刚杆)。");
  EXPECT_EQ(used_s_obj_count(*w), 2);

  paste_at(500, 400);
  EXPECT_EQ(charge_count(*w), 2);
  EXPECT_EQ(used_s_obj_count(*w), 2);
}

struct PasteThenDelete {
  const char* what;
  int copy_x, copy_y;      // the object copied
  int select_x, select_y;  // clicked before pasting
};
void PrintTo(const PasteThenDelete& c, std::ostream* os) { *os << c.what; }

class PasteSelectionTest : public ClipboardTest, public ::testing::WithParamInterface<PasteThenDelete> {};

// What was pasted is what 删除 then takes, whatever was selected before:
// another kind's object of the slot's number must not go in its place.
TEST_P(PasteSelectionTest, DeleteAfterAPasteTakesThePastedObject) {
  const PasteThenDelete& c = GetParam();
  for (int x : {200, 260, 320}) place_ball(x, 150);
  for (int x : {200, 260, 320, 380}) {
    tool(2);
    click(x, 300);
  }
  ASSERT_EQ(used_s_obj_count(*w), 3);
  ASSERT_EQ(charge_count(*w), 4);
  click(c.copy_x, c.copy_y);
  copy();
  click(c.select_x, c.select_y);
  paste_at(500, 450);
  ASSERT_EQ(used_s_obj_count(*w) + charge_count(*w), 8);
  edit(f->N68);
  EXPECT_EQ(used_s_obj_count(*w), 3);
  EXPECT_EQ(charge_count(*w), 4);
  // Every object placed at first is still there to be picked.
  for (int x : {200, 260, 320}) {
    click(x, 150);
    EXPECT_EQ(w->sel_kind, 1) << "ball at " << x;
  }
  for (int x : {200, 260, 320, 380}) {
    click(x, 300);
    EXPECT_EQ(w->sel_kind, 2) << "charge at " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PasteSelectionTest,
                         ::testing::Values(PasteThenDelete{"BallOverASelectedCharge", 200, 150, 260, 300},
                                           PasteThenDelete{"ChargeOverASelectedBall", 200, 300, 260, 150},
                                           PasteThenDelete{"BallAfterAClickOnTheEmptyCanvas", 200, 150, 600, 500}),
                         [](const ::testing::TestParamInfo<PasteThenDelete>& i) { return std::string(i.param.what); });

TEST_F(ClipboardTest, NothingIsCopiedOrPastedWhileARunIsUnderWay) {
  tool(2);
  click(300, 200);
  click(300, 200);
  copy();
  f->SpeedButton1Click(nullptr);
  ASSERT_EQ(w->run_state, 1);
  EXPECT_FALSE(f->SpeedButton16->Enabled);
  EXPECT_FALSE(f->SpeedButton17->Enabled);
  f->N51Click(f->SpeedButton17);
  EXPECT_TRUE(w->e_names[1].IsEmpty());
  f->SpeedButton3Click(nullptr);  // paused after Run: still the running world
  f->N51Click(f->SpeedButton17);
  EXPECT_TRUE(w->e_names[1].IsEmpty());
  f->SpeedButton2Click(nullptr);
  EXPECT_TRUE(f->SpeedButton17->Enabled);
}

// A note picked with a click on its text is copied from the 编辑 menu and
// pasted where the pointer is, beside the first one.
TEST_F(ClipboardTest, ANoteClickedOnIsCopiedAndPastedAtThePointer) {
  tool(62);
  click(100, 100);
  const ZHU_SHI& z = w->zhu_shi_tab[0];
  ASSERT_NE(z.frame, 0);
  click(700, 450);  // the empty canvas: nothing selected
  click(z.left + 3, z.top + 3);
  ASSERT_EQ(w->sel_kind, 62);
  copy();
  paste_at(250, 300);
  const ZHU_SHI& p = w->zhu_shi_tab[1];
  EXPECT_EQ(p.left, 250);
  EXPECT_EQ(p.top, 300);
  EXPECT_EQ(p.text, z.text);
  // The pasted note is picked by a click on it in turn.
  click(700, 450);
  click(p.left + 3, p.top + 3);
  EXPECT_EQ(w->sel_kind, 62);
  EXPECT_EQ(w->cur_index, 1);
}

TEST_F(ClipboardTest, PastedNotesTakeThePointerAndTheirOwnProgramSlot) {
  tool(62);
  click(100, 100);
  ASSERT_NE(w->zhu_shi_tab[0].frame, 0);
  const int programs = w->cx_tab.count;
  w->cx_tab.items[2].line_count = 1;  // left over from an earlier note
  w->cx_tab.items[2].lines[0] = "x=1";
  const ZHU_SHI& n = w->zhu_shi_tab[0];
  click(n.left + 3, n.top + 3);
  ASSERT_EQ(w->sel_kind, 62);
  ASSERT_EQ(w->cur_index, 0);
  copy();
  paste_at(250, 300);
  const ZHU_SHI& z = w->zhu_shi_tab[1];
  EXPECT_EQ(z.left, 250);
  EXPECT_EQ(z.top, 300);
  EXPECT_EQ(z.text, w->zhu_shi_tab[0].text);
  EXPECT_EQ(w->cx_tab.count, programs + 1);
  EXPECT_EQ(w->cx_tab.items[2].line_count, 0);

  tool(TOOL_TEXT_BOX);
  click(10, 10);
  ZHU_SHI_S& m = w->zhu_shi_s_tab[0];
  ASSERT_EQ(m.in_use, 1);
  m.lines = {"第一行", "第二行"};
  click(15, 15);
  ASSERT_EQ(w->sel_kind, 1000);
  ASSERT_EQ(w->cur_index, 0);
  copy();
  m.lines.clear();  // the clipboard holds a copy
  paste_at(400, 200);
  const ZHU_SHI_S& p = w->zhu_shi_s_tab[1];
  EXPECT_EQ(p.in_use, 1);
  EXPECT_EQ(p.left, 400);
  ASSERT_EQ(p.lines.size(), 2u);
  EXPECT_EQ(p.lines[1], "第二行");
}

}  // namespace
}  // namespace mechsim
